#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Where synthesized speech is heard: the desktop's audio device, or a recorder in tests.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Plays mono 16-bit `samples` at `sampleRate` samples per second, mixed with every other sound
  // that is playing. `finished` runs once, on any thread, when the sound has played out or has
  // been dropped; not at all when the output itself goes away first, at the end of the process.
  virtual void play(std::vector<std::int16_t> samples, int sampleRate,
                    std::function<void()> finished) = 0;
};

}  // namespace platform
