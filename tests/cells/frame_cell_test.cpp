/*
 * Tests FrameCell's selection styling and construction. The first test runs each case's sequence
 * of setSelected writes on a fresh cell and then reads the content view's layer, while the cell's
 * own layer stays unstyled. It also checks that the transform is reset after every write. The
 * second test builds one cell from an archive through the class registry and one from a frame, and
 * checks that neither has outlets or is selected.
 */
#include "cells/frame_cell.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cells/cell_classes.h"
#include "platform/uikit/ns_coder.h"
#include "ui/ui_color_hex.h"

namespace {

// The components are the bytes of the hex colour that the first test compares with at its end.
const CGColorRef kSelectedBorder = UIColor::colorWithRed(66.0 / 255, 177.0 / 255, 1, 1).CGColor();
const CGColorRef kClear = UIColor::clearColor().CGColor();

TEST(FrameCell, EveryWriteOfTheSelectionRestylesTheContentViewsLayer) {
  const struct {
    const char* name;
    std::vector<bool> writes;
    bool selected;
    CGFloat cornerRadius;
    CGFloat borderWidth;
    CGColorRef borderColor;
  } cases[] = {
      {"never selected, deselected", {false}, false, 0, 0, kClear},
      {"selected", {true}, true, 5, 2, kSelectedBorder},
      {"selected twice", {true, true}, true, 5, 2, kSelectedBorder},
      {"selected, then deselected: the rounding stays", {true, false}, false, 5, 0, kClear},
      {"deselected twice after a selection", {true, false, false}, false, 5, 0, kClear},
  };
  // A fresh cell per case, so no styling from one case carries into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto cell = std::make_shared<FrameCell>(CGRectMake(0, 0, 120, 230));
    for (const bool write : c.writes) {
      // Scaling before each write shows that setSelected resets the transform to the identity,
      // whatever value is written.
      cell->setTransform(CGAffineTransformMakeScale(1.2, 1.2));  // as a press might leave it
      cell->setSelected(write);
      EXPECT_EQ(cell->transform(), CGAffineTransformIdentity);
    }
    const CALayer& layer = cell->contentView()->layer();
    EXPECT_EQ(cell->isSelected(), c.selected);
    // After a deselection the corner radius keeps its 5 while the border width drops to 0 and the
    // colour becomes clear.
    EXPECT_EQ(layer.cornerRadius(), c.cornerRadius);
    EXPECT_EQ(layer.borderWidth(), c.borderWidth);
    EXPECT_TRUE(CGColorEqualToColor(layer.borderColor(), c.borderColor));
    EXPECT_EQ(cell->layer().borderWidth(), 0) << "the cell's own layer is not touched";
  }
  // The selected border is the colour of "42b1ff" with alpha 1.
  EXPECT_TRUE(CGColorEqualToColor(kSelectedBorder, colorWithHexString("42b1ff", 1).CGColor()));
}

TEST(FrameCell, MadeFromAFrameOrAnArchiveItsOutletsAreEmpty) {
  // Registers the cell classes so makeWithCoder can find FrameCell by its name.
  registerCellClasses();
  NSCoder archive(
      {{"frame", CGRectMake(0, 0, 120, 230)}, {"reuseIdentifier", std::string("FrameCell")}});
  const auto decoded = std::dynamic_pointer_cast<FrameCell>(
      platform::ClassRegistry::makeWithCoder("FrameCell", archive));
  const auto framed = std::make_shared<FrameCell>(CGRectMake(0, 0, 10, 10));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->reuseIdentifier(), "FrameCell");
  EXPECT_EQ(decoded->frame().size, CGSizeMake(120, 230));
  // Both ways of making a cell must agree: null outlets and not selected.
  for (const auto& cell : {decoded, framed}) {
    EXPECT_FALSE(cell->previewImageView());
    EXPECT_FALSE(cell->fontLbl());
    EXPECT_FALSE(cell->isSelected());
  }
}

}  // namespace
