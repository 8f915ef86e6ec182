#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One member of a JSON object as it was written: its key decoded, and the key's and the value's
// text exactly as they stand in the file.
struct JsonMember {
  std::string key;
  std::string keyText;
  std::string valueText;
};

// The members of a JSON object text in the order written, so that a rewrite can keep every value
// it does not change byte for byte. A key written twice keeps its first place and its last value,
// as a parser's last-one-wins reading does. Nothing when the text is not a JSON object.
std::optional<std::vector<JsonMember>> splitJsonObject(std::string_view text);

// An object of the members, one per line.
std::string joinJsonObject(const std::vector<JsonMember>& members);

}  // namespace platform
