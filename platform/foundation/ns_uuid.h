#pragma once

#include <array>
#include <cstdint>
#include <string>

// A universally unique identifier: 16 bytes, written as 36 characters of upper-case hexadecimal
// digits in groups of 8, 4, 4, 4 and 12 joined by hyphens.
class NSUUID {
 public:
  using Bytes = std::array<std::uint8_t, 16>;

  // A new random identifier (version 4).
  NSUUID();
  explicit NSUUID(const Bytes& bytes) : bytes_(bytes) {}

  std::string UUIDString() const;

  friend bool operator==(const NSUUID&, const NSUUID&) = default;

 private:
  Bytes bytes_;
};
