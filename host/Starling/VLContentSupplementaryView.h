#pragma once

#include <memory>
#include <string>

#include "AppKit/NSView.h"
#include "Starling/VLLabel.h"

// The kit's section header or footer of a content collection view: a title
// label, shown with showTitle.
class VLContentSupplementaryView : public NSView {
 public:
  using NSView::NSView;
  const std::shared_ptr<VLLabel>& titleLabel() {
    if (!titleLabel_) {
      titleLabel_ = VLLabel::label();
      addSubview(titleLabel_);
    }
    return titleLabel_;
  }
  void showTitle(const std::string& title) { titleLabel()->setStringValue(title); }
  std::string title() const { return titleLabel_ ? titleLabel_->stringValue() : std::string(); }

 private:
  std::shared_ptr<VLLabel> titleLabel_;
};
