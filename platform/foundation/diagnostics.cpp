/*
 * Sends diagnostic lines to one replaceable sink. Both report and setDiagnosticSink lock the same
 * mutex, so a sink is never swapped while a line is written. The default sink stamps each line
 * with local time to the millisecond and the process id.
 */
#include "platform/foundation/diagnostics.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

void writeToStandardError(const std::string& line) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // The milliseconds past the whole second: a count ending in …123 prints as ".123".
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::fprintf(stderr, "%s.%03d quotes[%d] %s\n", stamp, static_cast<int>(millis),
               static_cast<int>(getpid()), line.c_str());
}

struct Sink {
  std::mutex mutex;
  DiagnosticSink write = writeToStandardError;
};

Sink& sink() {
  static Sink instance;
  return instance;
}

}  // namespace

void report(const std::string& line) {
  Sink& s = sink();
  // The lock is held while the sink runs, so a sink that calls report or setDiagnosticSink would
  // lock the mutex twice.
  std::lock_guard lock(s.mutex);
  s.write(line);
}

DiagnosticSink setDiagnosticSink(DiagnosticSink replacement) {
  Sink& s = sink();
  std::lock_guard lock(s.mutex);
  DiagnosticSink previous = std::move(s.write);
  // An empty replacement restores the default sink rather than leaving nothing to call.
  s.write = replacement ? std::move(replacement) : DiagnosticSink(writeToStandardError);
  return previous;
}

}  // namespace platform
