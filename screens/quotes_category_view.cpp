/*
 * Runs the category list. Both initialisers fill catImgArray_ with eleven picture names. The table
 * takes its row count from that list and a picture per row from cellForRowAtIndexPath. A selected
 * row loads a QuotesViewController from the storyboard, gives it the row as its category and
 * pushes it. hideNavigationChrome runs on load and again before each appearance, because the
 * reader turns the bar back on and this screen must hide it when the reader is popped.
 */
#include "screens/quotes_category_view.h"

#include "cells/cat_cell.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_navigation_controller.h"
#include "platform/uikit/ui_storyboard.h"
#include "screens/quotes_view_controller.h"

namespace {

// Both initialisers build the same list: the picture of each category, in catalogue order.
std::vector<std::string> categoryImages() {
  // Order matters: row r shows this name and opens quotesByCategory()[r] in the reader, so a name
  // added, removed or moved here must match the catalogue.
  return {"dreams",       "friendship", "funny", "good-morning", "good-night", "hard-work",
          "heart-broken", "karma",      "love",  "motivation",   "success"};
}

}  // namespace

QuotesCategoryView::QuotesCategoryView(NSCoder& coder)
    : UIViewController(coder), catImgArray_(categoryImages()) {}

QuotesCategoryView::QuotesCategoryView(std::optional<std::string> nibName, NSBundle* bundle)
    : UIViewController(std::move(nibName), bundle), catImgArray_(categoryImages()) {}

void QuotesCategoryView::hideNavigationChrome() {
  const auto navigation = navigationController();
  if (!navigation)
    return;
  navigation->navigationBar()->setHidden(true);
  // With the edge swipe off, the screen's own back button is the way back.
  if (const auto pop = navigation->interactivePopGestureRecognizer())
    pop->setEnabled(false);
}

void QuotesCategoryView::viewDidLoad() {
  UIViewController::viewDidLoad();
  hideNavigationChrome();
  setNeedsStatusBarAppearanceUpdate();
}

void QuotesCategoryView::viewWillAppear(bool) {
  UIViewController::viewWillAppear(true);
  hideNavigationChrome();
  if (const auto table = categoryTable())
    table->reloadData();
}

void QuotesCategoryView::backBtn(UIResponder*) {
  if (const auto navigation = navigationController())
    navigation->popViewControllerAnimated(true);
}

long QuotesCategoryView::numberOfRowsInSection(UITableView&, long) {
  return static_cast<long>(catImgArray_.size());
}

std::shared_ptr<UITableViewCell> QuotesCategoryView::cellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
  const auto cell = tableView.dequeueReusableCellWithIdentifier("CatCell", indexPath);
  if (!cell)
    return nullptr;
  // Only a CatCell gets a picture; any other cell comes back blank. at() throws for a row past the
  // eleven names instead of reading beyond them.
  if (const auto category = std::dynamic_pointer_cast<CatCell>(cell)) {
    if (const auto imageView = category->catImgView())
      imageView->setImage(UIImage::imageNamed(catImgArray_.at(indexPath.row())));
  }
  cell->setUserInteractionEnabled(true);
  return cell;
}

void QuotesCategoryView::didSelectRowAtIndexPath(UITableView& tableView,
                                                 const NSIndexPath& indexPath) {
  const auto table = categoryTable();
  // Selections from any table other than the connected one are ignored, as are all selections
  // while the outlet is unset.
  if (!table || table.get() != &tableView)
    return;
  currentIndex_ = indexPath.row();
  const auto board = storyboard();
  const auto reader = std::dynamic_pointer_cast<QuotesViewController>(
      board ? board->instantiateViewControllerWithIdentifier("QuotesViewController") : nullptr);
  if (!reader)
    return;
  reader->setModalPresentationStyle(UIModalPresentationCurrentContext);
  // This has to happen before the push, because the reader reads its category only once, when its
  // view loads.
  reader->setIndexNo(indexPath.row());
  if (const auto navigation = navigationController())
    navigation->pushViewController(reader, true);
}
