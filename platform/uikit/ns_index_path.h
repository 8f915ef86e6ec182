#pragma once

// A row of a section of a table, or an item of a section of a collection: a value, compared and
// ordered by section, then row (or item, which is the same number).
class NSIndexPath {
 public:
  constexpr NSIndexPath() = default;
  static constexpr NSIndexPath indexPathForRow(long row, long section) {
    return NSIndexPath(section, row);
  }
  static constexpr NSIndexPath indexPathForItem(long item, long section) {
    return NSIndexPath(section, item);
  }

  constexpr long section() const { return section_; }
  constexpr long row() const { return row_; }
  constexpr long item() const { return row_; }

  friend constexpr auto operator<=>(const NSIndexPath&, const NSIndexPath&) = default;

 private:
  constexpr NSIndexPath(long section, long row) : section_(section), row_(row) {}

  long section_ = 0;
  long row_ = 0;
};
