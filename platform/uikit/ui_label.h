#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/drawing/text_layout.h"
#include "platform/uikit/ui_view.h"

class UIFont;

// Text in one style, centred vertically in the label's bounds. It can shrink a text that does
// not fit, down to a minimum scale, instead of cutting it. It takes no touches unless told to.
class UILabel : public UIView {
 public:
  // The size of the system font a label without a font of its own draws in.
  static constexpr CGFloat defaultFontSize = 17;

  UILabel();
  explicit UILabel(const CGRect& frame);

  const std::optional<std::string>& text() const { return text_; }
  void setText(std::optional<std::string> text);
  // The system font of 17 points until one is set.
  const std::shared_ptr<UIFont>& font() const { return font_; }
  void setFont(std::shared_ptr<UIFont> font);
  const UIColor& textColor() const { return textColor_; }
  void setTextColor(const UIColor& color);
  NSTextAlignment textAlignment() const { return style_.alignment; }
  void setTextAlignment(NSTextAlignment alignment);
  // 0: as many lines as the text needs.
  long numberOfLines() const { return style_.numberOfLines; }
  void setNumberOfLines(long lines);
  NSLineBreakMode lineBreakMode() const { return style_.lineBreakMode; }
  void setLineBreakMode(NSLineBreakMode mode);
  bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
  void setAdjustsFontSizeToFitWidth(bool adjusts);
  CGFloat minimumScaleFactor() const { return minimumScaleFactor_; }
  void setMinimumScaleFactor(CGFloat factor);
  // The least distance between the baselines of its lines, as a multiple of the font size; 0:
  // the face's own. Tight faces read better with 1.2 or more.
  double minimumLineHeightMultiple() const { return style_.minimumLineHeightMultiple; }
  void setMinimumLineHeightMultiple(double multiple);

  // The scale the text is drawn at in the current bounds (below 1 when shrunk to fit).
  double fittedScale() const;
  // Whether the whole text shows in the current bounds.
  bool showsWholeText() const;

  CGSize sizeThatFits(const CGSize& size) const override;
  void drawRect(platform::Canvas& canvas, const CGRect& rect) override;

 private:
  platform::TextStyle textStyle() const;
  platform::FittedText fit(const CGSize& box) const;

  std::optional<std::string> text_;
  std::shared_ptr<UIFont> font_;
  UIColor textColor_ = UIColor::blackColor();
  platform::TextStyle style_;
  bool adjustsFontSize_ = false;
  CGFloat minimumScaleFactor_ = 0;
};
