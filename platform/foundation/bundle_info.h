#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The bundle's manifest (Info.json): the application's name, its scene configurations and its
// settings.
struct SceneManifestEntry {
  std::string name;
  std::string role;
  std::string delegateClass;
  std::string storyboard;
};

class BundleInfo {
 public:
  // Reads the manifest; on failure returns nothing and sets `error` to a readable reason.
  static std::optional<BundleInfo> load(const std::filesystem::path& file, std::string& error);

  const std::string& name() const { return name_; }
  const SceneManifestEntry* findScene(std::string_view name, std::string_view role) const;
  std::optional<std::string> setting(std::string_view key) const;

 private:
  std::string name_;
  std::vector<SceneManifestEntry> scenes_;
  std::vector<std::pair<std::string, std::string>> settings_;
};

}  // namespace platform
