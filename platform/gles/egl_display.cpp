/*
 * Opens the process's surfaceless EGL display once, through a function-local static, and checks
 * the extensions the contexts rely on. Each failure logs its reason and yields EGL_NO_DISPLAY,
 * which is then kept: later calls do not try again.
 */
#include "platform/gles/egl_display.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <initializer_list>

#include "platform/foundation/ns_log.h"

namespace platform {
namespace {

bool hasExtension(const char* extensions, const char* name) {
  if (extensions == nullptr) {
    return false;
  }
  const std::size_t length = std::strlen(name);
  // A bare substring search would also match a name inside a longer one, so each hit must begin
  // the list or follow a space, and end the list or precede a space; a search for
  // EGL_KHR_no_config in EGL_KHR_no_config_context ends at an underscore and goes on past it.
  for (const char* found = std::strstr(extensions, name); found != nullptr;
       found = std::strstr(found + length, name)) {
    const bool startsWord = found == extensions || found[-1] == ' ';
    const bool endsWord = found[length] == ' ' || found[length] == '\0';
    if (startsWord && endsWord) {
      return true;
    }
  }
  return false;
}

// Mesa's surfaceless platform: rendering goes to framebuffer objects only.
EGLDisplay openDisplay() {
  if (!hasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS),
                    "EGL_MESA_platform_surfaceless")) {
    NSLog("EAGLContext: EGL offers no surfaceless platform (EGL_MESA_platform_surfaceless)");
    return EGL_NO_DISPLAY;
  }
  EGLDisplay display =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
    NSLog("EAGLContext: cannot open the surfaceless EGL display (EGL error 0x%x)", eglGetError());
    return EGL_NO_DISPLAY;
  }
  const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
  for (const char* needed : {"EGL_KHR_surfaceless_context", "EGL_KHR_no_config_context"}) {
    if (!hasExtension(extensions, needed)) {
      NSLog("EAGLContext: the EGL display lacks %s", needed);
      return EGL_NO_DISPLAY;
    }
  }
  return display;
}

}  // namespace

void* eglDisplay() {
  static const EGLDisplay shared = openDisplay();
  return shared;
}

}  // namespace platform
