#pragma once

#include <memory>
#include <string>

// A voice the synthesizer speaks with.
class AVSpeechSynthesisVoice {
 public:
  // The voice for a language code such as "en-US" (espeak-ng's US English voice), or null when
  // no installed voice speaks that language.
  static std::shared_ptr<AVSpeechSynthesisVoice> voiceWithLanguage(const std::string& language);

  AVSpeechSynthesisVoice(std::string language, std::string identifier, std::string name)
      : language_(std::move(language)),
        identifier_(std::move(identifier)),
        name_(std::move(name)) {}

  const std::string& language() const { return language_; }
  // The voice data's own name for it, e.g. "gmw/en-US".
  const std::string& identifier() const { return identifier_; }
  const std::string& name() const { return name_; }

 private:
  std::string language_;
  std::string identifier_;
  std::string name_;
};
