#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <memory>

#include "platform/gles/eagl_sharegroup.h"

// The textures that the filters of one thread draw from and into, kept between filters in a
// sharegroup of their own. Each new texture of a picture's size is memory the rasteriser must
// fault in page by page, which costs far more than filling memory already in use; so a texture
// is kept for its use and refilled while the size and format stay the same. A filter's context
// must belong to the sharegroup, and be current, when it asks for a texture.
class TextureStore {
 public:
  enum class Use { Framebuffer, Picture, Lookup };

  // The store of the calling thread; its sharegroup is null when EGL cannot make one.
  static TextureStore& ofThisThread();

  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  const std::shared_ptr<EAGLSharegroup>& sharegroup();

  struct Uploaded {
    GLuint name = 0;
    GLenum error = GL_NO_ERROR;
  };
  // The texture for the use, width x height of `format` (GL_RGBA or GL_BGRA_EXT, one byte per
  // channel) filled with `pixels` (rows of width x 4 bytes; left as they are when null), bound
  // to GL_TEXTURE_2D on the active unit, linear and clamped to its edges. On a GL error nothing
  // is kept and the name is 0. GL's error flag must be clear when it is called.
  Uploaded upload(Use use, GLsizei width, GLsizei height, GLenum format, const void* pixels);

 private:
  TextureStore() = default;

  struct Kept {
    GLuint name = 0;
    GLsizei width = 0;
    GLsizei height = 0;
    GLenum format = 0;
  };
  std::shared_ptr<EAGLSharegroup> sharegroup_;
  bool sharegroupTried_ = false;
  std::array<Kept, 3> kept_{};
};
