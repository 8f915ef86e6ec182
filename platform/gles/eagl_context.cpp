#include "platform/gles/eagl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <utility>

#include "platform/foundation/ns_log.h"

namespace {

bool hasExtension(const char* extensions, const char* name) {
  if (extensions == nullptr) {
    return false;
  }
  const std::size_t length = std::strlen(name);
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

// Mesa's surfaceless platform: rendering goes to framebuffer objects only. One display serves
// the whole process and stays initialised until it ends.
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

EGLDisplay display() {
  static const EGLDisplay shared = openDisplay();
  return shared;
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

EAGLContext::EAGLContext(EAGLRenderingAPI api, void* eglContext)
    : api_(api), eglContext_(eglContext) {}

EAGLContext::~EAGLContext() {
  eglDestroyContext(display(), static_cast<EGLContext>(eglContext_));
}

std::shared_ptr<EAGLContext> EAGLContext::initWithAPI(EAGLRenderingAPI api) {
  if (api != kEAGLRenderingAPIOpenGLES2) {
    NSLog("EAGLContext: rendering API %d is not available", static_cast<int>(api));
    return nullptr;
  }
  if (display() == EGL_NO_DISPLAY || eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
    return nullptr;
  }
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(display(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) {
    NSLog("EAGLContext: cannot create an OpenGL ES 2 context (EGL error 0x%x)", eglGetError());
    return nullptr;
  }
  return std::shared_ptr<EAGLContext>(new EAGLContext(api, context));
}

bool EAGLContext::setCurrentContext(std::shared_ptr<EAGLContext> context) {
  if (context == current.context) {
    return true;
  }
  EGLDisplay shared = display();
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
