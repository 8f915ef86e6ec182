/*
 * Tests LUTFilter against a live GL context. The small helpers read GL state back (integer
 * queries, the viewport, vertex attribute flags and pointers) so each test can check what
 * construction and processImage leave bound. Sizes are checked in points, derived from pixel size,
 * scale and orientation. Pictures come from pictures.h and are read back through readPixels.
 * Shader failures are run as death tests because they end the process.
 */
#include "filter/lut_filter.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <limits>
#include <regex>
#include <string>

#include "filter/shaders.h"
#include "tests/filter/pictures.h"

namespace {

// The -1 start marks a query that wrote nothing, since a failing glGet leaves its output
// unchanged.
GLint integer(GLenum name) {
  GLint value = -1;
  glGetIntegerv(name, &value);
  return value;
}

std::array<GLint, 4> viewport() {
  std::array<GLint, 4> box{};
  glGetIntegerv(GL_VIEWPORT, box.data());
  return box;
}

GLint attributeArrayEnabled(GLuint slot) {
  GLint enabled = -1;
  glGetVertexAttribiv(slot, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
  return enabled;
}

const void* attributeArray(GLuint slot) {
  void* pointer = nullptr;
  glGetVertexAttribPointerv(slot, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
  return pointer;
}

// 6 x 4 pixels at scale 2 are 3 x 2 points, the viewport expected after construction.
std::shared_ptr<UIImage> smallPicture() {
  return makePicture(flatPicture(6, 4, {10, 20, 30, 255}), 2.0);
}

TEST(LUTFilter, ConstructionLeavesTheProgramReadyAndTheBindingsCleared) {
  const LUTFilter filter(smallPicture());
  EXPECT_EQ(EAGLContext::currentContext(), filter.context());
  EXPECT_EQ(integer(GL_FRAMEBUFFER_BINDING), 0);
  EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), 0);
  EXPECT_EQ(integer(GL_CURRENT_PROGRAM), static_cast<GLint>(filter.programHandle()));
  EXPECT_NE(filter.positionSlot(), filter.colorSlot());
  EXPECT_EQ(attributeArrayEnabled(filter.positionSlot()), GL_TRUE);
  EXPECT_EQ(attributeArrayEnabled(filter.colorSlot()), GL_TRUE);
  EXPECT_EQ(attributeArray(filter.positionSlot()), Shaders::quadVertices.data());
  EXPECT_EQ(attributeArray(filter.colorSlot()), Shaders::quadTexCoords.data());
  // The viewport is the picture's size in points: 6 / 2 by 4 / 2.
  EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 3, 2}));
  EXPECT_EQ(filter.volume(), 1.0f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(LUTFilter, FramebufferAndViewportTakeThePictureSizeInPointsTruncated) {
  const struct {
    std::size_t pixelsWide, pixelsHigh;
    CGFloat scale;
    UIImageOrientation orientation;
    GLint wide, high;
  } cases[] = {{600, 400, 2.0, UIImageOrientationUp, 300, 200},
               {1007, 10, 10.0, UIImageOrientationUp, 100, 1},
               {8, 4, 1.0, UIImageOrientationLeftMirrored, 4, 8}};
  // Sizes in points are truncated: 1007 / 10 = 100.7 gives 100. A left-mirrored orientation swaps
  // the sides, so 8 x 4 pixels at scale 1 give 4 wide and 8 high.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixelsWide << " x " << c.pixelsHigh << " @" << c.scale);
    LUTFilter filter(
        makePicture(flatPicture(c.pixelsWide, c.pixelsHigh, {}), c.scale, c.orientation));
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, c.wide, c.high}));
    glBindFramebuffer(GL_FRAMEBUFFER, filter.offscreenFrameBuffer());
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER),
              static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

TEST(LUTFilter, IncompleteFramebufferPrintsOneLineAndConstructionCompletes) {
  // Half a point wide: a framebuffer texture 0 wide.
  const auto picture = makePicture(flatPicture(1, 10, {1, 2, 3, 255}), 2.0);
  testing::internal::CaptureStdout();
  const LUTFilter filter(picture);
  const std::string printed = testing::internal::GetCapturedStdout();
  // The whole output must be this one line, ending in a number, with no other text.
  EXPECT_TRUE(
      std::regex_match(printed, std::regex("failed to make complete framebuffer object [0-9]+\n")))
      << printed;
  // Construction goes on past the incomplete framebuffer: a program is still made and left
  // current.
  EXPECT_NE(filter.programHandle(), 0u);
  EXPECT_EQ(integer(GL_CURRENT_PROGRAM), static_cast<GLint>(filter.programHandle()));
}

TEST(LUTFilter, FiltersKeepTheirOwnContextsAndTheLastStaysCurrentAfterItGoes) {
  std::weak_ptr<EAGLContext> second;
  {
    const LUTFilter first(smallPicture());
    const LUTFilter other(smallPicture());
    EXPECT_NE(first.context(), other.context());
    EXPECT_EQ(EAGLContext::currentContext(), other.context());
    second = other.context();
  }
  // The weak pointer still locks to the current context after both filters are destroyed, so that
  // context outlived its filter.
  EXPECT_EQ(EAGLContext::currentContext(), second.lock());
  EXPECT_NE(EAGLContext::currentContext(), nullptr);
}

// A lookup that maps every colour to black makes each pass's strength visible in the output.
TEST(LUTFilter, PassesOfOneFilterEachUseTheirOwnStrength) {
  const auto picture = makePicture(flatPicture(4, 2, {200, 100, 0, 255}));
  const auto lookup = makePicture(lookupImage([](double, double, double) {
    return Rgba{0, 0, 0, 255};
  }));
  LUTFilter filter(picture);
  const auto full = filter.processImage(lookup, 1.0f);
  EXPECT_EQ(filter.volume(), 1.0f);
  const auto quarter = filter.processImage(lookup, 0.25f);
  EXPECT_EQ(filter.volume(), 0.25f);
  ASSERT_TRUE(full && quarter);
  EXPECT_EQ(readPixels(*full).at(0, 0), (Rgba{0, 0, 0, 255}));
  // At strength 0.25 each channel moves a quarter of the way to black: 200 - 50 = 150 and 100 - 25
  // = 75.
  EXPECT_EQ(readPixels(*quarter).at(3, 1), (Rgba{150, 75, 0, 255}));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A filter of another size takes over the thread's kept framebuffer texture; a filter made
// before it keeps drawing into its own.
TEST(LUTFilter, FiltersOfOtherSizesAliveTogetherEachDrawTheirOwnPicture) {
  const auto lookup = makePicture(identityLookup());
  const Pixels wide = flatPicture(12, 5, {200, 10, 10, 255});
  const Pixels tall = flatPicture(5, 12, {10, 10, 200, 255});
  LUTFilter first(makePicture(wide));
  LUTFilter second(makePicture(tall));
  // The first filter comes last again to show it still draws its own picture after the second
  // filter was made.
  for (LUTFilter* filter : {&first, &second, &first}) {
    const Pixels& expected = filter == &first ? wide : tall;
    SCOPED_TRACE(expected.width);
    // Each filter's context must be current before its pass.
    ASSERT_TRUE(EAGLContext::setCurrentContext(filter->context()));
    // Strength 0 keeps each colour as it is, so the result bytes equal the source picture.
    const auto result = filter->processImage(lookup, 0.0f);
    ASSERT_TRUE(result);
    EXPECT_EQ(readPixels(*result).bytes, expected.bytes);
  }
}

TEST(LUTFilter, ReadBackOfASizeWithoutPixelsOrBeyondAddressingIsRefused) {
  constexpr std::int64_t largest = std::numeric_limits<GLsizei>::max();
  const struct {
    std::int64_t width, height;
  } cases[] = {{0, 5}, {5, -1}, {largest + 1, 1}, {largest, largest}};
  LUTFilter filter(smallPicture());
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    testing::internal::CaptureStderr();
    EXPECT_EQ(filter.imageFromFrameBuffer(c.width, c.height), nullptr);
    const std::string errors = testing::internal::GetCapturedStderr();
    // Each refusal writes exactly one line to stderr, starting with "LUTFilter: ".
    EXPECT_EQ(errors.rfind("LUTFilter: ", 0), 0u) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }
}

TEST(LUTFilterDeathTest, ShaderThatDoesNotCompileEndsTheProcessWithStatus1) {
  // The threadsafe style re-runs the test binary for each death test, so the GL context is made
  // fresh in the child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto picture = smallPicture();
  const struct {
    const char* name;
    std::string_view source;
    GLenum type;
    const char* output;
  } cases[] = {
      {"bad source", "void main() { not a shader }", GL_FRAGMENT_SHADER,
       "Failed to compile shader!\n$"},
      {"no such shader type", Shaders::vertexShader, 0,
       "Couldn't create shader\n.*Failed to compile shader!\n$"},
  };
  // Type 0 names no shader type, so creating the shader fails first, and its message comes before
  // the compile failure. The trailing $ rejects any output after that.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Standard output joins stderr, where the death test reads.
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          LUTFilter filter(picture);
          filter.compileShader(c.source, c.type);
        },
        testing::ExitedWithCode(1), c.output);
  }
}

}  // namespace
