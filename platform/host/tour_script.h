#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/coregraphics/cg_geometry.h"

namespace platform {

// The headless tour's script, the bundle's tour.json: an array of steps, each one of
//   {"shot": name}                 a screenshot, NN-name.png
//   {"tap": accessibilityIdentifier} or {"tap": [x, y]}
//   {"wait": seconds}              0 to kMaximumWait
//   {"drag": [x0, y0, x1, y1], "duration": seconds}   duration above 0, up to kMaximumDuration
//                                                     (0.3 when left out)
struct TourScript {
  static constexpr double kMaximumWait = 60;
  static constexpr double kMaximumDuration = 10;

  struct Shot {
    std::string name;
  };
  struct TapControl {
    std::string identifier;
  };
  struct TapPoint {
    CGPoint point;
  };
  struct Wait {
    double seconds;
  };
  struct Drag {
    CGPoint from;
    CGPoint to;
    double duration;
  };
  using Step = std::variant<Shot, TapControl, TapPoint, Wait, Drag>;

  std::vector<Step> steps;
  // Steps left out because their shape was wrong; each was reported in one line.
  int refused = 0;

  // Reads the script's text. A step of the wrong shape is left out with one line on stderr
  // naming the file, the step and the field; nothing (with one line) when the text is no array.
  static std::optional<TourScript> parse(std::string_view text, const std::string& fileName);
};

}  // namespace platform
