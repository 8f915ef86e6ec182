/*
 * Lays out a single-section list on top of the scroll view. reloadRowsIfNeeded asks the data
 * source for the row count and the delegate for heights, stores them in rows_ and sets the content
 * size from them. layoutSubviews then moves visible_ to the rows inside the bounds: it lets go of
 * cells that left into pool_ and prepares new ones through the data source, which dequeues them
 * from the pool or a registered prototype. The touch handlers turn an unmoved touch into a
 * selection that lives in selected_ and is pushed to the visible cells.
 */
#include "platform/uikit/ui_table_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/foundation/ns_log.h"
#include "platform/uikit/ui_touch.h"

namespace {

// How far a finger may wander and still tap, in points.
constexpr CGFloat tapSlop = 10;

NSIndexPath indexPathOfRow(std::size_t row) {
  return NSIndexPath::indexPathForRow(static_cast<long>(row), 0);
}

}  // namespace

CGFloat UITableViewDelegate::heightForRowAtIndexPath(UITableView& tableView, const NSIndexPath&) {
  return tableView.rowHeight();
}

UITableView::UITableView() : UITableView(CGRectZero) {}

// A wheel notch or an arrow key moves a table by one row of its usual height.
UITableView::UITableView(const CGRect& frame) : UIScrollView(frame) {
  // Keeps wheel and arrow steps equal to the default row height of 44.
  setStepDistance(rowHeight_);
}

void UITableView::setDataSource(std::weak_ptr<UITableViewDataSource> dataSource) {
  dataSource_ = std::move(dataSource);
  reloadData();
}

void UITableView::setDelegate(std::weak_ptr<UITableViewDelegate> delegate) {
  delegate_ = std::move(delegate);
  reloadData();
}

void UITableView::setRowHeight(CGFloat height) {
  rowHeight_ = height;
  setStepDistance(height);
  // Heights are computed again at the next reloadRowsIfNeeded, but unlike a reload this keeps the
  // visible cells and the selection.
  needsHeights_ = true;
  setNeedsLayout();
}

void UITableView::registerPrototype(const std::string& identifier, CellFactory make) {
  prototypes_[identifier] = std::move(make);
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(
    const std::string& identifier) {
  if (std::shared_ptr<UITableViewCell> cell = pool_.dequeue(identifier)) {
    // Only a cell from the pool is reset before reuse; a new cell from the prototype is not.
    cell->prepareForReuse();
    return cell;
  }
  const auto prototype = prototypes_.find(identifier);
  if (prototype == prototypes_.end() || !prototype->second) {
    NSLog("No prototype cell is registered under the reuse identifier '%s'.", identifier.c_str());
    return nullptr;
  }
  return prototype->second();
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(
    const std::string& identifier, const NSIndexPath& indexPath) {
  std::shared_ptr<UITableViewCell> cell = dequeueReusableCellWithIdentifier(identifier);
  if (cell)
    cell->setFrame(rectForRowAtIndexPath(indexPath));
  return cell;
}

void UITableView::reloadData() {
  needsReload_ = true;
  setNeedsLayout();
}

void UITableView::reloadRowsIfNeeded() {
  const CGSize size = bounds().size;
  // Not while rows are being prepared: the cells in view are being changed.
  if (preparingRows_ || (!needsReload_ && !needsHeights_ && size == laidOutSize_))
    return;
  const bool reload = needsReload_;
  needsReload_ = needsHeights_ = false;
  laidOutSize_ = size;
  if (reload) {
    // On a reload every visible cell goes back to the pool first, so prepareRow asks the data
    // source again for each row in view.
    visible_.clear(
        [this](std::size_t, std::shared_ptr<UITableViewCell> cell) { letGo(std::move(cell)); });
    selected_.reset();
    reportedMissingCell_ = false;
  }
  const auto source = dataSource();
  const auto rowDelegate = delegate();
  // A negative count from the data source is taken as 0, and no data source means no rows.
  const long count = source ? std::max(0L, source->numberOfRowsInSection(*this, 0)) : 0;
  rows_.reload(static_cast<std::size_t>(count), [&](std::size_t row) {
    return rowDelegate ? rowDelegate->heightForRowAtIndexPath(*this, indexPathOfRow(row))
                       : rowHeight_;
  });
  setContentSize(CGSizeMake(size.width, rows_.contentHeight()));
}

long UITableView::numberOfRowsInSection(long section) {
  // Each of these queries first brings rows_ up to date, so outside row preparation it answers for
  // the data as it is now, even before the next layout.
  reloadRowsIfNeeded();
  return section == 0 ? static_cast<long>(rows_.rowCount()) : 0;
}

std::optional<NSIndexPath> UITableView::indexPathForRowAtPoint(const CGPoint& point) {
  reloadRowsIfNeeded();
  if (point.y < 0)
    return std::nullopt;
  const std::size_t row = rows_.firstRowBelow(point.y);
  if (row >= rows_.rowCount())
    return std::nullopt;
  return indexPathOfRow(row);
}

CGRect UITableView::rectForRowAtIndexPath(const NSIndexPath& indexPath) {
  reloadRowsIfNeeded();
  if (indexPath.section() != 0 || indexPath.row() < 0 ||
      static_cast<std::size_t>(indexPath.row()) >= rows_.rowCount())
    return CGRectZero;
  return rows_.frameOfRow(static_cast<std::size_t>(indexPath.row()), CGRectGetWidth(bounds()));
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
  std::vector<std::shared_ptr<UITableViewCell>> cells;
  for (const auto& [row, cell] : visible_.cells())
    cells.push_back(cell);
  return cells;
}

std::vector<NSIndexPath> UITableView::indexPathsForVisibleRows() const {
  std::vector<NSIndexPath> paths;
  for (const auto& [row, cell] : visible_.cells())
    paths.push_back(indexPathOfRow(row));
  return paths;
}

void UITableView::layoutSubviews() {
  // A reload asked for while the rows were prepared is done at once, in a second pass; one asked
  // for again in that pass waits for the next layout.
  for (int pass = 0; pass < 2; ++pass) {
    reloadRowsIfNeeded();
    const CGRect visibleArea = bounds();
    // This flag is set around moveTo so that a reloadData or a query from inside
    // cellForRowAtIndexPath does not rebuild rows_ under the cells being changed. The reload flag
    // stays set, and the loop's second pass picks it up.
    preparingRows_ = true;
    visible_.moveTo(
        rows_.visibleRows(visibleArea.origin.y, CGRectGetHeight(visibleArea)),
        [this](std::size_t, std::shared_ptr<UITableViewCell> cell) { letGo(std::move(cell)); },
        [this](std::size_t row) { return prepareRow(row); });
    preparingRows_ = false;
    for (const auto& [row, cell] : visible_.cells())
      cell->setFrame(rows_.frameOfRow(row, CGRectGetWidth(visibleArea)));
    if (!needsReload_)
      break;
  }
}

std::shared_ptr<UITableViewCell> UITableView::prepareRow(std::size_t row) {
  const auto source = dataSource();
  if (!source)
    return nullptr;
  const NSIndexPath indexPath = indexPathOfRow(row);
  std::shared_ptr<UITableViewCell> cell = source->cellForRowAtIndexPath(*this, indexPath);
  if (!cell) {
    if (!reportedMissingCell_)
      NSLog("The table's data source gave no cell for row %zu; it stays empty.", row);
    reportedMissingCell_ = true;
    return nullptr;
  }
  cell->setFrame(rows_.frameOfRow(row, CGRectGetWidth(bounds())));
  // A reused cell may still show another row's selection, so its selected state is set either way.
  cell->setSelected(selected_ == indexPath);
  if (cell->superview() != this)
    addSubview(cell);
  return cell;
}

void UITableView::letGo(std::shared_ptr<UITableViewCell> cell) {
  cell->removeFromSuperview();
  // Cells without a reuse identifier are only removed and never pooled.
  if (const auto& identifier = cell->reuseIdentifier())
    pool_.enqueue(*identifier, cell);
}

void UITableView::select(const NSIndexPath& indexPath) {
  const auto keep = sharedAs<UITableView>();  // the delegate may take the table off the screen
  if (selected_) {
    // The old cell is cleared only if its row is still in view; a cell out of view gets its state
    // from prepareRow when it comes back.
    if (auto previous = visible_.cellAt(static_cast<std::size_t>(selected_->row())))
      previous->setSelected(false);
  }
  selected_ = indexPath;
  if (auto cell = visible_.cellAt(static_cast<std::size_t>(indexPath.row())))
    cell->setSelected(true);
  if (const auto rowDelegate = delegate())
    rowDelegate->didSelectRowAtIndexPath(*this, indexPath);
}

// Touches on a row reach the table through the cell's responder chain; a drag that scrolls
// cancels them, a touch that wanders past the slop in any direction is no tap, and a touch that
// stopped the list coasting only stopped it. So only a tap selects.
void UITableView::touchesBegan(const UITouchSet& touches, UIEvent*) {
  const UITouch& touch = **touches.begin();
  touchStart_ = touch.locationInView(nullptr);
  touchedRow_ =
      touchStoppedMotion() ? std::nullopt : indexPathForRowAtPoint(touch.locationInView(this));
}

void UITableView::touchesMoved(const UITouchSet& touches, UIEvent*) {
  const CGPoint location = (*touches.begin())->locationInView(nullptr);
  // For example, a move of 6 across and 8 down is exactly 10 and still a tap, while 7 and 8 (about
  // 10.6) is not.
  if (std::hypot(location.x - touchStart_.x, location.y - touchStart_.y) > tapSlop)
    touchedRow_.reset();
}

void UITableView::touchesEnded(const UITouchSet& touches, UIEvent*) {
  // The row is taken and cleared in one step, so a later end without a new begin selects nothing.
  const std::optional<NSIndexPath> row = std::exchange(touchedRow_, std::nullopt);
  // The finger must also lift over the same row it came down on.
  if (row && indexPathForRowAtPoint((*touches.begin())->locationInView(this)) == row)
    select(*row);
}

void UITableView::touchesCancelled(const UITouchSet&, UIEvent*) {
  touchedRow_.reset();
}
