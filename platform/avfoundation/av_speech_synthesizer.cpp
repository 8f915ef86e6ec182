/*
 * Queues utterances under one mutex and hands them to the shared speech engine one at a time. The
 * engine's finished callback either starts the next utterance or clears the speaking flag. A self
 * reference, taken when speaking starts and dropped when the queue runs dry, keeps the synthesizer
 * alive meanwhile.
 */
#include "platform/avfoundation/av_speech_synthesizer.h"

#include "platform/avfoundation/speech_engine.h"

void AVSpeechSynthesizer::speakUtterance(const std::shared_ptr<AVSpeechUtterance>& utterance) {
  if (!utterance)
    return;
  std::unique_lock lock(mutex_);
  waiting_.push_back(utterance);
  if (!speaking_) {
    self_ = shared_from_this();
    startNext(lock);
  }
}

bool AVSpeechSynthesizer::isSpeaking() const {
  std::lock_guard lock(mutex_);
  return speaking_;
}

void AVSpeechSynthesizer::startNext(std::unique_lock<std::mutex>& lock) {
  const auto utterance = waiting_.front();
  waiting_.pop_front();
  speaking_ = true;
  std::optional<std::string> voice;
  if (utterance->voice())
    voice = utterance->voice()->identifier();
  // Unlocked around the engine call so that the finished callback, which runs on another thread,
  // can take this mutex.
  lock.unlock();
  platform::SpeechEngine::shared().speak(utterance->speechString(), std::move(voice),
                                         AVSpeechUtterance::wordsPerMinute(utterance->rate()),
                                         [weak = weak_from_this()] {
                                           if (auto synthesizer = weak.lock())
                                             synthesizer->utteranceEnded();
                                         });
  lock.lock();
}

void AVSpeechSynthesizer::utteranceEnded() {
  // Declared before the lock so that, when this is the last reference, the synthesizer is
  // destroyed only after its mutex is unlocked.
  std::shared_ptr<AVSpeechSynthesizer> release;
  std::unique_lock lock(mutex_);
  if (!waiting_.empty()) {
    startNext(lock);
    return;
  }
  speaking_ = false;
  release = std::move(self_);
  lock.unlock();
}
