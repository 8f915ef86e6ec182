/*
 * Sets up an OpenGL ES 2 lookup filter in three steps, in this order: a context in the thread's
 * TextureStore sharegroup, an offscreen framebuffer backed by a store texture of the picture's
 * size, and the linked lookup program with its attributes pointed at the shared quad arrays. Every
 * GL call after setupContext needs that context to be current, so the order cannot change. Failing
 * to set up the context, a shader or the program ends the process, while a refused size only
 * leaves framebuffer_ empty.
 */
#include "filter/lut_filter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "filter/shaders.h"
#include "platform/foundation/ns_log.h"

LUTFilter::LUTFilter(std::shared_ptr<UIImage> image) : image_(std::move(image)) {
  setupContext();
  setupFrameBuffer(image_);
  compileShaders();
}

std::optional<LUTFilter::FramebufferSize> LUTFilter::framebufferSize(const UIImage* image) {
  // A null image counts as zero size, which fits and gives a 0 x 0 framebuffer.
  const CGSize size = image != nullptr ? image->size() : CGSizeZero;
  const auto fits = [](CGFloat points) {
    // Both bounds are exclusive and the cast truncates. For example, 1024.7 x 768.2 gives 1024 x
    // 768, -0.5 becomes 0, and NaN or infinity fail isfinite.
    return std::isfinite(points) && points > -1.0 && points < 2147483648.0;
  };
  if (!fits(size.width) || !fits(size.height)) {
    return std::nullopt;
  }
  return FramebufferSize{static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height)};
}

void LUTFilter::setupContext() {
  // A thread whose store has no sharegroup ends the process, just as a failed context does.
  const auto& sharegroup = TextureStore::ofThisThread().sharegroup();
  context_ =
      sharegroup ? EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES2, sharegroup) : nullptr;
  if (!context_) {
    std::puts("Failed to initialize OpenGLES 2.0 context!");
    std::exit(1);
  }
  if (!EAGLContext::setCurrentContext(context_)) {
    std::puts("Failed to set current OpenGL context!");
    std::exit(1);
  }
}

void LUTFilter::setupFrameBuffer(const std::shared_ptr<UIImage>& image) {
  const auto size = framebufferSize(image.get());
  if (!size) {
    // This is only reached with a non-null image, because a null one yields 0 x 0 and fits.
    const CGSize points = image->size();
    std::fprintf(stderr,
                 "LUTFilter: cannot filter a picture of %g x %g points: its size must be finite, "
                 "not negative and below 2^31 points\n",
                 points.width, points.height);
    return;
  }
  GLint largest = 0;
  // The limit applies to each side separately: a 5000 x 100 picture is refused when the driver
  // allows 4096.
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  if (size->width > largest || size->height > largest) {
    std::fprintf(stderr,
                 "LUTFilter: cannot filter a picture of %d x %d points: OpenGL ES here takes at "
                 "most %d pixels each way\n",
                 size->width, size->height, largest);
    return;
  }
  glGenFramebuffers(1, &offscreenFrameBuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, offscreenFrameBuffer_);

  // Drawn over whole before it is read, so a texture kept from an earlier filter will do.
  const GLuint texture =
      TextureStore::ofThisThread()
          .upload(TextureStore::Use::Framebuffer, size->width, size->height, GL_RGBA, nullptr)
          .name;
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

  // An incomplete framebuffer is only reported; setup continues and the size is still recorded.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    std::printf("failed to make complete framebuffer object %u\n", status);
  }
  // Framebuffer and texture are unbound so later code starts from the defaults, while the viewport
  // stays sized for the pass.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glViewport(0, 0, size->width, size->height);
  // The size is recorded only after both size checks have passed, so framebuffer_ tells later
  // steps whether there is a target.
  framebuffer_ = size;
}

void LUTFilter::compileShaders() {
  const GLuint vertexShader = compileShader(Shaders::vertexShader, GL_VERTEX_SHADER);
  const GLuint fragmentShader = compileShader(Shaders::fragmentShader, GL_FRAGMENT_SHADER);

  programHandle_ = glCreateProgram();
  glAttachShader(programHandle_, vertexShader);
  glAttachShader(programHandle_, fragmentShader);
  glLinkProgram(programHandle_);

  GLint linkSuccess = 0;
  glGetProgramiv(programHandle_, GL_LINK_STATUS, &linkSuccess);
  if (linkSuccess == 0) {
    std::puts("Failed to create shader program!");
    std::exit(1);
  }
  // The program stays in use after construction, ready for the pass.
  glUseProgram(programHandle_);
  // Attached to the program, they live as long as it does.
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);

  positionSlot_ = static_cast<GLuint>(glGetAttribLocation(programHandle_, "position"));
  colorSlot_ = static_cast<GLuint>(glGetAttribLocation(programHandle_, "a_texCoordIn"));
  // The attribute pointers refer directly to the static quad arrays, with no buffer object, so
  // those arrays must stay alive for every draw.
  glVertexAttribPointer(positionSlot_, 3, GL_FLOAT, GL_FALSE, 0, Shaders::quadVertices.data());
  glVertexAttribPointer(colorSlot_, 2, GL_FLOAT, GL_FALSE, 0, Shaders::quadTexCoords.data());
  glEnableVertexAttribArray(positionSlot_);
  glEnableVertexAttribArray(colorSlot_);
}

GLuint LUTFilter::compileShader(std::string_view source, GLenum type) {
  const GLuint shader = glCreateShader(type);
  if (shader == 0) {
    NSLog("Couldn't create shader");
  }
  const GLchar* text = source.data();
  // Passing the length lets a string_view that has no terminating NUL serve as the source.
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);

  // A shader that could not be made fails the query and keeps the status at 0.
  GLint compileSuccess = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compileSuccess);
  if (compileSuccess == 0) {
    std::puts("Failed to compile shader!");
    std::exit(1);
  }
  return shader;
}
