#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/ui_edge_insets.h"
#include "platform/uikit/ui_view.h"

class NSCoder;
class UILabel;

enum UITableViewCellStyle : long {
  UITableViewCellStyleDefault = 0,
  UITableViewCellStyleValue1 = 1,
  UITableViewCellStyleValue2 = 2,
  UITableViewCellStyleSubtitle = 3,
};

enum UITableViewCellSelectionStyle : long {
  UITableViewCellSelectionStyleNone = 0,
  UITableViewCellSelectionStyleBlue = 1,
  UITableViewCellSelectionStyleGray = 2,
  UITableViewCellSelectionStyleDefault = 3,
};

// One row of a table. What it shows goes into its content view, which fills it; the built-in
// text label is made on first use and laid out in the content view inside the layout margins.
// A cell with a reuse identifier waits under it, once its row has scrolled out, to show another.
class UITableViewCell : public UIView {
 public:
  UITableViewCell(UITableViewCellStyle style, std::optional<std::string> reuseIdentifier);
  // From a storyboard archive: its "style" and "reuseIdentifier".
  explicit UITableViewCell(NSCoder& coder);

  UITableViewCellStyle style() const { return style_; }
  const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
  const std::shared_ptr<UIView>& contentView() const { return contentView_; }
  const std::shared_ptr<UILabel>& textLabel();

  // Where the text label sits in the content view: 16 points in from each side by default.
  UIEdgeInsets layoutMargins() const { return layoutMargins_; }
  void setLayoutMargins(const UIEdgeInsets& margins);

  // A selected cell shows the selection look of its style behind its content.
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);
  UITableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(UITableViewCellSelectionStyle style);

  // Called just before the table hands the cell out again for another row.
  virtual void prepareForReuse();

  void layoutSubviews() override;
  void drawRect(platform::Canvas& canvas, const CGRect& rect) override;

 private:
  UITableViewCellStyle style_;
  std::optional<std::string> reuseIdentifier_;
  std::shared_ptr<UIView> contentView_;
  std::shared_ptr<UILabel> textLabel_;
  UIEdgeInsets layoutMargins_ = UIEdgeInsetsMake(0, 16, 0, 16);
  UITableViewCellSelectionStyle selectionStyle_ = UITableViewCellSelectionStyleDefault;
  bool selected_ = false;
};
