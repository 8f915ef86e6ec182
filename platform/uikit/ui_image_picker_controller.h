#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "platform/uikit/ui_view_controller.h"

class UIImagePickerController;

using UIImagePickerControllerInfoKey = std::string;
inline const UIImagePickerControllerInfoKey UIImagePickerControllerOriginalImage =
    "UIImagePickerControllerOriginalImage";

// What a picker tells its delegate. Both operations are optional.
class UIImagePickerControllerDelegate {
 public:
  virtual ~UIImagePickerControllerDelegate() = default;
  virtual void imagePickerControllerDidCancel(const std::shared_ptr<UIImagePickerController>&) {}
  virtual void didFinishPickingMediaWithInfo(
      const std::shared_ptr<UIImagePickerController>& /*picker*/,
      const std::map<UIImagePickerControllerInfoKey, std::any>& /*info*/) {}
};

// The delegate of a navigation controller; the picker's delegate adopts it too.
class UINavigationControllerDelegate {
 public:
  virtual ~UINavigationControllerDelegate() = default;
};

// A controller for picking a picture. There is no photo library on this desktop and nothing
// presents one: it is an object with a delegate.
class UIImagePickerController : public UIViewController {
 public:
  UIImagePickerController() : UIViewController(std::nullopt, nullptr) {}

  // Not kept alive by the picker, as on the phone.
  std::shared_ptr<UIImagePickerControllerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<UIImagePickerControllerDelegate>& delegate) {
    delegate_ = delegate;
  }

 private:
  std::weak_ptr<UIImagePickerControllerDelegate> delegate_;
};
