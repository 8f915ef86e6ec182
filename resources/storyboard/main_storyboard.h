#pragma once

#include <string>

// The application's storyboard: its scenes register themselves under this name when the
// program starts.
inline const std::string kMainStoryboard = "Main";
