#include "platform/foundation/bundle_info.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

std::optional<BundleInfo> BundleInfo::load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "the bundle manifest " + file.string() + " is missing";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  const auto document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) {
    error = "the bundle manifest " + file.string() + " is not a JSON object";
    return std::nullopt;
  }
  const auto text_of = [](const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  BundleInfo info;
  info.name_ = text_of(document, "name");
  if (const auto scenes = document.find("scenes"); scenes != document.end() && scenes->is_array()) {
    for (const auto& scene : *scenes) {
      if (!scene.is_object())
        continue;
      info.scenes_.push_back({text_of(scene, "name"), text_of(scene, "role"),
                              text_of(scene, "delegateClass"), text_of(scene, "storyboard")});
    }
  }
  if (const auto settings = document.find("settings");
      settings != document.end() && settings->is_object()) {
    for (const auto& [key, value] : settings->items()) {
      if (value.is_string())
        info.settings_.emplace_back(key, value.get<std::string>());
    }
  }
  return info;
}

const SceneManifestEntry* BundleInfo::findScene(std::string_view name,
                                                std::string_view role) const {
  for (const auto& scene : scenes_) {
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
