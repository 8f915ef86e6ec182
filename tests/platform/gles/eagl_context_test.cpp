/*
 * Tests EAGLContext on OpenGL ES 2 without a display. Each test creates a context, makes it
 * current on the calling thread and proves it works by clearing a texture-backed framebuffer and
 * reading a pixel back. The current context is held per thread and kept alive while current, and
 * is released when replaced or when its thread ends. Contexts made with the same EAGLSharegroup
 * see each other's textures, and unsupported APIs give no context plus a diagnostic.
 */
#include "platform/gles/eagl_context.h"
#include "tests/support/diagnostic_recorder.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>

namespace {

struct Texture {
  // Needs a current context; the name is created and deleted in whichever context is current at
  // those moments.
  Texture() { glGenTextures(1, &name); }
  ~Texture() { glDeleteTextures(1, &name); }
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  GLuint name = 0;
};

struct Framebuffer {
  Framebuffer() { glGenFramebuffers(1, &name); }
  ~Framebuffer() { glDeleteFramebuffers(1, &name); }
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  GLuint name = 0;
};

// Clears a 2 x 2 texture to a colour through a framebuffer and reads one pixel back.
std::array<GLubyte, 4> clearAndReadBack(GLclampf red, GLclampf green, GLclampf blue) {
  const Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture.name);
  // A null data pointer allocates 2 × 2 RGBA storage without filling it; the clear below supplies
  // the content.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  const Framebuffer framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, 0);
  // An incomplete framebuffer would make the clear and the read meaningless, so completeness is
  // checked first.
  EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
  glClearColor(red, green, blue, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  std::array<GLubyte, 4> pixel{};
  // Reads pixel (1, 1) of the 2 × 2 target, which the clear has filled like every other pixel.
  glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  // Unbinds the framebuffer so the objects deleted on return are not left bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return pixel;
}

TEST(EAGLContext, MakesAnOpenGLES2ContextThatDrawsWithoutADisplay) {
  const auto context = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2);
  ASSERT_TRUE(context);
  EXPECT_EQ(context->API(), kEAGLRenderingAPIOpenGLES2);
  ASSERT_TRUE(EAGLContext::setCurrentContext(context));
  EXPECT_EQ(EAGLContext::currentContext(), context);
  const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  EXPECT_EQ(version.rfind("OpenGL ES ", 0), 0u) << version;
  // Green 0.2 × 255 gives 51 when converted to bytes.
  EXPECT_EQ(clearAndReadBack(1, 0.2f, 0), (std::array<GLubyte, 4>{255, 51, 0, 255}));
}

TEST(EAGLContext, ThreadKeepsItsCurrentContextAliveUntilReplaced) {
  std::weak_ptr<EAGLContext> made;
  {
    auto context = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2);
    ASSERT_TRUE(EAGLContext::setCurrentContext(context));
    made = context;
  }
  // The local pointer has gone, yet the context lives because it is current on this thread.
  EXPECT_FALSE(made.expired());
  EXPECT_EQ(clearAndReadBack(0, 0, 1), (std::array<GLubyte, 4>{0, 0, 255, 255}));
  ASSERT_TRUE(EAGLContext::setCurrentContext(nullptr));
  // Making nothing current drops the last reference, so the context is destroyed.
  EXPECT_TRUE(made.expired());
  EXPECT_EQ(EAGLContext::currentContext(), nullptr);
}

TEST(EAGLContext, EachThreadHasItsOwnCurrentContext) {
  const auto mine = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2);
  ASSERT_TRUE(EAGLContext::setCurrentContext(mine));
  std::weak_ptr<EAGLContext> theirs;
  std::thread([&] {
    // A new thread starts with no current context, whatever the main thread has.
    EXPECT_EQ(EAGLContext::currentContext(), nullptr);
    auto context = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2);
    ASSERT_TRUE(EAGLContext::setCurrentContext(context));
    theirs = context;
    EXPECT_EQ(clearAndReadBack(0, 1, 0), (std::array<GLubyte, 4>{0, 255, 0, 255}));
  }).join();
  EXPECT_TRUE(theirs.expired());  // released when its thread ended
  EXPECT_EQ(EAGLContext::currentContext(), mine);
  EXPECT_EQ(clearAndReadBack(1, 1, 1), (std::array<GLubyte, 4>{255, 255, 255, 255}));
}

// A texture made in one context of a sharegroup outlives it and serves the group's next
// context; a context outside the group does not know its name.
TEST(EAGLContext, ContextsOfASharegroupShareTexturesThatOutliveThem) {
  const auto group = EAGLSharegroup::make();
  ASSERT_TRUE(group);
  GLuint name = 0;
  {
    // Made in the group, so its textures belong to the group's shared objects.
    const auto first = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2, group);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sharegroup(), group);
    ASSERT_TRUE(EAGLContext::setCurrentContext(first));
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLubyte teal[4] = {0, 128, 128, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, teal);
    // glFinish completes the upload before the context is released, so the second context sees the
    // data.
    glFinish();
    ASSERT_TRUE(EAGLContext::setCurrentContext(nullptr));
  }
  const auto second = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2, group);
  ASSERT_TRUE(EAGLContext::setCurrentContext(second));
  const Framebuffer framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name);
  // The texture is reused by name in the second context of the group, here as a render target so
  // that its content can be read back.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  std::array<GLubyte, 4> pixel{};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  EXPECT_EQ(pixel, (std::array<GLubyte, 4>{0, 128, 128, 255}));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  // A context outside the group does not know the name. It is kept alive only as the current
  // context until the final reset.
  ASSERT_TRUE(EAGLContext::setCurrentContext(EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2)));
  EXPECT_EQ(glIsTexture(name), GL_FALSE);
  ASSERT_TRUE(EAGLContext::setCurrentContext(nullptr));
}

TEST(EAGLContext, OtherRenderingAPIsGiveNoContext) {
  testing_support::DiagnosticRecorder recorder;
  // Only OpenGL ES 2 is accepted; any other value yields null and writes a diagnostic.
  EXPECT_EQ(EAGLContext::initWithAPI(static_cast<EAGLRenderingAPI>(1)), nullptr);
  EXPECT_NE(recorder.text(), "");
}

}  // namespace
