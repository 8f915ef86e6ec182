#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scroll/flow_grid.h"
#include "platform/scroll/reuse_pool.h"
#include "platform/scroll/visible_cells.h"
#include "platform/uikit/ns_index_path.h"
#include "platform/uikit/ui_collection_view_cell.h"
#include "platform/uikit/ui_collection_view_flow_layout.h"
#include "platform/uikit/ui_scroll_view.h"

class UICollectionView;

// What a collection view shows: sections of items, one section unless it says otherwise.
class UICollectionViewDataSource {
 public:
  virtual ~UICollectionViewDataSource() = default;
  virtual long numberOfSectionsInCollectionView(UICollectionView& /*collectionView*/) { return 1; }
  virtual long numberOfItemsInSection(UICollectionView& collectionView, long section) = 0;
  virtual std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(
      UICollectionView& collectionView, const NSIndexPath& indexPath) = 0;
};

// What a collection view tells about the user's choices. Every operation is optional.
class UICollectionViewDelegate {
 public:
  virtual ~UICollectionViewDelegate() = default;
  virtual void didSelectItemAtIndexPath(UICollectionView& /*collectionView*/,
                                        const NSIndexPath& /*indexPath*/) {}
};

// A delegate that also places the items of a flow layout, per section and per item. Every
// operation is optional; the defaults are the flow layout's own settings.
class UICollectionViewDelegateFlowLayout : public virtual UICollectionViewDelegate {
 public:
  virtual CGSize sizeForItemAtIndexPath(UICollectionView& collectionView,
                                        UICollectionViewLayout& layout,
                                        const NSIndexPath& indexPath);
  virtual CGFloat minimumLineSpacingForSectionAtIndex(UICollectionView& collectionView,
                                                      UICollectionViewLayout& layout, long section);
  virtual CGFloat minimumInteritemSpacingForSectionAtIndex(UICollectionView& collectionView,
                                                           UICollectionViewLayout& layout,
                                                           long section);
  virtual UIEdgeInsets insetForSectionAtIndex(UICollectionView& collectionView,
                                              UICollectionViewLayout& layout, long section);
};

// A scrolling grid of items in sections placed by a flow layout, section under section. Like a
// table, it asks for an item's cell only when some part of the item comes into view, and the
// cells of items that scrolled out wait under their reuse identifiers to show the items that
// come in, so it holds about a screenful of cells however many items there are. A tap on an
// item selects it (and deselects the one selected before) and tells the delegate; a drag, or a
// tap that stops the grid coasting, selects nothing.
class UICollectionView : public UIScrollView {
 public:
  using CellFactory = std::function<std::shared_ptr<UICollectionViewCell>()>;

  UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewFlowLayout> layout);
  ~UICollectionView() override;

  const std::shared_ptr<UICollectionViewFlowLayout>& collectionViewLayout() const {
    return layout_;
  }
  void setCollectionViewLayout(std::shared_ptr<UICollectionViewFlowLayout> layout);

  // Neither is kept alive by the collection view, as on the phone. The delegate places the
  // items too when it is a UICollectionViewDelegateFlowLayout.
  std::shared_ptr<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource);
  std::shared_ptr<UICollectionViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate);

  // The storyboard's prototype cells: `make` builds a new cell for the identifier whenever none
  // waits to be reused; the cell takes the identifier.
  void registerPrototype(const std::string& identifier, CellFactory make);
  // A waiting cell of that identifier (prepared for reuse), else a new one from its prototype,
  // sized to the item; null (with a line on stderr) when the identifier has no prototype.
  std::shared_ptr<UICollectionViewCell> dequeueReusableCellWithReuseIdentifier(
      const std::string& identifier, const NSIndexPath& indexPath);

  // Asks the data source and delegate again for everything at the next layout: the items on
  // screen are prepared again, and the selection is cleared.
  void reloadData();

  long numberOfSections();
  long numberOfItemsInSection(long section);
  std::optional<NSIndexPath> indexPathForItemAtPoint(const CGPoint& point);
  // Where the item lies in the content; CGRectZero for an item the grid does not have.
  CGRect frameForItemAtIndexPath(const NSIndexPath& indexPath);
  std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(const NSIndexPath& indexPath) const;
  // The cells of the items in view, in item order.
  std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
  std::vector<NSIndexPath> indexPathsForVisibleItems() const;
  std::vector<NSIndexPath> indexPathsForSelectedItems() const;
  // Selects without telling the delegate, as the phone's call does.
  void selectItemAtIndexPath(const std::optional<NSIndexPath>& indexPath);
  void deselectItemAtIndexPath(const NSIndexPath& indexPath);

  void layoutSubviews() override;
  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void touchesCancelled(const UITouchSet& touches, UIEvent* event) override;

  // Platform: the attached layout's settings changed.
  void layoutDidChange();

 private:
  struct Section {
    platform::FlowGrid grid;
    CGFloat top = 0;             // of the section's grid, in the content
    std::size_t firstIndex = 0;  // the section's first item, counted over all sections
  };

  void placeItemsIfNeeded();
  NSIndexPath indexPathOf(std::size_t index) const;
  std::optional<std::size_t> indexOf(const NSIndexPath& indexPath) const;
  CGRect frameOf(std::size_t index) const;
  platform::IndexRange visibleIndexes() const;
  std::shared_ptr<UICollectionViewCell> prepareItem(std::size_t index);
  void letGo(std::shared_ptr<UICollectionViewCell> cell);
  void setSelection(const std::optional<NSIndexPath>& indexPath);
  void select(const NSIndexPath& indexPath);

  std::shared_ptr<UICollectionViewFlowLayout> layout_;
  std::weak_ptr<UICollectionViewDataSource> dataSource_;
  std::weak_ptr<UICollectionViewDelegate> delegate_;
  std::unordered_map<std::string, CellFactory> prototypes_;
  std::vector<Section> sections_;
  std::size_t itemCount_ = 0;
  platform::ReusePool<UICollectionViewCell> pool_;
  platform::VisibleCells<UICollectionViewCell> visible_;
  bool needsReload_ = true;
  bool needsPlacing_ = false;
  bool preparingItems_ = false;
  bool reportedMissingCell_ = false;  // once per reload, not once per frame
  CGFloat placedWidth_ = -1;
  std::optional<NSIndexPath> selected_;
  std::optional<NSIndexPath> touchedItem_;
};
