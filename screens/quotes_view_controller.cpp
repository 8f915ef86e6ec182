#include "screens/quotes_view_controller.h"

#include <cstdio>

#include "catalogue/quotes_by_category.h"
#include "platform/uikit/transient_message.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_storyboard.h"
#include "review/app_opened_count.h"
#include "screens/theme_view_controller.h"

namespace {

constexpr const char* kQuoteFont = "Poppins-SemiBold";
constexpr double kSwipeHintDuration = 3;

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
  platform::TransientMessage::show(*view(), "Swipe up to change quote.", kSwipeHintDuration,
                                   platform::TransientMessagePosition::bottom);

  const auto& catalogue = quotesByCategory();
  if (indexNo_ >= 0 && static_cast<std::size_t>(indexNo_) < catalogue.size()) {
    const QuoteList quotes = catalogue[static_cast<std::size_t>(indexNo_)];
    currentMsgArray_.assign(quotes.begin(), quotes.end());
  } else {
    // The category list passes only its rows; anything else opens an empty reader, not a crash.
    std::fprintf(stderr, "There is no quote category %lld.\n", static_cast<long long>(indexNo_));
  }
  if (!currentMsgArray_.empty())
    currentMsg_ = currentMsgArray_.front();
  selectedFont_ = UIFont::fontWithName(kQuoteFont, quoteFontSize);

  if (const auto table = msgTable()) {
    table->setDelegate(sharedAs<QuotesViewController>());
    table->setDataSource(sharedAs<QuotesViewController>());
    table->reloadData();
    table->setPagingEnabled(true);
  }
  requestReviewIfNeeded();
}

void QuotesViewController::viewWillAppear(bool) {
  UIViewController::viewWillAppear(true);
  const auto navigation = navigationController();
  if (!navigation)
    return;
  navigation->navigationBar()->setHidden(false);
  // The edge swipe stays off: the bar's back button leaves the reader.
  if (const auto pop = navigation->interactivePopGestureRecognizer())
    pop->setEnabled(false);
}

const std::string* QuotesViewController::quoteAt(long row) const {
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
  const auto cell = tableView.dequeueReusableCellWithIdentifier("MsgCell");
  const std::string* quote = quoteAt(indexPath.row());
  if (!cell || !quote)
    return cell;
  if (const auto& label = cell->textLabel()) {
    label->setText(*quote);
    label->setNumberOfLines(0);
    label->setTextColor(UIColor::whiteColor());
    label->setFont(selectedFont_);
    label->setTextAlignment(NSTextAlignmentCenter);
  }
  currentMsg_ = *quote;
  return cell;
}

void QuotesViewController::didSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) {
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

void QuotesViewController::themeBtn(UIResponder*) {
  const auto board = storyboard();
  if (!board)
    return;  // a reader made in code has no picker scene to open
  const auto picker = std::dynamic_pointer_cast<ThemeViewController>(
      board->instantiateViewControllerWithIdentifier("ThemeViewController"));
  if (!picker)
    return;
  picker->setModalPresentationStyle(UIModalPresentationCurrentContext);
  picker->setDelegate(sharedAs<QuotesViewController>());
  presentViewController(picker, true, nullptr);
}
