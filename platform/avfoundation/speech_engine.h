#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/avfoundation/audio_output.h"

namespace platform {

// One voice of the synthesizer's data: what espeak-ng calls it and the languages it speaks, each
// with its priority (lower is a better match).
struct SpeechVoiceInfo {
  std::string identifier;  // e.g. "gmw/en-US", which espeak-ng selects the voice by
  std::string name;
  std::vector<std::pair<std::string, int>> languages;
};

// Speech synthesis with the espeak-ng library on a thread of its own (the library keeps global
// state, so it is only ever called there), one utterance after another; each synthesized sound
// goes to the audio output, where sounds mix. The engine of the process starts on first use.
class SpeechEngine {
 public:
  static SpeechEngine& shared();

  SpeechEngine();
  // Drops utterances not yet synthesized, stops one being synthesized, ends the thread. From then
  // on nothing more is taken.
  ~SpeechEngine();
  SpeechEngine(const SpeechEngine&) = delete;
  SpeechEngine& operator=(const SpeechEngine&) = delete;

  // The voices of the installed voice data, read once. Empty without voice data.
  const std::vector<SpeechVoiceInfo>& voices();
  // The voice that speaks `language` ("en-US", "en_us": case and separator do not matter) best.
  std::optional<SpeechVoiceInfo> voiceForLanguage(const std::string& language);

  // Synthesizes `text` with the voice (none: espeak-ng's default) at espeak-ng's `wordsPerMinute`,
  // then plays it; `finished` runs once, on any thread, when the sound has played out or nothing
  // could be played.
  void speak(std::string text, std::optional<std::string> voiceIdentifier, int wordsPerMinute,
             std::function<void()> finished);

  // Where sounds go; null puts back the desktop's audio device.
  void setOutput(std::shared_ptr<AudioOutput> output);

 private:
  struct Job {
    std::string text;
    std::optional<std::string> voice;
    int wordsPerMinute;
    std::function<void()> finished;
  };
  void run();
  bool startLibrary();
  std::vector<std::int16_t> synthesize(const Job& job);
  std::shared_ptr<AudioOutput> output();
  static int collect(short* samples, int count, void* events);

  std::filesystem::path dataFolder_;
  std::once_flag voicesRead_;
  std::vector<SpeechVoiceInfo> voices_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::shared_ptr<AudioOutput> output_;
  std::shared_ptr<AudioOutput> deviceOutput_;
  int sampleRate_ = 0;
  std::vector<std::int16_t>* collecting_ = nullptr;  // the sound being synthesized
  std::thread thread_;
};

}  // namespace platform
