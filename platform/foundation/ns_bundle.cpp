/*
 * Emulates NSBundle over a folder on disk. The main bundle is stored per Environment under a mutex
 * and built on first use. Its path comes from a path set by setMainBundlePath, then the
 * QUOTES_BUNDLE variable, then the executable's location. setMainBundlePath drops the cached
 * instance so the next call rebuilds it, while callers holding the old one keep it. Info.json is
 * read again on every info lookup.
 */
#include "platform/foundation/ns_bundle.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/foundation/bundle_info.h"
#include "platform/foundation/diagnostics.h"
#include "platform/foundation/platform_environment.h"

namespace {

struct MainBundle {
  std::mutex mutex;
  std::optional<std::string> chosenPath;
  std::shared_ptr<NSBundle> instance;
};

MainBundle& mainBundlePart() {
  return platform::Environment::current().part<MainBundle>();
}

// Built, the executable sits in its bundle; installed, the bundle's resources are in the data
// folder beside the program's folder. A folder holds a bundle when it has a manifest.
std::string executableBundle() {
  std::error_code error;
  // If the link cannot be read, the current directory stands in as the bundle.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    return ".";
  const std::filesystem::path folder = executable.parent_path();
  // The relative path is joined to the executable's folder and normalised lexically, folding ".."
  // without touching the disk.
  const std::filesystem::path installed =
      (folder / QUOTES_INSTALLED_BUNDLE_FROM_EXECUTABLE).lexically_normal();
  // The installed path is chosen only when the executable's own folder lacks a manifest and the
  // installed one has it. A failed check counts as no manifest.
  if (!std::filesystem::exists(folder / "Info.json", error) &&
      std::filesystem::exists(installed / "Info.json", error)) {
    return installed.string();
  }
  return folder.string();
}

std::string resolveMainBundlePath(const MainBundle& main) {
  if (main.chosenPath) {
    return *main.chosenPath;
  }
  if (const char* fromEnvironment = std::getenv("QUOTES_BUNDLE");
      fromEnvironment != nullptr && *fromEnvironment != '\0') {
    return fromEnvironment;
  }
  return executableBundle();
}

}  // namespace

NSBundle::NSBundle(std::string bundlePath) : bundlePath_(std::move(bundlePath)) {}

std::shared_ptr<NSBundle> NSBundle::mainBundle() {
  MainBundle& main = mainBundlePart();
  std::lock_guard lock(main.mutex);
  if (!main.instance) {
    main.instance = std::make_shared<NSBundle>(resolveMainBundlePath(main));
  }
  return main.instance;
}

std::optional<std::string> NSBundle::pathForResource(std::string_view relativePath) const {
  auto full = std::filesystem::path(bundlePath_) / relativePath;
  std::error_code error;
  // Only regular files count (a link to one does too); folders and missing names give nothing.
  if (!std::filesystem::is_regular_file(full, error)) {
    return std::nullopt;
  }
  return full.string();
}

std::optional<std::string> NSBundle::objectForInfoDictionaryKey(std::string_view key) const {
  std::string error;
  const auto info =
      platform::BundleInfo::load(std::filesystem::path(bundlePath_) / "Info.json", error);
  if (!info) {
    // A missing or unreadable manifest is reported and reads as an absent key, just as a key the
    // manifest lacks does.
    platform::report(error);
    return std::nullopt;
  }
  return info->setting(key);
}

namespace platform {

void setMainBundlePath(std::string path) {
  MainBundle& main = mainBundlePart();
  std::lock_guard lock(main.mutex);
  main.chosenPath = std::move(path);
  main.instance.reset();
}

}  // namespace platform
