#pragma once

#include <cstdint>
#include <memory>

enum CGColorSpaceModel : std::int32_t { kCGColorSpaceModelRGB = 1 };

// Device RGB is the only colour space here: pixels go to the screen and to GL as they are, so
// drawing never converts colours, only byte orders.
class CGColorSpace {
 public:
  CGColorSpaceModel model() const { return kCGColorSpaceModelRGB; }
};

using CGColorSpaceRef = std::shared_ptr<CGColorSpace>;

inline CGColorSpaceRef CGColorSpaceCreateDeviceRGB() {
  return std::make_shared<CGColorSpace>();
}
