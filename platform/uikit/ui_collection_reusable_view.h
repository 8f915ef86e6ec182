#pragma once

#include <optional>
#include <string>

#include "platform/uikit/ui_view.h"

class NSCoder;

// A view a collection view shows and reuses: once what it showed has scrolled out, it waits
// under its reuse identifier to show something else.
class UICollectionReusableView : public UIView {
 public:
  UICollectionReusableView() : UICollectionReusableView(CGRectZero) {}
  explicit UICollectionReusableView(const CGRect& frame);
  // From a storyboard archive: its "frame" and "reuseIdentifier".
  explicit UICollectionReusableView(NSCoder& coder);

  const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }

  // Called just before the collection view hands the view out again.
  virtual void prepareForReuse() {}

 private:
  // A view made from a prototype takes the identifier the prototype was registered under.
  friend class UICollectionView;
  void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }

  std::optional<std::string> reuseIdentifier_;
};
