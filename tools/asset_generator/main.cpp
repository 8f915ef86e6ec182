// Draws every picture of the bundle into one folder, as name.png and name@2x.png; or, with
// --icon, the application's icon for the desktop into one file.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/asset_generator/action_icons.h"
#include "tools/asset_generator/app_icon.h"
#include "tools/asset_generator/category_cards.h"
#include "tools/asset_generator/home_pictures.h"
#include "tools/asset_generator/picture.h"
#include "tools/asset_generator/theme_backgrounds.h"
#include "tools/asset_generator/theme_icon.h"

namespace {

using assets::Picture;

constexpr int kScales[] = {1, 2};
// A thumbnail is its background at a third of the size, rounded to whole points.
constexpr int kThumbnailWidth = 125;
constexpr int kThumbnailHeight = 271;

std::string fileName(const std::string& name, int scale) {
  return scale == 1 ? name + ".png" : name + "@" + std::to_string(scale) + "x.png";
}

void writePicture(const Picture& picture, const std::filesystem::path& folder) {
  for (const int scale : kScales) {
    assets::writePng(assets::render(picture, scale).get(),
                     (folder / fileName(picture.name, scale)).string());
  }
}

// Each scale's surface is written and then reduced into the thumbnail, so the background is drawn
// once per scale. The thumbnail is 125 x 271 pixels at 1x and 250 x 542 at 2x.
void writeTheme(int number, const std::filesystem::path& folder) {
  const Picture background = assets::themeBackground(number);
  const std::string thumbnail = "bgThumb" + std::to_string(number);
  for (const int scale : kScales) {
    const auto surface = assets::render(background, scale);
    assets::writePng(surface.get(), (folder / fileName(background.name, scale)).string());
    const auto reduced =
        assets::reduce(surface.get(), kThumbnailWidth * scale, kThumbnailHeight * scale);
    assets::writePng(reduced.get(), (folder / fileName(thumbnail, scale)).string());
  }
}

// Runs the jobs on every core; the first failure is reported and fails the run.
bool runAll(const std::vector<std::function<void()>>& jobs) {
  // The atomic counter hands out each job index once: every worker takes next++ until the index
  // passes the end.
  std::atomic<size_t> next = 0;
  std::mutex failureMutex;
  std::string failure;
  const auto worker = [&] {
    for (size_t job = next++; job < jobs.size(); job = next++) {
      try {
        jobs[job]();
      } catch (const std::exception& error) {
        std::lock_guard lock(failureMutex);
        if (failure.empty()) {
          failure = error.what();
        }
      }
    }
  };
  // hardware_concurrency may return 0 when it cannot tell, so the count is clamped to between 1
  // and 16 threads.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < count; ++i) {
    workers.emplace_back(worker);
  }
  // Destroying the jthreads joins them, so every job has finished before failure is read without
  // the lock.
  workers.clear();
  if (!failure.empty()) {
    std::fprintf(stderr, "asset_generator: %s\n", failure.c_str());
  }
  return failure.empty();
}

int writeIcon(const std::string& path) {
  try {
    assets::writePng(assets::render(assets::appIcon(), 1).get(), path);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "asset_generator: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icon")
    return writeIcon(argv[2]);
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: asset_generator <output folder>\n"
                 "       asset_generator --icon <file.png>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  // create_directories also makes missing parents, and it reports through error instead of
  // throwing. An existing folder is not an error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "asset_generator: cannot make %s: %s\n", folder.c_str(),
                 error.message().c_str());
    return 1;
  }

  std::vector<std::function<void()>> jobs;
  // The slowest first, so that the cores finish together.
  for (int number = 1; number <= assets::kThemeCount; ++number) {
    // folder is held by reference; it outlives the jobs because runAll joins every worker before
    // main goes on.
    jobs.emplace_back([number, &folder] { writeTheme(number, folder); });
  }
  for (auto& picture : assets::categoryCards()) {
    // picture is copied into the lambda because the vector returned by categoryCards() is a
    // temporary that is gone before the jobs run.
    jobs.emplace_back([picture, &folder] { writePicture(picture, folder); });
  }
  for (auto& picture : assets::actionIcons()) {
    jobs.emplace_back([picture, &folder] { writePicture(picture, folder); });
  }
  for (auto& picture : assets::homePictures()) {
    jobs.emplace_back([picture, &folder] { writePicture(picture, folder); });
  }
  jobs.emplace_back([&folder] { writePicture(assets::themeIcon(), folder); });
  return runAll(jobs) ? 0 : 1;
}
