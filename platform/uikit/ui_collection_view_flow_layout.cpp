/*
 * Reads a flow layout's settings from a storyboard archive and gives each setter one side effect:
 * after storing the value, it invalidates the layout, so an attached collection view places its
 * items again at its next layout. A setter called before the layout is attached only stores the
 * value.
 */
#include "platform/uikit/ui_collection_view_flow_layout.h"

#include <string>
#include "platform/uikit/ns_coder.h"

// Each key is read only when the archive holds it, so a missing key keeps the member's default,
// such as the 50 by 50 item size or the spacing of 10.
UICollectionViewFlowLayout::UICollectionViewFlowLayout(NSCoder& coder) {
  if (coder.containsValueForKey("itemSize"))
    itemSize_ = coder.decodeCGSizeForKey("itemSize");
  if (coder.containsValueForKey("minimumLineSpacing"))
    minimumLineSpacing_ = coder.decodeDoubleForKey("minimumLineSpacing");
  if (coder.containsValueForKey("minimumInteritemSpacing"))
    minimumInteritemSpacing_ = coder.decodeDoubleForKey("minimumInteritemSpacing");
  if (coder.containsValueForKey("sectionInset"))
    sectionInset_ = coder.decodeUIEdgeInsetsForKey("sectionInset");
  if (coder.containsValueForKey("scrollDirection")) {
    // Any integer other than 0 or 1 is reported through the coder, and the vertical default stays;
    // for example, 2 fails with "2" in the message.
    const long direction = coder.decodeIntegerForKey("scrollDirection");
    if (direction == UICollectionViewScrollDirectionVertical ||
        direction == UICollectionViewScrollDirectionHorizontal)
      scrollDirection_ = static_cast<UICollectionViewScrollDirection>(direction);
    else
      coder.failWithError("The archived scroll direction " + std::to_string(direction) +
                          " is neither vertical nor horizontal.");
  }
  if (coder.containsValueForKey("headerReferenceSize"))
    headerReferenceSize_ = coder.decodeCGSizeForKey("headerReferenceSize");
  if (coder.containsValueForKey("footerReferenceSize"))
    footerReferenceSize_ = coder.decodeCGSizeForKey("footerReferenceSize");
}

void UICollectionViewFlowLayout::setItemSize(const CGSize& size) {
  itemSize_ = size;
  // This invalidates even when the value is unchanged, so each call asks for a new placement.
  invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumLineSpacing(CGFloat spacing) {
  minimumLineSpacing_ = spacing;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumInteritemSpacing(CGFloat spacing) {
  minimumInteritemSpacing_ = spacing;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setSectionInset(const UIEdgeInsets& insets) {
  sectionInset_ = insets;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setScrollDirection(UICollectionViewScrollDirection direction) {
  scrollDirection_ = direction;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setHeaderReferenceSize(const CGSize& size) {
  headerReferenceSize_ = size;
  invalidateLayout();
}

void UICollectionViewFlowLayout::setFooterReferenceSize(const CGSize& size) {
  footerReferenceSize_ = size;
  invalidateLayout();
}
