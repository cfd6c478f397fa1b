#pragma once

#include <memory>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSPanel.h"
#include "AppKit/NSView.h"
#include "Foundation/NSObject.h"

// The kit's popover: a content view shown in a small window of its own next
// to a rectangle of a view. Main thread only; its delayed close runs on the
// main loop's clock.
class VLPopoverController : public NSObject {
 public:
  // How long schedule2ClosePopover waits.
  static constexpr double kCloseDelay = 0.3;

  VLPopoverController();
  ~VLPopoverController() override;

  const std::shared_ptr<NSView>& contentView() const { return contentView_; }
  void setContentView(std::shared_ptr<NSView> view);
  const std::shared_ptr<NSPanel>& window() const { return window_; }
  bool canBecomeKey() const { return canBecomeKey_; }
  void setCanBecomeKey(bool on) { canBecomeKey_ = on; }
  bool isChildWindow() const { return childWindow_; }
  void setChildWindow(bool on) { childWindow_ = on; }
  bool autoClosePopover() const { return autoClose_; }
  void setAutoClosePopover(bool on) { autoClose_ = on; }

  // Shows next to the rectangle (in the view's coordinates; empty: the whole
  // view) on that edge (0 left, 1 bottom, 2 right, 3 top) with that
  // alignment; a pending delayed close is dropped.
  void showRelativeToRect(NSRect rect, const std::shared_ptr<NSView>& view, long preferredEdge, long alignment);
  bool isVisible() const { return visible_; }
  void close();
  // Closes after kCloseDelay unless shown again first.
  void schedule2ClosePopover();

  std::shared_ptr<NSView> positioningView() const { return positioningView_.lock(); }
  NSRect positioningRect() const { return rect_; }
  long preferredEdge() const { return edge_; }
  long alignment() const { return alignment_; }
  int showCountForTesting() const { return shows_; }

 private:
  std::shared_ptr<NSView> contentView_;
  std::shared_ptr<NSPanel> window_;
  bool canBecomeKey_ = false, childWindow_ = false, autoClose_ = true, visible_ = false;
  std::weak_ptr<NSView> positioningView_;
  NSRect rect_;
  long edge_ = 0, alignment_ = 0;
  int shows_ = 0;
};
