#include "platform/avfoundation/av_speech_utterance.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>

// NaN would pass through std::clamp unchanged, so it becomes the default rate instead.
void AVSpeechUtterance::setRate(float rate) {
  rate_ = std::isnan(rate) ? AVSpeechUtteranceDefaultSpeechRate
                           : std::clamp(rate, AVSpeechUtteranceMinimumSpeechRate,
                                        AVSpeechUtteranceMaximumSpeechRate);
}

// Linear on each half of the scale: 0.25 lands halfway between espeak-ng's minimum and normal
// rates, and 0.75 halfway between its normal and maximum rates.
int AVSpeechUtterance::wordsPerMinute(float rate) {
  const double r = std::clamp(static_cast<double>(rate), 0.0, 1.0);
  const double wpm =
      r <= 0.5 ? espeakRATE_MINIMUM + (espeakRATE_NORMAL - espeakRATE_MINIMUM) * (r / 0.5)
               : espeakRATE_NORMAL + (espeakRATE_MAXIMUM - espeakRATE_NORMAL) * ((r - 0.5) / 0.5);
  return static_cast<int>(std::lround(wpm));
}
