/*
 * Creates OpenGL ES 2 contexts on the shared surfaceless EGL display, optionally sharing objects
 * with a sharegroup's context, and tracks each thread's current context in a thread-local shared
 * pointer. Holding that pointer keeps the current context alive, and setCurrentContext replaces it
 * only after EGL agrees. When a thread ends with a context current, the thread-local's destructor
 * unbinds it and releases the thread's EGL state.
 */
#include "platform/gles/eagl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <utility>

#include "platform/foundation/ns_log.h"
#include "platform/gles/egl_display.h"

namespace {

EGLDisplay display() {
  return platform::eglDisplay();
}

// The thread's current context, released from EGL when the thread ends.
struct CurrentContext {
  std::shared_ptr<EAGLContext> context;
  ~CurrentContext() {
    if (context) {
      eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglReleaseThread();
    }
  }
};

thread_local CurrentContext current;

}  // namespace

EAGLContext::EAGLContext(EAGLRenderingAPI api, void* eglContext,
                         std::shared_ptr<EAGLSharegroup> sharegroup)
    : api_(api), eglContext_(eglContext), sharegroup_(std::move(sharegroup)) {}

EAGLContext::~EAGLContext() {
  eglDestroyContext(display(), static_cast<EGLContext>(eglContext_));
}

std::shared_ptr<EAGLContext> EAGLContext::initWithAPI(EAGLRenderingAPI api,
                                                      std::shared_ptr<EAGLSharegroup> sharegroup) {
  if (api != kEAGLRenderingAPIOpenGLES2) {
    NSLog("EAGLContext: rendering API %d is not available", static_cast<int>(api));
    return nullptr;
  }
  if (display() == EGL_NO_DISPLAY || eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
    return nullptr;
  }
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 2, EGL_NONE};
  const EGLContext shareWith =
      sharegroup ? static_cast<EGLContext>(sharegroup->eglContext()) : EGL_NO_CONTEXT;
  // No config is needed because the context never draws to a surface; the display was checked for
  // this extension when opened.
  EGLContext context = eglCreateContext(display(), EGL_NO_CONFIG_KHR, shareWith, attributes);
  if (context == EGL_NO_CONTEXT) {
    NSLog("EAGLContext: cannot create an OpenGL ES 2 context (EGL error 0x%x)", eglGetError());
    return nullptr;
  }
  return std::shared_ptr<EAGLContext>(new EAGLContext(api, context, std::move(sharegroup)));
}

bool EAGLContext::setCurrentContext(std::shared_ptr<EAGLContext> context) {
  // Setting the same context again, null over null included, makes no EGL call.
  if (context == current.context) {
    return true;
  }
  EGLDisplay shared = display();
  // Releasing with no display only drops the pointer, since nothing could have been made current.
  if (context && shared == EGL_NO_DISPLAY) {
    return false;
  }
  const EGLContext made = context ? static_cast<EGLContext>(context->eglContext_) : EGL_NO_CONTEXT;
  if (shared != EGL_NO_DISPLAY &&
      eglMakeCurrent(shared, EGL_NO_SURFACE, EGL_NO_SURFACE, made) != EGL_TRUE) {
    NSLog("EAGLContext: cannot make the context current (EGL error 0x%x)", eglGetError());
    return false;
  }
  current.context = std::move(context);
  return true;
}

std::shared_ptr<EAGLContext> EAGLContext::currentContext() {
  return current.context;
}
