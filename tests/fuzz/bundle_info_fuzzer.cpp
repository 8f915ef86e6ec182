// Reads arbitrary bytes as the bundle's Info.json: never an exception or a crash, and every JSON
// object is a manifest (its wrong fields left out), everything else none.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/foundation/bundle_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto info = platform::BundleInfo::parse(text, "Info.json", error);
  const bool isObject = nlohmann::json::parse(text, nullptr, false).is_object();
  if (info.has_value() != isObject || (!info && error.empty())) {
    std::fprintf(stderr, "the manifest reader broke its rule\n");
    std::abort();
  }
  if (info) {
    info->findScene("Default Configuration", "UIWindowSceneSessionRoleApplication");
    info->setting("MakerPageURL");
  }
  return 0;
}
