/*
 * Finds the user's pictures folder. The home folder comes from HOME or the password database, and
 * the config folder from XDG_CONFIG_HOME or ~/.config. The user-dirs.dirs file in the config
 * folder is read line by line for XDG_PICTURES_DIR; with no file or no usable entry, the answer is
 * Pictures in the home folder.
 */
#include "platform/uikit/pictures_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kKey = "XDG_PICTURES_DIR";
constexpr std::string_view kHome = "$HOME";

std::filesystem::path homeFolder() {
  // Only an absolute HOME is used; an empty or relative one falls through to the password entry,
  // then to the temporary folder.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
    return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // If the entry does not fit the buffer, getpwuid_r fails and the temporary folder is used.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_dir != nullptr && *found->pw_dir == '/')
    return found->pw_dir;
  return std::filesystem::temp_directory_path();
}

std::filesystem::path configFolder(const std::filesystem::path& home) {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/')
    return xdg;
  return home / ".config";
}

std::string_view trim(std::string_view text) {
  // Strips spaces, tabs and carriage returns, so files with CRLF line ends parse; a blank line
  // becomes empty.
  const auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos)
    return {};
  const auto end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

}  // namespace

std::optional<std::filesystem::path> picturesFolderFromUserDirs(std::string_view text,
                                                                const std::filesystem::path& home) {
  std::optional<std::filesystem::path> folder;
  std::size_t start = 0;
  // The <= lets a last line with no newline be read: find returns npos there, end is clamped to
  // the size, and start moves past the end.
  while (start <= text.size()) {
    const auto end = std::min(text.find('\n', start), text.size());
    const std::string_view line = trim(text.substr(start, end - start));
    start = end + 1;
    if (line.substr(0, kKey.size()) != kKey)
      continue;
    const std::string_view rest = trim(line.substr(kKey.size()));
    // The key must be followed, after optional blanks, by '='; a longer key such as
    // "XDG_PICTURES_DIRS" fails here.
    if (rest.empty() || rest.front() != '=')
      continue;
    const std::string_view quoted = trim(rest.substr(1));
    // The last valid line wins, as the shell that sources the file would have it.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
      continue;
    const std::string_view value = quoted.substr(1, quoted.size() - 2);
    // Example: "$HOME/$X/Pics" is skipped for its second dollar, and "$PWD/Pics" because a leading
    // dollar is accepted only as $HOME.
    if (value.empty() || value.find_first_of("\"\\`$", 1) != std::string_view::npos ||
        (value.front() == '$' && value.substr(0, kHome.size()) != kHome))
      continue;
    if (value.front() == '/') {
      folder = std::filesystem::path(value).lexically_normal();
    } else if (value.substr(0, kHome.size()) == kHome) {
      const std::string_view below = value.substr(kHome.size());
      // "$HOME/" and "$HOME//" count as "$HOME" alone.
      if (below.find_first_not_of('/') == std::string_view::npos) {
        folder.reset();  // "$HOME" alone: the folder is turned off
        continue;
      }
      if (below.front() != '/')
        continue;  // "$HOMEWORK/...": another variable
      // Leading slashes are dropped so the join stays under home, since joining an absolute path
      // would replace it: "$HOME//Pics" gives home/Pics.
      folder = (home / std::filesystem::path(below.substr(below.find_first_not_of('/'))))
                   .lexically_normal();
    }
  }
  return folder;
}

std::filesystem::path userPicturesFolder() {
  const std::filesystem::path home = homeFolder();
  std::ifstream file(configFolder(home) / "user-dirs.dirs");
  if (file) {
    std::stringstream text;
    text << file.rdbuf();
    if (auto folder = picturesFolderFromUserDirs(text.str(), home))
      return *folder;
  }
  return home / "Pictures";
}

}  // namespace platform
