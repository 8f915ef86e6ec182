/*
 * Reads a quote file whole, splits it at each "\n" and checks every line, keeping good lines
 * verbatim and in file order. lineFault walks a line one code point at a time through decodeAt and
 * stops at its first fault, so each bad line gives exactly one reason. readQuoteFile gathers every
 * reason as "name:number: reason" and, if there is any, throws them all together in one
 * QuoteFileError instead of returning texts.
 */
#include "tools/quote_data/quote_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace quote_data {
namespace {

// One decoded code point and the number of bytes, 1 to 4, that its UTF-8 form took.
struct CodePoint {
  char32_t value;
  std::size_t length;
};

// The code point whose UTF-8 form starts at text[at], or nothing when the bytes there are not
// well-formed UTF-8: overlong forms, surrogates and values past U+10FFFF are refused too.
std::optional<CodePoint> decodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    return CodePoint{lead, 1};
  }
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1Fu;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0Fu;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07u;
    smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  // Catches a sequence cut short by the end of the line; callers pass at < text.size(), so the
  // subtraction cannot wrap.
  if (text.size() - at < length) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    // Each continuation byte adds six payload bits: E2 80 A8 gives 0x2, then 0x80, then 0x2028.
    value = (value << 6) | (next & 0x3Fu);
  }
  // Overlong forms fall below the minimum for their length, e.g. C0 80 decodes to 0, which is less
  // than 0x80.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return CodePoint{value, length};
}

std::string codePointName(char32_t value) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(value));
  return name;
}

// Why a line cannot be a quote, or nothing when it can.
std::optional<std::string> lineFault(std::string_view line) {
  if (line.empty()) {
    return "empty line";
  }
  std::size_t character = 1;
  // at counts bytes and character counts code points; both are reported 1-based.
  for (std::size_t at = 0; at < line.size(); ++character) {
    const auto point = decodeAt(line, at);
    if (!point) {
      return "invalid UTF-8 at byte " + std::to_string(at + 1);
    }
    const char32_t value = point->value;
    const std::string where = " at character " + std::to_string(character);
    if (value == U'\r') {
      return "carriage return" + where + " (save the file with Unix line endings)";
    }
    if (value == U'\t') {
      return "tab" + where;
    }
    if (value < 0x20 || (value >= 0x7F && value <= 0x9F)) {
      return "control character " + codePointName(value) + where;
    }
    if (value == 0x2028 || value == 0x2029) {
      return "line separator " + codePointName(value) + where;
    }
    at += point->length;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> readQuoteFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw QuoteFileError(name + ": cannot open: " + std::strerror(errno));
  }
  // Binary mode passes every byte through unchanged, so carriage returns reach lineFault.
  const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    throw QuoteFileError(name + ": cannot read");
  }
  if (content.empty()) {
    throw QuoteFileError(name + ": holds no quote");
  }

  std::vector<std::string> texts;
  std::string faults;
  std::size_t lineNumber = 0;
  for (std::size_t start = 0; start < content.size();) {
    ++lineNumber;
    std::size_t end = content.find('\n', start);
    // A final line with no "\n" is reported without its content being checked.
    const bool lastLineUnended = end == std::string::npos;
    if (lastLineUnended) {
      end = content.size();
    }
    const std::string_view line(content.data() + start, end - start);
    const auto fault = lastLineUnended
                           ? std::optional<std::string>("last line does not end with a line break")
                           : lineFault(line);
    if (fault) {
      faults += name + ":" + std::to_string(lineNumber) + ": " + *fault + "\n";
    } else {
      texts.emplace_back(line);
    }
    // When the content ends in "\n" this lands exactly on size() and the loop stops, so no empty
    // line is added; "a\n\n" still gives an empty second line, which is reported.
    start = end + 1;
  }
  if (!faults.empty()) {
    // Drops the newline after the last fault so what() ends on text.
    faults.pop_back();
    throw QuoteFileError(faults);
  }
  return texts;
}

}  // namespace quote_data
