/*
 * Looks the language up among the shared speech engine's installed voices and wraps the match,
 * keeping the language code as the caller wrote it.
 */
#include "platform/avfoundation/av_speech_synthesis_voice.h"

#include "platform/avfoundation/speech_engine.h"

std::shared_ptr<AVSpeechSynthesisVoice> AVSpeechSynthesisVoice::voiceWithLanguage(
    const std::string& language) {
  const auto voice = platform::SpeechEngine::shared().voiceForLanguage(language);
  if (!voice)
    return nullptr;
  return std::make_shared<AVSpeechSynthesisVoice>(language, voice->identifier, voice->name);
}
