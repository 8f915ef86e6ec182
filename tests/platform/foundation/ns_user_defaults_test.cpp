/*
 * Tests NSUserDefaults against a real JSON file kept in a fresh temporary folder for each test.
 * Each test writes raw text or links to the path, opens NSUserDefaults on it, reads values, sets
 * integers, and then inspects the file and its neighbours: the set-aside ".corrupt" copies, the
 * ".lock" file and any temporaries. Standard error is captured around reads and writes, because
 * problems must be reported exactly once and must not stop values from working in memory.
 * AsOrdinaryUser drops root's file-system identity so that the permission cases still fail when
 * the suite runs as root.
 */
#include "platform/foundation/ns_user_defaults.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/foundation/file_lock.h"

namespace {

namespace fs = std::filesystem;

class DefaultsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep concurrent runs and separate tests apart, for example
    // "defaults-test-1234-MissingFolderIsCreated".
    folder_ = fs::temp_directory_path() /
              ("defaults-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run that crashed with the same process id and test name,
    // so each test starts from an empty folder.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path file() const { return folder_ / "defaults.json"; }
  // The temporary stream is closed at the end of the statement, so the whole text is on disk
  // before any NSUserDefaults opens the file; an existing file is truncated.
  void write(const std::string& contents) const { std::ofstream(file()) << contents; }
  std::string read(const fs::path& path) const {
    // A path that cannot be opened gives an empty string rather than an error.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The names in the folder, sorted.
  std::vector<std::string> names(const fs::path& folder) const {
    std::vector<std::string> found;
    // directory_iterator yields entries in no fixed order, so the sort below is what makes
    // comparisons with expected name lists stable.
    for (const auto& entry : fs::directory_iterator(folder))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

  // Per-test folder set in SetUp; every path the tests touch lies inside it, and TearDown removes
  // it.
  fs::path folder_;
};

// File access as an ordinary user for the life of the object, so that permission checks apply
// even when the tests run as root (a changed file-system user drops root's override).
class AsOrdinaryUser {
 public:
  // An id of -1 is rejected by setfsuid, so this call changes nothing and only returns the current
  // file-system id for later restoring.
  AsOrdinaryUser() : previous_(::setfsuid(static_cast<uid_t>(-1))) {
    // Only root is switched, to a non-zero id; any other user already meets the permission checks.
    if (previous_ == 0)
      ::setfsuid(65534);
  }
  // Restores the earlier id. Copying is deleted so that the restore happens exactly once.
  ~AsOrdinaryUser() { ::setfsuid(previous_); }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  uid_t previous_;
};

// Integers come back as int64 and fractions as double. Arrays and null give no value, the same as
// a missing key.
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
  // Two levels of missing folders must be created on the first write.
  NSUserDefaults defaults(folder_ / "a" / "b" / "defaults.json");
  defaults.setInteger(1, "count");
  EXPECT_TRUE(fs::exists(folder_ / "a" / "b" / "defaults.json"));
}

TEST_F(DefaultsFile, CorruptFileCountsAsEmptyIsReportedOnceAndIsSetAsideOnWrite) {
  const std::string garbage = "{\"count\": 3,,, this is not settings";
  // Covers malformed JSON, valid JSON that is not an object, and an empty file. Each must read as
  // having no values.
  for (const std::string& contents : {garbage, std::string("[1, 2]"), std::string("")}) {
    SCOPED_TRACE(contents);
    write(contents);
    // Removes the previous round's set-aside copy, so this round's contents land under the plain
    // ".corrupt" name rather than a numbered one.
    fs::remove(folder_ / "defaults.json.corrupt");
    NSUserDefaults defaults(file());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(defaults.valueForKey("count"), std::nullopt);
    EXPECT_EQ(defaults.valueForKey("count"), std::nullopt);
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("cannot be read"), std::string::npos);
    // Equal first and last positions of the phrase mean it appears exactly once.
    EXPECT_EQ(report.find("cannot be read"), report.rfind("cannot be read")) << "reported once";

    defaults.setInteger(1, "count");
    // After the write the file holds only the new key; nothing from the unreadable text is merged
    // in.
    EXPECT_EQ(nlohmann::json::parse(read(file())), nlohmann::json({{"count", 1}}));
    EXPECT_EQ(read(folder_ / "defaults.json.corrupt"), contents) << "the old file is not lost";
  }
}

TEST_F(DefaultsFile, AWriteThatCannotHappenIsReportedAndTheValueLivesOnInMemory) {
  write("");
  fs::remove(file());
  // A regular file sits where a parent folder is needed, so the folder cannot be created and the
  // save must fail.
  std::ofstream(folder_ / "blocker") << "a file where a folder should be";
  NSUserDefaults defaults(folder_ / "blocker" / "defaults.json");
  ::testing::internal::CaptureStderr();
  defaults.setInteger(5, "count");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot save settings"),
            std::string::npos);
  // The failed save keeps the value in memory, so it still reads back as 5.
  EXPECT_EQ(defaults.valueForKey("count"), NSDefaultsValue(std::int64_t{5}));
}

// A writer killed at any moment leaves either the old file or the new one, never a torn one.
TEST_F(DefaultsFile, AWriterKilledMidWriteNeverLeavesABrokenFile) {
  {
    // Seeds a valid file so that every round has a complete value to find, even if the child is
    // killed before its first write.
    NSUserDefaults seed(file());
    seed.setInteger(0, "count");
  }
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child writes forever and never returns into the test body; only SIGKILL ends it.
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
    // An empty report means the file parsed; a torn file would produce the "cannot be read"
    // message.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(value.has_value()) << "round " << round;
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(*value));
  }
}

TEST_F(DefaultsFile, WhatIsNoRegularFileIsSetAsideWithoutBlockingOrReadingWithoutBound) {
  // Each case puts something at the path that is not a small regular file.
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"too large",
       [](const fs::path& p) {
         // The padding alone is kMaximumFileSize characters, so with the JSON around it the file
         // is larger than the limit.
         std::ofstream(p) << "{\"count\": 3, \"pad\": \""
                          << std::string(NSUserDefaults::kMaximumFileSize, 'x') << "\"}";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    c.make(file());
    NSUserDefaults defaults(file());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(defaults.valueForKey("count"), std::nullopt);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot be read"), std::string::npos);
    ::testing::internal::CaptureStderr();
    defaults.setInteger(1, "count");
    // The write that follows the failed read must not report the problem a second time.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "reported once";
    // symlink_status does not follow links, so the path must now be a regular file itself, not a
    // link that was left in place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
    EXPECT_EQ(nlohmann::json::parse(read(file())), nlohmann::json({{"count", 1}}));
    // symlink_status lets a moved link count as set aside, even though its target is a device.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder_ / "defaults.json.corrupt")));
  }
  // Checks that the link itself was moved and that nothing happened to /dev/zero.
  EXPECT_TRUE(fs::is_character_file("/dev/zero")) << "a link's device is never moved";
}

TEST_F(DefaultsFile, AFileThatCannotBeReadIsReportedOnceAndNeverWrittenOver) {
  // Each case leaves a path that exists but cannot be read: a file with no permissions, or a pair
  // of links that point at each other.
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  const std::string kept = R"({"APP_OPENED_COUNT":5,"keep":"me"})";
  const Case cases[] = {
      {"permission denied",
       [&] {
         write(kept);
         fs::permissions(file(), fs::perms::none);
         // Opening the folder fully means only the file's own mode blocks the read.
         fs::permissions(folder_, fs::perms::all);
       }},
      {"link loop",
       [&] {
         fs::create_symlink("loop.json", file());
         // defaults.json points to loop.json, and loop.json points back to defaults.json, so
         // resolving either one loops.
         fs::create_symlink("defaults.json", folder_ / "loop.json");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    c.make();
    // The listing is taken before the identity switch, as the later comparison baseline.
    const auto before = names(folder_);
    // The switch comes after setup, so only the NSUserDefaults calls run without root's override.
    AsOrdinaryUser user;
    NSUserDefaults defaults(file());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(defaults.valueForKey("APP_OPENED_COUNT"), std::nullopt);
    defaults.setInteger(6, "APP_OPENED_COUNT");
    defaults.setInteger(7, "APP_OPENED_COUNT");
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(report.find("cannot be read"), report.rfind("cannot be read")) << report;
    EXPECT_NE(report.find("cannot be read"), std::string::npos) << report;
    // The two writes must each fail with a "not saved" report instead of replacing the unreadable
    // file.
    EXPECT_NE(report.find("not saved"), std::string::npos) << report;
    EXPECT_EQ(defaults.valueForKey("APP_OPENED_COUNT"), NSDefaultsValue(std::int64_t{7}))
        << "the value still works in memory";
    auto after = names(folder_);
    // The lock file may be created beside the file and is ignored; every other name must be
    // unchanged.
    std::erase(after, "defaults.json.lock");
    EXPECT_EQ(after, before) << "nothing written, set aside or left behind";
  }
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  // This time the object writes without reading first, and the unreadable file must still be left
  // exactly as it was.
  write(kept);
  fs::permissions(file(), fs::perms::none);
  {
    AsOrdinaryUser user;
    NSUserDefaults(file()).setInteger(1, "APP_OPENED_COUNT");
  }
  EXPECT_EQ(read(file()), kept);
}

TEST_F(DefaultsFile, ALinkedFileIsWrittenThroughBesideItsTarget) {
  // The link is relative to the defaults folder, so it resolves to dotfiles/quotes/settings.json.
  const fs::path dotfiles = folder_ / "dotfiles";
  fs::create_directories(dotfiles / "quotes");
  std::ofstream(dotfiles / "quotes" / "settings.json") << R"({"count": 1, "keep": "me"})";
  fs::create_symlink("dotfiles/quotes/settings.json", file());
  NSUserDefaults(file()).setInteger(2, "count");
  // The write goes through the link: the link stays a link and the target receives the merged
  // content.
  EXPECT_TRUE(fs::is_symlink(file()));
  EXPECT_EQ(nlohmann::json::parse(read(dotfiles / "quotes" / "settings.json")),
            nlohmann::json({{"count", 2}, {"keep", "me"}}));
  // The lock lives beside the target, and no temporary remains there or in the link's folder.
  EXPECT_EQ(names(dotfiles / "quotes"),
            (std::vector<std::string>{"settings.json", "settings.json.lock"}));
  EXPECT_EQ(names(folder_), (std::vector<std::string>{"defaults.json", "dotfiles"}));
}

TEST_F(DefaultsFile, EveryOtherValueKeepsItsTextAndHugeIntegersAreNoIntegers) {
  // Each entry is a fragment of the file that must be written back byte for byte, keeping its
  // spacing, number spelling and escapes.
  const std::string others[] = {
      R"("nested": {"a" :[1, 2.50, {"b": null}],   "c": "\u00e9"})",
      R"("list": [ true,false ])",
      R"("none": null)",
      R"("huge": 18446744073709551615)",
      R"("past": 9223372036854775808)",
      R"("top": 9223372036854775807)",
      R"("real": 1.0e2)",
      R"("\u0041scaped": "x")",
  };
  std::string text = "{\"count\": 1";
  for (const auto& other : others)
    text += ",\n\t" + other;
  write(text + "}");
  NSUserDefaults defaults(file());
  // This value is above the int64 range, so it reads as a double.
  EXPECT_EQ(defaults.valueForKey("huge"), NSDefaultsValue(18446744073709551615.0));
  EXPECT_EQ(defaults.valueForKey("past"), NSDefaultsValue(9223372036854775808.0));
  // The largest int64 stays an integer, while the value one above it in "past" becomes a double.
  EXPECT_EQ(defaults.valueForKey("top"), NSDefaultsValue(std::int64_t{9223372036854775807}));
  // The key's escape is decoded, so the lookup uses the plain name.
  EXPECT_EQ(defaults.valueForKey("Ascaped"), NSDefaultsValue(std::string("x")));
  defaults.setInteger(2, "count");
  defaults.setInteger(3, "added");
  const std::string written = read(file());
  for (const auto& other : others) {
    SCOPED_TRACE(other);
    EXPECT_NE(written.find(other), std::string::npos) << written;
  }
  const auto document = nlohmann::json::parse(written);
  EXPECT_EQ(document["count"], 2);
  EXPECT_EQ(document["added"], 3);
  // 8 untouched entries plus "count" and the new "added" key make 10 members.
  EXPECT_EQ(document.size(), std::size(others) + 2);
}

TEST_F(DefaultsFile, TheReplacedFileKeepsItsMode) {
  // Includes a read-only mode: the file still gets new contents and keeps 0444.
  for (const auto mode : {fs::perms(0444), fs::perms(0600), fs::perms(0640)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    fs::remove(file());
    write(R"({"count": 1})");
    fs::permissions(file(), mode);
    NSUserDefaults(file()).setInteger(2, "count");
    EXPECT_EQ(fs::status(file()).permissions(), mode);
    EXPECT_EQ(nlohmann::json::parse(read(file()))["count"], 2);
  }
  fs::remove(file());
  NSUserDefaults(file()).setInteger(1, "count");
  // A file that did not exist before is expected to be created with mode 0644.
  EXPECT_EQ(fs::status(file()).permissions(), fs::perms(0644)) << "a new file";
}

TEST_F(DefaultsFile, ASecondCorruptFileIsSetAsideUnderANewName) {
  const std::string garbage[] = {"first {", "second [", "third"};
  for (const auto& contents : garbage) {
    write(contents);
    // A new object in each round finds that round's corrupt file, and its write sets it aside
    // under the next free name.
    NSUserDefaults defaults(file());
    ::testing::internal::CaptureStderr();
    defaults.setInteger(1, "count");
    ::testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(read(folder_ / "defaults.json.corrupt"), garbage[0]);
  EXPECT_EQ(read(folder_ / "defaults.json.corrupt.2"), garbage[1]);
  EXPECT_EQ(read(folder_ / "defaults.json.corrupt.3"), garbage[2]);
}

TEST_F(DefaultsFile, TemporariesOfAKilledWriterGoAtTheNextStartUnlessAWriterHoldsTheLock) {
  // The kept names either have a different base name or a suffix that is not six characters long,
  // unlike the strays below.
  const std::vector<std::string> kept = {"defaults.json", "defaults.json.corrupt",
                                         "defaults.json.lock", "defaults.json.notours",
                                         "other.json.a1B2c3"};
  for (const auto& name : kept)
    std::ofstream(folder_ / name) << "{}";
  const auto strays = {"defaults.json.a1B2c3", "defaults.json.ZZZZZZ"};
  for (const auto& name : strays)
    std::ofstream(folder_ / name) << "{\"count\": 5";
  write(R"({"count": 4})");
  {
    // Holding the lock here makes the opening see a live writer, so the strays must stay.
    platform::FileLock writer(folder_ / "defaults.json.lock", platform::FileLock::Wait::untilFree);
    ASSERT_TRUE(writer.held());
    // The strays' incomplete JSON is never read; the value still comes from defaults.json.
    EXPECT_EQ(NSUserDefaults(file()).valueForKey("count"), NSDefaultsValue(std::int64_t{4}));
    EXPECT_EQ(names(folder_).size(), kept.size() + strays.size()) << "a live writer's temporary";
  }
  // With the lock released, opening again removes both strays and leaves exactly the kept names.
  EXPECT_EQ(NSUserDefaults(file()).valueForKey("count"), NSDefaultsValue(std::int64_t{4}));
  EXPECT_EQ(names(folder_), kept);
}

TEST_F(DefaultsFile, TheConfigFolderFollowsTheXdgRules) {
  // An absolute XDG_CONFIG_HOME is used as given. A relative or empty one falls back to
  // HOME/.config, and "quotes/defaults.json" is appended in every case.
  struct Case {
    const char* xdg;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/srv/config", "/home/ann", "/srv/config/quotes/defaults.json"},
      {"relative/config", "/home/ann", "/home/ann/.config/quotes/defaults.json"},
      {"", "/home/ann", "/home/ann/.config/quotes/defaults.json"},
  };
  const std::string savedXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg);
    ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
    ::setenv("HOME", c.home, 1);
    EXPECT_EQ(NSUserDefaults::defaultFile(), c.expected);
  }
  ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
  ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
