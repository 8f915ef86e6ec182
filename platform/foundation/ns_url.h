#pragma once

#include <memory>
#include <string>
#include <string_view>

// An absolute URL. Only text that forms a URL makes one: a scheme of letters, digits, "+", "-"
// and "." that starts with a letter, a colon, then characters allowed in a URL, with "%" only
// as the start of a two-digit hexadecimal escape. No white space or control characters.
class NSURL {
 public:
  static std::shared_ptr<NSURL> URLWithString(std::string_view text);

  const std::string& absoluteString() const { return text_; }
  const std::string& scheme() const { return scheme_; }

 private:
  NSURL(std::string text, std::string scheme);
  std::string text_;
  std::string scheme_;
};
