#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The bundle's font table, fonts.json:
//   {"names": {PostScriptName: {"file": "Face.otf", "index": 0}, ...}, "files": ["Face.otf", ...]}
// "index" (the face in a collection file) may be left out for 0; "files" lists files to load
// beside those that names point to.
struct FontManifest {
  struct NamedFace {
    std::string name;
    std::string file;
    unsigned index = 0;
  };
  std::vector<NamedFace> faces;
  std::vector<std::string> files;

  // Reads the table's text. An entry or field of the wrong kind is left out with one line on the
  // log naming the file and the field (its names then draw as the system font); nothing, with
  // one line, when the text is no JSON object at all.
  static std::optional<FontManifest> parse(std::string_view text, const std::string& fileName);
};

}  // namespace platform
