/*
 * Checks the bundle manifest reader. A field of the wrong JSON kind is dropped with one stderr
 * line that gives its path, and the rest still loads. A top level that is not an object fails with
 * an error, and a FIFO in place of the file is refused without waiting on it.
 */
#include "platform/foundation/bundle_info.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using platform::BundleInfo;

// A well-formed scene, embedded in cases so that only the element they change is wrong.
constexpr const char* kScene =
    R"({"name": "Default Configuration", "role": "app", "delegateClass": "SceneDelegate",
        "storyboard": "Main"})";

TEST(BundleInfo, AFieldOfTheWrongKindIsLeftOutWithALineNamingIt) {
  struct Case {
    std::string json;
    const char* field;
  };
  // Paths quote each key, add [i] for an array index and join the steps with '.', so "scenes"[1]
  // is the string "second" placed after a good scene.
  const Case cases[] = {
      {R"({"name": 5})", R"("name")"},
      {R"({"scenes": {"a": 1}})", R"("scenes")"},
      {std::string(R"({"scenes": [)") + kScene + R"(, "second"]})", R"("scenes"[1])"},
      {R"({"scenes": [{"name": "x", "role": ["app"]}]})", R"("scenes"[0]."role")"},
      {R"({"settings": []})", R"("settings")"},
      {R"({"settings": {"MakerPageURL": {"url": "x"}}})", R"("settings"."MakerPageURL")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    testing::internal::CaptureStderr();
    const auto info = BundleInfo::parse(c.json, "Info.json", error);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(info) << error;
    EXPECT_NE(log.find(std::string("Info.json: ") + c.field + " is not"), std::string::npos) << log;
    // One newline in the log means one line for the one bad field.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  }
  std::string error;
  const auto good =
      BundleInfo::parse(std::string(R"({"name": "Quotes", "scenes": [)") + kScene +
                            R"(], "settings": {"MakerPageURL": "https://example.com"}})",
                        "Info.json", error);
  ASSERT_TRUE(good) << error;
  EXPECT_NE(good->findScene("Default Configuration", "app"), nullptr);
  EXPECT_EQ(good->setting("MakerPageURL"), "https://example.com");
  // An array at the top level fails outright and sets the error text.
  EXPECT_FALSE(BundleInfo::parse("[]", "Info.json", error));
  EXPECT_EQ(error, "the bundle manifest Info.json is not a JSON object");
}

TEST(BundleInfo, AManifestThatIsNoRegularFileIsRefusedWithoutBlocking) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("bundle-info-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Opening a FIFO for reading waits for a writer, so load must detect the file type and refuse
  // it.
  ASSERT_EQ(::mkfifo((folder / "Info.json").c_str(), 0644), 0);
  std::string error;
  EXPECT_FALSE(BundleInfo::load(folder / "Info.json", error));
  EXPECT_NE(error.find("cannot be read (a FIFO)"), std::string::npos) << error;
  std::filesystem::remove_all(folder);
}

}  // namespace
