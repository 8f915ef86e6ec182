#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/ui_gesture_recognizer.h"
#include "platform/uikit/ui_table_view.h"
#include "platform/uikit/ui_view_controller.h"
#include "screens/my_data_sending_delegate_protocol.h"

class NSError;
class NSLayoutConstraint;
class UIFont;
class UIImage;
class UIImageView;
class UITapGestureRecognizer;

// The quote reader: the quotes of one category, one a full-screen page, white on a background
// picture; a vertical swipe turns the page. The quote of the page prepared last is the current
// one, which the reader's actions work on: copy, save the card as a picture, speak, share. They
// sit on a share panel that slides up from the bottom; a tap on the page slides it away.
class QuotesViewController : public UIViewController,
                             public UITableViewDelegate,
                             public UITableViewDataSource,
                             public UIGestureRecognizerDelegate,
                             public MyDataSendingDelegateProtocol {
 public:
  static constexpr CGFloat quoteFontSize = 34;

  explicit QuotesViewController(NSCoder& coder);
  QuotesViewController(std::optional<std::string> nibName, NSBundle* bundle);

  // The category to read; set before the view loads, which reads it once.
  std::int64_t indexNo() const { return indexNo_; }
  void setIndexNo(std::int64_t index) { indexNo_ = index; }
  const std::string& currentMsg() const { return currentMsg_; }
  const std::shared_ptr<UIFont>& selectedFont() const { return selectedFont_; }
  const std::vector<std::string>& currentMsgArray() const { return currentMsgArray_; }

  std::shared_ptr<UIView> containerView() const { return containerView_.lock(); }
  void setContainerView(const std::shared_ptr<UIView>& view) { containerView_ = view; }
  std::shared_ptr<UIImageView> bgImgView() const { return bgImgView_.lock(); }
  void setBgImgView(const std::shared_ptr<UIImageView>& view) { bgImgView_ = view; }
  std::shared_ptr<UITableView> msgTable() const { return msgTable_.lock(); }
  void setMsgTable(const std::shared_ptr<UITableView>& table) { msgTable_ = table; }
  std::shared_ptr<NSLayoutConstraint> shareViewBottomConstraint() const {
    return shareViewBottomConstraint_.lock();
  }
  void setShareViewBottomConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    shareViewBottomConstraint_ = constraint;
  }

  UIStatusBarStyle preferredStatusBarStyle() const override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  long numberOfRowsInSection(UITableView& tableView, long section) override;
  CGFloat heightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
  std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(UITableView& tableView,
                                                         const NSIndexPath& indexPath) override;
  void didSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

  void applyTheme(const std::shared_ptr<UIImage>& background, const std::string& fontName) override;

  // The actions the storyboard's controls and the tap recogniser call.
  void shareBtn(UIResponder* sender);
  void handleTapGestureWithSender(UITapGestureRecognizer* sender);
  void backBtn(UIResponder* sender);
  void copyTextBtn(UIResponder* sender);
  void saveImgBtn(UIResponder* sender);
  void playSoundBtn(UIResponder* sender);
  void shareMoreBtn(UIResponder* sender);
  // The photo album's completion of a save.
  void imageDidFinishSavingWithErrorContextInfo(UIImage* image, NSError* error, void* contextInfo);

  // Puts the share panel's bottom constraint at `offset` and lays the screen out at once, so
  // that inside an animation the panel moves there smoothly.
  void setShareViewOffset(double offset);
  void handleImageSaveResult(NSError* error);
  // Opens a new theme picker over the reader, with the reader as its delegate.
  void themeBtn(UIResponder* sender);

 private:
  // Entry `row` of the open category, or null for a row the list does not have.
  const std::string* quoteAt(long row) const;

  std::int64_t indexNo_ = 0;
  std::string currentMsg_;
  std::shared_ptr<UIFont> selectedFont_;
  std::weak_ptr<UIView> containerView_;
  std::weak_ptr<UIImageView> bgImgView_;
  std::weak_ptr<UITableView> msgTable_;
  std::weak_ptr<NSLayoutConstraint> shareViewBottomConstraint_;
  std::vector<std::string> currentMsgArray_;
};
