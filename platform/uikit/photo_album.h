#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class NSError;
class UIImage;

namespace platform {

// The photo album of this desktop: PNG files in the folder "Quotes" inside the user's pictures
// folder. Pictures are encoded and written on the album's own thread, one after another; each
// is a new file that never replaces an earlier one, and no partial picture ever shows under a
// final name.
class PhotoAlbum {
 public:
  struct Outcome {
    std::filesystem::path file;      // the picture written; empty on failure
    std::shared_ptr<NSError> error;  // why nothing was written; null on success
  };

  // The album of the process, its thread started on first use.
  static PhotoAlbum& shared();
  // Where pictures go now: "Quotes" in the user's pictures folder.
  static std::filesystem::path folder();

  // Writes `image` into folder(), as it is at the call, on the album's thread, then calls `done`
  // there.
  void save(std::shared_ptr<const UIImage> image, std::function<void(Outcome)> done);

  // Writes one picture into `folder`, making it when missing: a temporary file in the same folder,
  // synced, then given a name no file has yet. The work the album's thread does for each save.
  static Outcome write(const UIImage& image, const std::filesystem::path& folder);

  PhotoAlbum();
  // Finishes the saves already asked for, then ends the thread.
  ~PhotoAlbum();
  PhotoAlbum(const PhotoAlbum&) = delete;
  PhotoAlbum& operator=(const PhotoAlbum&) = delete;

 private:
  struct Job {
    std::shared_ptr<const UIImage> image;
    std::filesystem::path folder;
    std::function<void(Outcome)> done;
  };
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
