#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "AppKit/NSImageView.h"
#include "AppKit/NSTableCellView.h"
#include "AppKit/NSTextField.h"

// A group's row: chevron and bold name. It takes every click itself and
// hands its object value (the outline item) to its click action, so the
// outline neither selects the row nor sends its own action.
class VLHKTableGroupView : public NSTableCellView {
 public:
  using ClickAction = std::function<void(const std::shared_ptr<NSObject>& item)>;

  // Builds the row's subviews once.
  static std::shared_ptr<VLHKTableGroupView> initWithFrame(NSRect frame = {{0, 0}, {600, 40}});
  using NSTableCellView::NSTableCellView;
  ~VLHKTableGroupView() override;

  const ClickAction& clickAction() const { return clickAction_; }
  void setClickAction(ClickAction action) { clickAction_ = std::move(action); }
  const std::shared_ptr<NSImageView>& imageViewNew() const { return imageViewNew_; }
  const std::shared_ptr<NSTextField>& textFieldNew() const { return textFieldNew_; }

  void setBackgroundStyle(long style) override;
  // The first click into an inactive window acts at once.
  bool acceptsFirstMouse(const NSEvent* event) const override {
    (void)event;
    return true;
  }
  void mouseDown(const NSEvent& event) override;
  bool accessibilityPerformPress();
  std::vector<std::shared_ptr<NSObject>> accessibilityChildren() const { return {textFieldNew_}; }

 protected:
  std::string describeSelf() const override;
  void resizeSubviewsWithOldSize(NSSize oldSize) override;

 private:
  void setupViews();
  void layoutRow();

  ClickAction clickAction_;
  std::shared_ptr<NSImageView> imageViewNew_;
  std::shared_ptr<NSTextField> textFieldNew_;
};
