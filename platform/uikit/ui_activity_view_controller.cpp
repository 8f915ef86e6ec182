/*
 * Presents a full-screen share sheet for a list of text items. loadView builds an
 * ActivitySheetView whose copy, mail and close choices call back into the controller through weak
 * pointers. The appearance callbacks slide the sheet in and out and enable its choices only while
 * it is fully up, and each choice ends by dismissing the controller. On screens at least
 * kPopoverWidth wide, the controller also carries a popover controller, whose source view sets the
 * sheet's anchor.
 */
#include "platform/uikit/ui_activity_view_controller.h"

#include "platform/foundation/ns_url.h"
#include "platform/uikit/activity_sheet_view.h"
#include "platform/uikit/transient_message.h"
#include "platform/uikit/ui_application.h"
#include "platform/uikit/ui_pasteboard.h"
#include "platform/uikit/ui_screen.h"

namespace {

// Screens narrower than this are phone-sized: the sheet covers their width.
constexpr CGFloat kPopoverWidth = 600;
constexpr double kSlideDuration = 0.3;
constexpr double kNoMailMessageDuration = 3;

// Every byte but the unreserved characters of a URL is escaped, so the text cannot add fields
// to the address or end it.
std::string percentEncoded(const std::string& text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string encoded;
  // Works byte by byte, so each byte of a UTF-8 character is escaped on its own. Example: "a b&c"
  // becomes "a%20b%26c".
  for (const unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += hex[c >> 4];
      encoded += hex[c & 0xF];
    }
  }
  return encoded;
}

}  // namespace

UIActivityViewController::UIActivityViewController(std::vector<std::string> activityItems,
                                                   std::nullptr_t)
    : UIViewController(std::nullopt, nullptr), items_(std::move(activityItems)) {
  setModalPresentationStyle(UIModalPresentationOverFullScreen);
  // The backdrop fades in while the sheet itself slides up.
  setModalTransitionStyle(UIModalTransitionStyleCrossDissolve);
  // Decided once, from the screen width at construction.
  if (CGRectGetWidth(UIScreen::mainScreen()->bounds()) >= kPopoverWidth)
    popover_ = std::make_shared<UIPopoverPresentationController>();
}

std::shared_ptr<UIPopoverPresentationController>
UIActivityViewController::popoverPresentationController() const {
  return popover_;
}

std::string UIActivityViewController::sharedText() const {
  std::string text;
  for (const auto& item : items_) {
    // Items are joined by newlines, with none at the end; no items give an empty string.
    if (!text.empty())
      text += '\n';
    text += item;
  }
  return text;
}

std::string UIActivityViewController::mailURL() const {
  return "mailto:?body=" + percentEncoded(sharedText());
}

void UIActivityViewController::loadView() {
  std::weak_ptr<UIActivityViewController> weak = sharedAs<UIActivityViewController>();
  // Each choice locks a weak pointer first, so the sheet holding these closures does not keep the
  // controller alive, and a tap after the controller is gone does nothing.
  auto act = [weak](void (UIActivityViewController::*choice)()) {
    return [weak, choice] {
      if (auto controller = weak.lock())
        ((*controller).*choice)();
    };
  };
  auto view = std::make_shared<platform::ActivitySheetView>(
      UIScreen::mainScreen()->bounds(), sharedText(),
      platform::ActivitySheetView::Choices{act(&UIActivityViewController::copyText),
                                           act(&UIActivityViewController::mailText),
                                           act(&UIActivityViewController::close)});
  // Choices start disabled and viewDidAppear enables them, so taps during the slide-in are
  // ignored.
  view->setChoicesEnabled(false);
  setView(std::move(view));
}

platform::ActivitySheetView* UIActivityViewController::sheetView() {
  // Null before the view is loaded, or when the view is not an ActivitySheetView.
  return isViewLoaded() ? dynamic_cast<platform::ActivitySheetView*>(view().get()) : nullptr;
}

void UIActivityViewController::viewWillAppear(bool animated) {
  platform::ActivitySheetView* sheet = sheetView();
  if (sheet == nullptr)
    return;
  if (popover_) {
    if (const auto source = popover_->sourceView()) {
      const CGRect bounds = source->bounds();
      // The anchor is the middle of the source view's top edge, converted with a null target view.
      sheet->setAnchorX(
          source->convertPointToView(CGPointMake(CGRectGetMidX(bounds), 0), nullptr).x);
    }
  }
  // Without animation the sheet is shown at once; with it, the sheet starts hidden so the
  // animation slides it up.
  sheet->setSheetShown(!animated);
  if (animated)
    UIView::animateWithDuration(kSlideDuration, [sheet] { sheet->setSheetShown(true); });
}

void UIActivityViewController::viewDidAppear(bool) {
  if (platform::ActivitySheetView* sheet = sheetView())
    sheet->setChoicesEnabled(true);
}

void UIActivityViewController::viewWillDisappear(bool animated) {
  platform::ActivitySheetView* sheet = sheetView();
  if (sheet == nullptr)
    return;
  // Disabled before the slide-down, so no choice fires while the sheet leaves.
  sheet->setChoicesEnabled(false);
  if (animated)
    UIView::animateWithDuration(kSlideDuration, [sheet] { sheet->setSheetShown(false); });
}

void UIActivityViewController::copyText() {
  UIPasteboard::generalPasteboard()->setString(sharedText());
  close();
}

void UIActivityViewController::mailText() {
  const auto application = UIApplication::sharedApplication();
  const auto url = NSURL::URLWithString(mailURL());
  // Where no mail program takes the message, the screen under the sheet says so.
  std::weak_ptr<UIView> screen;
  // The presenter's view is held weakly, so the message is skipped if that view is gone when
  // openURL answers.
  if (const auto presenter = presentingViewController())
    screen = presenter->view();
  const auto tellNoMail = [screen] {
    if (const auto view = screen.lock())
      platform::TransientMessage::show(*view, "No mail program could take the message.",
                                       kNoMailMessageDuration,
                                       platform::TransientMessagePosition::center);
  };
  // A missing application, or an address NSURL does not accept, shows the message at once.
  if (application && url) {
    application->openURL(url, {}, [tellNoMail](bool opened) {
      if (!opened)
        tellNoMail();
    });
  } else {
    tellNoMail();
  }
  // Closes without waiting for openURL to answer; any message appears over the presenting screen,
  // not the sheet.
  close();
}

void UIActivityViewController::close() {
  if (platform::ActivitySheetView* sheet = sheetView())
    sheet->setChoicesEnabled(false);
  dismissViewControllerAnimated(true, nullptr);
}
