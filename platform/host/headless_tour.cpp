/*
 * Plays a tour script on a headless host and turns the outcome into an exit status. runTour makes
 * the screenshot folder, reads and parses the script, and falls back to a one-shot "start" tour
 * when there is no usable script. It then calls advance(0.5) and hands each step to runStep, which
 * dispatches on the step's variant alternative and numbers the shots. A failing step does not stop
 * the later ones; it only turns the status to 1.
 */
#include "platform/host/headless_tour.h"

#include <iostream>
#include <type_traits>

#include "platform/foundation/diagnostics.h"
#include "platform/foundation/regular_file.h"
#include "platform/host/headless_host.h"
#include "platform/host/tour_script.h"

namespace platform {
namespace {

// A tour is a few dozen steps; anything far larger is not one.
constexpr std::size_t kMaximumTourSize = 1 << 20;

// Runs one step; false (with a line on stderr) when it fails.
bool runStep(HeadlessHost& host, const TourScript::Step& step, const std::filesystem::path& folder,
             int& shots) {
  return std::visit(
      [&](const auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, TourScript::Shot>) {
          ++shots;
          // Shot numbers are padded to two digits so the files sort in order, e.g. the third shot
          // named "menu" becomes "03-menu.png"; from the hundredth the prefix simply has three
          // digits.
          std::string prefix = std::to_string(shots);
          if (prefix.size() < 2)
            prefix.insert(prefix.begin(), '0');
          prefix += '-';
          const auto file = folder / (prefix + s.name + ".png");
          // host.frame() runs before the capture, so the screenshot is taken of a freshly produced
          // frame.
          host.frame();
          if (!host.screenshot(file.string()))
            return false;
          std::cout << "  " << file.string() << '\n';
          return true;
        } else if constexpr (std::is_same_v<S, TourScript::TapControl>) {
          // Only a tap on a named control can fail here; the point tap, wait and drag below always
          // count as worked.
          return host.tap(s.identifier);
        } else if constexpr (std::is_same_v<S, TourScript::TapPoint>) {
          host.tap(s.point);
          return true;
        } else if constexpr (std::is_same_v<S, TourScript::Wait>) {
          host.wait(s.seconds);
          return true;
        } else {
          // Any alternative not matched above is handled as a drag.
          host.drag(s.from, s.to, s.duration);
          return true;
        }
      },
      step);
}

}  // namespace

int runTour(HeadlessHost& host, const std::filesystem::path& script,
            const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    report("Cannot make the folder " + folder.string() + " for screenshots: " + error.message());
    return 1;
  }
  const auto read = readRegularFile(script, kMaximumTourSize);
  std::optional<TourScript> tour;
  if (read.status == FileReadStatus::ok)
    tour = TourScript::parse(read.contents, script.string());
  else
    report("The tour " + script.string() + " cannot be read (" + read.problem + ").");
  if (!tour) {
    report("No readable tour at " + script.string() + "; taking one screenshot instead.");
    // The fallback tour refuses no steps, so an unreadable script alone still ends with status 0
    // when its one screenshot is written.
    tour = TourScript{{TourScript::Shot{"start"}}, 0};
  }
  std::cout << "Headless tour; screenshots in " << folder.string() << ":\n";
  int shots = 0;
  // Steps refused while parsing make the run fail even when every remaining step works.
  bool allWorked = tour->refused == 0;
  host.advance(0.5);  // let the first screen settle
  for (const auto& step : tour->steps) {
    // runStep is called before the && so a failure never short-circuits the later steps.
    allWorked = runStep(host, step, folder, shots) && allWorked;
  }
  std::cout << std::flush;
  return allWorked ? 0 : 1;
}

}  // namespace platform
