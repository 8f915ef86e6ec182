/*
 * Holds a view's bottom edge a set distance from its superview's bottom: setConstant stores the
 * distance and asks the superview for layout, and apply then moves the view to match.
 */
#include "platform/uikit/ns_layout_constraint.h"

#include "platform/uikit/ui_view.h"

NSLayoutConstraint::NSLayoutConstraint(std::weak_ptr<UIView> item, CGFloat constant)
    : item_(std::move(item)), constant_(constant) {}

void NSLayoutConstraint::setConstant(CGFloat constant) {
  constant_ = constant;
  if (const auto item = item_.lock(); item && item->superview() != nullptr)
    item->superview()->setNeedsLayout();
}

void NSLayoutConstraint::apply() const {
  const auto item = item_.lock();
  if (!item || item->superview() == nullptr)
    return;
  const CGRect frame = item->frame();
  // Example: superview bounds ending at y 800 with constant -20 give bottom 820, so a
  // 100-point-high view is placed at y 720.
  const CGFloat bottom = CGRectGetMaxY(item->superview()->bounds()) - constant_;
  item->setFrame(
      CGRectMake(frame.origin.x, bottom - frame.size.height, frame.size.width, frame.size.height));
}
