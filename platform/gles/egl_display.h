#pragma once

namespace platform {

// The process's one surfaceless EGL display on Mesa, opened on first use and kept until the
// process ends; EGL_NO_DISPLAY, with the reason in the system log, when there is none.
void* eglDisplay();

}  // namespace platform
