#pragma once

#include <filesystem>
#include <string>

namespace platform {

class HeadlessHost;

// Plays the bundle's tour.json (see TourScript) on the headless host. Each shot is written as
// NN-name.png into the folder. A step of the wrong shape is left out with a line on stderr.
// Returns the process's exit status: 0 when every step was good and worked.
int runTour(HeadlessHost& host, const std::filesystem::path& script,
            const std::filesystem::path& folder);

}  // namespace platform
