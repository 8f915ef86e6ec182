#pragma once

#include <memory>
#include <string>

#include "platform/avfoundation/av_speech_synthesis_voice.h"

// The phone's scale of speaking rates: 0 is the slowest, 0.5 the normal rate, 1 the fastest.
inline constexpr float AVSpeechUtteranceMinimumSpeechRate = 0.0f;
inline constexpr float AVSpeechUtteranceDefaultSpeechRate = 0.5f;
inline constexpr float AVSpeechUtteranceMaximumSpeechRate = 1.0f;

// A text to speak, with the voice and rate to speak it at.
class AVSpeechUtterance {
 public:
  explicit AVSpeechUtterance(std::string text) : text_(std::move(text)) {}

  const std::string& speechString() const { return text_; }
  // None: the synthesizer's default voice.
  const std::shared_ptr<AVSpeechSynthesisVoice>& voice() const { return voice_; }
  void setVoice(std::shared_ptr<AVSpeechSynthesisVoice> voice) { voice_ = std::move(voice); }
  float rate() const { return rate_; }
  // Kept within the scale's ends.
  void setRate(float rate);

  // The synthesizer's words per minute for a rate of the phone's scale: the normal rate is
  // espeak-ng's normal one, and the ends of the scale are its slowest and fastest.
  static int wordsPerMinute(float rate);

 private:
  std::string text_;
  std::shared_ptr<AVSpeechSynthesisVoice> voice_;
  float rate_ = AVSpeechUtteranceDefaultSpeechRate;
};
