/*
 * Runs the theme picker. Theme i is the triple bgArray_[i], bgThumbArray_[i] and fontsArray_[i],
 * built by the initialisers from numbered asset names and a fixed font list. viewDidLoad copies
 * the picture lists into the common arrays the grid reads, then wires the grid. Each cell shows a
 * thumbnail and a sample of the matching font. Selecting an item stores its full background and
 * font name and calls deliver, which hands them to the delegate and dismisses. backBtn dismisses
 * without delivering anything.
 */
#include "screens/theme_view_controller.h"

#include <string_view>

#include "cells/frame_cell.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_navigation_controller.h"

namespace {

// Sets the grid's length: numberOfItemsInSection counts the thumbnails, and there are exactly this
// many.
constexpr int kThemeCount = 62;

// One more than there are themes: the last face belongs to none. Themes 43 and 59 share one.
constexpr std::string_view kThemeFonts[] = {
    "Adam-Bold",
    "aliensandcows",
    "AnjaElianeaccent-Nornal",
    "AnyaTamy-Regular",
    "Astila-Regular",
    "AthloneDEMO",
    "AzonixRegular",
    "BasicsSerifFree-Regular",
    "BebasNeue-Regular",
    "BuiltTitlingSb-Regular",
    "ButlerStencil-Bold",
    "CaviarDreams-BoldItalic",
    "Champagne&Limousines-Bold",
    "Chapaza-Regular",
    "ChapazaItalic-Italic",
    "CinzelDecorative-Regular",
    "CocogoosePro-LightItalic",
    "Cocogoose",
    "CocogooseClassicTrial-Medium",
    "ColdiacFree-Regular",
    "Comfortaa-Bold",
    "CoolveticaRg-Regular",
    "Couture-BoldItalic",
    "cream-DEMO",
    "DevilBreezeDemi",
    "DevilBreezeBook",
    "DunkinSans-BoldItalic",
    "GeosansLight",
    "Geometos",
    "GoboldExtra1-Italic",
    "GrandRoyal-Italic",
    "HighmanTrial-Regular",
    "KenyanCoffeeRg-Italic",
    "Kiona-Regular",
    "LovelynRegular",
    "MADESunflower",
    "MADETommySoft-Light",
    "MADEBruno",
    "MermaidSwashCaps-Bold",
    "NightZone",
    "OptimusPrincepsSemiBold",
    "Philosopher-Italic",
    "QuicksandBoldOblique-Regular",
    "Quicksilver-Italic",
    "Quinlliyk-Regular",
    "Roboto-BoldCondensed",
    "RomelioSans",
    "Slenco-Black",
    "Bison-Bold",
    "HarabaraMaisBold-HarabaraMaisBold",
    "PoetsenOne-Regular",
    "REVOLUTION",
    "DESIGNERRegular",
    "Documenta",
    "ShadowHill-Regular",
    "Afterglow-Regular",
    "Love-Regular",
    "Mostery",
    "NesansSemiBold",
    "Quicksilver-Italic",
    "QuicksandLight-Regular",
    "QuicksandBold-Regular",
    "QuicksandBookOblique-Regular",
};

// For example, prefix "BG" gives "BG1" through "BG62". Names start at 1 while indexes start at 0,
// so item 0 is "BG1".
std::vector<std::string> numberedNames(std::string_view prefix) {
  std::vector<std::string> names;
  names.reserve(kThemeCount);
  for (int number = 1; number <= kThemeCount; ++number)
    names.push_back(std::string(prefix) + std::to_string(number));
  return names;
}

}  // namespace

ThemeViewController::ThemeViewController(NSCoder& coder)
    : UIViewController(coder),
      bgArray_(numberedNames("BG")),
      bgThumbArray_(numberedNames("bgThumb")),
      fontsArray_(std::begin(kThemeFonts), std::end(kThemeFonts)) {}

ThemeViewController::ThemeViewController(std::optional<std::string> nibName, NSBundle* bundle)
    : UIViewController(std::move(nibName), bundle),
      bgArray_(numberedNames("BG")),
      bgThumbArray_(numberedNames("bgThumb")),
      fontsArray_(std::begin(kThemeFonts), std::end(kThemeFonts)) {}

void ThemeViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  // The grid reads these copies, so a setBgArray after loading changes what a pick loads but not
  // the thumbnails shown.
  commonFrameArray_ = bgArray_;
  commonThumbArray_ = bgThumbArray_;
  if (const auto label = topLabel())
    label->setText("Themes");
  setNeedsStatusBarAppearanceUpdate();
  if (const auto grid = frameCollection()) {
    const auto self = sharedAs<ThemeViewController>();
    // Explicit casts select the base class each setter takes, since the picker is several delegate
    // types at once.
    grid->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(self));
    grid->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self));
    grid->reloadData();
  }
}

void ThemeViewController::viewWillAppear(bool) {
  UIViewController::viewWillAppear(true);
  if (const auto navigation = navigationController()) {
    // Hides the bar and turns off the edge swipe on each appearance, as the category list does.
    navigation->navigationBar()->setHidden(true);
    if (const auto pop = navigation->interactivePopGestureRecognizer())
      pop->setEnabled(false);
  }
  if (const auto grid = frameCollection())
    grid->reloadData();
}

void ThemeViewController::backBtn(UIResponder*) {
  // Closes without calling the delegate, so the reader keeps its current theme.
  dismissViewControllerAnimated(true, nullptr);
}

void ThemeViewController::doneBtn(UIResponder*) {
  deliver();
}

void ThemeViewController::deliver() {
  // Does nothing before a pick: selectedBG_ stays null until an item is selected, and a pick whose
  // picture came back null is not delivered.
  if (!delegate_ || !selectedBG_)
    return;
  // The delegate applies the theme before the picker starts closing.
  delegate_->applyTheme(selectedBG_, selectedFont_);
  dismissViewControllerAnimated(true, nullptr);
}

long ThemeViewController::numberOfItemsInSection(UICollectionView&, long) {
  return static_cast<long>(commonThumbArray_.size());
}

std::shared_ptr<UICollectionViewCell> ThemeViewController::cellForItemAtIndexPath(
    UICollectionView& collectionView, const NSIndexPath& indexPath) {
  const auto cell = std::dynamic_pointer_cast<FrameCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier("FrameCell", indexPath));
  const auto item = static_cast<std::size_t>(indexPath.item());
  // An item past either list comes back without content. With 62 thumbnails and one more font,
  // only the thumbnail bound can stop an item.
  if (!cell || item >= commonThumbArray_.size() || item >= fontsArray_.size())
    return cell;
  if (const auto preview = cell->previewImageView()) {
    // A radius of 5 with clipping on rounds the thumbnail's corners.
    preview->layer().setCornerRadius(5);
    preview->setClipsToBounds(true);
    // Decoded here, when the item first shows, not for the whole grid when the picker opens.
    preview->setImage(UIImage::imageNamed(commonThumbArray_[item]));
  }
  if (const auto sample = cell->fontLbl()) {
    // Keeps the storyboard label's point size and changes only the face; defaultFontSize covers a
    // label with no font.
    const CGFloat size = sample->font() ? sample->font()->pointSize() : UILabel::defaultFontSize;
    sample->setFont(UIFont::fontWithName(fontsArray_[item], size));
    // Lets the sample shrink to fit the cell's width instead of being cut off.
    sample->setAdjustsFontSizeToFitWidth(true);
  }
  return cell;
}

void ThemeViewController::didSelectItemAtIndexPath(UICollectionView&,
                                                   const NSIndexPath& indexPath) {
  const auto item = static_cast<std::size_t>(indexPath.item());
  // Same bounds on the full-size list and the fonts: an out-of-range item is ignored, and nothing
  // is delivered.
  if (item >= bgArray_.size() || item >= fontsArray_.size())
    return;
  selectedFont_ = fontsArray_[item];
  // The full-size picture is loaded only on a pick, from the BG name at the same index as the
  // thumbnail shown.
  selectedBG_ = UIImage::imageNamed(bgArray_[item]);
  // A pick delivers and closes at once, without waiting for doneBtn.
  deliver();
}

// Three items across a grid as wide as the root view, three and a half down its height.
CGSize ThemeViewController::sizeForItemAtIndexPath(UICollectionView&, UICollectionViewLayout&,
                                                   const NSIndexPath&) {
  const CGRect frame = view()->frame();
  // For example, a 375 by 667 root view gives items (375 - 10) / 3, about 121.7 wide. The 10
  // covers the 5-point side insets, and with zero interitem spacing three items fill the width.
  return CGSizeMake((CGRectGetWidth(frame) - 10) / 3, (CGRectGetHeight(frame) - 10) / 3.5);
}

CGFloat ThemeViewController::minimumLineSpacingForSectionAtIndex(UICollectionView&,
                                                                 UICollectionViewLayout&, long) {
  // Two points between rows, the same as the top inset below.
  return 2;
}

CGFloat ThemeViewController::minimumInteritemSpacingForSectionAtIndex(UICollectionView&,
                                                                      UICollectionViewLayout&,
                                                                      long) {
  return 0;
}

UIEdgeInsets ThemeViewController::insetForSectionAtIndex(UICollectionView&, UICollectionViewLayout&,
                                                         long) {
  return UIEdgeInsetsMake(2, 5, 5, 5);
}
