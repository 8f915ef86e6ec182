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
  // Reads the manifest's text: nothing (with `error`) when it is no JSON object. A field of the
  // wrong kind is left out with one line on stderr naming the file and the field.
  static std::optional<BundleInfo> parse(std::string_view text, const std::string& fileName,
                                         std::string& error);

  const std::string& name() const { return name_; }
  const SceneManifestEntry* findScene(std::string_view name, std::string_view role) const;
  std::optional<std::string> setting(std::string_view key) const;

 private:
  std::string name_;
  std::vector<SceneManifestEntry> scenes_;
  std::vector<std::pair<std::string, std::string>> settings_;
};

}  // namespace platform
