/*
 * Checks platform::PhotoAlbum. The default folder is Pictures/Quotes under the home set by
 * TemporaryHome, and each write makes a new PNG with no leftovers that reads back as the picture.
 * A folder that cannot be written gives an errno code and a message naming the folder and the
 * reason, and leaves no file. The shared album saves on another thread and hands the outcome to a
 * callback. smallPicture draws a 3 x 2 premultiplied bitmap, and filesIn lists a folder so stray
 * files show.
 */
#include "platform/uikit/photo_album.h"

#include <cairo.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <set>

#include "platform/coregraphics/cg_context.h"
#include "platform/foundation/ns_error.h"
#include "platform/uikit/ui_graphics_image_context.h"
#include "tests/support/temporary_home.h"

namespace {

namespace fs = std::filesystem;

// A picture of 3 x 2 pixels: red on the left half, half-transparent blue on the right.
std::shared_ptr<UIImage> smallPicture() {
  // A null buffer and 0 bytes per row let the context choose both, so rows are stepped with
  // bytesPerRow().
  auto context =
      CGBitmapContextCreate(nullptr, 3, 2, 8, 0, CGColorSpaceCreateDeviceRGB(),
                            kCGBitmapByteOrder32Little | kCGImageAlphaPremultipliedFirst);
  for (std::size_t row = 0; row < 2; ++row) {
    std::uint8_t* pixel = context->data() + row * context->bytesPerRow();
    // With 32-bit little-endian and alpha first, each pixel sits in memory as B, G, R, A.
    const std::uint8_t red[4] = {0, 0, 255, 255};   // B G R A
    // Full blue at alpha 128, premultiplied, is 128 in the blue byte.
    const std::uint8_t blue[4] = {128, 0, 0, 128};  // premultiplied
    std::copy(red, red + 4, pixel);
    std::copy(blue, blue + 4, pixel + 4);
    std::copy(blue, blue + 4, pixel + 8);
  }
  return UIImage::imageWithCGImage(CGBitmapContextCreateImage(context));
}

std::set<fs::path> filesIn(const fs::path& folder) {
  std::set<fs::path> files;
  std::error_code error;
  // The error_code form gives an empty set for a missing folder instead of throwing.
  for (const auto& entry : fs::directory_iterator(folder, error))
    files.insert(entry.path());
  return files;
}

TEST(PhotoAlbum, EachSaveIsANewPngThatReadsBackAsThePicture) {
  testing_support::TemporaryHome home;
  const fs::path folder = platform::PhotoAlbum::folder();
  EXPECT_EQ(folder, home.folder() / "Pictures" / "Quotes");
  const auto picture = smallPicture();
  std::set<fs::path> written;
  // Several saves within the same second: each gets a name of its own.
  for (int save = 0; save < 3; ++save) {
    const auto outcome = platform::PhotoAlbum::write(*picture, folder);
    ASSERT_EQ(outcome.error, nullptr) << outcome.error->localizedDescription();
    EXPECT_EQ(outcome.file.parent_path(), folder);
    EXPECT_EQ(outcome.file.extension(), ".png");
    written.insert(outcome.file);
  }
  EXPECT_EQ(written.size(), 3u);
  // The folder must hold exactly the three PNGs written.
  EXPECT_EQ(filesIn(folder), written) << "no temporary file is left behind";

  // cairo holds the picture as native-endian ARGB32; on a little-endian host, pixel 0 is bytes 0
  // to 3 as B, G, R, A, and pixel 1 starts at byte 4.
  cairo_surface_t* png = cairo_image_surface_create_from_png(written.begin()->c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 3);
  EXPECT_EQ(cairo_image_surface_get_height(png), 2);
  const auto* pixels = cairo_image_surface_get_data(png);
  EXPECT_EQ(pixels[2], 255) << "red";
  EXPECT_EQ(pixels[3], 255) << "opaque";
  EXPECT_EQ(pixels[4], 128) << "blue, premultiplied";
  EXPECT_EQ(pixels[7], 128) << "half transparent";
  cairo_surface_destroy(png);
}

TEST(PhotoAlbum, AFolderThatCannotBeWrittenGivesTheFolderAndTheReasonAndNoFile) {
  testing_support::TemporaryHome home;
  const fs::path pictures = home.folder() / "Pictures";
  fs::create_directories(pictures);
  // Where the album would go, a file: even the superuser cannot write into it.
  std::ofstream(pictures / "Quotes") << "not a folder";
  auto outcome = platform::PhotoAlbum::write(*smallPicture(), pictures / "Quotes");
  ASSERT_NE(outcome.error, nullptr);
  // The album path is a regular file, so creating or writing into it fails with ENOTDIR.
  EXPECT_EQ(outcome.error->code(), ENOTDIR);
  EXPECT_EQ(
      outcome.error->localizedDescription(),
      "The picture could not be saved in " + (pictures / "Quotes").string() + ": Not a directory.");
  // The only entry left in Pictures is the blocking file itself.
  EXPECT_EQ(filesIn(pictures), std::set<fs::path>{pictures / "Quotes"});

  if (::geteuid() == 0)
    GTEST_SKIP() << "permissions do not stop the superuser";
  fs::remove(pictures / "Quotes");
  fs::create_directories(pictures / "Quotes");
  // Read and search only, no write, so a file cannot be created inside.
  fs::permissions(pictures / "Quotes", fs::perms::owner_read | fs::perms::owner_exec);
  outcome = platform::PhotoAlbum::write(*smallPicture(), pictures / "Quotes");
  ASSERT_NE(outcome.error, nullptr);
  EXPECT_NE(outcome.error->localizedDescription().find(": Permission denied."), std::string::npos)
      << outcome.error->localizedDescription();
  EXPECT_TRUE(filesIn(pictures / "Quotes").empty());
}

TEST(PhotoAlbum, SavesOnItsOwnThreadIntoTheFolderOfTheMomentOfAsking) {
  testing_support::TemporaryHome home;
  std::promise<platform::PhotoAlbum::Outcome> delivered;
  const auto caller = std::this_thread::get_id();
  std::thread::id worker;
  // The callback records its thread and passes the outcome to the test thread through the promise.
  platform::PhotoAlbum::shared().save(smallPicture(), [&](platform::PhotoAlbum::Outcome outcome) {
    worker = std::this_thread::get_id();
    delivered.set_value(std::move(outcome));
  });
  auto future = delivered.get_future();
  // A 20-second bound turns a callback that never runs into a failure rather than a hang.
  ASSERT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  const auto outcome = future.get();
  EXPECT_EQ(outcome.error, nullptr);
  // The folder comes from the home set when save was called, so it lies under the temporary home.
  EXPECT_EQ(outcome.file.parent_path(), home.folder() / "Pictures" / "Quotes");
  EXPECT_NE(worker, caller);
}

}  // namespace
