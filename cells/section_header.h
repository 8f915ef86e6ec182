#pragma once

#include <memory>

#include "platform/uikit/ui_collection_reusable_view.h"

class UILabel;

// A spare header view of a grid's section for a storyboard: the section's title, in the outlet
// the prototype connects.
class SectionHeader : public UICollectionReusableView {
 public:
  explicit SectionHeader(const CGRect& frame);
  explicit SectionHeader(NSCoder& coder);

  std::shared_ptr<UILabel> sectionHeaderlabel() const { return sectionHeaderlabel_.lock(); }
  void setSectionHeaderlabel(const std::shared_ptr<UILabel>& label) { sectionHeaderlabel_ = label; }

 private:
  std::weak_ptr<UILabel> sectionHeaderlabel_;
};
