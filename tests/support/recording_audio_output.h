#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/avfoundation/audio_output.h"

namespace testing_support {

// An audio output that keeps every sound handed to it and says at once that it has played.
class RecordingAudioOutput : public platform::AudioOutput {
 public:
  struct Sound {
    std::vector<std::int16_t> samples;
    int sampleRate;
    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
  };

  void play(std::vector<std::int16_t> samples, int sampleRate,
            std::function<void()> finished) override {
    {
      std::lock_guard lock(mutex_);
      sounds_.push_back({std::move(samples), sampleRate});
    }
    arrived_.notify_all();
    if (finished)
      finished();
  }

  // The sounds so far, once at least `count` have arrived or `timeout` has passed.
  template <class Duration>
  std::vector<Sound> waitFor(std::size_t count, Duration timeout) {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, timeout, [&] { return sounds_.size() >= count; });
    return sounds_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<Sound> sounds_;
};

}  // namespace testing_support
