#pragma once

#include <memory>
#include <optional>

#include "AppKit/NSClipView.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSControlSize.h"
#include "AppKit/NSView.h"

inline constexpr const char* NSScrollViewDidLiveScrollNotification = "NSScrollViewDidLiveScrollNotification";
enum NSScrollerStyle { NSScrollerStyleLegacy = 0, NSScrollerStyleOverlay = 1 };
// Posted (no object) when the user's preferred scroller style changes.
inline constexpr const char* NSPreferredScrollerStyleDidChangeNotification =
    "NSPreferredScrollerStyleDidChangeNotification";
// Test and velt-host control: the user changes the preferred scroller style.
void NSScrollerPostPreferredStyleChangeForTesting();
enum NSScrollElasticity { NSScrollElasticityAutomatic = 0, NSScrollElasticityNone = 1, NSScrollElasticityAllowed = 2 };
enum NSBorderType { NSNoBorder = 0, NSLineBorder = 1, NSBezelBorder = 2, NSGrooveBorder = 3 };

class NSScrollView : public NSView {
 public:
  explicit NSScrollView(NSRect frame = {});
  // The clip view is made on first use, as a subview filling the scroll view.
  std::shared_ptr<NSClipView> contentView();
  std::shared_ptr<NSView> documentView() const { return document_; }
  void setDocumentView(std::shared_ptr<NSView> view);
  // Scrolls the document so that its point is at the clip view's origin.
  void scrollToPoint(NSPoint point) { contentView()->scrollToPoint(point); }
  // scrollClipView:toPoint: as the platform's clip view constrains it: no
  // further than the document's end, never before its start.
  void scrollClipViewToPoint(const std::shared_ptr<NSClipView>& clip, NSPoint point);
  // The document's visible part, in the clip view's (flipped) coordinates.
  NSRect documentVisibleRect() { return contentView()->bounds(); }
  // Scrolls by the wheel's vertical delta (positive towards the top), kept
  // within the document.
  void scrollWheel(const NSEvent& event) override;
  int borderType() const { return borderType_; }
  void setBorderType(int type) { borderType_ = type; }
  bool automaticallyAdjustsContentInsets() const { return adjustsInsets_; }
  void setAutomaticallyAdjustsContentInsets(bool on) { adjustsInsets_ = on; }
  NSEdgeInsets contentInsets() const { return contentInsets_; }
  void setContentInsets(NSEdgeInsets insets) { contentInsets_ = insets; }
  const std::optional<NSColor>& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(NSColor color) { backgroundColor_ = color; }
  bool drawsBackground() const { return drawsBackground_; }
  void setDrawsBackground(bool on) { drawsBackground_ = on; }
  bool hasVerticalScroller() const { return hasVerticalScroller_; }
  void setHasVerticalScroller(bool on) { hasVerticalScroller_ = on; }
  bool autohidesScrollers() const { return autohidesScrollers_; }
  void setAutohidesScrollers(bool on) { autohidesScrollers_ = on; }
  bool hasHorizontalScroller() const { return hasHorizontalScroller_; }
  void setHasHorizontalScroller(bool on) { hasHorizontalScroller_ = on; }
  NSScrollerStyle scrollerStyle() const { return scrollerStyle_; }
  void setScrollerStyle(NSScrollerStyle style) { scrollerStyle_ = style; }
  NSControlSize verticalScrollerControlSize() const { return verticalControlSize_; }
  void setVerticalScrollerControlSize(NSControlSize size) { verticalControlSize_ = size; }
  NSScrollElasticity horizontalScrollElasticity() const { return horizontalElasticity_; }
  void setHorizontalScrollElasticity(NSScrollElasticity e) { horizontalElasticity_ = e; }
  NSScrollElasticity verticalScrollElasticity() const { return verticalElasticity_; }
  void setVerticalScrollElasticity(NSScrollElasticity e) { verticalElasticity_ = e; }
  NSFocusRingType focusRingType() const { return focusRingType_; }
  void setFocusRingType(NSFocusRingType type) { focusRingType_ = type; }
  // Brings the scrollers in line with the clip view's position; counted only.
  void reflectScrolledClipView(const std::shared_ptr<NSClipView>& clip) {
    (void)clip;
    ++reflections_;
  }
  int reflectionsForTesting() const { return reflections_; }

 private:
  std::shared_ptr<NSClipView> clip_;
  std::shared_ptr<NSView> document_;
  bool drawsBackground_ = true;
  bool adjustsInsets_ = true;
  NSEdgeInsets contentInsets_;
  std::optional<NSColor> backgroundColor_;
  int borderType_ = NSBezelBorder;
  bool hasVerticalScroller_ = false;
  bool autohidesScrollers_ = false;
  bool hasHorizontalScroller_ = false;
  NSScrollerStyle scrollerStyle_ = NSScrollerStyleLegacy;
  NSControlSize verticalControlSize_ = NSControlSizeRegular;
  NSScrollElasticity horizontalElasticity_ = NSScrollElasticityAutomatic;
  NSScrollElasticity verticalElasticity_ = NSScrollElasticityAutomatic;
  NSFocusRingType focusRingType_ = NSFocusRingTypeDefault;
  int reflections_ = 0;
};
