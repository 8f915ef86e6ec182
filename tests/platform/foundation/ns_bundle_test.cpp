/*
 * Checks NSBundle: resources are found by a relative path only when a file exists there, and the
 * main bundle path comes from a chosen path or else the QUOTES_BUNDLE variable.
 */
#include "platform/foundation/ns_bundle.h"
#include "platform/foundation/platform_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

TEST(NSBundle, PathForResourceNamesExistingFilesOnly) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("quotes-bundle-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "assets");
  std::ofstream(folder / "assets/BG1.png") << "png";
  const NSBundle bundle(folder.string());

  // An existing file yields the bundle folder joined with the relative name, and a missing one
  // yields nullopt.
  EXPECT_EQ(bundle.pathForResource("assets/BG1.png"), (folder / "assets/BG1.png").string());
  EXPECT_EQ(bundle.pathForResource("assets/BG2.png"), std::nullopt);
  EXPECT_EQ(bundle.pathForResource("assets"), std::nullopt);  // a folder is no resource
  std::filesystem::remove_all(folder);
}

TEST(NSBundle, MainBundleComesFromTheChosenPathElseTheEnvironment) {
  platform::ScopedEnvironment environment;
  ::setenv("QUOTES_BUNDLE", "/from/environment", 1);
  // With no path chosen, mainBundle reads QUOTES_BUNDLE, and repeated calls return the same
  // bundle.
  EXPECT_EQ(NSBundle::mainBundle()->bundlePath(), "/from/environment");
  EXPECT_EQ(NSBundle::mainBundle(), NSBundle::mainBundle());

  // A path chosen later takes over from the variable on the next mainBundle call.
  platform::setMainBundlePath("/from/options");
  EXPECT_EQ(NSBundle::mainBundle()->bundlePath(), "/from/options");
}

}  // namespace
