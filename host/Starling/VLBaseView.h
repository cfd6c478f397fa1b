#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"

// The kit's base view: a background colour applied to its layer, and a weak
// link to the controller whose view it is.
class VLBaseView : public NSView {
 public:
  using NSView::NSView;
  bool isFlipped() const override { return flipped_; }
  void setFlipped(bool on) { flipped_ = on; }
  // While set, the view and its subviews take no mouse events.
  bool vlIgnoreEvent() const { return ignoreEvent_; }
  void setVlIgnoreEvent(bool on) { ignoreEvent_ = on; }
  const std::optional<NSColor>& vlBackgroundColor() const { return background_; }
  void setVlBackgroundColor(NSColor color) {
    background_ = color;
    setWantsLayer(true);
    layer().backgroundColor = std::move(color);
  }
  // Whether a click into an inactive window also acts on the view.
  bool shouldAcceptsFirstMouseEvent() const { return acceptsFirstMouse_; }
  void setShouldAcceptsFirstMouseEvent(bool on) { acceptsFirstMouse_ = on; }
  std::shared_ptr<NSObject> controller() const { return controller_.lock(); }
  void setController(std::weak_ptr<NSObject> controller) { controller_ = std::move(controller); }
  // Runs after every change of the view's size.
  void setViewFrameSizeDidChanged(std::function<void()> block) { frameSizeDidChange_ = std::move(block); }

 protected:
  void resizeSubviewsWithOldSize(NSSize oldSize) override {
    NSView::resizeSubviewsWithOldSize(oldSize);
    if (frameSizeDidChange_) frameSizeDidChange_();
  }

 private:
  std::function<void()> frameSizeDidChange_;
  std::optional<NSColor> background_;
  bool flipped_ = false;
  bool ignoreEvent_ = false;
  bool acceptsFirstMouse_ = false;
  std::weak_ptr<NSObject> controller_;
};
