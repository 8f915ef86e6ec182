#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kThemes = 62;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

std::string assetPath(const std::string& name, int scale) {
  const char* bundle = std::getenv("QUOTES_BUNDLE");
  const std::string file = scale == 1 ? name + ".png" : name + "@2x.png";
  return (std::filesystem::path(bundle != nullptr ? bundle : "") / "assets" / file).string();
}

// The picture in 8-bit RGB, or an empty surface when it cannot be read.
Surface load(const std::string& name, int scale) {
  Surface surface(cairo_image_surface_create_from_png(assetPath(name, scale).c_str()),
                  cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return Surface(nullptr, cairo_surface_destroy);
  }
  return surface;
}

struct Rgb {
  double red = 0, green = 0, blue = 0;
};

Rgb pixelAt(cairo_surface_t* surface, int x, int y) {
  const auto* row = reinterpret_cast<const std::uint32_t*>(
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
  const std::uint32_t pixel = row[x];
  return {static_cast<double>((pixel >> 16) & 0xff), static_cast<double>((pixel >> 8) & 0xff),
          static_cast<double>(pixel & 0xff)};
}

// The mean colour of each cell when the picture is cut into columns x rows equal cells.
std::vector<Rgb> cellMeans(cairo_surface_t* surface, int columns, int rows) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  std::vector<Rgb> sums(static_cast<size_t>(columns * rows));
  std::vector<double> counts(sums.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t cell = static_cast<size_t>((y * rows / height) * columns + x * columns / width);
      const Rgb pixel = pixelAt(surface, x, y);
      sums[cell].red += pixel.red;
      sums[cell].green += pixel.green;
      sums[cell].blue += pixel.blue;
      counts[cell] += 1;
    }
  }
  for (size_t cell = 0; cell < sums.size(); ++cell) {
    sums[cell] = {sums[cell].red / counts[cell], sums[cell].green / counts[cell],
                  sums[cell].blue / counts[cell]};
  }
  return sums;
}

double relativeLuminance(const Rgb& pixel) {
  const auto linear = [](double value) {
    const double channel = value / 255;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel.red) + 0.7152 * linear(pixel.green) + 0.0722 * linear(pixel.blue);
}

struct Expected {
  std::string name;
  int width;  // points
  int height;
};

std::vector<Expected> everyAsset() {
  std::vector<Expected> assets = {
      {"homebg", 375, 667}, {"homebgX", 375, 812}, {"moreHome", 220, 56}};
  for (const char* card : {"dreams", "friendship", "funny", "good-morning", "good-night",
                           "hard-work", "heart-broken", "karma", "love", "motivation", "success"}) {
    assets.push_back({card, 355, 150});
  }
  for (int theme = 1; theme <= kThemes; ++theme) {
    assets.push_back({"BG" + std::to_string(theme), 375, 812});
    assets.push_back({"bgThumb" + std::to_string(theme), 125, 271});
  }
  return assets;
}

TEST(BundleAssets, EveryNamedPictureExistsAtBothScalesWithItsPixelSize) {
  for (const auto& asset : everyAsset()) {
    for (const int scale : {1, 2}) {
      SCOPED_TRACE(asset.name + " @" + std::to_string(scale) + "x");
      const auto surface = load(asset.name, scale);
      ASSERT_NE(surface, nullptr) << assetPath(asset.name, scale);
      EXPECT_EQ(cairo_image_surface_get_width(surface.get()), asset.width * scale);
      EXPECT_EQ(cairo_image_surface_get_height(surface.get()), asset.height * scale);
    }
  }
}

// White 34-point text sits in the middle of the reader: there, at least 95 % of the pixels must
// be dark enough for a contrast of 3:1 against white.
TEST(BundleAssets, EveryThemeBackgroundKeepsWhiteTextReadableInItsCentralBand) {
  for (int theme = 1; theme <= kThemes; ++theme) {
    for (const int scale : {1, 2}) {
      SCOPED_TRACE("BG" + std::to_string(theme) + " @" + std::to_string(scale) + "x");
      const auto surface = load("BG" + std::to_string(theme), scale);
      ASSERT_NE(surface, nullptr);
      const int width = cairo_image_surface_get_width(surface.get());
      const int height = cairo_image_surface_get_height(surface.get());
      long dark = 0;
      long total = 0;
      for (int y = height / 4; y < height - height / 4; ++y) {
        for (int x = width / 10; x < width - width / 10; ++x) {
          dark += relativeLuminance(pixelAt(surface.get(), x, y)) <= 0.30;
          ++total;
        }
      }
      EXPECT_GE(static_cast<double>(dark) / static_cast<double>(total), 0.95);
    }
  }
}

// A card's white title (one or two lines on the card's left) reads at 3:1 or more: every pixel
// of the rows just above and below the title, across its width, is dark enough for that.
TEST(BundleAssets, EveryCategoryCardTitleReadsAtThreeToOne) {
  for (const char* card : {"dreams", "friendship", "funny", "good-morning", "good-night",
                           "hard-work", "heart-broken", "karma", "love", "motivation", "success"}) {
    for (const int scale : {1, 2}) {
      SCOPED_TRACE(std::string(card) + " @" + std::to_string(scale) + "x");
      const auto surface = load(card, scale);
      ASSERT_NE(surface, nullptr);
      const auto lightestInRow = [&](int y) {
        double lightest = 0;
        for (int x = 24 * scale; x < 214 * scale; ++x)
          lightest = std::max(lightest, relativeLuminance(pixelAt(surface.get(), x, y)));
        return lightest;
      };
      // The title's rows: those with white in them.
      int top = -1, bottom = -1;
      for (int y = 0; y < 150 * scale; ++y) {
        if (lightestInRow(y) > 0.7) {
          top = top < 0 ? y : top;
          bottom = y;
        }
      }
      ASSERT_GE(top, 3 * scale) << "no title found";
      const double behind =
          std::max(lightestInRow(top - 3 * scale), lightestInRow(bottom + 3 * scale));
      EXPECT_GE(1.05 / (behind + 0.05), 3.0) << "lightest background " << behind;
    }
  }
}

// Reduced to the thumbnail's size by averaging, a background matches its thumbnail within a mean
// of 3 levels (of 255) per channel.
TEST(BundleAssets, EachThumbnailIsItsBackgroundReduced) {
  constexpr double kTolerance = 3;
  for (int theme = 1; theme <= kThemes; ++theme) {
    for (const int scale : {1, 2}) {
      SCOPED_TRACE("bgThumb" + std::to_string(theme) + " @" + std::to_string(scale) + "x");
      const auto thumbnail = load("bgThumb" + std::to_string(theme), scale);
      const auto background = load("BG" + std::to_string(theme), 2);
      ASSERT_NE(thumbnail, nullptr);
      ASSERT_NE(background, nullptr);
      const int width = cairo_image_surface_get_width(thumbnail.get());
      const int height = cairo_image_surface_get_height(thumbnail.get());
      const auto reduced = cellMeans(background.get(), width, height);
      double difference = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const Rgb actual = pixelAt(thumbnail.get(), x, y);
          const Rgb& expected = reduced[static_cast<size_t>(y * width + x)];
          difference += std::abs(actual.red - expected.red) +
                        std::abs(actual.green - expected.green) +
                        std::abs(actual.blue - expected.blue);
        }
      }
      EXPECT_LE(difference / (3.0 * width * height), kTolerance);
    }
  }
}

// Cut into 25 x 54 cells of 15 points, fine enough to see each pattern's shapes, any two
// backgrounds differ on average by at least 10 (of 441, the distance from black to white) between
// the mean colours of their matching cells. Sixty-two dark palettes sit close on the colour wheel,
// so shapes and gradient directions carry much of the difference; the closest pair measured 14.6
// when this was written, and a copy or a near-copy measures close to 0.
TEST(BundleAssets, TheThemeBackgroundsArePairwiseVisiblyDistinct) {
  constexpr double kMinimumDistance = 10;
  std::vector<std::vector<Rgb>> cells;
  for (int theme = 1; theme <= kThemes; ++theme) {
    const auto surface = load("BG" + std::to_string(theme), 1);
    ASSERT_NE(surface, nullptr) << theme;
    cells.push_back(cellMeans(surface.get(), 25, 54));
  }
  double closest = 1e9;
  std::string closestPair;
  for (size_t first = 0; first < cells.size(); ++first) {
    for (size_t second = first + 1; second < cells.size(); ++second) {
      double distance = 0;
      for (size_t cell = 0; cell < cells[first].size(); ++cell) {
        const Rgb& a = cells[first][cell];
        const Rgb& b = cells[second][cell];
        distance += std::hypot(a.red - b.red, a.green - b.green, a.blue - b.blue);
      }
      distance /= static_cast<double>(cells[first].size());
      if (distance < closest) {
        closest = distance;
        closestPair = "BG" + std::to_string(first + 1) + " and BG" + std::to_string(second + 1);
      }
    }
  }
  EXPECT_GE(closest, kMinimumDistance) << closestPair;
  RecordProperty("closestPair", closestPair + " at " + std::to_string(closest));
}

}  // namespace
