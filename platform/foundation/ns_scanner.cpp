/*
 * Scans hexadecimal numbers for NSScanner. Each call starts at the stored location and moves only
 * a local cursor. The new location is stored only once a digit has been read, so a failed scan
 * leaves the scanner exactly as it was.
 */
#include "platform/foundation/ns_scanner.h"

#include <limits>
#include <optional>
#include <utility>

namespace {

bool isWhiteSpaceOrNewline(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::optional<unsigned> hexDigitValue(char c) {
  if (c >= '0' && c <= '9')
    return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f')
    return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F')
    return static_cast<unsigned>(c - 'A' + 10);
  return std::nullopt;
}

}  // namespace

NSScanner::NSScanner(std::string string) : string_(std::move(string)) {}

bool NSScanner::scanHexLongLong(std::uint64_t* result) {
  const std::size_t size = string_.size();
  std::size_t cursor = location_;
  while (cursor < size && isWhiteSpaceOrNewline(string_[cursor]))
    ++cursor;
  // The prefix counts only with a digit after it: in "0xg" the "0" is the number and "xg" is left.
  if (cursor + 2 < size && string_[cursor] == '0' &&
      (string_[cursor + 1] == 'x' || string_[cursor + 1] == 'X') &&
      hexDigitValue(string_[cursor + 2])) {
    cursor += 2;
  }
  // Once value exceeds largest >> 4, shifting in one more digit would need more than 64 bits. For
  // example, sixteen 'f' digits give the maximum and a seventeenth sets `saturated`. Later digits
  // are still consumed so the location ends after the whole number, and the result becomes the
  // largest value.
  constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  bool saturated = false;
  const std::size_t digitsStart = cursor;
  for (; cursor < size; ++cursor) {
    const auto digit = hexDigitValue(string_[cursor]);
    if (!digit)
      break;
    if (value > (largest >> 4))
      saturated = true;
    else
      value = (value << 4) | *digit;
  }
  // Input with only white space, or an empty string, ends here; the white space that was skipped
  // is not consumed either.
  if (cursor == digitsStart)
    return false;
  location_ = cursor;
  if (result != nullptr)
    *result = saturated ? largest : value;
  return true;
}
