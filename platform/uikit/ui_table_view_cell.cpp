/*
 * Implements a table row: a content view that fills the cell and follows its size, a text label
 * made on first request inside that content view, and a grey highlight drawn while selected.
 * Creating the label or changing the margins marks layout, and layoutSubviews then stretches the
 * content view over the bounds and insets the label by the margins. Selection changes only mark
 * drawing.
 */
#include "platform/uikit/ui_table_view_cell.h"

#include <string>

#include "platform/drawing/canvas.h"
#include "platform/uikit/ns_coder.h"
#include "platform/uikit/ui_label.h"

namespace {

const UIColor selectedBackground = UIColor::colorWithWhite(0.82, 1);

}  // namespace

namespace {

UITableViewCellStyle decodeStyle(NSCoder& coder) {
  const long style = coder.decodeIntegerForKey("style");
  // An archived value outside 0 to 3 fails the coder and yields the default style, so the cell is
  // still built.
  if (style < UITableViewCellStyleDefault || style > UITableViewCellStyleSubtitle) {
    coder.failWithError("The archived cell style " + std::to_string(style) +
                        " is not one of 0 to 3.");
    return UITableViewCellStyleDefault;
  }
  return static_cast<UITableViewCellStyle>(style);
}

}  // namespace

UITableViewCell::UITableViewCell(NSCoder& coder)
    : UITableViewCell(decodeStyle(coder), coder.decodeStringForKey("reuseIdentifier")) {}

UITableViewCell::UITableViewCell(UITableViewCellStyle style,
                                 std::optional<std::string> reuseIdentifier)
    : UIView(CGRectMake(0, 0, 320, 44)),
      style_(style),
      reuseIdentifier_(std::move(reuseIdentifier)),
      contentView_(std::make_shared<UIView>(bounds())) {
  contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth |
                                    UIViewAutoresizingFlexibleHeight);
  addSubview(contentView_);
}

const std::shared_ptr<UILabel>& UITableViewCell::textLabel() {
  if (!textLabel_) {
    textLabel_ = std::make_shared<UILabel>();
    contentView_->addSubview(textLabel_);
    setNeedsLayout();
  }
  return textLabel_;
}

void UITableViewCell::setLayoutMargins(const UIEdgeInsets& margins) {
  layoutMargins_ = margins;
  setNeedsLayout();
}

void UITableViewCell::setSelected(bool selected) {
  if (selected_ == selected)
    return;
  selected_ = selected;
  setNeedsDisplay();
}

void UITableViewCell::setSelectionStyle(UITableViewCellSelectionStyle style) {
  selectionStyle_ = style;
  setNeedsDisplay();
}

void UITableViewCell::prepareForReuse() {
  setSelected(false);
}

void UITableViewCell::layoutSubviews() {
  contentView_->setFrame(bounds());
  if (textLabel_) {
    const CGRect area = contentView_->bounds();
    const UIEdgeInsets& m = layoutMargins_;
    // With the default margins, a 320 by 44 cell puts the label at (16, 0), 288 wide and 44 high.
    textLabel_->setFrame(CGRectMake(m.left, m.top, CGRectGetWidth(area) - m.left - m.right,
                                    CGRectGetHeight(area) - m.top - m.bottom));
  }
}

void UITableViewCell::drawRect(platform::Canvas& canvas, const CGRect& rect) {
  // Every selection style except None draws the same colour.
  if (selected_ && selectionStyle_ != UITableViewCellSelectionStyleNone)
    canvas.fill(rect, selectedBackground);
}
