/*
 * Lays out a sectioned grid of cells and keeps only the visible ones as subviews.
 * placeItemsIfNeeded asks the data source and flow delegate for counts and sizes, stacks the
 * sections top to bottom with header and footer heights around them, and gives every item one flat
 * index; indexPathOf and indexOf convert between that index and section/item paths. layoutSubviews
 * then moves the window of visible cells. Cells that scroll out go to a reuse pool, which
 * dequeueReusableCellWithReuseIdentifier tries before building a fresh cell from a registered
 * prototype. One selection is kept as a path and mirrored onto its cell while visible.
 */
#include "platform/uikit/ui_collection_view.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/uikit/ui_touch.h"

namespace {

// The height of the band that finds the line at a point: far below a pixel, far above the
// rounding of a content position.
constexpr CGFloat kPointBand = 1e-6;

// The settings of a layout that is not a flow layout: the phone's defaults.
const UICollectionViewFlowLayout& flowSettings(const UICollectionViewLayout& layout) {
  // Built once, on first use.
  static const UICollectionViewFlowLayout defaults;
  const auto* flow = dynamic_cast<const UICollectionViewFlowLayout*>(&layout);
  return flow != nullptr ? *flow : defaults;
}

}  // namespace

CGSize UICollectionViewDelegateFlowLayout::sizeForItemAtIndexPath(UICollectionView&,
                                                                  UICollectionViewLayout& layout,
                                                                  const NSIndexPath&) {
  // Each default reads the layout's own setting, so a delegate that overrides only some of these
  // gets the layout's values for the rest.
  return flowSettings(layout).itemSize();
}

CGFloat UICollectionViewDelegateFlowLayout::minimumLineSpacingForSectionAtIndex(
    UICollectionView&, UICollectionViewLayout& layout, long) {
  return flowSettings(layout).minimumLineSpacing();
}

CGFloat UICollectionViewDelegateFlowLayout::minimumInteritemSpacingForSectionAtIndex(
    UICollectionView&, UICollectionViewLayout& layout, long) {
  return flowSettings(layout).minimumInteritemSpacing();
}

UIEdgeInsets UICollectionViewDelegateFlowLayout::insetForSectionAtIndex(
    UICollectionView&, UICollectionViewLayout& layout, long) {
  return flowSettings(layout).sectionInset();
}

UICollectionView::UICollectionView(const CGRect& frame,
                                   std::shared_ptr<UICollectionViewFlowLayout> layout)
    : UIScrollView(frame) {
  setCollectionViewLayout(std::move(layout));
}

UICollectionView::~UICollectionView() {
  // The back pointer is cleared only if it still points here; another view may have taken the
  // layout since.
  if (layout_ && layout_->collectionView_ == this)
    layout_->collectionView_ = nullptr;
}

void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewFlowLayout> layout) {
  if (layout_ && layout_->collectionView_ == this)
    layout_->collectionView_ = nullptr;
  // A null layout is replaced by a fresh default flow layout, so layout_ is not null after this.
  layout_ = layout ? std::move(layout) : std::make_shared<UICollectionViewFlowLayout>();
  layout_->collectionView_ = this;
  layoutDidChange();
}

void UICollectionView::setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource) {
  dataSource_ = std::move(dataSource);
  // Changing the data source or the delegate discards everything placed; the work waits for the
  // next layout.
  reloadData();
}

void UICollectionView::setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate) {
  delegate_ = std::move(delegate);
  reloadData();
}

void UICollectionView::registerPrototype(const std::string& identifier, CellFactory make) {
  // Registering again under the same identifier replaces the earlier factory.
  prototypes_[identifier] = std::move(make);
}

std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCellWithReuseIdentifier(
    const std::string& identifier, const NSIndexPath& indexPath) {
  // A pooled cell is prepared before it is handed out; a new one is built from the prototype and
  // tagged with the identifier so that letGo can pool it later.
  std::shared_ptr<UICollectionViewCell> cell = pool_.dequeue(identifier);
  if (cell) {
    cell->prepareForReuse();
  } else {
    const auto prototype = prototypes_.find(identifier);
    if (prototype == prototypes_.end() || !prototype->second) {
      std::fprintf(stderr, "No prototype cell is registered under the reuse identifier '%s'.\n",
                   identifier.c_str());
      return nullptr;
    }
    cell = prototype->second();
    if (!cell)
      return nullptr;
    cell->setReuseIdentifier(identifier);
  }
  // Either way the cell gets its item's frame; a path outside the placed items gives a zero frame.
  cell->setFrame(frameForItemAtIndexPath(indexPath));
  return cell;
}

void UICollectionView::reloadData() {
  needsReload_ = true;
  setNeedsLayout();
}

void UICollectionView::layoutDidChange() {
  needsPlacing_ = true;
  setNeedsLayout();
}

void UICollectionView::placeItemsIfNeeded() {
  const CGFloat width = CGRectGetWidth(bounds());
  // Not while items are being prepared: the cells in view are being changed.
  if (preparingItems_ || (!needsReload_ && !needsPlacing_ && width == placedWidth_))
    return;
  const bool reload = needsReload_;
  needsReload_ = needsPlacing_ = false;
  placedWidth_ = width;
  // Only a reload sends the visible cells to the pool, drops the selection and re-arms the
  // missing-cell message; re-placing keeps them, and layoutSubviews moves them to their new
  // frames.
  if (reload) {
    visible_.clear([this](std::size_t, std::shared_ptr<UICollectionViewCell> cell) {
      letGo(std::move(cell));
    });
    selected_.reset();
    reportedMissingCell_ = false;
  }
  const auto source = dataSource();
  const auto flowDelegate =
      std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(delegate());
  // Negative section or item counts from the data source count as zero.
  const long sectionCount =
      source ? std::max(0L, source->numberOfSectionsInCollectionView(*this)) : 0;
  sections_.assign(static_cast<std::size_t>(sectionCount), Section{});
  CGFloat top = 0;
  std::size_t first = 0;
  for (long s = 0; s < sectionCount; ++s) {
    Section& section = sections_[static_cast<std::size_t>(s)];
    const long count = std::max(0L, source->numberOfItemsInSection(*this, s));
    // The layout's settings, replaced for this section by the flow delegate's answers if there is
    // a flow delegate.
    platform::FlowGrid::Section settings{layout_->sectionInset(), layout_->minimumLineSpacing(),
                                         layout_->minimumInteritemSpacing()};
    if (flowDelegate) {
      settings.insets = flowDelegate->insetForSectionAtIndex(*this, *layout_, s);
      settings.minimumLineSpacing =
          flowDelegate->minimumLineSpacingForSectionAtIndex(*this, *layout_, s);
      settings.minimumInteritemSpacing =
          flowDelegate->minimumInteritemSpacingForSectionAtIndex(*this, *layout_, s);
    }
    // Example: header 30, footer 10 and grids 200 and 100 tall put section 0 at 30 and section 1
    // at 30 + 200 + 10 + 30 = 270, for a content height of 270 + 100 + 10 = 380.
    top += layout_->headerReferenceSize().height;
    section.top = top;
    // The flat index of the section's first item; an empty section shares it with the section
    // after.
    section.firstIndex = first;
    section.grid.reload(width, settings, static_cast<std::size_t>(count), [&](std::size_t item) {
      const NSIndexPath indexPath = NSIndexPath::indexPathForItem(static_cast<long>(item), s);
      return flowDelegate ? flowDelegate->sizeForItemAtIndexPath(*this, *layout_, indexPath)
                          : layout_->itemSize();
    });
    top += section.grid.contentSize().height + layout_->footerReferenceSize().height;
    first += static_cast<std::size_t>(count);
  }
  itemCount_ = first;
  // The content is as wide as the view and as tall as all sections with their headers and footers.
  setContentSize(CGSizeMake(width, top));
}

NSIndexPath UICollectionView::indexPathOf(std::size_t index) const {
  // The last section starting at or before the index: empty sections before it start there too.
  const auto after = std::upper_bound(
      sections_.begin(), sections_.end(), index,
      [](std::size_t i, const Section& section) { return i < section.firstIndex; });
  // Example: sections starting at 0, 3, 3 and 7, and index 5. upper_bound stops at the 7, and prev
  // gives section 2, item 5 - 3 = 2, skipping the empty section 1.
  const auto section = std::prev(after);
  return NSIndexPath::indexPathForItem(static_cast<long>(index - section->firstIndex),
                                       section - sections_.begin());
}

std::optional<std::size_t> UICollectionView::indexOf(const NSIndexPath& indexPath) const {
  // A negative or out-of-range section or item gives no index.
  if (indexPath.section() < 0 ||
      static_cast<std::size_t>(indexPath.section()) >= sections_.size() || indexPath.item() < 0)
    return std::nullopt;
  const Section& section = sections_[static_cast<std::size_t>(indexPath.section())];
  if (static_cast<std::size_t>(indexPath.item()) >= section.grid.itemCount())
    return std::nullopt;
  return section.firstIndex + static_cast<std::size_t>(indexPath.item());
}

CGRect UICollectionView::frameOf(std::size_t index) const {
  const NSIndexPath indexPath = indexPathOf(index);
  const Section& section = sections_[static_cast<std::size_t>(indexPath.section())];
  // Grid frames are relative to their section, so they are moved down by the section's top.
  CGRect frame = section.grid.frameOfItem(static_cast<std::size_t>(indexPath.item()));
  frame.origin.y += section.top;
  return frame;
}

platform::IndexRange UICollectionView::visibleIndexes() const {
  const CGRect area = bounds();
  // Starts inverted, at begin = item count and end = 0, so the first section with visible items
  // sets both ends; if none has any, a default range is returned instead.
  platform::IndexRange range{itemCount_, 0};
  for (const Section& section : sections_) {
    const platform::IndexRange items =
        section.grid.visibleItems(area.origin.y - section.top, CGRectGetHeight(area));
    if (items.empty())
      continue;
    range.begin = std::min(range.begin, section.firstIndex + items.begin);
    range.end = std::max(range.end, section.firstIndex + items.end);
  }
  // The band is one piece and sections lie one under the other, so what shows is one run.
  return range.empty() ? platform::IndexRange{} : range;
}

long UICollectionView::numberOfSections() {
  // Each query places items first, so its answer reflects the data source's latest counts.
  placeItemsIfNeeded();
  return static_cast<long>(sections_.size());
}

long UICollectionView::numberOfItemsInSection(long section) {
  placeItemsIfNeeded();
  if (section < 0 || static_cast<std::size_t>(section) >= sections_.size())
    return 0;
  return static_cast<long>(sections_[static_cast<std::size_t>(section)].grid.itemCount());
}

std::optional<NSIndexPath> UICollectionView::indexPathForItemAtPoint(const CGPoint& point) {
  placeItemsIfNeeded();
  for (const Section& section : sections_) {
    // The line at that height, if any: a band of no height but the point's own.
    const platform::IndexRange line = section.grid.visibleItems(point.y - section.top, kPointBand);
    for (std::size_t item = line.begin; item < line.end; ++item) {
      // A line spans the width, but items in it need not touch, so each frame is tested.
      if (CGRectContainsPoint(frameOf(section.firstIndex + item), point))
        return indexPathOf(section.firstIndex + item);
    }
  }
  return std::nullopt;
}

CGRect UICollectionView::frameForItemAtIndexPath(const NSIndexPath& indexPath) {
  placeItemsIfNeeded();
  const auto index = indexOf(indexPath);
  return index ? frameOf(*index) : CGRectZero;
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItemAtIndexPath(
    const NSIndexPath& indexPath) const {
  // Does not place items: it answers from the cells now in view, giving null for an item off
  // screen or whose cell was not built.
  const auto index = indexOf(indexPath);
  return index ? visible_.cellAt(*index) : nullptr;
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
  std::vector<std::shared_ptr<UICollectionViewCell>> cells;
  for (const auto& [index, cell] : visible_.cells())
    cells.push_back(cell);
  return cells;
}

std::vector<NSIndexPath> UICollectionView::indexPathsForVisibleItems() const {
  std::vector<NSIndexPath> paths;
  for (const auto& [index, cell] : visible_.cells())
    paths.push_back(indexPathOf(index));
  return paths;
}

std::vector<NSIndexPath> UICollectionView::indexPathsForSelectedItems() const {
  // At most one item is selected.
  return selected_ ? std::vector<NSIndexPath>{*selected_} : std::vector<NSIndexPath>{};
}

void UICollectionView::layoutSubviews() {
  // A reload asked for while the items were prepared is done at once, in a second pass; one
  // asked for again in that pass waits for the next layout.
  for (int pass = 0; pass < 2; ++pass) {
    placeItemsIfNeeded();
    // While this is set, placeItemsIfNeeded returns at once, so a reload asked for by the data
    // source while cells are built does not re-place items mid-pass.
    preparingItems_ = true;
    visible_.moveTo(
        visibleIndexes(),
        [this](std::size_t, std::shared_ptr<UICollectionViewCell> cell) { letGo(std::move(cell)); },
        [this](std::size_t index) { return prepareItem(index); });
    preparingItems_ = false;
    // Kept cells may have moved after re-placing, so every visible cell gets its current frame.
    for (const auto& [index, cell] : visible_.cells())
      cell->setFrame(frameOf(index));
    // A second pass runs only if a reload was asked for during this one.
    if (!needsReload_)
      break;
  }
}

std::shared_ptr<UICollectionViewCell> UICollectionView::prepareItem(std::size_t index) {
  const auto source = dataSource();
  // Without a data source the item stays empty.
  if (!source)
    return nullptr;
  const NSIndexPath indexPath = indexPathOf(index);
  std::shared_ptr<UICollectionViewCell> cell = source->cellForItemAtIndexPath(*this, indexPath);
  if (!cell) {
    // Only the first missing cell since the last reload is reported.
    if (!reportedMissingCell_)
      std::fprintf(stderr,
                   "The collection's data source gave no cell for item %ld of section %ld; it "
                   "stays empty.\n",
                   indexPath.item(), indexPath.section());
    reportedMissingCell_ = true;
    return nullptr;
  }
  cell->setFrame(frameOf(index));
  // Set only when it differs, so a reused cell loses a stale selection and keeps a matching one.
  const bool selected = selected_ == indexPath;
  if (cell->isSelected() != selected)
    cell->setSelected(selected);
  // A cell already under the grid is not added again.
  if (cell->superview() != this)
    addSubview(cell);
  return cell;
}

void UICollectionView::letGo(std::shared_ptr<UICollectionViewCell> cell) {
  cell->removeFromSuperview();
  // A cell with no reuse identifier is only taken out of the view, not pooled.
  if (const auto& identifier = cell->reuseIdentifier())
    pool_.enqueue(*identifier, cell);
}

void UICollectionView::setSelection(const std::optional<NSIndexPath>& indexPath) {
  // Selecting the item that is already selected changes nothing.
  if (selected_ == indexPath)
    return;
  if (selected_)
    if (auto previous = cellForItemAtIndexPath(*selected_))
      previous->setSelected(false);
  selected_ = indexPath;
  if (selected_)
    if (auto cell = cellForItemAtIndexPath(*selected_))
      cell->setSelected(true);
}

void UICollectionView::selectItemAtIndexPath(const std::optional<NSIndexPath>& indexPath) {
  placeItemsIfNeeded();
  // A path outside the placed items clears the selection instead of setting it.
  setSelection(indexPath && indexOf(*indexPath) ? indexPath : std::nullopt);
}

void UICollectionView::deselectItemAtIndexPath(const NSIndexPath& indexPath) {
  // Only the selected path deselects; any other path is ignored.
  if (selected_ == indexPath)
    setSelection(std::nullopt);
}

void UICollectionView::select(const NSIndexPath& indexPath) {
  const auto keep = sharedAs<UICollectionView>();  // the delegate may take the grid off screen
  setSelection(indexPath);
  // The selection is set before the delegate is told, so the delegate sees the item as selected.
  if (const auto itemDelegate = delegate())
    itemDelegate->didSelectItemAtIndexPath(*this, indexPath);
}

// Touches on an item reach the grid through the cell's responder chain; a drag that scrolls
// cancels them, and a touch that stopped the grid coasting only holds it, so only a tap on a
// resting grid selects.
void UICollectionView::touchesBegan(const UITouchSet& touches, UIEvent*) {
  // Only the first touch is looked at; a touch that stopped coasting records no item, so its end
  // selects nothing.
  touchedItem_ = touchStoppedMotion()
                     ? std::nullopt
                     : indexPathForItemAtPoint((*touches.begin())->locationInView(this));
}

void UICollectionView::touchesEnded(const UITouchSet& touches, UIEvent*) {
  const std::optional<NSIndexPath> item = std::exchange(touchedItem_, std::nullopt);
  // Selects only if the touch ends on the item where it began; exchange clears the record in
  // either case.
  if (item && indexPathForItemAtPoint((*touches.begin())->locationInView(this)) == item)
    select(*item);
}

void UICollectionView::touchesCancelled(const UITouchSet&, UIEvent*) {
  // A cancelled touch, such as a drag that scrolls, forgets its item, so nothing is selected.
  touchedItem_.reset();
}
