// Reads arbitrary bytes as the bundle's fonts.json: never an exception or a crash, every face
// number in range, every JSON object a table (its wrong entries left out), everything else none.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/drawing/font_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto manifest = platform::FontManifest::parse(text, "fonts.json");
  bool kept = manifest.has_value() == nlohmann::json::parse(text, nullptr, false).is_object();
  if (manifest) {
    for (const auto& face : manifest->faces)
      kept = kept && face.index <= 0xffff;
  }
  if (!kept) {
    std::fprintf(stderr, "the font table reader broke its rule\n");
    std::abort();
  }
  return 0;
}
