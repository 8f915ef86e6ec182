#pragma once

#include <memory>

// Textures, programs and buffers that several contexts share. The group holds a context of its
// own that is never current, so that what it shares outlives every context made in it.
class EAGLSharegroup {
 public:
  EAGLSharegroup(const EAGLSharegroup&) = delete;
  EAGLSharegroup& operator=(const EAGLSharegroup&) = delete;
  ~EAGLSharegroup();

  // Null, with the reason in the system log, when EGL cannot make the group's context.
  static std::shared_ptr<EAGLSharegroup> make();

  // The EGL context that contexts of the group share with.
  void* eglContext() const { return eglContext_; }

 private:
  explicit EAGLSharegroup(void* eglContext) : eglContext_(eglContext) {}

  void* eglContext_;
};
