#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/ui_table_view.h"
#include "platform/uikit/ui_view_controller.h"

class UIButton;

// The list of the eleven categories, one picture a row. A row opens the quote reader on the
// category of the same index; the screen's own back button returns home.
class QuotesCategoryView : public UIViewController,
                           public UITableViewDataSource,
                           public UITableViewDelegate {
 public:
  explicit QuotesCategoryView(NSCoder& coder);
  QuotesCategoryView(std::optional<std::string> nibName, NSBundle* bundle);

  std::shared_ptr<UITableView> categoryTable() const { return categoryTable_.lock(); }
  void setCategoryTable(const std::shared_ptr<UITableView>& table) { categoryTable_ = table; }
  std::int64_t currentIndex() const { return currentIndex_; }
  // The picture of each row, in catalogue order: row r opens category r.
  const std::vector<std::string>& catImgArray() const { return catImgArray_; }
  const std::shared_ptr<UIButton>& selectedButton() const { return selectedButton_; }
  void setSelectedButton(std::shared_ptr<UIButton> button) { selectedButton_ = std::move(button); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void backBtn(UIResponder* sender);

  long numberOfRowsInSection(UITableView& tableView, long section) override;
  std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(UITableView& tableView,
                                                         const NSIndexPath& indexPath) override;
  void didSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

 private:
  // Hides the bar and turns the edge swipe off, on loading and on every appearance.
  void hideNavigationChrome();

  std::weak_ptr<UITableView> categoryTable_;
  std::int64_t currentIndex_ = 0;
  std::vector<std::string> catImgArray_;
  std::shared_ptr<UIButton> selectedButton_;
};
