#include "platform/host/headless_tour.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/foundation/diagnostics.h"
#include "platform/host/headless_host.h"
#include "platform/uikit/ui_table_view.h"

namespace platform {
namespace {

// Runs one step; false (with a diagnostic line) when it fails.
bool runStep(HeadlessHost& host, const nlohmann::json& step, const std::filesystem::path& folder,
             int& shots) {
  if (step.contains("shot") && step["shot"].is_string()) {
    ++shots;
    std::string prefix = std::to_string(shots);
    if (prefix.size() < 2)
      prefix.insert(prefix.begin(), '0');
    prefix += '-';
    const auto file = folder / (prefix + step["shot"].get<std::string>() + ".png");
    host.frame();
    if (!host.screenshot(file.string()))
      return false;
    std::cout << "  " << file.string() << '\n';
    return true;
  }
  if (step.contains("tap") && step["tap"].is_string()) {
    return host.tap(step["tap"].get<std::string>());
  }
  if (step.contains("tap") && step["tap"].is_array() && step["tap"].size() == 2 &&
      step["tap"][0].is_number() && step["tap"][1].is_number()) {
    host.tap(CGPointMake(step["tap"][0].get<double>(), step["tap"][1].get<double>()));
    return true;
  }
  if (step.contains("wait") && step["wait"].is_number()) {
    host.wait(step["wait"].get<double>());
    return true;
  }
  if (step.contains("tapRow") && step["tapRow"].is_array() && step["tapRow"].size() == 2 &&
      step["tapRow"][0].is_string() && step["tapRow"][1].is_number_integer()) {
    auto table =
        std::dynamic_pointer_cast<UITableView>(host.findView(step["tapRow"][0].get<std::string>()));
    return table && host.tapRow(*table, step["tapRow"][1].get<long>());
  }
  if (step.contains("drag") && step["drag"].is_array() && step["drag"].size() == 4) {
    const auto& d = step["drag"];
    if (std::all_of(d.begin(), d.end(), [](const auto& v) { return v.is_number(); })) {
      host.drag(CGPointMake(d[0].get<double>(), d[1].get<double>()),
                CGPointMake(d[2].get<double>(), d[3].get<double>()), step.value("duration", 0.3));
      return true;
    }
  }
  report("The tour has a step it does not understand: " + step.dump());
  return false;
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
  std::ifstream in(script);
  std::stringstream text;
  text << in.rdbuf();
  auto steps = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!in || !steps.is_array()) {
    report("No readable tour at " + script.string() + "; taking one screenshot instead.");
    steps = nlohmann::json::array({{{"shot", "start"}}});
  }
  std::cout << "Headless tour; screenshots in " << folder.string() << ":\n";
  int shots = 0;
  bool allWorked = true;
  host.advance(0.5);  // let the first screen settle
  for (const auto& step : steps) {
    allWorked = runStep(host, step, folder, shots) && allWorked;
  }
  std::cout << std::flush;
  return allWorked ? 0 : 1;
}

}  // namespace platform
