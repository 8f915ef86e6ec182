/*
 * Checks text as an absolute URL in one pass and builds an NSURL only when every check passes,
 * returning null otherwise. The stored text is the input unchanged, while the scheme is kept in
 * lower case.
 */
#include "platform/foundation/ns_url.h"

#include <cctype>
#include <string_view>

namespace {

bool isHexDigit(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Unreserved, reserved and the sub-delimiters of RFC 3986.
bool isUrlCharacter(char c) {
  static constexpr std::string_view allowed = "-._~:/?#[]@!$&'()*+,;=";
  return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
         allowed.find(c) != std::string_view::npos;
}

}  // namespace

NSURL::NSURL(std::string text, std::string scheme)
    : text_(std::move(text)), scheme_(std::move(scheme)) {}

std::shared_ptr<NSURL> NSURL::URLWithString(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0)
    return nullptr;
  const std::string_view scheme = text.substr(0, colon);
  if (std::isalpha(static_cast<unsigned char>(scheme.front())) == 0)
    return nullptr;
  for (char c : scheme) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '+' && c != '-' && c != '.') {
      return nullptr;
    }
  }
  const std::string_view rest = text.substr(colon + 1);
  if (rest.empty())
    return nullptr;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '%') {
      // A '%' needs two hexadecimal digits after it: in "a:%4" the index plus two reaches the
      // size, so it fails. After a valid escape, the loop skips both digits.
      if (i + 2 >= rest.size() || !isHexDigit(rest[i + 1]) || !isHexDigit(rest[i + 2])) {
        return nullptr;
      }
      i += 2;
    } else if (!isUrlCharacter(rest[i])) {
      return nullptr;
    }
  }
  std::string lowerScheme(scheme);
  for (char& c : lowerScheme)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::shared_ptr<NSURL>(new NSURL(std::string(text), std::move(lowerScheme)));
}
