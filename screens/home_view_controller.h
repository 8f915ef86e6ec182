#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/coregraphics/cg_geometry.h"
#include "platform/uikit/ui_image_picker_controller.h"
#include "platform/uikit/ui_view_controller.h"

class UIButton;
class UIImageView;

// The first screen: a background picture chosen by the screen's height, Get Started, which
// opens the category list and counts the tap, and a button to the maker's page of apps.
class HomeViewController : public UIViewController,
                           public UIImagePickerControllerDelegate,
                           public UINavigationControllerDelegate {
 public:
  explicit HomeViewController(NSCoder& coder);
  HomeViewController(std::optional<std::string> nibName, NSBundle* bundle);

  std::shared_ptr<UIButton> premiumBtn() const { return premiumBtn_.lock(); }
  void setPremiumBtn(const std::shared_ptr<UIButton>& button) { premiumBtn_ = button; }
  std::shared_ptr<UIImageView> homeBg() const { return homeBg_.lock(); }
  void setHomeBg(const std::shared_ptr<UIImageView>& view) { homeBg_ = view; }

  UIStatusBarStyle preferredStatusBarStyle() const override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void getStartedBtn(UIResponder* sender);
  void premiumBtn(UIResponder* sender);

  void imagePickerControllerDidCancel(
      const std::shared_ptr<UIImagePickerController>& picker) override;
  void didFinishPickingMediaWithInfo(
      const std::shared_ptr<UIImagePickerController>& picker,
      const std::map<UIImagePickerControllerInfoKey, std::any>& info) override;

  CGFloat height() const { return height_; }

 private:
  std::weak_ptr<UIButton> premiumBtn_;
  std::weak_ptr<UIImageView> homeBg_;
  CGFloat height_;
  [[maybe_unused]] bool isCamera_ = false;
};

// The one picker of the process, made on first use.
std::shared_ptr<UIImagePickerController> imagePicker();
