/*
 * Checks the speech stack from voice lookup to recorded sound. Voices are found by language, and
 * rates map onto words per minute. Synthesizers speak through the shared engine, whose output each
 * case replaces with a recorder and then waits on for the number of sounds it expects. The
 * synthesizers are kept only through weak pointers once their scope ends, so the cases can also
 * check that each one lets go after its utterance finishes. The last case shows what a missing
 * voice data folder does: one message, and no sound.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/avfoundation/av_speech_synthesis_voice.h"
#include "platform/avfoundation/av_speech_synthesizer.h"
#include "platform/avfoundation/av_speech_utterance.h"
#include "platform/avfoundation/speech_engine.h"
#include "tests/support/recording_audio_output.h"

namespace {

using namespace std::chrono_literals;
using testing_support::RecordingAudioOutput;

// Each case runs in a process of its own, so the engine of the process starts with the output
// and the voice data that the case sets.
struct Speech : ::testing::Test {
  // The recorder must be on the engine before any utterance is spoken, or the sound would not
  // reach this case's output.
  Speech() { platform::SpeechEngine::shared().setOutput(output); }
  // Clears the output so the engine keeps no pointer to this case's recorder after the case ends.
  ~Speech() override { platform::SpeechEngine::shared().setOutput(nullptr); }

  // Rate 0.5 is the middle of the range, which the rate table maps to 175 words a minute; the
  // length test builds its expected duration on that.
  static std::shared_ptr<AVSpeechUtterance> utterance(const std::string& text) {
    auto u = std::make_shared<AVSpeechUtterance>(text);
    u->setVoice(AVSpeechSynthesisVoice::voiceWithLanguage("en-US"));
    u->setRate(0.5f);
    return u;
  }
  // Mean absolute sample value, for example samples {-200, 0, 100} give 300 / 3 = 100; an empty
  // sound gives 0 rather than dividing by zero.
  static double loudness(const RecordingAudioOutput::Sound& sound) {
    double sum = 0;
    for (const auto sample : sound.samples)
      sum += std::abs(static_cast<double>(sample));
    return sound.samples.empty() ? 0 : sum / static_cast<double>(sound.samples.size());
  }

  std::shared_ptr<RecordingAudioOutput> output = std::make_shared<RecordingAudioOutput>();
};

// The identifier joins a prefix to the language. The lookup also takes the lower-case, underscored
// form "en_us", and it yields no voice for an unknown tag or an empty one.
TEST_F(Speech, UsEnglishIsEspeaksAmericanVoiceAndALanguageWithoutOneHasNone) {
  const auto voice = AVSpeechSynthesisVoice::voiceWithLanguage("en-US");
  ASSERT_TRUE(voice);
  EXPECT_EQ(voice->identifier(), "gmw/en-US");
  EXPECT_EQ(voice->language(), "en-US");
  EXPECT_TRUE(AVSpeechSynthesisVoice::voiceWithLanguage("en_us"));
  EXPECT_FALSE(AVSpeechSynthesisVoice::voiceWithLanguage("xx-YY"));
  EXPECT_FALSE(AVSpeechSynthesisVoice::voiceWithLanguage(""));
}

// The rates form two linear pieces that meet at 0.5, with results rounded to the nearest word. For
// 0.25, halfway between 80 and 175 is 127.5, which gives 128; for 0.75, halfway between 175 and
// 450 is 312.5, which gives 313. A rate set outside 0..1 is clamped to the nearer end.
TEST_F(Speech, RatesMapOntoEspeaksSlowestNormalAndFastest) {
  const struct {
    float rate;
    int wordsPerMinute;
  } cases[] = {{0.0f, 80}, {0.25f, 128}, {0.5f, 175}, {0.75f, 313}, {1.0f, 450}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(AVSpeechUtterance::wordsPerMinute(c.rate), c.wordsPerMinute);
  }
  AVSpeechUtterance u("x");
  u.setRate(3);
  EXPECT_EQ(u.rate(), 1.0f);
  u.setRate(-1);
  EXPECT_EQ(u.rate(), 0.0f);
}

// Both synthesizers leave scope right after speaking, so only the engine can keep them alive until
// their sounds are done.
TEST_F(Speech, TwoSynthesizersNobodyHoldsBothSpeakAndThenLetGo) {
  std::weak_ptr<AVSpeechSynthesizer> first, second;
  {
    auto a = std::make_shared<AVSpeechSynthesizer>();
    a->speakUtterance(utterance("Believe you can."));
    first = a;
    auto b = std::make_shared<AVSpeechSynthesizer>();
    b->speakUtterance(utterance("And you are halfway there."));
    second = b;
  }
  const auto sounds = output->waitFor(2, 30s);
  ASSERT_EQ(sounds.size(), 2u);
  for (const auto& sound : sounds) {
    // The recorder must hear sound at 22050 Hz, and the loudness check tells speech from a buffer
    // of zeros.
    EXPECT_EQ(sound.sampleRate, 22050);
    EXPECT_GT(loudness(sound), 100) << "speech, not silence";
  }
  // Once its utterance has ended a synthesizer no longer keeps itself.
  for (int wait = 0; wait < 200 && (!first.expired() || !second.expired()); ++wait)
    std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(second.expired());
}

TEST_F(Speech, AtTheNormalRateTheLengthFitsTheWords) {
  // 20 words: at 175 words a minute about 6.9 s; pauses at the commas add a little.
  const std::string text =
      "Every morning is a new chance, so take a deep breath, smile, and begin again with "
      "a hopeful heart today.";
  auto synthesizer = std::make_shared<AVSpeechSynthesizer>();
  synthesizer->speakUtterance(utterance(text));
  const auto sounds = output->waitFor(1, 30s);
  ASSERT_EQ(sounds.size(), 1u);
  // 20 words × 60 / 175 ≈ 6.86 s, so the accepted window runs from about 4.1 s to 10.3 s.
  const double expected = 20 * 60.0 / 175;
  EXPECT_GT(sounds[0].seconds(), expected * 0.6);
  EXPECT_LT(sounds[0].seconds(), expected * 1.5);

  // The fastest rate says the same in much less time.
  auto fast = utterance(text);
  fast->setRate(1.0f);
  synthesizer->speakUtterance(fast);
  const auto both = output->waitFor(2, 30s);
  ASSERT_EQ(both.size(), 2u);
  // Rate 1.0 means 450 words a minute, which is about 39% of the normal length, well under the 60%
  // bound.
  EXPECT_LT(both[1].seconds(), both[0].seconds() * 0.6);
}

// A plain test, not the fixture. It points ESPEAK_DATA_PATH at an empty folder and installs its
// own recorder before any voice lookup.
TEST(SpeechWithoutVoiceData, SaysSoOnceAndFinishesEveryUtteranceWithoutSound) {
  const auto empty = std::filesystem::temp_directory_path() / "quotes-no-voice-data";
  std::filesystem::create_directories(empty);
  ::setenv("ESPEAK_DATA_PATH", empty.c_str(), 1);
  testing::internal::CaptureStderr();
  auto output = std::make_shared<RecordingAudioOutput>();
  platform::SpeechEngine::shared().setOutput(output);
  EXPECT_FALSE(AVSpeechSynthesisVoice::voiceWithLanguage("en-US"));
  std::weak_ptr<AVSpeechSynthesizer> held;
  // Each pass makes a synthesizer that speaks and then goes out of scope; held ends up watching
  // only the second one.
  for (int tap = 0; tap < 2; ++tap) {
    auto synthesizer = std::make_shared<AVSpeechSynthesizer>();
    synthesizer->speakUtterance(std::make_shared<AVSpeechUtterance>("Hello there."));
    held = synthesizer;
  }
  // Polls for up to 500 × 10 ms = 5 s for the utterance to finish without any sound.
  for (int wait = 0; wait < 500 && !held.expired(); ++wait)
    std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(held.expired()) << "the utterance ended";
  EXPECT_TRUE(output->waitFor(1, 100ms).empty());
  const std::string said = testing::internal::GetCapturedStderr();
  // find and rfind agree only when the message occurs at most once; the next check requires it to
  // occur, so together they demand exactly one occurrence.
  EXPECT_EQ(said.find("speech is unavailable"), said.rfind("speech is unavailable")) << said;
  EXPECT_NE(said.find("speech is unavailable: espeak-ng cannot load its voice data from " +
                      empty.string()),
            std::string::npos)
      << said;
  // Undoes this case's setup by hand, since no fixture does it here.
  platform::SpeechEngine::shared().setOutput(nullptr);
  std::filesystem::remove_all(empty);
}

}  // namespace
