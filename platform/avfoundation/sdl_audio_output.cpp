/*
 * Opens one SDL playback device lazily, at the first sound's rate, and mixes every queued sound
 * into each buffer the device's thread asks for. play appends sounds under the mutex. mix sums,
 * advances and removes finished sounds under that same mutex, then runs their callbacks. A sound
 * that cannot be played is reported finished at once.
 */
#include "platform/avfoundation/sdl_audio_output.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace platform {

SdlAudioOutput::~SdlAudioOutput() {
  // Closing waits for the device's thread, so nothing mixes after this.
  if (device_ != 0)
    SDL_CloseAudioDevice(device_);
  if (subsystemStarted_)
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Sounds still playing end with the process, unannounced.
}

bool SdlAudioOutput::openDevice(int sampleRate) {
  if (device_ != 0)
    return true;
  // Failure is remembered, so the stderr line appears once and later sounds are dropped without
  // another attempt.
  if (failed_)
    return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failed_ = true;
    std::fprintf(stderr,
                 "quotes: no audio device could be opened (%s); speech is synthesized but not "
                 "heard\n",
                 SDL_GetError());
    return false;
  }
  // Recorded here so that the destructor quits the subsystem even when opening the device fails
  // below.
  subsystemStarted_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  wanted.callback = &SdlAudioOutput::fill;
  wanted.userdata = this;
  // SDL converts to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    failed_ = true;
    std::fprintf(stderr,
                 "quotes: no audio device could be opened (%s); speech is synthesized but not "
                 "heard\n",
                 SDL_GetError());
    return false;
  }
  deviceRate_ = sampleRate;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::play(std::vector<std::int16_t> samples, int sampleRate,
                          std::function<void()> finished) {
  bool playing = false;
  {
    std::lock_guard lock(mutex_);
    // The device is opened once, at the rate of the first sound; the synthesizer has only one.
    if (openDevice(sampleRate) && sampleRate == deviceRate_ && !samples.empty()) {
      sounds_.push_back({std::move(samples), 0, std::move(finished)});
      playing = true;
    }
  }
  // Run outside the lock, on the caller's thread, for a sound that was dropped.
  if (!playing && finished)
    finished();
}

void SdlAudioOutput::fill(void* self, Uint8* stream, int length) {
  // The length is in bytes, and mono 16-bit samples halve it: 2048 bytes is 1024 samples.
  static_cast<SdlAudioOutput*>(self)->mix(reinterpret_cast<std::int16_t*>(stream),
                                          static_cast<std::size_t>(length) / sizeof(std::int16_t));
}

void SdlAudioOutput::mix(std::int16_t* out, std::size_t count) {
  std::vector<std::function<void()>> ended;
  {
    std::lock_guard lock(mutex_);
    // Summed in int so that, for example, 30000 + 10000 gives 40000 and then clamps to 32767
    // instead of wrapping.
    std::vector<int> sum(count, 0);
    for (auto& sound : sounds_) {
      // A sound shorter than the buffer adds only its remaining samples, so position never passes
      // the end.
      const std::size_t n = std::min(count, sound.samples.size() - sound.position);
      for (std::size_t i = 0; i < n; ++i)
        sum[i] += sound.samples[sound.position + i];
      sound.position += n;
    }
    for (std::size_t i = 0; i < count; ++i)
      out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
    auto done = std::stable_partition(sounds_.begin(), sounds_.end(), [](const Sound& sound) {
      return sound.position < sound.samples.size();
    });
    for (auto it = done; it != sounds_.end(); ++it)
      ended.push_back(std::move(it->finished));
    sounds_.erase(done, sounds_.end());
  }
  // Outside the lock: a finished sound may hand in the next one.
  for (auto& callback : ended) {
    if (callback)
      callback();
  }
}

}  // namespace platform
