#pragma once

#include <filesystem>
#include <string>

namespace platform {

class HeadlessHost;

// A script of steps for the headless host, read from the bundle's tour.json: an array of steps,
// each one of {"shot": name}, {"tap": accessibilityIdentifier}, {"tap": [x, y]}, {"wait": seconds},
// {"drag": [x0, y0, x1, y1], "duration": seconds}. Each shot is written as NN-name.png into the
// folder. Returns the process's exit status: 0 when every step worked.
int runTour(HeadlessHost& host, const std::filesystem::path& script,
            const std::filesystem::path& folder);

}  // namespace platform
