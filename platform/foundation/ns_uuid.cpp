/*
 * Makes random version 4 identifiers and writes their 16 bytes as upper-case hexadecimal text.
 */
#include "platform/foundation/ns_uuid.h"

#include <random>

NSUUID::NSUUID() {
  std::random_device entropy;
  for (std::uint8_t& byte : bytes_)
    byte = static_cast<std::uint8_t>(entropy());
  bytes_[6] = static_cast<std::uint8_t>((bytes_[6] & 0x0f) | 0x40);  // version 4: random
  bytes_[8] = static_cast<std::uint8_t>((bytes_[8] & 0x3f) | 0x80);  // the standard variant
}

std::string NSUUID::UUIDString() const {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(36);
  // Hyphens go before bytes 4, 6, 8 and 10, so the groups hold 4, 2, 2, 2 and 6 bytes: 8-4-4-4-12
  // digits, 36 characters.
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10)
      text += '-';
    text += digits[bytes_[i] >> 4];
    text += digits[bytes_[i] & 0x0f];
  }
  return text;
}
