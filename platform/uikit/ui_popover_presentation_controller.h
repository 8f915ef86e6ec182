#pragma once

#include <memory>

class UIView;

// Where a controller presented as a popover points from. Only the source view is kept.
class UIPopoverPresentationController {
 public:
  std::shared_ptr<UIView> sourceView() const { return sourceView_.lock(); }
  void setSourceView(const std::shared_ptr<UIView>& view) { sourceView_ = view; }

 private:
  std::weak_ptr<UIView> sourceView_;
};
