#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/ui_popover_presentation_controller.h"
#include "platform/uikit/ui_view_controller.h"

namespace platform {
class ActivitySheetView;
}

// The share sheet: presented over the screen, it slides up from the bottom showing the shared
// text, and offers what this desktop can do with a text: Copy (to the general pasteboard), Mail
// (a new message with the text as its body, through the desktop's mail handler) and Cancel. A
// tap outside the sheet cancels. Each choice closes the sheet.
class UIActivityViewController : public UIViewController {
 public:
  // The items are texts, shared one after another, a line apart. This desktop offers no
  // activities of the application's own, so there are none to pass.
  UIActivityViewController(std::vector<std::string> activityItems,
                           std::nullptr_t applicationActivities);

  const std::vector<std::string>& activityItems() const { return items_; }
  // The popover's settings where the sheet shows as one (screens at least 600 points wide);
  // null on a phone-sized screen.
  std::shared_ptr<UIPopoverPresentationController> popoverPresentationController() const;

  // The text the sheet shares, and the "mailto:" address its Mail choice opens.
  std::string sharedText() const;
  std::string mailURL() const;

  void loadView() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  platform::ActivitySheetView* sheetView();
  void copyText();
  void mailText();
  void close();

  std::vector<std::string> items_;
  std::shared_ptr<UIPopoverPresentationController> popover_;
};
