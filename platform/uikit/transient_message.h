#pragma once

#include <memory>
#include <string>

#include "platform/uikit/ui_view.h"

namespace platform {

// Where a transient message sits over its view, by the raw values the screens pass.
enum class TransientMessagePosition : long {
  bottom = 1,
  center = 2,
};

// A short text shown over a view for a while in one shared style (white on a dark rounded
// panel), fading in and out, then gone. It takes no touches: they reach the views under it.
class TransientMessage : public UIView {
 public:
  static constexpr double fadeDuration = 0.2;

  // Shows `text` over `view`: it fades in, stays until `duration` seconds have passed, then
  // fades out and removes itself. It keeps its time through the window's animation ticks.
  static std::shared_ptr<TransientMessage> show(UIView& view, std::string text, double duration,
                                                TransientMessagePosition position);

  TransientMessage(std::string text, CGFloat maximumWidth);

  const std::string& text() const { return text_; }
  void drawRect(Canvas& canvas, const CGRect& rect) override;

 private:
  void fadeOutAfter(double seconds);

  std::string text_;
};

}  // namespace platform
