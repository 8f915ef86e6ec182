/*
 * Scans the hex digits after an optional '#' into one number and splits its low three bytes into
 * red, green and blue.
 */
#include "ui/ui_color_hex.h"

#include <cstdint>
#include <string>

#include "platform/foundation/ns_scanner.h"

namespace {

// Scales the byte at shift to 0..1: 0x42b1ff with shift 8 gives 0xb1/255, about 0.69.
CGFloat component(std::uint64_t value, int shift) {
  return static_cast<double>((value >> shift) & 0xff) / 255.0;
}

}  // namespace

UIColor colorWithHexString(std::string_view hexString, CGFloat alpha) {
  if (hexString.starts_with('#'))
    hexString.remove_prefix(1);
  NSScanner scanner{std::string(hexString)};
  std::uint64_t value = 0;  // a failed scan leaves it alone: black
  scanner.scanHexLongLong(&value);
  return UIColor::colorWithRed(component(value, 16), component(value, 8), component(value, 0),
                               alpha);
}
