#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/foundation/ns_process_info.h"
#include "platform/tracking/at_tracking_manager.h"

namespace platform {

enum class HostKind { window, headless };

// The platform's own settings, taken from the command line (which they are removed from) and,
// where no option gives them, from the environment. The application's code sees none of them.
struct LaunchOptions {
  CGSize deviceSize{375, 812};  // points
  CGFloat scale = 1;
  NSOperatingSystemVersion systemVersion{17, 0, 0};
  ATTrackingManagerAuthorizationStatus trackingStatus =
      ATTrackingManagerAuthorizationStatus::notDetermined;
  HostKind host = HostKind::window;
  bool hostChosen = false;  // --host or QUOTES_HOST named it: no fall-back to the other
  std::optional<std::filesystem::path> tourFolder;  // headless: where the tour's screenshots go
  std::optional<std::filesystem::path> bundle;
  std::optional<std::filesystem::path> configFolder;  // the user defaults live in <folder>/quotes
  bool help = false;                                  // --help: print usage() and start nothing

  // Reads and removes the platform's options from `arguments` (arguments[0] is the program).
  // Returns nothing and sets `error` when an option or variable has a value it cannot take.
  static std::optional<LaunchOptions> parse(std::vector<std::string>& arguments,
                                            std::string& error);

  // The options and their variables, for --help.
  static const char* usage();
};

}  // namespace platform
