#pragma once

#include <memory>

#include "AppKit/NSView.h"
#include "Starling/VLLabel.h"

// The kit's section header or footer of a content collection view: a title label.
class VLContentSupplementaryView : public NSView {
 public:
  const std::shared_ptr<VLLabel>& titleLabel() {
    if (!titleLabel_) titleLabel_ = VLLabel::label();
    return titleLabel_;
  }

 private:
  std::shared_ptr<VLLabel> titleLabel_;
};
