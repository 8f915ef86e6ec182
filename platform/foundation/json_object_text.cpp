/*
 * Splits a JSON object's text into its members and joins members back into object text.
 * splitJsonObject first checks the whole text with nlohmann; only then does Cursor walk the raw
 * characters, which it may do without checks because the text is valid. Each key and value is
 * taken as the exact slice written, and only keys are decoded, to find duplicates. joinJsonObject
 * writes the members back in order.
 */
#include "platform/foundation/json_object_text.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

namespace platform {
namespace {

// A cursor over text that is known to be valid JSON.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  std::size_t position() const { return position_; }
  char peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  void skip() { ++position_; }
  void skipSpace() {
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t' ||
                                        text_[position_] == '\n' || text_[position_] == '\r'))
      ++position_;
  }
  void skipString() {
    // Stepping two characters over each backslash keeps an escaped quote from ending the string.
    ++position_;  // the opening quote
    while (position_ < text_.size() && text_[position_] != '"')
      position_ += text_[position_] == '\\' ? 2 : 1;
    ++position_;
  }
  // Iterative, so that a deeply nested value cannot exhaust the stack.
  void skipValue() {
    // Scalars and strings take one pass with depth 0; containers go on until depth returns to 0,
    // stepping over nested separators and spaces.
    std::size_t depth = 0;
    do {
      const char c = peek();
      if (c == '"') {
        skipString();
      } else if (c == '{' || c == '[') {
        ++depth;
        skip();
      } else if (c == '}' || c == ']') {
        --depth;
        skip();
      } else if (c == ',' || c == ':' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        skip();
      } else {
        // Numbers, true, false and null run up to the next delimiter, so the value's slice carries
        // no trailing space.
        while (position_ < text_.size() && !isDelimiter(text_[position_]))
          ++position_;
      }
    } while (depth > 0 && position_ < text_.size());
  }

 private:
  static bool isDelimiter(char c) {
    return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
  }

  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

std::optional<std::vector<JsonMember>> splitJsonObject(std::string_view text) {
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object())
    return std::nullopt;
  std::vector<JsonMember> members;
  std::unordered_map<std::string, std::size_t> positions;
  Cursor cursor(text);
  cursor.skipSpace();
  cursor.skip();  // {
  cursor.skipSpace();
  // Each pass reads one "key": value pair and the comma after it, and the loop ends at the closing
  // brace.
  while (cursor.peek() == '"') {
    const std::size_t keyStart = cursor.position();
    cursor.skipString();
    std::string keyText(text.substr(keyStart, cursor.position() - keyStart));
    cursor.skipSpace();
    cursor.skip();  // :
    cursor.skipSpace();
    const std::size_t valueStart = cursor.position();
    cursor.skipValue();
    std::string valueText(text.substr(valueStart, cursor.position() - valueStart));
    // keyText is a whole JSON string with its quotes, so parsing it decodes its escapes into the
    // key.
    std::string key = nlohmann::json::parse(keyText).get<std::string>();
    // For {"a":1,"b":2,"a":3}, "a" keeps slot 0 with value 3, giving a:3 then b:2.
    if (const auto [place, added] = positions.try_emplace(key, members.size()); !added) {
      members[place->second].valueText = std::move(valueText);
    } else {
      members.push_back({std::move(key), std::move(keyText), std::move(valueText)});
    }
    cursor.skipSpace();
    if (cursor.peek() == ',')
      cursor.skip();
    cursor.skipSpace();
  }
  return members;
}

std::string joinJsonObject(const std::vector<JsonMember>& members) {
  // An object with no members is written on one line.
  if (members.empty())
    return "{}\n";
  std::string text = "{";
  for (std::size_t i = 0; i < members.size(); ++i) {
    // Members a and b with values 1 and 2 come out as {, then `  "a": 1,`, then `  "b": 2`, then
    // }. Values spanning several lines keep their own inner layout.
    text += i == 0 ? "\n  " : ",\n  ";
    text += members[i].keyText;
    text += ": ";
    text += members[i].valueText;
  }
  text += "\n}\n";
  return text;
}

}  // namespace platform
