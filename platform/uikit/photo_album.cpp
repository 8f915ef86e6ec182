/*
 * Saves pictures as PNG files on a background thread. save queues a job under the mutex and wakes
 * the thread; run takes the jobs in order, calls write outside the lock, and passes the outcome to
 * the job's callback on that thread. write encodes the image through Cairo into a temporary file
 * in the target folder and syncs it. It then claims a timestamped name with a no-replace rename,
 * trying numbered names while a name is taken. The destructor sets stopping_ and joins the thread,
 * which empties the queue before it returns.
 */
#include "platform/uikit/photo_album.h"

#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/coregraphics/pixel_compositing.h"
#include "platform/foundation/ns_error.h"
#include "platform/uikit/pictures_folder.h"
#include "platform/uikit/ui_image.h"

namespace platform {
namespace {

constexpr const char* kAlbumName = "Quotes";
// Names tried for the pictures of one second before giving up.
constexpr int kMostAttempts = 1000;

// `number` is an errno value, and its strerror text ends the message.
std::shared_ptr<NSError> failure(const std::filesystem::path& folder, int number) {
  return std::make_shared<NSError>(
      NSPOSIXErrorDomain, number,
      "The picture could not be saved in " + folder.string() + ": " + std::strerror(number) + ".");
}

// The picture's pixels as Cairo's ARGB32, which its PNG writer takes.
cairo_surface_t* surfaceOf(const CGImage& image) {
  // A failed creation still returns a surface, in an error status, which the caller checks and
  // destroys.
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(image.width()), static_cast<int>(image.height()));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    return surface;
  // Flushing before writing the pixel data directly and marking the surface dirty afterwards is
  // the order Cairo asks for.
  cairo_surface_flush(surface);
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  // Cairo may pad its rows, so each destination row starts at row * stride; source rows step by
  // their own bytesPerRow.
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
  for (std::size_t row = 0; row < image.height(); ++row) {
    compositeRow(pixels + row * stride, PixelLayout::BGRA, image.data() + row * image.bytesPerRow(),
                 image.layout(), image.width(), Compositing::Copy);
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

// Carries the descriptor into the writer callback and brings back the errno of a failed write,
// which Cairo itself reports only as a write error.
struct PngSink {
  int fd;
  int error = 0;
};

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* sink = static_cast<PngSink*>(closure);
  // write may take fewer bytes than asked, so the loop moves past what was written. An interrupted
  // call is retried, and a zero return counts as EIO so the loop cannot spin.
  while (length > 0) {
    const ssize_t written = ::write(sink->fd, data, length);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0) {
      sink->error = written < 0 ? errno : EIO;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

// "Quote 2025-03-01 at 14.05.09.png", then "... (2).png" and so on when the name is taken.
std::string pictureName(const std::tm& time, int attempt) {
  // The stamp is only accurate to the second, so two saves in one second share it and the later
  // one gets a suffix; attempt 3 gives "... (3).png".
  char stamp[64];
  std::strftime(stamp, sizeof stamp, "Quote %Y-%m-%d at %H.%M.%S", &time);
  std::string name = stamp;
  if (attempt > 1)
    name += " (" + std::to_string(attempt) + ")";
  return name + ".png";
}

// Gives the temporary file `temporary` the name `final` only if no file has that name: an
// atomic rename that refuses to replace, or, on file systems without it, a hard link.
int claimName(const std::string& temporary, const std::string& final) {
  // RENAME_NOREPLACE fails with EEXIST rather than replace a picture. EINVAL or ENOSYS means the
  // call is unsupported; link, which also fails with EEXIST on a taken name, stands in for it, and
  // then the temporary name is removed.
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, final.c_str(), RENAME_NOREPLACE) == 0)
    return 0;
  if (errno != EINVAL && errno != ENOSYS)
    return errno;
  if (::link(temporary.c_str(), final.c_str()) != 0)
    return errno;
  ::unlink(temporary.c_str());
  return 0;
}

}  // namespace

PhotoAlbum& PhotoAlbum::shared() {
  static PhotoAlbum album;
  return album;
}

std::filesystem::path PhotoAlbum::folder() {
  // Resolved on each call, so a changed user-dirs.dirs applies from the next save.
  return userPicturesFolder() / kAlbumName;
}

// thread_ is declared last, so the mutex, condition variable, queue and flag exist before the
// thread runs.
PhotoAlbum::PhotoAlbum() : thread_([this] { run(); }) {}

PhotoAlbum::~PhotoAlbum() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void PhotoAlbum::save(std::shared_ptr<const UIImage> image, std::function<void(Outcome)> done) {
  // Resolved on the caller's thread, so the job keeps the folder that was current at the call.
  std::filesystem::path target = folder();
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(image), std::move(target), std::move(done)});
  }
  wake_.notify_all();
}

void PhotoAlbum::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    // While jobs remain they are taken even after stopping_ is set, so the queue empties before
    // the thread ends.
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty())
      return;  // stopping, with every save asked for done
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked during the encode and the callback, so other threads can queue saves meanwhile and
    // a callback that calls save does not block on the mutex.
    lock.unlock();
    Outcome outcome =
        job.image ? write(*job.image, job.folder) : Outcome{{}, failure(job.folder, EINVAL)};
    if (job.done)
      job.done(std::move(outcome));
    // Drops the image and callback before relocking, so their destructors never run under the
    // mutex.
    job = {};
    lock.lock();
  }
}

PhotoAlbum::Outcome PhotoAlbum::write(const UIImage& image, const std::filesystem::path& folder) {
  if (!image.CGImage())
    return {{}, failure(folder, EINVAL)};
  // Parent folders are created (errors ignored) only when the first mkdir fails with something
  // other than EEXIST; the retry's errno becomes the result.
  if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
    // A missing pictures folder is made too.
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
      return {{}, failure(folder, errno)};
  }

  // The leading dot hides the half-written file from listings, and the shared folder keeps the
  // rename within one file system.
  std::string temporary = (folder / ".Quote-XXXXXX").string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0)
    return {{}, failure(folder, errno)};
  // Used for every failure while the descriptor is still open: it closes the descriptor and
  // removes the partial file.
  const auto discard = [&](int number) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return Outcome{{}, failure(folder, number)};
  };

  cairo_surface_t* surface = surfaceOf(*image.CGImage());
  PngSink sink{fd};
  // A surface in an error status counts as out of memory; a failed stream reports the errno
  // captured by writeToFile, else ENOMEM.
  const cairo_status_t status = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS
                                    ? cairo_surface_write_to_png_stream(surface, writeToFile, &sink)
                                    : CAIRO_STATUS_NO_MEMORY;
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    return discard(sink.error != 0 ? sink.error : ENOMEM);
  // mkostemp creates the file with mode 0600, so it is opened up to 0644; fsync puts the data on
  // disk before any final name points at it.
  if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0)
    return discard(errno);
  // close can report a late write error. The descriptor is released either way, so discard, which
  // closes it again, is not used here.
  if (::close(fd) != 0) {
    const int number = errno;
    ::unlink(temporary.c_str());
    return {{}, failure(folder, number)};
  }

  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::filesystem::path file;
  for (int attempt = 1;; ++attempt) {
    file = folder / pictureName(local, attempt);
    // Example: attempts 1 to 1000 try names; attempt 1001 gives up with EEXIST. Any other error
    // gives up at once, and EEXIST within the limit moves to the next suffix.
    const int number = attempt > kMostAttempts ? EEXIST : claimName(temporary, file.string());
    if (number == EEXIST && attempt > kMostAttempts) {
      ::unlink(temporary.c_str());
      return {{}, failure(folder, number)};
    }
    if (number == 0)
      break;
    if (number != EEXIST) {
      ::unlink(temporary.c_str());
      return {{}, failure(folder, number)};
    }
  }
  // The new name itself must survive a crash.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {file, nullptr};
}

}  // namespace platform
