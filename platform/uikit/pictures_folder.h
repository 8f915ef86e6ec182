#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The user's pictures folder: XDG_PICTURES_DIR from `user-dirs.dirs` in the user's config folder
// ($XDG_CONFIG_HOME, else ~/.config), else ~/Pictures.
std::filesystem::path userPicturesFolder();

// The pictures folder that the text of a `user-dirs.dirs` file names, given the home folder.
// Only the two forms the file is written in count, "$HOME/..." and an absolute path, each in
// double quotes; anything else (other variables, commands, relative paths, escapes) names none,
// and so does "$HOME" alone, which the file uses for a folder that is turned off.
std::optional<std::filesystem::path> picturesFolderFromUserDirs(std::string_view text,
                                                                const std::filesystem::path& home);

}  // namespace platform
