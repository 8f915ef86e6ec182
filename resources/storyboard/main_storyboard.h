#pragma once

#include <string>

// The application's storyboard.
inline const std::string kMainStoryboard = "Main";

// Registers the storyboard's scenes under kMainStoryboard. Start-up calls it once; calling it
// again replaces each scene with an equal one.
void registerMainStoryboard();
