/*
 * Runs espeak-ng on one worker thread of a process-wide engine. speak queues a job; the thread
 * synthesizes it into a buffer through a synchronous callback and hands it to an audio output,
 * passing along the job's finished callback. Voices are read once from the data folder's voice
 * files and matched to a language by their stated priority. The output is the SDL device unless
 * another was set, and the destructor stops the thread, dropping queued jobs and aborting a
 * synthesis already under way.
 */
#include "platform/avfoundation/speech_engine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/avfoundation/sdl_audio_output.h"

namespace platform {
namespace {

// "en_US" and "en-us" name the same language.
std::string normalisedLanguage(std::string language) {
  for (char& c : language)
    c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return language;
}

// A voice file of the data's "lang" folder: "name ..." and "language <code> [priority]" lines.
std::optional<SpeechVoiceInfo> readVoiceFile(const std::filesystem::path& file,
                                             const std::filesystem::path& langFolder) {
  std::ifstream in(file);
  if (!in)
    return std::nullopt;
  SpeechVoiceInfo voice;
  // The file's path under the lang folder, with forward slashes; this is the name that synthesize
  // later passes to espeak_ng_SetVoiceByName.
  voice.identifier = file.lexically_relative(langFolder).generic_string();
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "name") {
      std::getline(words >> std::ws, voice.name);
    } else if (key == "language") {
      std::string code;
      int priority = 5;
      words >> code;
      // A missing or unreadable priority counts as 5: "language en-us" alone gets 5, while
      // "language en-us 2" gets 2.
      if (!(words >> priority))
        priority = 5;
      if (!code.empty())
        voice.languages.emplace_back(normalisedLanguage(code), priority);
    }
  }
  // A file with no language line is not taken as a voice.
  if (voice.languages.empty())
    return std::nullopt;
  return voice;
}

}  // namespace

SpeechEngine& SpeechEngine::shared() {
  static SpeechEngine engine;
  return engine;
}

SpeechEngine::SpeechEngine() {
  // Only the path is set here, which is cheap; the library itself starts on the engine's thread,
  // which is the only one that calls it from then on.
  espeak_ng_InitializePath(nullptr);
  const char* path = nullptr;
  espeak_Info(&path);
  if (path != nullptr)
    dataFolder_ = path;
  // Started last, in the body, so every member the thread reads is already constructed.
  thread_ = std::thread([this] { run(); });
}

SpeechEngine::~SpeechEngine() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // The process is ending: what is not yet said is dropped without a word to its synthesizer,
    // which could only ask this engine for more.
    jobs_.clear();
  }
  // Wakes a waiting thread; a thread in the middle of synthesis sees stopping_ through collect and
  // aborts.
  wake_.notify_all();
  thread_.join();
}

const std::vector<SpeechVoiceInfo>& SpeechEngine::voices() {
  std::call_once(voicesRead_, [this] {
    const std::filesystem::path langFolder = dataFolder_ / "lang";
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(langFolder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->is_regular_file(error)) {
        if (auto voice = readVoiceFile(it->path(), langFolder))
          voices_.push_back(std::move(*voice));
      }
    }
    // Sorted by identifier so that the lookup below, which keeps the first of equal priorities,
    // picks the same voice on every run.
    std::sort(voices_.begin(), voices_.end(),
              [](const auto& a, const auto& b) { return a.identifier < b.identifier; });
  });
  return voices_;
}

std::optional<SpeechVoiceInfo> SpeechEngine::voiceForLanguage(const std::string& language) {
  const std::string wanted = normalisedLanguage(language);
  const SpeechVoiceInfo* best = nullptr;
  int bestPriority = 0;
  for (const auto& voice : voices()) {
    for (const auto& [code, priority] : voice.languages) {
      // The lower number wins, and on a tie the earlier voice stays: priorities 5, 2, 2 pick the
      // first voice with 2.
      if (code == wanted && (best == nullptr || priority < bestPriority)) {
        best = &voice;
        bestPriority = priority;
      }
    }
  }
  if (best == nullptr)
    return std::nullopt;
  return *best;
}

void SpeechEngine::speak(std::string text, std::optional<std::string> voiceIdentifier,
                         int wordsPerMinute, std::function<void()> finished) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(
        {std::move(text), std::move(voiceIdentifier), wordsPerMinute, std::move(finished)});
  }
  wake_.notify_all();
}

void SpeechEngine::setOutput(std::shared_ptr<AudioOutput> output) {
  std::lock_guard lock(mutex_);
  output_ = std::move(output);
}

std::shared_ptr<AudioOutput> SpeechEngine::output() {
  std::lock_guard lock(mutex_);
  if (output_)
    return output_;
  // The SDL output is made only when no output was set, and is then kept for later calls.
  if (!deviceOutput_)
    deviceOutput_ = std::make_shared<SdlAudioOutput>();
  return deviceOutput_;
}

bool SpeechEngine::startLibrary() {
  espeak_ng_ERROR_CONTEXT context = nullptr;
  espeak_ng_STATUS status = espeak_ng_Initialize(&context);
  if (context != nullptr)
    espeak_ng_ClearErrorContext(&context);
  if (status == ENS_OK)
    status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
  if (status != ENS_OK) {
    char reason[256] = "";
    espeak_ng_GetStatusCodeMessage(status, reason, sizeof reason);
    std::fprintf(
        stderr,
        "quotes: speech is unavailable: espeak-ng cannot load its voice data from %s (%s); "
        "the package espeak-ng-data provides it\n",
        dataFolder_.c_str(), reason);
    return false;
  }
  sampleRate_ = espeak_ng_GetSampleRate();
  espeak_SetSynthCallback([](short* samples, int count, espeak_EVENT* events) {
    return collect(samples, count, events);
  });
  return true;
}

int SpeechEngine::collect(short* samples, int count, void* events) {
  auto* event = static_cast<espeak_EVENT*>(events);
  auto* engine = static_cast<SpeechEngine*>(event->user_data);
  // collecting_ is only touched on the engine's thread, so it needs no lock; with no buffer to
  // fill, samples are ignored.
  if (engine == nullptr || engine->collecting_ == nullptr)
    return 0;
  if (samples != nullptr && count > 0)
    engine->collecting_->insert(engine->collecting_->end(), samples, samples + count);
  std::lock_guard lock(engine->mutex_);
  return engine->stopping_ ? 1 : 0;  // 1 stops the synthesis
}

std::vector<std::int16_t> SpeechEngine::synthesize(const Job& job) {
  std::vector<std::int16_t> sound;
  // espeak-ng's own default voice when the utterance has none.
  const std::string voice = job.voice.value_or("en");
  if (espeak_ng_SetVoiceByName(voice.c_str()) != ENS_OK) {
    std::fprintf(stderr, "quotes: espeak-ng has no voice %s\n", voice.c_str());
    return sound;
  }
  espeak_ng_SetParameter(espeakRATE, job.wordsPerMinute, 0);
  collecting_ = &sound;
  // The size counts the terminating zero, and this engine is passed as user data so that collect
  // can find it.
  espeak_ng_Synthesize(job.text.c_str(), job.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                       nullptr, this);
  collecting_ = nullptr;
  return sound;
}

void SpeechEngine::run() {
  const bool available = startLibrary();
  std::unique_lock lock(mutex_);
  while (true) {
    // stopping_ is checked before the jobs, so work still queued at shutdown is never started.
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_)
      break;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Released during synthesis and playing so that speak never waits on them; it must also be
    // released because output() takes the same mutex.
    lock.unlock();
    std::vector<std::int16_t> sound;
    if (available)
      sound = synthesize(job);
    // An empty sound still reports finished, whether the library or the voice failed or the text
    // produced nothing, so the synthesizer moves on to its next utterance.
    if (sound.empty()) {
      if (job.finished)
        job.finished();
    } else {
      output()->play(std::move(sound), sampleRate_, std::move(job.finished));
    }
    lock.lock();
  }
  lock.unlock();
  if (available)
    espeak_ng_Terminate();
}

}  // namespace platform
