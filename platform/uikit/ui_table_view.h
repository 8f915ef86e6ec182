#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scroll/reuse_pool.h"
#include "platform/scroll/row_layout.h"
#include "platform/scroll/visible_cells.h"
#include "platform/uikit/ns_index_path.h"
#include "platform/uikit/ui_scroll_view.h"
#include "platform/uikit/ui_table_view_cell.h"

class UITableView;

// What a table shows. Tables here have one section, so the section of an index path is 0.
class UITableViewDataSource {
 public:
  virtual ~UITableViewDataSource() = default;
  virtual long numberOfRowsInSection(UITableView& tableView, long section) = 0;
  virtual std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(UITableView& tableView,
                                                                 const NSIndexPath& indexPath) = 0;
};

// What a table asks about its rows and tells about the user's choices. Every operation is
// optional; the defaults are the phone's.
class UITableViewDelegate {
 public:
  virtual ~UITableViewDelegate() = default;
  virtual CGFloat heightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath);
  virtual void didSelectRowAtIndexPath(UITableView& /*tableView*/,
                                       const NSIndexPath& /*indexPath*/) {}
};

// A scrolling list of rows, one under the other. A row is prepared (its cell asked of the data
// source) when any part of it comes into view, and the cells of rows that scrolled out wait
// under their reuse identifiers to show the rows that come in, so a table holds about a
// screenful of cells however long it is. A tap on a row selects it and tells the delegate; the
// row stays selected. Only a tap: a touch that moves, sideways too, or that stops the list
// coasting, selects nothing.
class UITableView : public UIScrollView {
 public:
  using CellFactory = std::function<std::shared_ptr<UITableViewCell>()>;

  UITableView();
  explicit UITableView(const CGRect& frame);

  // Neither is kept alive by the table, as on the phone.
  std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(std::weak_ptr<UITableViewDataSource> dataSource);
  std::shared_ptr<UITableViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<UITableViewDelegate> delegate);

  // The height of rows whose delegate does not give one; also how far a wheel notch or an arrow
  // key moves the table.
  CGFloat rowHeight() const { return rowHeight_; }
  void setRowHeight(CGFloat height);

  // The storyboard's prototype cells: `make` builds a new cell for the identifier whenever none
  // waits to be reused.
  void registerPrototype(const std::string& identifier, CellFactory make);
  // A waiting cell of that identifier, else a new one from its prototype; null (with a diagnostic
  // line) when the identifier has no prototype.
  std::shared_ptr<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
  // The same, already sized to the row it is for.
  std::shared_ptr<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier,
                                                                     const NSIndexPath& indexPath);

  // Asks the data source and delegate again for everything at the next layout: the rows on
  // screen are prepared again, and the selection is cleared.
  void reloadData();

  long numberOfRowsInSection(long section);
  std::optional<NSIndexPath> indexPathForSelectedRow() const { return selected_; }
  std::optional<NSIndexPath> indexPathForRowAtPoint(const CGPoint& point);
  CGRect rectForRowAtIndexPath(const NSIndexPath& indexPath);
  // The cells of the rows in view, top to bottom.
  std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
  std::vector<NSIndexPath> indexPathsForVisibleRows() const;

  void layoutSubviews() override;
  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void touchesCancelled(const UITouchSet& touches, UIEvent* event) override;

 private:
  // Rows and heights as the data source and delegate give them now.
  void reloadRowsIfNeeded();
  std::shared_ptr<UITableViewCell> prepareRow(std::size_t row);
  void letGo(std::shared_ptr<UITableViewCell> cell);
  void select(const NSIndexPath& indexPath);

  std::weak_ptr<UITableViewDataSource> dataSource_;
  std::weak_ptr<UITableViewDelegate> delegate_;
  CGFloat rowHeight_ = 44;
  std::unordered_map<std::string, CellFactory> prototypes_;
  platform::RowLayout rows_;
  platform::ReusePool<UITableViewCell> pool_;
  platform::VisibleCells<UITableViewCell> visible_;
  bool needsReload_ = true;
  bool needsHeights_ = false;
  bool preparingRows_ = false;
  bool reportedMissingCell_ = false;  // once per reload, not once per frame
  CGSize laidOutSize_ = CGSizeZero;
  std::optional<NSIndexPath> selected_;
  // The row a touch came down on, while it may still be a tap, and where it came down.
  std::optional<NSIndexPath> touchedRow_;
  CGPoint touchStart_ = CGPointZero;
};
