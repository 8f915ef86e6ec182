/*
 * Declares the theme picker, which serves as the grid's data source, delegate and flow-layout
 * delegate. A caller sets the delegate before presenting, and the picker then reports one pick
 * through applyTheme. The three theme lists are filled on construction and must stay
 * index-aligned. The grid reads copies of the picture lists made when the view loads.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/ui_collection_view.h"
#include "platform/uikit/ui_view_controller.h"
#include "screens/my_data_sending_delegate_protocol.h"

class UIImage;
class UILabel;

// The theme picker: the 62 themes as a grid of previews, each a thumbnail with a sample of the
// theme's font. Picking one hands its background and font to the delegate (the quote reader)
// and closes the picker.
class ThemeViewController : public UIViewController,
                            public UICollectionViewDataSource,
                            public virtual UICollectionViewDelegate,
                            public UICollectionViewDelegateFlowLayout {
 public:
  // Both initialisers fill bgArray_, bgThumbArray_ and fontsArray_ the same way; the common arrays
  // stay empty until viewDidLoad.
  explicit ThemeViewController(NSCoder& coder);
  ThemeViewController(std::optional<std::string> nibName, NSBundle* bundle);

  // Null until an item is picked; set from bgArray_ by didSelectItemAtIndexPath.
  const std::shared_ptr<UIImage>& selectedBG() const { return selectedBG_; }
  const std::string& selectedFont() const { return selectedFont_; }
  // Held strongly: a presented picker keeps its reader alive.
  const std::shared_ptr<MyDataSendingDelegateProtocol>& delegate() const { return delegate_; }
  // Must be set before a pick, or deliver does nothing and the picker stays open.
  void setDelegate(std::shared_ptr<MyDataSendingDelegateProtocol> delegate) {
    delegate_ = std::move(delegate);
  }
  // Held weakly; viewDidLoad and viewWillAppear skip the grid when the lock gives null.
  std::shared_ptr<UICollectionView> frameCollection() const { return frameCollection_.lock(); }
  void setFrameCollection(const std::shared_ptr<UICollectionView>& grid) {
    frameCollection_ = grid;
  }
  std::shared_ptr<UILabel> topLabel() const { return topLabel_.lock(); }
  void setTopLabel(const std::shared_ptr<UILabel>& label) { topLabel_ = label; }
  // A copy taken in viewDidLoad; numberOfItemsInSection counts it.
  const std::vector<std::string>& commonThumbArray() const { return commonThumbArray_; }
  const std::vector<std::string>& commonFrameArray() const { return commonFrameArray_; }
  std::int64_t indexNo() const { return indexNo_; }
  const std::vector<std::string>& bgArray() const { return bgArray_; }
  // Replaces only the full-size list. Thumbnails and fonts stay as they are, so a new list needs
  // the same order and length for picks to match their previews.
  void setBgArray(std::vector<std::string> names) { bgArray_ = std::move(names); }
  const std::vector<std::string>& bgThumbArray() const { return bgThumbArray_; }
  // One entry longer than the theme count; the last entry is never shown or picked.
  const std::vector<std::string>& fontsArray() const { return fontsArray_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void backBtn(UIResponder* sender);
  // Delivers the stored pick again; does nothing before an item has been picked.
  void doneBtn(UIResponder* sender);

  long numberOfItemsInSection(UICollectionView& collectionView, long section) override;
  std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(
      UICollectionView& collectionView, const NSIndexPath& indexPath) override;
  void didSelectItemAtIndexPath(UICollectionView& collectionView,
                                const NSIndexPath& indexPath) override;
  // Flow-layout sizes come from the root view's frame, not the grid's.
  CGSize sizeForItemAtIndexPath(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                const NSIndexPath& indexPath) override;
  CGFloat minimumLineSpacingForSectionAtIndex(UICollectionView& collectionView,
                                              UICollectionViewLayout& layout,
                                              long section) override;
  CGFloat minimumInteritemSpacingForSectionAtIndex(UICollectionView& collectionView,
                                                   UICollectionViewLayout& layout,
                                                   long section) override;
  UIEdgeInsets insetForSectionAtIndex(UICollectionView& collectionView,
                                      UICollectionViewLayout& layout, long section) override;

 private:
  // Hands the picked theme to the delegate and closes, when there is a delegate and a picture.
  void deliver();

  // Set together on a pick and read together by deliver.
  std::shared_ptr<UIImage> selectedBG_;
  std::string selectedFont_;
  std::shared_ptr<MyDataSendingDelegateProtocol> delegate_;
  std::weak_ptr<UICollectionView> frameCollection_;
  std::vector<std::string> commonThumbArray_;
  std::vector<std::string> commonFrameArray_;
  std::int64_t indexNo_ = 0;
  std::weak_ptr<UILabel> topLabel_;
  std::vector<std::string> bgArray_;
  std::vector<std::string> bgThumbArray_;
  std::vector<std::string> fontsArray_;
};
