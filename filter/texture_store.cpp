/*
 * Gives each thread one store, made on first use, that keeps one texture per use. It refills that
 * texture in place while width, height and format match, and replaces it for any other size or
 * format. The sharegroup is made on the first ask, and a failed attempt is never retried.
 */
#include "filter/texture_store.h"

#include "filter/texture_parameters.h"

TextureStore& TextureStore::ofThisThread() {
  // Its textures go with its sharegroup when the thread ends.
  thread_local TextureStore store;
  return store;
}

const std::shared_ptr<EAGLSharegroup>& TextureStore::sharegroup() {
  if (!sharegroupTried_) {
    sharegroupTried_ = true;
    sharegroup_ = EAGLSharegroup::make();
  }
  return sharegroup_;
}

TextureStore::Uploaded TextureStore::upload(Use use, GLsizei width, GLsizei height, GLenum format,
                                            const void* pixels) {
  Kept& kept = kept_[static_cast<std::size_t>(use)];
  // A name of 0 means nothing is kept, so the first upload for a use always makes a new texture.
  const bool reusable =
      kept.name != 0 && kept.width == width && kept.height == height && kept.format == format;
  if (reusable) {
    glBindTexture(GL_TEXTURE_2D, kept.name);
    if (pixels != nullptr) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
    }
  } else {
    // A framebuffer that still draws into the old texture keeps it alive until it goes.
    glDeleteTextures(1, &kept.name);
    kept = {};
    glGenTextures(1, &kept.name);
    glBindTexture(GL_TEXTURE_2D, kept.name);
    setLinearClampToEdge();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    kept.width = width, kept.height = height, kept.format = format;
  }
  // One error check covers both paths; on an error the texture is unbound and forgotten, so the
  // next upload for this use starts afresh.
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR) {
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &kept.name);
    kept = {};
  }
  return {kept.name, error};
}
