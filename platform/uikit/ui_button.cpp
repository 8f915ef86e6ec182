/*
 * Keeps per-state titles, title colours, images and background images in maps and shows the ones
 * for the current state. Every setter and every state change funnels into updateContent, which
 * refreshes the three subviews and asks for layout. layoutSubviews then places image and title
 * side by side, centred together. A state without its own value falls back to the normal state's,
 * then to a default.
 */
#include "platform/uikit/ui_button.h"

#include <algorithm>

#include "platform/uikit/ui_image.h"

namespace {

// Alpha of image and title while highlighted, used unless the button has a highlighted title
// colour or image of its own.
constexpr CGFloat highlightedAlpha = 0.4;
constexpr CGFloat disabledAlpha = 0.5;

}  // namespace

UIButton::UIButton(UIButtonType type) : UIButton(CGRectZero, type) {}

UIButton::UIButton(const CGRect& frame, UIButtonType type)
    : UIControl(frame),
      type_(type),
      backgroundView_(std::make_shared<UIImageView>()),
      imageView_(std::make_shared<UIImageView>()),
      titleLabel_(std::make_shared<UILabel>()) {
  imageView_->setContentMode(UIViewContentModeScaleAspectFit);
  titleLabel_->setTextAlignment(NSTextAlignmentCenter);
  addSubview(backgroundView_);
  addSubview(imageView_);
  addSubview(titleLabel_);
  updateContent();
}

std::shared_ptr<UIButton> UIButton::buttonWithType(UIButtonType type) {
  return std::make_shared<UIButton>(type);
}

template <class T>
T UIButton::lookup(const std::map<UIControlState, T>& values, UIControlState state) {
  // Exact state first, then the normal state, then a default-constructed value, which is null for
  // the image pointers.
  if (auto it = values.find(state); it != values.end())
    return it->second;
  if (auto it = values.find(UIControlStateNormal); it != values.end())
    return it->second;
  return T{};
}

void UIButton::setTitle(std::optional<std::string> title, UIControlState state) {
  // An absent title removes the state's entry, so that state falls back to the normal title again.
  if (title)
    titles_[state] = std::move(*title);
  else
    titles_.erase(state);
  updateContent();
}

std::optional<std::string> UIButton::titleForState(UIControlState state) const {
  if (auto it = titles_.find(state); it != titles_.end())
    return it->second;
  if (auto it = titles_.find(UIControlStateNormal); it != titles_.end())
    return it->second;
  return std::nullopt;
}

void UIButton::setTitleColor(std::optional<UIColor> color, UIControlState state) {
  if (color)
    titleColors_.insert_or_assign(state, *color);
  else
    titleColors_.erase(state);
  updateContent();
}

UIColor UIButton::titleColorForState(UIControlState state) const {
  if (auto it = titleColors_.find(state); it != titleColors_.end())
    return it->second;
  if (auto it = titleColors_.find(UIControlStateNormal); it != titleColors_.end())
    return it->second;
  // A system button is tinted; a custom one is white, as on the phone.
  return type_ == UIButtonTypeSystem ? UIColor::systemBlueColor() : UIColor::whiteColor();
}

void UIButton::setImage(std::shared_ptr<UIImage> image, UIControlState state) {
  // Unlike titles, a null image is stored, so lookup finds it and returns null instead of falling
  // back to the normal image.
  images_[state] = std::move(image);
  updateContent();
}

std::shared_ptr<UIImage> UIButton::imageForState(UIControlState state) const {
  return lookup(images_, state);
}

void UIButton::setBackgroundImage(std::shared_ptr<UIImage> image, UIControlState state) {
  backgroundImages_[state] = std::move(image);
  updateContent();
}

std::shared_ptr<UIImage> UIButton::backgroundImageForState(UIControlState state) const {
  return lookup(backgroundImages_, state);
}

void UIButton::stateDidChange() {
  updateContent();
}

void UIButton::updateContent() {
  const UIControlState current = state();
  titleLabel_->setText(titleForState(current));
  titleLabel_->setTextColor(titleColorForState(current));
  imageView_->setImage(imageForState(current));
  backgroundView_->setImage(backgroundImageForState(current));
  // Without a look of its own for the state, the content dims while touched or disabled.
  CGFloat alpha = 1;
  // The background view is never dimmed. Highlight is checked before disabled. Example: a
  // highlighted button with only normal colours and images gets 0.4; give it a highlighted title
  // colour and it stays at 1.
  if ((current & UIControlStateHighlighted) && !titleColors_.count(UIControlStateHighlighted) &&
      !images_.count(UIControlStateHighlighted))
    alpha = highlightedAlpha;
  else if ((current & UIControlStateDisabled) && !titleColors_.count(UIControlStateDisabled))
    alpha = disabledAlpha;
  imageView_->setAlpha(alpha);
  titleLabel_->setAlpha(alpha);
  setNeedsLayout();
}

void UIButton::layoutSubviews() {
  const CGRect b = bounds();
  backgroundView_->setFrame(b);
  const CGSize imageSize = imageView_->image() ? imageView_->image()->size() : CGSizeZero;
  // The title is measured in the width the image leaves beside it.
  const CGSize titleSize = titleLabel_->sizeThatFits(CGSizeMake(b.size.width - imageSize.width, 0));
  // Picture and title side by side, centred together, each no larger than the button.
  const CGFloat imageWidth = std::min(imageSize.width, b.size.width);
  const CGFloat imageHeight = std::min(imageSize.height, b.size.height);
  // The title gets at most the width the image leaves, so it is cut short rather than pushed past
  // the edge.
  const CGFloat titleWidth = std::min(titleSize.width, b.size.width - imageWidth);
  // Example: bounds at x 0 and 100 wide, image 20 and title 40: left = (100 - 20 - 40) / 2 = 20,
  // so the image spans 20 to 40 and the title 40 to 80.
  const CGFloat left = b.origin.x + (b.size.width - imageWidth - titleWidth) / 2;
  imageView_->setFrame(
      CGRectMake(left, CGRectGetMidY(b) - imageHeight / 2, imageWidth, imageHeight));
  titleLabel_->setFrame(CGRectMake(left + imageWidth, CGRectGetMidY(b) - titleSize.height / 2,
                                   titleWidth, titleSize.height));
}

CGSize UIButton::sizeThatFits(const CGSize& size) const {
  const CGSize imageSize = imageView_->image() ? imageView_->image()->size() : CGSizeZero;
  const CGSize titleSize = titleLabel_->sizeThatFits(size);
  // Unlike layout, the title is measured against the whole size offered, not the width left after
  // the image.
  return {imageSize.width + titleSize.width, std::max(imageSize.height, titleSize.height)};
}
