#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "platform/avfoundation/av_speech_utterance.h"

// Speaks utterances, one after another, each synthesized off the main thread and played on the
// audio output, where it mixes with what other synthesizers say. While it has something to say,
// a synthesizer keeps itself alive, so one that nobody holds still finishes its utterances.
class AVSpeechSynthesizer : public std::enable_shared_from_this<AVSpeechSynthesizer> {
 public:
  AVSpeechSynthesizer() = default;
  AVSpeechSynthesizer(const AVSpeechSynthesizer&) = delete;
  AVSpeechSynthesizer& operator=(const AVSpeechSynthesizer&) = delete;

  // Returns at once; the utterance is spoken after those already asked for.
  void speakUtterance(const std::shared_ptr<AVSpeechUtterance>& utterance);
  bool isSpeaking() const;

 private:
  void startNext(std::unique_lock<std::mutex>& lock);
  void utteranceEnded();

  mutable std::mutex mutex_;
  std::deque<std::shared_ptr<AVSpeechUtterance>> waiting_;
  bool speaking_ = false;
  std::shared_ptr<AVSpeechSynthesizer> self_;  // set while speaking
};
