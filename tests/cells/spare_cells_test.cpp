/*
 * Tests the cell and layout classes other than FrameCell. Each class is made by name from an
 * archive with empty outlets, and an archive its base cannot read makes nothing. Table cells keep
 * the style and identifier they were given, and FontCell and StickerCell are checked through
 * selection and reuse. customImageLayout is checked for how it sizes and spaces its items. decode
 * registers the classes and asks the registry for one by name, gridOfWidth builds a collection
 * view around a layout, and the last test lays a grid out in a window and reads the item frames
 * back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "cells/adjust_cell.h"
#include "cells/btns_cell.h"
#include "cells/cell_classes.h"
#include "cells/custom_image_layout.h"
#include "cells/filter_cell.h"
#include "cells/font_cell.h"
#include "cells/main_btns_cell.h"
#include "cells/music_cell.h"
#include "cells/section_header.h"
#include "cells/sticker_cell.h"
#include "platform/uikit/ns_coder.h"
#include "platform/uikit/ui_collection_view.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "tests/support/window_fixture.h"

namespace {

// What a storyboard does with a custom class: makes it by name from an archive.
template <class T>
std::shared_ptr<T> decode(const char* name, NSCoder::Values values = {}) {
  // Registration lets the registry find the class by name. A name that yields nothing, or an
  // object of another type, comes back as null through dynamic_pointer_cast.
  registerCellClasses();
  NSCoder coder(std::move(values));
  return std::dynamic_pointer_cast<T>(platform::ClassRegistry::makeWithCoder(name, coder));
}

std::shared_ptr<UICollectionView> gridOfWidth(CGFloat width,
                                              std::shared_ptr<customImageLayout> layout) {
  // The height is fixed at 600; the layout tests vary only the width.
  return std::make_shared<UICollectionView>(CGRectMake(0, 0, width, 600), std::move(layout));
}

TEST(SpareCells, EachClassIsMadeByNameFromAnArchiveWithItsOutletsEmpty) {
  // Only the frame is archived. MusicCell, filterCell and the layout are decoded from an empty
  // archive.
  const NSCoder::Values cell{{"frame", CGRectMake(0, 0, 60, 80)}};
  const auto main = decode<MainBtnsCell>("MainBtnsCell", cell);
  const auto buttons = decode<BtnsCell>("BtnsCell", cell);
  const auto sticker = decode<StickerCell>("StickerCell", cell);
  const auto header = decode<SectionHeader>("SectionHeader", cell);
  const auto font = decode<FontCell>("FontCell", cell);
  const auto adjust = decode<AdjustCell>("AdjustCell", cell);
  const auto music = decode<MusicCell>("MusicCell");
  const auto filter = decode<filterCell>("filterCell");
  const auto layout = decode<customImageLayout>("customImageLayout");
  // Stops the test if any decode gave null, before any of them is dereferenced below.
  ASSERT_TRUE(main && buttons && sticker && header && font && adjust && music && filter && layout);
  EXPECT_FALSE(main->btnImageView() || main->btnTextLbl());
  EXPECT_FALSE(buttons->btnImageView() || buttons->btnTextLbl());
  EXPECT_FALSE(sticker->stickerImageView());
  EXPECT_FALSE(header->sectionHeaderlabel());
  EXPECT_FALSE(font->fontLblName() || font->oppositeLbl());
  EXPECT_FALSE(adjust->adjustImageView() || adjust->adjustLblName());
  EXPECT_EQ(adjust->frame().size, CGSizeMake(60, 80));
  // The names stay in lower case exactly as the classes are registered.
  EXPECT_EQ(NSStringFromClass<filterCell>(), "filterCell");
  EXPECT_EQ(NSStringFromClass<customImageLayout>(), "customImageLayout");

  // Outlets do not keep their views alive.
  auto label = std::make_shared<UILabel>();
  header->setSectionHeaderlabel(label);
  EXPECT_EQ(header->sectionHeaderlabel(), label);
  label.reset();
  // The label has been reset, so the header holds no strong reference to it.
  EXPECT_FALSE(header->sectionHeaderlabel());
}

TEST(SpareCells, AnArchiveTheBaseCannotDecodeMakesNoObject) {
  const char* names[] = {"MainBtnsCell",  "BtnsCell",   "StickerCell",
                         "SectionHeader", "FontCell",   "MusicCell",
                         "filterCell",    "AdjustCell", "customImageLayout"};
  registerCellClasses();
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // A value of the wrong kind under a key every base reads, or one the layout reads.
    NSCoder coder({{"reuseIdentifier", 12L}, {"minimumLineSpacing", std::string("five")}});
    // Every name must both give null and leave an error on the coder.
    EXPECT_EQ(platform::ClassRegistry::makeWithCoder(name, coder), nullptr);
    EXPECT_TRUE(coder.error());
  }
}

TEST(SpareCells, TableCellsCarryTheirStyleAndReuseIdentifier) {
  const struct {
    UITableViewCellStyle style;
    std::optional<std::string> identifier;
  } cases[] = {{UITableViewCellStyleSubtitle, "Track"},
               {UITableViewCellStyleValue1, std::nullopt},
               {UITableViewCellStyleDefault, ""}};
  // An empty identifier comes back as an empty string, distinct from no identifier at all.
  for (const auto& c : cases) {
    // value_or gives the case without an identifier a readable label in the trace.
    SCOPED_TRACE(c.identifier.value_or("(none)"));
    const MusicCell music(c.style, c.identifier);
    const filterCell filter(c.style, c.identifier);
    EXPECT_EQ(music.style(), c.style);
    EXPECT_EQ(music.reuseIdentifier(), c.identifier);
    EXPECT_EQ(filter.style(), c.style);
    EXPECT_EQ(filter.reuseIdentifier(), c.identifier);
  }
  const auto archived =
      decode<MusicCell>("MusicCell", {{"style", 2L}, {"reuseIdentifier", std::string("Song")}});
  ASSERT_TRUE(archived);
  EXPECT_EQ(archived->style(), UITableViewCellStyleValue2);
  EXPECT_EQ(archived->reuseIdentifier(), "Song");
  // A style number outside the enum makes decoding fail, so no cell is returned.
  EXPECT_FALSE(decode<filterCell>("filterCell", {{"style", 9L}})) << "no such style";
}

TEST(SpareCells, FontCellColoursItsNameBySelectionAndDeselectionDropsTheTransform) {
  const UIColor selected(254.0 / 255, 221.0 / 255, 116.0 / 255, 1);
  const UIColor plain(20.0 / 255, 20.0 / 255, 20.0 / 255, 1);
  const CGAffineTransform pressed = CGAffineTransformMakeScale(1.1, 1.1);
  const struct {
    const char* name;
    bool first, second;
    UIColor colour;
    CGAffineTransform transform;
  } cases[] = {
      {"selected", true, true, selected, pressed},
      {"deselected", false, false, plain, CGAffineTransformIdentity},
      {"selected, then deselected", true, false, plain, CGAffineTransformIdentity},
      {"deselected, then selected", false, true, selected, pressed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FontCell cell(CGRectMake(0, 0, 80, 40));
    const auto name = std::make_shared<UILabel>();
    const auto opposite = std::make_shared<UILabel>();
    opposite->setTextColor(UIColor::systemBlueColor());
    cell.setFontLblName(name);
    cell.setOppositeLbl(opposite);
    // The first write only sets up a prior state. The label is repainted and the cell pressed
    // afterwards, so the checks reflect the second write alone.
    cell.setSelected(c.first);
    name->setTextColor(UIColor::systemBlueColor());  // each write restyles, a repeat too
    cell.setTransform(pressed);                      // as something else might leave it
    // Selecting sets the name to the selected colour and leaves the scale in place. Deselecting
    // sets the plain colour and resets the transform to the identity.
    cell.setSelected(c.second);
    EXPECT_EQ(cell.isSelected(), c.second);
    EXPECT_EQ(name->textColor(), c.colour);
    EXPECT_EQ(cell.transform(), c.transform);
    // Selection never restyles the opposite label.
    EXPECT_EQ(opposite->textColor(), UIColor::systemBlueColor());
  }
}

TEST(SpareCells, StickerCellKeepsItsViewThroughSelectionAndReuse) {
  StickerCell cell(CGRectMake(0, 0, 50, 50));
  auto view = std::make_shared<UIImageView>(UIImage::imageNamed("themeIcon"));
  const std::weak_ptr<UIImageView> watched = view;
  const auto picture = view->image();
  // The cell now holds the only strong reference, so the weak pointer shows whether the cell keeps
  // the view.
  cell.setStickerImageView(std::move(view));
  cell.setSelected(true);
  // Neither selection nor prepareForReuse clears the outlet or changes its image.
  cell.prepareForReuse();
  cell.setSelected(false);
  ASSERT_FALSE(watched.expired()) << "held by the cell alone";
  EXPECT_EQ(cell.stickerImageView(), watched.lock());
  EXPECT_EQ(cell.stickerImageView()->image(), picture);
  // Setting the same view again keeps it; another lets the first go.
  cell.setStickerImageView(cell.stickerImageView());
  EXPECT_FALSE(watched.expired());
  cell.setStickerImageView(std::make_shared<UIImageView>());
  // Replacing the view drops the last reference to the first one, so the weak pointer expires.
  EXPECT_TRUE(watched.expired());
}

TEST(CustomImageLayout, ItemsAreSquaresOfAThirdOfTheWidthLessAPointPerGap) {
  const struct {
    CGFloat width;
    CGFloat side;
  } cases[] = {{320, 106}, {375, 373.0 / 3}, {2, 0}, {1, -1.0 / 3}, {0, -2.0 / 3}};
  const auto layout = std::make_shared<customImageLayout>();
  EXPECT_EQ(layout->itemSize(), CGSizeZero) << "no collection view attached";
  // The side is (width − 2) / 3. For example, 320 gives 318 / 3 = 106. Widths below 2 give a
  // negative side, which is returned as computed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    // Each case attaches the same layout to a new grid of that width.
    const auto grid = gridOfWidth(c.width, layout);
    EXPECT_DOUBLE_EQ(layout->itemSize().width, c.side);
    EXPECT_DOUBLE_EQ(layout->itemSize().height, c.side);
    layout->setItemSize(CGSizeMake(40, 40));
    EXPECT_DOUBLE_EQ(layout->itemSize().width, c.side) << "setting the size changes nothing";
    // The frame's x of 10 plays no part; only the new width c.width + 30 feeds squareItemSide.
    grid->setFrame(CGRectMake(10, 0, c.width + 30, 600));
    EXPECT_DOUBLE_EQ(layout->itemSize().width, squareItemSide(c.width + 30, 3))
        << "computed on every ask";
  }
  // The column count stays 3 whatever the width.
  EXPECT_EQ(layout->numberOfColumns(), 3);
}

TEST(CustomImageLayout, ItsSpacingAndDirectionReplaceWhatTheArchiveHeldAndTheRestStays) {
  const auto layout = decode<customImageLayout>("customImageLayout",
                                                {{"minimumLineSpacing", 20.0},
                                                 {"minimumInteritemSpacing", 0.0},
                                                 {"scrollDirection", 1L},
                                                 {"sectionInset", UIEdgeInsetsMake(8, 4, 8, 4)},
                                                 {"headerReferenceSize", CGSizeMake(0, 30)}});
  ASSERT_TRUE(layout);
  // The archive asked for spacings of 20 and 0 and direction 1, which is horizontal. The layout
  // replaces these with 5, 5 and vertical, while the inset and header size from the archive stay.
  EXPECT_EQ(layout->minimumLineSpacing(), 5);
  EXPECT_EQ(layout->minimumInteritemSpacing(), 5);
  EXPECT_EQ(layout->scrollDirection(), UICollectionViewScrollDirectionVertical);
  EXPECT_EQ(layout->sectionInset(), UIEdgeInsetsMake(8, 4, 8, 4));
  EXPECT_EQ(layout->headerReferenceSize(), CGSizeMake(0, 30));
  EXPECT_EQ(layout->numberOfColumns(), 3);
}

// Three squares of (W - 2) / 3 and two gaps of 5 need W + 8: a line holds two, at its ends.
TEST(CustomImageLayout, OnARealGridItemsLandTwoToALineFiveApart) {
  struct Squares : UICollectionViewDataSource {
    long numberOfItemsInSection(UICollectionView&, long) override { return 5; }
    std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(
        UICollectionView& grid, const NSIndexPath& indexPath) override {
      return grid.dequeueReusableCellWithReuseIdentifier("Square", indexPath);
    }
  };
  WindowFixture fixture(CGSizeMake(320, 600));
  const auto grid = gridOfWidth(320, std::make_shared<customImageLayout>());
  fixture.window->addSubview(grid);
  // Cells for "Square" start as StickerCells with a zero frame, and the layout gives them the
  // frames checked below.
  grid->registerPrototype("Square", [] { return std::make_shared<StickerCell>(CGRectZero); });
  const auto squares = std::make_shared<Squares>();
  grid->setDataSource(squares);
  fixture.host.frame();
  const struct {
    long item;
    CGRect frame;
  } cases[] = {{0, CGRectMake(0, 0, 106, 106)},
               {1, CGRectMake(214, 0, 106, 106)},
               {2, CGRectMake(0, 111, 106, 106)},
               {4, CGRectMake(0, 222, 106, 106)}};
  // Item 1 sits at 320 − 106 = 214, flush with the right edge. Lines start 106 + 5 = 111 apart, so
  // item 4, alone on the third line, is at 222.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const auto indexPath = NSIndexPath::indexPathForItem(c.item, 0);
    EXPECT_EQ(grid->frameForItemAtIndexPath(indexPath), c.frame);
    ASSERT_TRUE(grid->cellForItemAtIndexPath(indexPath));
    EXPECT_EQ(grid->cellForItemAtIndexPath(indexPath)->frame(), c.frame);
  }
  // Three lines of 106 and two line gaps of 5 make 328.
  EXPECT_EQ(grid->contentSize().height, 3 * 106 + 2 * 5);
}

}  // namespace
