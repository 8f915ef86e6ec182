/*
 * Checks how the pictures folder is taken from the text of a user-dirs file. Each case's text goes
 * to picturesFolderFromUserDirs with the home "/home/ann". Only a quoted "$HOME/..." path or a
 * quoted absolute path is expected to name a folder. userPicturesFolder is then run against a
 * temporary home whose .config/user-dirs.dirs is rewritten between calls, and it is expected to
 * fall back to Pictures in the home whenever the file names no folder.
 */
#include "platform/uikit/pictures_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "tests/support/temporary_home.h"

namespace {

// A case pairs a label for SCOPED_TRACE and the file's text with the expected folder, or nullopt
// where the text must name none.
struct UserDirsCase {
  const char* name;
  std::string text;
  std::optional<std::string> folder;  // under the home "/home/ann"
};

TEST(PicturesFolder, OnlyTheTwoFormsTheFileIsWrittenInNameAFolder) {
  const UserDirsCase cases[] = {
      {"home form", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann/Pictures"},
      {"absolute form", "XDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
      {"among other keys, with comments",
       "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n",
       "/home/ann/Bilder"},
      {"the last valid line wins",
       "XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n", "/home/ann/New"},
      {"spaces in the name", "XDG_PICTURES_DIR=\"$HOME/My Pictures\"\n", "/home/ann/My Pictures"},
      {"turned off", "XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},
      {"another variable", "XDG_PICTURES_DIR=\"$XDG_DATA_HOME/pics\"\n", std::nullopt},
      {"a variable that starts like HOME", "XDG_PICTURES_DIR=\"$HOMEWORK/pics\"\n", std::nullopt},
      {"a command", "XDG_PICTURES_DIR=\"$(rm -rf ~)\"\n", std::nullopt},
      {"backquotes", "XDG_PICTURES_DIR=\"/tmp/`id`\"\n", std::nullopt},
      {"a second variable inside", "XDG_PICTURES_DIR=\"$HOME/$USER\"\n", std::nullopt},
      {"relative", "XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
      {"unquoted", "XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},
      {"empty", "XDG_PICTURES_DIR=\"\"\n", std::nullopt},
      {"a longer key", "XDG_PICTURES_DIR_OLD=\"/old\"\n", std::nullopt},
      {"no line", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
  };
  for (const auto& c : cases) {
    // All cases run in one test, so the trace labels each failure with its case name.
    SCOPED_TRACE(c.name);
    const auto folder = platform::picturesFolderFromUserDirs(c.text, "/home/ann");
    // Presence is asserted first, so c.folder below is only dereferenced when both sides hold a
    // value.
    ASSERT_EQ(folder.has_value(), c.folder.has_value());
    if (folder) {
      EXPECT_EQ(folder->string(), *c.folder);
    }
  }
}

TEST(PicturesFolder, ComesFromTheUsersFileElsePicturesInTheHomeFolder) {
  testing_support::TemporaryHome home;
  // The fresh home has no user-dirs file yet, so the fallback applies.
  EXPECT_EQ(platform::userPicturesFolder(), home.folder() / "Pictures");
  // The temporary ofstream is flushed and closed at the end of its statement, so the next call
  // reads the new text. The later write truncates this one.
  std::ofstream(home.folder() / ".config" / "user-dirs.dirs")
      << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
  EXPECT_EQ(platform::userPicturesFolder(), home.folder() / "Fotos");
  std::ofstream(home.folder() / ".config" / "user-dirs.dirs")
      << "XDG_PICTURES_DIR=\"$(touch /tmp/owned)\"\n";
  // A command substitution is refused, so the result goes back to the fallback rather than keeping
  // "Fotos".
  EXPECT_EQ(platform::userPicturesFolder(), home.folder() / "Pictures");
}

}  // namespace
