/*
 * Checks making objects from a key-to-value archive with platform::makeWithCoder. Values in the
 * archive replace a flow layout's defaults, and unset keys keep them. A value of the wrong kind,
 * or out of range, makes no object and leaves an error on the coder that names the cause. A coder
 * already failed makes nothing, and a cell takes its frame and reuse identifier from the archive.
 * platform::ClassRegistry gives null for an unknown class name.
 */
#include "platform/uikit/ns_coder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/uikit/ui_collection_view_cell.h"
#include "platform/uikit/ui_collection_view_flow_layout.h"

namespace {

TEST(NSCoder, ArchivedSettingsReplaceTheLayoutsDefaultsAndTheRestStay) {
  // 12L and 1L are integers; the first must read as a spacing of 12 and the second as the
  // horizontal scroll direction.
  NSCoder coder({{"minimumLineSpacing", 12L},
                 {"minimumInteritemSpacing", 7.5},
                 {"scrollDirection", 1L},
                 {"sectionInset", UIEdgeInsetsMake(1, 2, 3, 4)}});
  const auto layout = platform::makeWithCoder<UICollectionViewFlowLayout>(coder);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->minimumLineSpacing(), 12) << "a whole number reads as a number";
  EXPECT_EQ(layout->minimumInteritemSpacing(), 7.5);
  EXPECT_EQ(layout->scrollDirection(), UICollectionViewScrollDirectionHorizontal);
  EXPECT_EQ(layout->sectionInset(), UIEdgeInsetsMake(1, 2, 3, 4));
  // Keys absent from the archive keep the layout's defaults of 50 x 50 and zero.
  EXPECT_EQ(layout->itemSize(), CGSizeMake(50, 50));
  EXPECT_EQ(layout->headerReferenceSize(), CGSizeZero);
  EXPECT_FALSE(coder.error());
}

TEST(NSCoder, AnArchiveThatDoesNotDecodeMakesNoObjectAndSaysWhy) {
  const struct {
    const char* name;
    NSCoder::Values values;
    const char* said;
  } cases[] = {
      {"spacing as text", {{"minimumLineSpacing", std::string("wide")}}, "'minimumLineSpacing'"},
      {"no such direction", {{"scrollDirection", 7L}}, "scroll direction 7"},
      {"reuse identifier as a number", {{"reuseIdentifier", 3L}}, "'reuseIdentifier'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Separate coders for the two classes, so an error from one cannot hide or cause the other's.
    NSCoder forLayout(c.values);
    NSCoder forCell(c.values);
    const bool layoutMade =
        platform::makeWithCoder<UICollectionViewFlowLayout>(forLayout) != nullptr;
    const bool cellMade = platform::makeWithCoder<UICollectionViewCell>(forCell) != nullptr;
    const std::string said = forLayout.error().value_or("") + forCell.error().value_or("");
    // Each archive is bad for at least one of the two classes, and the expected text must appear
    // in one of the two errors.
    EXPECT_FALSE(layoutMade && cellMade);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
  // A coder that failed before makes nothing more.
  NSCoder failed({});
  failed.failWithError("truncated archive");
  // The earlier error stays as it was and is not replaced.
  EXPECT_EQ(platform::makeWithCoder<UICollectionViewCell>(failed), nullptr);
  EXPECT_EQ(failed.error(), "truncated archive");
}

TEST(NSCoder, ACellFromAnArchiveTakesItsFrameAndReuseIdentifier) {
  NSCoder coder({{"frame", CGRectMake(0, 0, 80, 120)}, {"reuseIdentifier", std::string("Cell")}});
  const auto cell = platform::makeWithCoder<UICollectionViewCell>(coder);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->frame(), CGRectMake(0, 0, 80, 120));
  EXPECT_EQ(cell->reuseIdentifier(), "Cell");
  // The content view fills the cell's bounds.
  EXPECT_EQ(cell->contentView()->frame(), cell->bounds());
  EXPECT_FALSE(cell->isSelected());
  EXPECT_EQ(platform::ClassRegistry::makeWithCoder("NoSuchClass", coder), nullptr);
}

}  // namespace
