// Reads arbitrary bytes as the bundle's tour.json: never an exception or a crash; each step of a
// JSON array is either kept, within the tour's bounds, or left out and counted.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "platform/host/tour_script.h"

namespace {

using platform::TourScript;

bool withinBounds(const TourScript::Step& step) {
  if (const auto* wait = std::get_if<TourScript::Wait>(&step))
    return wait->seconds >= 0 && wait->seconds <= TourScript::kMaximumWait;
  if (const auto* drag = std::get_if<TourScript::Drag>(&step))
    return drag->duration > 0 && drag->duration <= TourScript::kMaximumDuration;
  if (const auto* shot = std::get_if<TourScript::Shot>(&step))
    return !shot->name.empty() && shot->name.find('/') == std::string::npos;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto script = TourScript::parse(text, "tour.json");
  const auto document = nlohmann::json::parse(text, nullptr, false);
  bool kept = script.has_value() == document.is_array();
  if (script) {
    kept =
        kept && script->steps.size() + static_cast<std::size_t>(script->refused) == document.size();
    for (const auto& step : script->steps)
      kept = kept && withinBounds(step);
  }
  if (!kept) {
    std::fprintf(stderr, "the tour reader broke its rule\n");
    std::abort();
  }
  return 0;
}
