/*
 * Declares a button that holds its look per control state. Titles, title colours, images and
 * background images are each kept in a map keyed by state and read through a lookup that falls
 * back to the normal state. Setters and state changes feed one private refresh of the subviews.
 * The constructor makes a background image view, an image view and a title label; titleLabel and
 * imageView expose the latter two.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/ui_control.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"

class UIImage;

enum UIButtonType : long {
  UIButtonTypeCustom = 0,
  UIButtonTypeSystem = 1,
};

// A control showing a picture and a title side by side, each chosen by the control's state
// (falling back to the normal state's), dimmed while touched.
class UIButton : public UIControl {
 public:
  // A default-constructed button is a custom one with a zero frame.
  explicit UIButton(UIButtonType type = UIButtonTypeCustom);
  explicit UIButton(const CGRect& frame, UIButtonType type = UIButtonTypeCustom);
  static std::shared_ptr<UIButton> buttonWithType(UIButtonType type);

  UIButtonType buttonType() const { return type_; }
  void setTitle(std::optional<std::string> title, UIControlState state);
  std::optional<std::string> titleForState(UIControlState state) const;
  void setTitleColor(std::optional<UIColor> color, UIControlState state);
  UIColor titleColorForState(UIControlState state) const;
  void setImage(std::shared_ptr<UIImage> image, UIControlState state);
  std::shared_ptr<UIImage> imageForState(UIControlState state) const;
  void setBackgroundImage(std::shared_ptr<UIImage> image, UIControlState state);
  std::shared_ptr<UIImage> backgroundImageForState(UIControlState state) const;

  // Follows the control's present state, with the same fallback to the normal state as
  // titleForState.
  std::optional<std::string> currentTitle() const { return titleForState(state()); }
  std::shared_ptr<UIImage> currentImage() const { return imageForState(state()); }
  const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }

  void layoutSubviews() override;
  CGSize sizeThatFits(const CGSize& size) const override;

 protected:
  // Called by the control when its state changes; the button re-reads its look for the new state.
  void stateDidChange() override;

 private:
  template <class T>
  static T lookup(const std::map<UIControlState, T>& values, UIControlState state);
  void updateContent();

  // Chooses the default title colour: blue for a system button, white for a custom one.
  UIButtonType type_;
  std::map<UIControlState, std::string> titles_;
  std::map<UIControlState, UIColor> titleColors_;
  std::map<UIControlState, std::shared_ptr<UIImage>> images_;
  std::map<UIControlState, std::shared_ptr<UIImage>> backgroundImages_;
  // Filled from backgroundImages_; added first, so the image and title lie over it.
  std::shared_ptr<UIImageView> backgroundView_;
  std::shared_ptr<UIImageView> imageView_;
  std::shared_ptr<UILabel> titleLabel_;
};
