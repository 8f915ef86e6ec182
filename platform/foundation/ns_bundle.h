#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The folder the app's resources ship in: assets/, fonts/ and the manifests.
class NSBundle {
 public:
  explicit NSBundle(std::string bundlePath);

  // The bundle chosen by platform::setMainBundlePath, else by the environment variable
  // QUOTES_BUNDLE, else the folder of the running executable (or, for an installed program
  // whose folder holds no manifest, <bindir>/../share/quotes).
  static std::shared_ptr<NSBundle> mainBundle();

  const std::string& bundlePath() const { return bundlePath_; }
  // The full path of a file inside the bundle, or nothing when the bundle has no such file.
  std::optional<std::string> pathForResource(std::string_view relativePath) const;
  // A setting of the bundle's manifest (Info.json), or nothing when it has none.
  std::optional<std::string> objectForInfoDictionaryKey(std::string_view key) const;

 private:
  std::string bundlePath_;
};

namespace platform {
// Chooses the main bundle's folder; the application passes it on from its options.
void setMainBundlePath(std::string path);
}  // namespace platform
