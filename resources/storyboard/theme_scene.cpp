/*
 * Builds the theme picker screen in code and registers it in the main storyboard as
 * "ThemeViewController". buildThemePicker lays out a bar under the status bar with Back and Done
 * at its ends and a title label between them, then a flow-layout grid that fills the rest of the
 * screen. The title gets no text here; it and the grid are handed to the controller, which fills
 * them. Grid cells come from makeFrameCell: a thumbnail that fills the cell and a "Dream" font
 * sample across its middle, both handed to the FrameCell. Both buttons target the controller
 * through a shared pointer, so the controller must be owned by a shared_ptr.
 */
#include <memory>

#include "cells/frame_cell.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_collection_view.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/ui_storyboard.h"
#include "platform/uikit/ui_window.h"
#include "resources/storyboard/main_storyboard.h"
#include "resources/storyboard/scene_registrations.h"
#include "screens/theme_view_controller.h"

namespace {

constexpr UIViewAutoresizing kFill =
    UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
constexpr CGFloat kBarHeight = 44;
// Each bar button is 72 points wide, and the title takes the width left between the two buttons.
constexpr CGFloat kButtonWidth = 72;
// Light, so that the status bar's default dark content reads over it: the picker asks for no
// style of its own.
constexpr UIColor kBackground = UIColor::colorWithWhite(0.96, 1);
constexpr UIColor kInk = UIColor::colorWithWhite(0.1, 1);
// The sample sits on a dark band of its own, so that it reads on light and dark thumbnails alike.
constexpr UIColor kSampleBand = UIColor::colorWithWhite(0, 0.5);
constexpr CGFloat kSampleHeight = 40;
constexpr CGFloat kSampleInset = 8;
constexpr CGFloat kSampleFontSize = 22;

std::shared_ptr<ThemeViewController> shared(ThemeViewController& picker) {
  return std::static_pointer_cast<ThemeViewController>(picker.shared_from_this());
}

// The grid's prototype: the thumbnail fills the cell, the font sample lies across its middle.
std::shared_ptr<UICollectionViewCell> makeFrameCell() {
  // The prototype is built at a fixed 120 by 230; its subviews rely on autoresizing to follow
  // whatever size the grid's layout gives the cell.
  const CGRect frame = CGRectMake(0, 0, 120, 230);
  auto cell = std::make_shared<FrameCell>(frame);
  const auto& content = cell->contentView();

  // The preview takes the content view's bounds, and kFill keeps it covering them when the cell is
  // resized.
  auto preview = std::make_shared<UIImageView>(content->bounds());
  preview->setContentMode(UIViewContentModeScaleAspectFill);
  preview->setAutoresizingMask(kFill);
  content->addSubview(preview);
  cell->setPreviewImageView(preview);

  // The sample band is vertically centred and inset 8 points on each side: y = (230 - 40) / 2 =
  // 95, with a width of 120 - 16 = 104.
  auto sample = std::make_shared<UILabel>(
      CGRectMake(kSampleInset, (CGRectGetHeight(frame) - kSampleHeight) / 2,
                 CGRectGetWidth(frame) - 2 * kSampleInset, kSampleHeight));
  sample->setText("Dream");
  sample->setFont(UIFont::fontWithName("Poppins-SemiBold", kSampleFontSize));
  sample->setTextColor(UIColor::whiteColor());
  sample->setTextAlignment(NSTextAlignmentCenter);
  sample->setBackgroundColor(kSampleBand);
  sample->layer().setCornerRadius(8);
  sample->setClipsToBounds(true);
  sample->setMinimumScaleFactor(0.5);
  // A flexible width keeps the 8-point side insets, and flexible top and bottom margins keep the
  // band in the middle when the cell height changes.
  sample->setAutoresizingMask(UIViewAutoresizingFlexibleWidth |
                              UIViewAutoresizingFlexibleTopMargin |
                              UIViewAutoresizingFlexibleBottomMargin);
  content->addSubview(sample);
  cell->setFontLbl(sample);
  return cell;
}

// The caller chooses the frame, and this function sets no autoresizing mask, so a button that must
// follow the right edge sets its own.
std::shared_ptr<UIButton> makeBarButton(const CGRect& frame, const char* title,
                                        const char* identifier) {
  auto button = std::make_shared<UIButton>(frame);
  button->setTitle(title, UIControlStateNormal);
  button->setTitleColor(UIColor::systemBlueColor(), UIControlStateNormal);
  button->titleLabel()->setFont(UIFont::fontWithName("Poppins-SemiBold", 17));
  button->setAccessibilityIdentifier(identifier);
  return button;
}

// The picker: a bar with back, the title and done under the status bar, the grid below it.
std::shared_ptr<UIView> buildThemePicker(ThemeViewController& picker) {
  const CGRect bounds = UIScreen::mainScreen()->bounds();
  const CGFloat width = CGRectGetWidth(bounds);
  const CGFloat barTop = UIWindow::statusBarHeight();
  // The grid starts right below the bar, which itself sits below the status bar.
  const CGFloat gridTop = barTop + kBarHeight;
  auto root = std::make_shared<UIView>(bounds);
  root->setBackgroundColor(kBackground);

  // The title sits between the buttons; on a 375-point screen it starts at x = 72 and is 375 - 144
  // = 231 wide.
  auto title = std::make_shared<UILabel>(
      CGRectMake(kButtonWidth, barTop, width - 2 * kButtonWidth, kBarHeight));
  title->setFont(UIFont::fontWithName("Poppins-SemiBold", 20));
  title->setTextColor(kInk);
  title->setTextAlignment(NSTextAlignmentCenter);
  title->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
  title->setAccessibilityIdentifier("themeTitle");
  root->addSubview(title);
  picker.setTopLabel(title);

  auto back = makeBarButton(CGRectMake(0, barTop, kButtonWidth, kBarHeight), "Back", "themeBack");
  back->addTarget(shared(picker), &ThemeViewController::backBtn, UIControlEventTouchUpInside);
  root->addSubview(back);

  auto done = makeBarButton(CGRectMake(width - kButtonWidth, barTop, kButtonWidth, kBarHeight),
                            "Done", "themeDone");
  // A flexible left margin keeps Done against the right edge, while Back keeps the default mask
  // and stays at the left.
  done->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin);
  done->addTarget(shared(picker), &ThemeViewController::doneBtn, UIControlEventTouchUpInside);
  root->addSubview(done);

  // The grid runs from gridTop down to the screen's bottom, using a default flow layout.
  auto grid = std::make_shared<UICollectionView>(
      CGRectMake(0, gridTop, width, CGRectGetHeight(bounds) - gridTop),
      std::make_shared<UICollectionViewFlowLayout>());
  grid->setAutoresizingMask(kFill);
  grid->setBackgroundColor(kBackground);
  grid->setAccessibilityIdentifier("themeGrid");
  grid->registerPrototype("FrameCell", makeFrameCell);
  root->addSubview(grid);
  // Gives the controller its grid, which the controller uses to fill the cells.
  picker.setFrameCollection(grid);
  return root;
}

}  // namespace

void registerThemeScene() {
  platform::StoryboardRegistry::add(kMainStoryboard, "ThemeViewController",
                                    platform::scene<ThemeViewController>(buildThemePicker));
}
