#include "platform/foundation/ns_user_defaults.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class DefaultsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("defaults-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path file() const { return folder_ / "defaults.json"; }
  void write(const std::string& contents) const { std::ofstream(file()) << contents; }
  std::string read(const fs::path& path) const {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
};

TEST_F(DefaultsFile, ReadsEachTypeAsStoredAndSkipsWhatIsNoValue) {
  write(R"({"count": 7, "ratio": 0.5, "name": "seven", "on": true, "list": [1], "none": null})");
  NSUserDefaults defaults(file());
  EXPECT_EQ(defaults.valueForKey("count"), NSDefaultsValue(std::int64_t{7}));
  EXPECT_EQ(defaults.valueForKey("ratio"), NSDefaultsValue(0.5));
  EXPECT_EQ(defaults.valueForKey("name"), NSDefaultsValue(std::string("seven")));
  EXPECT_EQ(defaults.valueForKey("on"), NSDefaultsValue(true));
  EXPECT_EQ(defaults.valueForKey("list"), std::nullopt);
  EXPECT_EQ(defaults.valueForKey("none"), std::nullopt);
  EXPECT_EQ(defaults.valueForKey("missing"), std::nullopt);
}

TEST_F(DefaultsFile, IntegersSurviveARestartAndKeepOtherKeys) {
  write(R"({"name": "kept"})");
  {
    NSUserDefaults defaults(file());
    defaults.setInteger(41, "count");
    defaults.setInteger(42, "count");
  }
  NSUserDefaults reopened(file());
  EXPECT_EQ(reopened.valueForKey("count"), NSDefaultsValue(std::int64_t{42}));
  EXPECT_EQ(reopened.valueForKey("name"), NSDefaultsValue(std::string("kept")));
}

TEST_F(DefaultsFile, MissingFolderIsCreated) {
  NSUserDefaults defaults(folder_ / "a" / "b" / "defaults.json");
  defaults.setInteger(1, "count");
  EXPECT_TRUE(fs::exists(folder_ / "a" / "b" / "defaults.json"));
}

TEST_F(DefaultsFile, CorruptFileCountsAsEmptyIsReportedOnceAndIsSetAsideOnWrite) {
  const std::string garbage = "{\"count\": 3,,, this is not settings";
  for (const std::string& contents : {garbage, std::string("[1, 2]"), std::string("")}) {
    SCOPED_TRACE(contents);
    write(contents);
    fs::remove(folder_ / "defaults.json.corrupt");
    NSUserDefaults defaults(file());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(defaults.valueForKey("count"), std::nullopt);
    EXPECT_EQ(defaults.valueForKey("count"), std::nullopt);
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("cannot be read"), std::string::npos);
    EXPECT_EQ(report.find("cannot be read"), report.rfind("cannot be read")) << "reported once";

    defaults.setInteger(1, "count");
    EXPECT_EQ(nlohmann::json::parse(read(file())), nlohmann::json({{"count", 1}}));
    EXPECT_EQ(read(folder_ / "defaults.json.corrupt"), contents) << "the old file is not lost";
  }
}

TEST_F(DefaultsFile, AWriteThatCannotHappenIsReportedAndTheValueLivesOnInMemory) {
  write("");
  fs::remove(file());
  std::ofstream(folder_ / "blocker") << "a file where a folder should be";
  NSUserDefaults defaults(folder_ / "blocker" / "defaults.json");
  ::testing::internal::CaptureStderr();
  defaults.setInteger(5, "count");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot save settings"),
            std::string::npos);
  EXPECT_EQ(defaults.valueForKey("count"), NSDefaultsValue(std::int64_t{5}));
}

// A writer killed at any moment leaves either the old file or the new one, never a torn one.
TEST_F(DefaultsFile, AWriterKilledMidWriteNeverLeavesABrokenFile) {
  {
    NSUserDefaults seed(file());
    seed.setInteger(0, "count");
  }
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      NSUserDefaults defaults(file());
      for (std::int64_t i = 1;; ++i)
        defaults.setInteger(i, "count");
    }
    ::usleep(static_cast<useconds_t>(2000 + 1500 * round));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    NSUserDefaults reader(file());
    ::testing::internal::CaptureStderr();
    const auto value = reader.valueForKey("count");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(value.has_value()) << "round " << round;
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(*value));
  }
}

}  // namespace
