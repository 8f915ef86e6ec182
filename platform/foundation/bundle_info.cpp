/*
 * Reads the bundle manifest: load reads the file capped at 1 MiB and tells a missing file from
 * other read failures, then parse decodes it. parse rejects only text that is not a JSON object.
 * Inside it, each field of the wrong kind is left out with a line on stderr, and the rest is kept.
 * The name, scene list and settings list it fills are then searched linearly by findScene and
 * setting.
 */
#include "platform/foundation/bundle_info.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/foundation/regular_file.h"

namespace platform {

namespace {

// The manifest is a few lines; anything far larger is not one.
constexpr std::size_t kMaximumManifestSize = 1 << 20;

}  // namespace

std::optional<BundleInfo> BundleInfo::load(const std::filesystem::path& file, std::string& error) {
  const auto read = readRegularFile(file, kMaximumManifestSize);
  if (read.status == FileReadStatus::missing) {
    error = "the bundle manifest " + file.string() + " is missing";
    return std::nullopt;
  }
  if (read.status != FileReadStatus::ok) {
    error = "the bundle manifest " + file.string() + " cannot be read (" + read.problem + ")";
    return std::nullopt;
  }
  return parse(read.contents, file.string(), error);
}

std::optional<BundleInfo> BundleInfo::parse(std::string_view text, const std::string& fileName,
                                            std::string& error) {
  // With exceptions off, malformed text parses to a discarded value, which is not an object and so
  // takes the error path below.
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) {
    error = "the bundle manifest " + fileName + " is not a JSON object";
    return std::nullopt;
  }
  // These lines go straight to std::cerr, not through report().
  const auto wrong = [&](const std::string& field, const char* expected) {
    std::cerr << "quotes: the bundle manifest " << fileName << ": " << field << " is not "
              << expected << "; it is left out\n";
  };
  // The text at key, or empty (with a line when the key is there with another kind of value).
  const auto textOf = [&](const nlohmann::json& object, const char* key, const std::string& path) {
    const auto found = object.find(key);
    if (found == object.end())
      return std::string();
    if (!found->is_string()) {
      wrong(path + "\"" + key + "\"", "text");
      return std::string();
    }
    return found->get<std::string>();
  };
  BundleInfo info;
  // An absent or non-text field becomes an empty string; empty text never means "missing" to
  // callers.
  info.name_ = textOf(document, "name", "");
  if (const auto scenes = document.find("scenes"); scenes != document.end()) {
    if (!scenes->is_array()) {
      wrong("\"scenes\"", "a list");
    } else {
      for (std::size_t i = 0; i < scenes->size(); ++i) {
        const auto& scene = (*scenes)[i];
        const std::string path = "\"scenes\"[" + std::to_string(i) + "]";
        // A scene that is not an object is dropped, so later scenes move up and their place in
        // scenes_ no longer matches their index in the file.
        if (!scene.is_object()) {
          wrong(path, "an object");
          continue;
        }
        // A wrong field inside a scene only empties that field. For example, a numeric role at
        // index 2 prints `"scenes"[2]."role" is not text` and still adds the scene with an empty
        // role.
        info.scenes_.push_back(
            {textOf(scene, "name", path + "."), textOf(scene, "role", path + "."),
             textOf(scene, "delegateClass", path + "."), textOf(scene, "storyboard", path + ".")});
      }
    }
  }
  if (const auto settings = document.find("settings"); settings != document.end()) {
    if (!settings->is_object()) {
      wrong("\"settings\"", "an object");
    } else {
      // A parsed object keeps its keys sorted, so settings_ holds them in key order, not file
      // order.
      for (const auto& [key, value] : settings->items()) {
        if (value.is_string())
          info.settings_.emplace_back(key, value.get<std::string>());
        else
          wrong("\"settings\".\"" + key + "\"", "text");
      }
    }
  }
  return info;
}

const SceneManifestEntry* BundleInfo::findScene(std::string_view name,
                                                std::string_view role) const {
  for (const auto& scene : scenes_) {
    // The first scene with both name and role equal wins; the pointer stays valid only while this
    // BundleInfo is neither changed nor moved.
    if (scene.name == name && scene.role == role)
      return &scene;
  }
  return nullptr;
}

std::optional<std::string> BundleInfo::setting(std::string_view key) const {
  for (const auto& [k, v] : settings_) {
    if (k == key)
      return v;
  }
  return std::nullopt;
}

}  // namespace platform
