/*
 * Makes the sharegroup's own OpenGL ES 2 context on the shared surfaceless display, sharing with
 * nothing, and destroys it when the last owner drops the group. Contexts made in the group pass
 * this context as their share context, so what they share lives as long as the group.
 */
#include "platform/gles/eagl_sharegroup.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/foundation/ns_log.h"
#include "platform/gles/egl_display.h"

EAGLSharegroup::~EAGLSharegroup() {
  eglDestroyContext(platform::eglDisplay(), static_cast<EGLContext>(eglContext_));
}

std::shared_ptr<EAGLSharegroup> EAGLSharegroup::make() {
  EGLDisplay display = platform::eglDisplay();
  if (display == EGL_NO_DISPLAY || eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
    return nullptr;
  }
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) {
    NSLog("EAGLSharegroup: cannot create its OpenGL ES 2 context (EGL error 0x%x)", eglGetError());
    return nullptr;
  }
  return std::shared_ptr<EAGLSharegroup>(new EAGLSharegroup(context));
}
