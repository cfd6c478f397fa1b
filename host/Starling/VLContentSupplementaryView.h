/*
 * Wraps a single label that also stores the title, so showTitle and title work on the same text.
 */
#pragma once

#include <memory>
#include <string>

#include "AppKit/NSView.h"
#include "Starling/VLLabel.h"

// The kit's section header of a content collection view: one title label.
class VLContentSupplementaryView : public NSView {
 public:
  // Create headers through this: the constructor makes the label but does not add it as a subview.
  static std::shared_ptr<VLContentSupplementaryView> make() {
    auto view = std::make_shared<VLContentSupplementaryView>();
    view->addSubview(view->titleLabel_);
    return view;
  }
  const std::shared_ptr<VLLabel>& titleLabel() const { return titleLabel_; }
  void showTitle(std::string title) { titleLabel_->setStringValue(std::move(title)); }
  const std::string& title() const { return titleLabel_->stringValue(); }

 private:
  std::shared_ptr<VLLabel> titleLabel_ = VLLabel::label();
};
