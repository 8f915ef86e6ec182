#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/avfoundation/audio_output.h"

namespace platform {

// The desktop's audio device through SDL, opened on the first sound. Every sound plays from the
// moment it is handed in, summed with the others. Where no device can be opened (no sound server,
// a machine without audio) sounds are dropped, with one line on stderr for the whole run.
class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  // Closes the device; sounds still playing stop there.
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void play(std::vector<std::int16_t> samples, int sampleRate,
            std::function<void()> finished) override;

 private:
  struct Sound {
    std::vector<std::int16_t> samples;
    std::size_t position = 0;
    std::function<void()> finished;
  };
  // Opens the device for `sampleRate`; false when there is none.
  bool openDevice(int sampleRate);
  static void fill(void* self, Uint8* stream, int length);
  void mix(std::int16_t* out, std::size_t count);

  std::mutex mutex_;  // guards the sounds, which the device's thread mixes
  std::vector<Sound> sounds_;
  SDL_AudioDeviceID device_ = 0;
  int deviceRate_ = 0;
  bool failed_ = false;
  bool subsystemStarted_ = false;
};

}  // namespace platform
