#pragma once

#include <memory>

#include "platform/gles/eagl_sharegroup.h"

enum EAGLRenderingAPI : int { kEAGLRenderingAPIOpenGLES2 = 2 };

// A rendering context for OpenGL ES 2, made through EGL on Mesa without any surface, so it works
// with no display and no GPU. The GL functions draw through whichever context is current on the
// calling thread; the thread keeps its current context alive until another replaces it.
class EAGLContext {
 public:
  EAGLContext(const EAGLContext&) = delete;
  EAGLContext& operator=(const EAGLContext&) = delete;
  ~EAGLContext();

  // Null, with the reason in the system log, when the context cannot be made. Without a
  // sharegroup the context shares nothing.
  static std::shared_ptr<EAGLContext> initWithAPI(
      EAGLRenderingAPI api, std::shared_ptr<EAGLSharegroup> sharegroup = nullptr);

  // Null releases the thread's context. False, with the reason in the system log, when EGL
  // refuses (for example a context already current on another thread); the thread's current
  // context is then unchanged.
  static bool setCurrentContext(std::shared_ptr<EAGLContext> context);
  static std::shared_ptr<EAGLContext> currentContext();

  EAGLRenderingAPI API() const { return api_; }
  const std::shared_ptr<EAGLSharegroup>& sharegroup() const { return sharegroup_; }

 private:
  EAGLContext(EAGLRenderingAPI api, void* eglContext, std::shared_ptr<EAGLSharegroup> sharegroup);

  EAGLRenderingAPI api_;
  void* eglContext_;
  std::shared_ptr<EAGLSharegroup> sharegroup_;  // keeps what the context shares alive
};
