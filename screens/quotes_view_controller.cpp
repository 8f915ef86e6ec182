/*
 * Runs the quote reader. viewDidLoad copies the chosen category out of quotesByCategory into
 * currentMsgArray_, sets the quote font and makes the reader the table's delegate and data source.
 * Each row is one page as tall as the root view. cellForRowAtIndexPath writes a quote into its
 * cell and records it as currentMsg_, which copy, speak, share and the saved card act on. The
 * share panel moves between two bottom-constraint values inside animations, and themeBtn presents
 * a ThemeViewController whose applyTheme call swaps the background and font and reloads the pages.
 */
#include "screens/quotes_view_controller.h"

#include <cstdio>

#include "catalogue/quotes_by_category.h"
#include "platform/avfoundation/av_speech_synthesizer.h"
#include "platform/foundation/ns_error.h"
#include "platform/foundation/ns_log.h"
#include "platform/uikit/ns_layout_constraint.h"
#include "platform/uikit/transient_message.h"
#include "platform/uikit/ui_activity_view_controller.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_graphics_image_context.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_image_write_to_saved_photos_album.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_pasteboard.h"
#include "platform/uikit/ui_storyboard.h"
#include "platform/uikit/ui_tap_gesture_recognizer.h"
#include "review/app_opened_count.h"
#include "screens/theme_view_controller.h"
#include "ui/present_alert.h"

namespace {

constexpr const char* kQuoteFont = "Poppins-SemiBold";
constexpr double kSwipeHintDuration = 3;

// Bottom-constraint constants: 0 puts the panel flush with the bottom edge, and -300 puts it 300
// points lower.
constexpr double kShareViewShown = 0;
constexpr double kShareViewHidden = -300;
constexpr double kShareViewAnimationDuration = 0.3;
constexpr double kCopiedMessageDuration = 3.0;
constexpr const char* kSpeechLanguage = "en-US";
constexpr float kSpeechRate = 0.5f;

}  // namespace

QuotesViewController::QuotesViewController(NSCoder& coder)
    : UIViewController(coder), selectedFont_(std::make_shared<UIFont>()) {}

QuotesViewController::QuotesViewController(std::optional<std::string> nibName, NSBundle* bundle)
    : UIViewController(std::move(nibName), bundle), selectedFont_(std::make_shared<UIFont>()) {}

UIStatusBarStyle QuotesViewController::preferredStatusBarStyle() const {
  return UIStatusBarStyleLightContent;
}

void QuotesViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  setNeedsStatusBarAppearanceUpdate();
  // Shown on every load, and a reader is made fresh for each category, so the hint appears each
  // time one opens.
  platform::TransientMessage::show(*view(), "Swipe up to change quote.", kSwipeHintDuration,
                                   platform::TransientMessagePosition::bottom);

  const auto& catalogue = quotesByCategory();
  // Checked before indexing. For example, indexNo_ 11 with eleven categories fails the size test
  // and leaves the list empty.
  if (indexNo_ >= 0 && static_cast<std::size_t>(indexNo_) < catalogue.size()) {
    const QuoteList quotes = catalogue[static_cast<std::size_t>(indexNo_)];
    currentMsgArray_.assign(quotes.begin(), quotes.end());
  } else {
    // The category list passes only its rows; anything else opens an empty reader, not a crash.
    NSLog("There is no quote category %lld.", static_cast<long long>(indexNo_));
  }
  // With an empty list currentMsg_ stays empty, so copy, speak and share act on an empty string.
  if (!currentMsgArray_.empty())
    currentMsg_ = currentMsgArray_.front();
  // Replaces the placeholder font made by both initialisers. applyTheme later swaps only the face
  // and keeps this size.
  selectedFont_ = UIFont::fontWithName(kQuoteFont, quoteFontSize);

  if (const auto table = msgTable()) {
    table->setDelegate(sharedAs<QuotesViewController>());
    table->setDataSource(sharedAs<QuotesViewController>());
    // Reloading after the wiring builds the first page from the list just filled.
    table->reloadData();
  }
  // A tap anywhere on the screen that no control takes slides the share panel away.
  auto tap = std::make_shared<UITapGestureRecognizer>(
      sharedAs<QuotesViewController>(), &QuotesViewController::handleTapGestureWithSender);
  tap->setDelegate(sharedAs<QuotesViewController>());
  tap->setNumberOfTapsRequired(1);
  view()->addGestureRecognizer(tap);
  // Paging stops each swipe on a whole row, which lines up because every row is exactly one
  // root-view height.
  if (const auto table = msgTable())
    table->setPagingEnabled(true);
  requestReviewIfNeeded();
}

void QuotesViewController::viewWillAppear(bool) {
  UIViewController::viewWillAppear(true);
  const auto navigation = navigationController();
  if (!navigation)
    return;
  // The reader shows the bar that the category list hides; the list hides it again when it
  // reappears.
  navigation->navigationBar()->setHidden(false);
  // The edge swipe stays off: the back buttons leave the reader.
  if (const auto pop = navigation->interactivePopGestureRecognizer())
    pop->setEnabled(false);
}

const std::string* QuotesViewController::quoteAt(long row) const {
  // Negative rows and rows at or past the end both give null. For example, row 5 of a five-quote
  // list gives null.
  if (row < 0 || static_cast<std::size_t>(row) >= currentMsgArray_.size())
    return nullptr;
  return &currentMsgArray_[static_cast<std::size_t>(row)];
}

long QuotesViewController::numberOfRowsInSection(UITableView&, long) {
  return static_cast<long>(currentMsgArray_.size());
}

// A page is as high as the reader's root view, whatever the table's own height.
CGFloat QuotesViewController::heightForRowAtIndexPath(UITableView&, const NSIndexPath&) {
  return CGRectGetHeight(view()->bounds());
}

std::shared_ptr<UITableViewCell> QuotesViewController::cellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
  // Dequeued without an index path, so the cell may be null; in that case it is returned unfilled.
  const auto cell = tableView.dequeueReusableCellWithIdentifier("MsgCell");
  const std::string* quote = quoteAt(indexPath.row());
  if (!cell || !quote)
    return cell;
  if (const auto& label = cell->textLabel()) {
    label->setText(*quote);
    // Zero lines lets a long quote wrap onto as many lines as the page needs.
    label->setNumberOfLines(0);
    label->setTextColor(UIColor::whiteColor());
    label->setFont(selectedFont_);
    label->setTextAlignment(NSTextAlignmentCenter);
  }
  // The current quote follows the table's cell requests, not the visible page as such: whichever
  // row was built last wins.
  currentMsg_ = *quote;
  return cell;
}

void QuotesViewController::didSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) {
  // Selecting a page makes its quote current, overriding the row the table built last.
  if (const std::string* quote = quoteAt(indexPath.row()))
    currentMsg_ = *quote;
}

void QuotesViewController::applyTheme(const std::shared_ptr<UIImage>& background,
                                      const std::string& fontName) {
  if (const auto imageView = bgImgView())
    imageView->setImage(background);
  selectedFont_ = UIFont::fontWithName(fontName, quoteFontSize);
  if (const auto table = msgTable())
    table->reloadData();
}

void QuotesViewController::setShareViewOffset(double offset) {
  // The storyboard always connects the constraint; a reader without one has no panel to move.
  if (const auto constraint = shareViewBottomConstraint())
    constraint->setConstant(offset);
  // Layout runs even without a constraint. Inside animateWithDuration, this forced layout is what
  // turns the new constant into motion.
  view()->layoutIfNeeded();
}

void QuotesViewController::shareBtn(UIResponder*) {
  // Ease-in over 0.3 seconds with no delay, to offset 0. A tap while the panel is already up
  // re-lays it out in place.
  UIView::animateWithDuration(
      kShareViewAnimationDuration, 0, UIViewAnimationOptionCurveEaseIn,
      [this] { setShareViewOffset(kShareViewShown); }, nullptr);
}

void QuotesViewController::handleTapGestureWithSender(UITapGestureRecognizer*) {
  // Default curve, to offset -300. A tap while the panel is hidden changes nothing visible.
  UIView::animateWithDuration(kShareViewAnimationDuration,
                              [this] { setShareViewOffset(kShareViewHidden); });
}

void QuotesViewController::backBtn(UIResponder*) {
  if (const auto navigation = navigationController())
    navigation->popViewControllerAnimated(true);
}

void QuotesViewController::copyTextBtn(UIResponder*) {
  UIPasteboard::generalPasteboard()->setString(currentMsg_);
  platform::TransientMessage::show(*view(), "Message Copied to clipboard.", kCopiedMessageDuration,
                                   platform::TransientMessagePosition::center);
}

void QuotesViewController::saveImgBtn(UIResponder*) {
  const auto container = containerView();
  if (!container)
    return;  // the storyboard always connects the card
  // Scale 0 means the screen's scale, and opaque false keeps an alpha channel, so the picture
  // matches the card's bounds on screen.
  const CGSize size = container->bounds().size;
  UIGraphicsBeginImageContextWithOptions(size, false, 0.0);
  // The image has to be taken before UIGraphicsEndImageContext, which discards the context drawn
  // into here.
  container->layer().renderInContext(UIGraphicsGetCurrentContext());
  const std::shared_ptr<UIImage> image = UIGraphicsGetImageFromCurrentImageContext();
  UIGraphicsEndImageContext();
  // The album calls the completion below when the write ends, passing back the null context given
  // here.
  UIImageWriteToSavedPhotosAlbum(image, sharedAs<QuotesViewController>(),
                                 &QuotesViewController::imageDidFinishSavingWithErrorContextInfo,
                                 nullptr);
}

void QuotesViewController::imageDidFinishSavingWithErrorContextInfo(UIImage*, NSError* error,
                                                                    void*) {
  handleImageSaveResult(error);
}

void QuotesViewController::handleImageSaveResult(NSError* error) {
  const UIAlertAction::Handler nothing = [](UIAlertAction&) {};
  // A non-null error shows its localized description; success shows an alert with no title. Both
  // alerts have one Okay button whose handler does nothing.
  if (error != nullptr)
    presentAlert(*this, "Error while saving !", error->localizedDescription(), {"Okay"}, {nothing});
  else
    presentAlert(*this, "", "Photo saved to gallery.", {"Okay"}, {nothing});
}

void QuotesViewController::playSoundBtn(UIResponder*) {
  // A new utterance and synthesizer are made on each press, speaking the current quote in US
  // English at rate 0.5.
  const auto utterance = std::make_shared<AVSpeechUtterance>(currentMsg_);
  utterance->setVoice(AVSpeechSynthesisVoice::voiceWithLanguage(kSpeechLanguage));
  utterance->setRate(kSpeechRate);
  const auto synthesizer = std::make_shared<AVSpeechSynthesizer>();
  synthesizer->speakUtterance(utterance);
}

void QuotesViewController::shareMoreBtn(UIResponder*) {
  // Shares the current quote as text only, not the card picture.
  const auto activity =
      std::make_shared<UIActivityViewController>(std::vector<std::string>{currentMsg_}, nullptr);
  // A popover controller exists only when the sheet is shown as a popover; anchoring it to the
  // root view gives it a source.
  if (const auto popover = activity->popoverPresentationController())
    popover->setSourceView(view());
  presentViewController(activity, true, nullptr);
}

void QuotesViewController::themeBtn(UIResponder*) {
  const auto board = storyboard();
  if (!board)
    return;  // a reader made in code has no picker scene to open
  const auto picker = std::dynamic_pointer_cast<ThemeViewController>(
      board->instantiateViewControllerWithIdentifier("ThemeViewController"));
  if (!picker)
    return;
  // Presented over the current context, so the reader stays underneath and receives applyTheme
  // when a theme is picked.
  picker->setModalPresentationStyle(UIModalPresentationCurrentContext);
  picker->setDelegate(sharedAs<QuotesViewController>());
  presentViewController(picker, true, nullptr);
}
