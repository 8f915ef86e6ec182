/*
 * Parses the text of fonts.json into a FontManifest without throwing, and logs each problem with
 * the file's name. A document whose root is not an object yields no manifest at all. A bad "names"
 * or "files" section, or a single bad entry, is skipped while the rest is still read.
 */
#include "platform/drawing/font_manifest.h"

#include <nlohmann/json.hpp>

#include "platform/foundation/ns_log.h"

namespace platform {
namespace {

// The largest face number a collection file has room for in fontconfig's index.
constexpr unsigned kLargestFaceIndex = 0xffff;

}  // namespace

std::optional<FontManifest> FontManifest::parse(std::string_view text,
                                                const std::string& fileName) {
  // With exceptions off, bad JSON comes back as a discarded value, which is not an object, so a
  // syntax error takes the same branch as a non-object root.
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) {
    NSLog(
        "The font manifest %s cannot be read (it is not a JSON object): every font draws as "
        "the system font.",
        fileName.c_str());
    return std::nullopt;
  }
  FontManifest manifest;
  if (const auto names = document.find("names"); names != document.end()) {
    if (!names->is_object()) {
      NSLog("The font manifest %s: \"names\" is not an object: its fonts draw as the system font.",
            fileName.c_str());
    } else {
      for (const auto& [name, entry] : names->items()) {
        // find runs only on objects; any other kind of entry gets its own end(), so the test below
        // rejects it with the same message.
        const auto file = entry.is_object() ? entry.find("file") : entry.end();
        if (!entry.is_object() || file == entry.end() || !file->is_string()) {
          NSLog(
              "The font manifest %s: \"names\".\"%s\".\"file\" is not a file name: \"%s\" draws "
              "as the system font.",
              fileName.c_str(), name.c_str(), name.c_str());
          continue;
        }
        unsigned index = 0;
        if (const auto given = entry.find("index"); given != entry.end()) {
          // Only unsigned integers up to 0xffff pass: -1 fails the kind test, 70000 fails the
          // bound, and 2.0 is stored as a floating-point number and also fails.
          if (!given->is_number_unsigned() || given->get<std::uint64_t>() > kLargestFaceIndex) {
            NSLog(
                "The font manifest %s: \"names\".\"%s\".\"index\" is not a face number (0 to "
                "%u): \"%s\" draws as the system font.",
                fileName.c_str(), name.c_str(), kLargestFaceIndex, name.c_str());
            continue;
          }
          // The bound checked above makes this conversion exact.
          index = given->get<unsigned>();
        }
        manifest.faces.push_back({name, file->get<std::string>(), index});
      }
    }
  }
  if (const auto files = document.find("files"); files != document.end()) {
    if (!files->is_array()) {
      NSLog("The font manifest %s: \"files\" is not a list: those files are not loaded.",
            fileName.c_str());
    } else {
      // The loop goes by position so the log can name the rejected entry; strings that pass keep
      // their order.
      for (std::size_t i = 0; i < files->size(); ++i) {
        if ((*files)[i].is_string()) {
          manifest.files.push_back((*files)[i].get<std::string>());
        } else {
          NSLog("The font manifest %s: \"files\"[%zu] is not a file name: it is left out.",
                fileName.c_str(), i);
        }
      }
    }
  }
  // An empty object yields an empty manifest rather than nothing.
  return manifest;
}

}  // namespace platform
