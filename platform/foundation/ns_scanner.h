#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads numbers from the front of a text, one after another. Every scan first skips white space
// and line breaks; a scan that finds nothing to read fails and leaves the scan location where it
// was. Locations count bytes of the UTF-8 text.
class NSScanner {
 public:
  explicit NSScanner(std::string string);  // initWithString:

  const std::string& string() const { return string_; }
  std::size_t scanLocation() const { return location_; }

  // An optional "0x" or "0X", then every hexadecimal digit that follows. A value too wide for 64
  // bits gives the largest value and still succeeds. Without a digit, fails and leaves `result`
  // untouched. `result` may be null when only the scan matters.
  bool scanHexLongLong(std::uint64_t* result);

 private:
  std::string string_;
  std::size_t location_ = 0;
};
