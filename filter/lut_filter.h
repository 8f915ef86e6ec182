#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "filter/texture_store.h"
#include "platform/gles/eagl_context.h"
#include "platform/uikit/ui_image.h"

// Recolours a picture off screen through a 512 x 512 colour lookup image with OpenGL ES 2.
// A filter makes its own context, current on the constructing thread and left current there
// when the filter goes; it is used on that thread only. Its context shares the thread's
// TextureStore, whose textures outlive the filter.
class LUTFilter {
 public:
  // Makes the context, a framebuffer of the picture's size in points and the lookup program.
  // Failing to make or activate the context, compile a shader or link the program ends the
  // process with status 1. A size GL cannot take gets one line on stderr and no framebuffer.
  explicit LUTFilter(std::shared_ptr<UIImage> image);

  void setupContext();
  void setupFrameBuffer(const std::shared_ptr<UIImage>& image);
  void compileShaders();
  GLuint compileShader(std::string_view source, GLenum type);

  // One pass through the lookup image at the strength, clamped to 0...1 (not a number counts as
  // 1). Without a lookup image: the filter's own picture, untouched. Null, with one line on
  // stderr, when the pass cannot give the picture: a size GL cannot take, or a GL error.
  std::shared_ptr<UIImage> processImage(const std::shared_ptr<UIImage>& lookupImage,
                                        float strength);
  // The picture's bitmap as stored (its scale and orientation not applied) in the store's
  // texture for `use`, the bitmap's top row at t = 0, bound on the active unit. 0 when it has
  // no bitmap (with the line "Failed to load image" on stdout); none, with one line on stderr,
  // when GL cannot take it.
  std::optional<GLuint> loadTexture(const std::shared_ptr<UIImage>& image, TextureStore::Use use);
  // The bound framebuffer, window row 0 first, as a picture at scale 1. Null, with a line on
  // stderr, for a size without pixels or with more than can be addressed, or when it cannot be
  // read.
  std::shared_ptr<UIImage> imageFromFrameBuffer(std::int64_t width, std::int64_t height);

  const std::shared_ptr<EAGLContext>& context() const { return context_; }
  GLuint positionSlot() const { return positionSlot_; }
  GLuint colorSlot() const { return colorSlot_; }
  GLuint programHandle() const { return programHandle_; }
  GLuint offscreenFrameBuffer() const { return offscreenFrameBuffer_; }
  const std::shared_ptr<UIImage>& image() const { return image_; }
  GLfloat volume() const { return volume_; }

 private:
  struct FramebufferSize {
    GLsizei width;
    GLsizei height;
  };
  // The picture's size in points, truncated; none when that is not finite or does not fit GL's
  // signed 32-bit sizes.
  static std::optional<FramebufferSize> framebufferSize(const UIImage* image);

  std::shared_ptr<EAGLContext> context_;
  GLuint positionSlot_ = 0;
  GLuint colorSlot_ = 0;  // the texture coordinate attribute
  GLuint programHandle_ = 0;
  GLuint offscreenFrameBuffer_ = 0;
  std::optional<FramebufferSize> framebuffer_;  // none when the picture's size was refused
  std::shared_ptr<UIImage> image_;
  GLfloat volume_ = 1.0f;
};
