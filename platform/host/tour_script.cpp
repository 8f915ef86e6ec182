/*
 * Turns the tour script's JSON text into a list of typed steps. parse reads the text with
 * exceptions off, requires an array, and passes each element to stepOf. stepOf checks the keys in
 * a fixed order (shot, tap, wait, drag) and judges a step by the first one present, so any later
 * key in the same step is ignored. A step that fails its check is left out, counted in refused and
 * reported on stderr, and the others keep their order.
 */
#include "platform/host/tour_script.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;

// Precondition: list holds at least first + 2 elements; both callers check its size before
// calling.
std::optional<CGPoint> pointAt(const Json& list, std::size_t first) {
  if (!list[first].is_number() || !list[first + 1].is_number())
    return std::nullopt;
  return CGPointMake(list[first].get<double>(), list[first + 1].get<double>());
}

// The step, or nothing with the field that is wrong and what it should be in `problem`.
std::optional<TourScript::Step> stepOf(const Json& step, std::string& problem) {
  if (!step.is_object()) {
    problem = "is not an object";
    return std::nullopt;
  }
  if (const auto shot = step.find("shot"); shot != step.end()) {
    // The name becomes part of a file name in the screenshot folder, and must stay there.
    if (!shot->is_string() || shot->get<std::string>().empty() ||
        shot->get<std::string>().find_first_of(std::string("/\0", 2)) != std::string::npos) {
      problem = "\"shot\" is not a file name (text without \"/\")";
      return std::nullopt;
    }
    return TourScript::Shot{shot->get<std::string>()};
  }
  if (const auto tap = step.find("tap"); tap != step.end()) {
    if (tap->is_string())
      return TourScript::TapControl{tap->get<std::string>()};
    // Only a two-element array of numbers is a point, so [1] or [1, "a"] falls through to the
    // problem below.
    if (tap->is_array() && tap->size() == 2) {
      if (const auto point = pointAt(*tap, 0))
        return TourScript::TapPoint{*point};
    }
    problem = "\"tap\" is neither an identifier nor [x, y]";
    return std::nullopt;
  }
  if (const auto wait = step.find("wait"); wait != step.end()) {
    if (!wait->is_number() || wait->get<double>() < 0 ||
        wait->get<double>() > TourScript::kMaximumWait) {
      problem = "\"wait\" is not a number of seconds from 0 to 60";
      return std::nullopt;
    }
    return TourScript::Wait{wait->get<double>()};
  }
  if (const auto drag = step.find("drag"); drag != step.end()) {
    // from is read only from a four-element array and to only once from succeeded, so the single
    // !to check covers every bad shape.
    const auto from = drag->is_array() && drag->size() == 4 ? pointAt(*drag, 0) : std::nullopt;
    const auto to = from ? pointAt(*drag, 2) : std::nullopt;
    if (!to) {
      problem = "\"drag\" is not [x0, y0, x1, y1]";
      return std::nullopt;
    }
    double duration = 0.3;
    if (const auto given = step.find("duration"); given != step.end()) {
      // A duration of 0 is refused, while a wait of 0 is allowed.
      if (!given->is_number() || !(given->get<double>() > 0) ||
          given->get<double>() > TourScript::kMaximumDuration) {
        problem = "\"duration\" is not a number of seconds above 0, up to 10";
        return std::nullopt;
      }
      duration = given->get<double>();
    }
    return TourScript::Drag{*from, *to, duration};
  }
  problem = "has none of \"shot\", \"tap\", \"wait\" or \"drag\"";
  return std::nullopt;
}

}  // namespace

std::optional<TourScript> TourScript::parse(std::string_view text, const std::string& fileName) {
  // On malformed text the parser returns a discarded value, which is not an array, so bad JSON is
  // reported the same way as JSON that is not an array.
  const auto document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_array()) {
    std::cerr << "quotes: the tour " << fileName << " is not a JSON array of steps\n";
    return std::nullopt;
  }
  TourScript script;
  for (std::size_t i = 0; i < document.size(); ++i) {
    std::string problem;
    if (auto step = stepOf(document[i], problem)) {
      script.steps.push_back(std::move(*step));
    } else {
      ++script.refused;
      // i + 1 reports the first step as step 1.
      std::cerr << "quotes: the tour " << fileName << ", step " << i + 1 << ": " << problem
                << "; the step is left out\n";
    }
  }
  // An array whose steps are all bad still gives a script, with no steps and refused equal to
  // their count.
  return script;
}

}  // namespace platform
