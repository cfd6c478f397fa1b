#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSAppearance.h"
#include "AppKit/NSButton.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSResponder.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindowDelegate.h"

enum NSWindowStyleMask : unsigned {
  NSWindowStyleMaskBorderless = 0,
  NSWindowStyleMaskTitled = 1,
  NSWindowStyleMaskClosable = 2,
  NSWindowStyleMaskMiniaturizable = 4,
  NSWindowStyleMaskResizable = 8,
};
enum class NSWindowButton { Close, Miniaturize, Zoom };
enum NSWindowOrderingMode : int { NSWindowBelow = -1, NSWindowOut = 0, NSWindowAbove = 1 };
inline constexpr const char* NSWindowWillCloseNotification = "NSWindowWillCloseNotification";
inline constexpr const char* NSWindowDidMiniaturizeNotification = "NSWindowDidMiniaturizeNotification";
class NSScreen;
enum NSWindowCollectionBehavior : unsigned {
  NSWindowCollectionBehaviorMoveToActiveSpace = 1 << 1,
  NSWindowCollectionBehaviorFullScreenAuxiliary = 1 << 8,
};
enum NSWindowAnimationBehavior : long { NSWindowAnimationBehaviorDefault = 0, NSWindowAnimationBehaviorNone = 2 };
enum NSWindowOcclusionState : unsigned { NSWindowOcclusionStateVisible = 1 << 1 };

// A headless window. Ordering it front makes it visible and restores it when
// minimised; the host (or a test) says whether it is occluded and which
// window is key.
class NSWindow : public NSResponder {
 public:
  NSWindow(NSRect contentRect, unsigned styleMask);
  ~NSWindow() override;
  // Builds the window's buttons; call once after construction.
  static std::shared_ptr<NSWindow> make(NSRect contentRect, unsigned styleMask);

  std::shared_ptr<NSView> contentView() const { return contentView_; }
  // The content view sits in the window's frame view, its superview.
  void setContentView(std::shared_ptr<NSView> view);
  std::shared_ptr<NSWindowDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<NSWindowDelegate> delegate) { delegate_ = std::move(delegate); }

  NSRect frame() const { return frame_; }
  void setFrame(NSRect frame);
  unsigned styleMask() const { return styleMask_; }
  void setStyleMask(unsigned mask) { styleMask_ = mask; }
  // setFrame:display:; the redisplays are counted.
  void setFrameDisplay(NSRect frame, bool display) {
    setFrame(frame);
    if (display) ++displays_;
  }
  int displayCount() const { return displays_; }
  bool hidesOnDeactivate() const { return hidesOnDeactivate_; }
  void setHidesOnDeactivate(bool on) { hidesOnDeactivate_ = on; }
  const std::string& accessibilityTitle() const { return accessibilityTitle_; }
  void setAccessibilityTitle(std::string title) { accessibilityTitle_ = std::move(title); }
  // The screen set for the window, else the first whose frame holds the
  // window's origin; nil when none does.
  std::shared_ptr<NSScreen> screen() const;
  void setScreenForTesting(std::shared_ptr<NSScreen> screen, bool none = false) {
    screen_ = std::move(screen);
    noScreen_ = none;
  }
  // Child windows move with their parent; the parent holds them, the child
  // knows its parent weakly.
  void addChildWindow(const std::shared_ptr<NSWindow>& child, NSWindowOrderingMode place);
  void removeChildWindow(const std::shared_ptr<NSWindow>& child);
  std::shared_ptr<NSWindow> parentWindow() const { return parent_.lock(); }
  const std::vector<std::shared_ptr<NSWindow>>& childWindows() const { return children_; }
  NSSize minSize() const { return minSize_; }
  void setMinSize(NSSize size) { minSize_ = size; }
  NSSize maxSize() const { return maxSize_; }
  void setMaxSize(NSSize size) { maxSize_ = size; }
  // Centres on a 1440 x 900 screen.
  void center();
  bool isCentered() const { return centered_; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::string& accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }
  long level() const { return level_; }
  void setLevel(long level) { level_ = level; }
  unsigned collectionBehavior() const { return collectionBehavior_; }
  void setCollectionBehavior(unsigned behavior) { collectionBehavior_ = behavior; }
  long animationBehavior() const { return animationBehavior_; }
  void setAnimationBehavior(long behavior) { animationBehavior_ = behavior; }
  bool autorecalculatesKeyViewLoop() const { return autorecalculatesKeyViewLoop_; }
  void setAutorecalculatesKeyViewLoop(bool on) { autorecalculatesKeyViewLoop_ = on; }
  // nil: the application's.
  const std::shared_ptr<NSAppearance>& appearance() const { return appearance_; }
  void setAppearance(std::shared_ptr<NSAppearance> appearance) { appearance_ = std::move(appearance); }
  bool isMovable() const { return movable_; }
  void setMovable(bool on) { movable_ = on; }
  bool isReleasedWhenClosed() const { return releasedWhenClosed_; }
  void setReleasedWhenClosed(bool on) { releasedWhenClosed_ = on; }
  void setFrameOrigin(NSPoint origin) { setFrame({origin, frame_.size}); }
  bool allowsToolTipsWhenApplicationIsInactive() const { return toolTipsInactive_; }
  void setAllowsToolTipsWhenApplicationIsInactive(bool on) { toolTipsInactive_ = on; }

  // A minimised window is not visible until restored. The views hear each
  // change (viewWindowVisibilityDidChange).
  bool isVisible() const { return visible_ && !miniaturized_; }
  bool isKeyWindow() const { return key_; }
  bool isMiniaturized() const { return miniaturized_; }
  unsigned occlusionState() const { return occlusionState_; }
  // Tells the delegate windowDidBecomeKey: when the window was not key, and
  // posts NSWindowDidBecomeKeyNotification with the window.
  void makeKeyAndOrderFront();
  void orderFront();
  // Hides the window without closing it.
  void orderOut();
  int orderFrontCount() const { return orderFrontCount_; }
  // Sends windowWillClose: to the delegate and posts
  // NSWindowWillCloseNotification, then hides the window.
  virtual void close();
  // Posts NSWindowDidMiniaturizeNotification once minimised.
  void miniaturize();
  // Restores a minimised window and tells the delegate; nothing otherwise.
  void deminiaturize();

  // Escape (key 53) becomes cancelOperation, sent up the chain to the
  // window's controller; other keys go to the next responder.
  void keyDown(const NSEvent& event) override;
  // Delivers a key as the user's keyboard would: a button whose key
  // equivalent it is (Escape) clicks; else to the first responder, or to the
  // window when none is set.
  void sendKeyDown(std::uint16_t keyCode, std::uint64_t modifierFlags = 0);
  // Delivers an event of the window: a key as sendKeyDown, a mouse event to
  // the view under its location (the window itself when none is).
  void sendEvent(const NSEvent& event);
  // The event being delivered (sendEvent's, or one a test sets); none between events.
  const std::optional<NSEvent>& currentEvent() const { return currentEvent_; }
  void setCurrentEventForTesting(std::optional<NSEvent> event) { currentEvent_ = std::move(event); }
  // A rectangle of the window's coordinates on the screen.
  NSRect convertRectToScreen(NSRect rect) const {
    return {{rect.origin.x + frame_.origin.x, rect.origin.y + frame_.origin.y}, rect.size};
  }
  // The view's cursor rectangles are stale: headless, they are rebuilt at once.
  void invalidateCursorRectsForView(NSView* view) {
    if (!view) return;
    view->discardCursorRects();
    view->resetCursorRects();
  }

  std::shared_ptr<NSResponder> firstResponder() const { return firstResponder_.lock(); }
  bool makeFirstResponder(const std::shared_ptr<NSResponder>& responder);
  void recalculateKeyViewLoop() { ++keyViewLoopRecalculations_; }
  int keyViewLoopRecalculations() const { return keyViewLoopRecalculations_; }
  // Moves keyboard focus along the key-view loop; headless, it only counts
  // and answers whether focus moved (as a test sets it; YES at first).
  bool selectNextKeyView() {
    ++nextKeyViewSelections_;
    return keyFocusMoves_;
  }
  bool selectPreviousKeyView() {
    ++previousKeyViewSelections_;
    return keyFocusMoves_;
  }
  int nextKeyViewSelections() const { return nextKeyViewSelections_; }
  int previousKeyViewSelections() const { return previousKeyViewSelections_; }
  void setKeyFocusMovesForTesting(bool moves) { keyFocusMoves_ = moves; }

  std::shared_ptr<NSButton> standardWindowButton(NSWindowButton button) const;
  const std::vector<std::shared_ptr<NSWindow>>& sheets() const { return sheets_; }
  std::shared_ptr<NSWindow> attachedSheet() const { return sheets_.empty() ? nullptr : sheets_.back(); }
  void beginSheet(std::shared_ptr<NSWindow> sheet) { sheets_.push_back(std::move(sheet)); }
  void endSheet(const NSWindow* sheet);

  // Host and test controls.
  void setOcclusionStateForTesting(unsigned state) { occlusionState_ = state; }
  void setKeyForTesting(bool key) { key_ = key; }

 private:
  // Tells the views when isVisible() differs from what they were last told.
  void tellViewsOfVisibility();

  NSRect frame_;
  unsigned styleMask_;
  std::shared_ptr<NSView> frameView_;
  std::shared_ptr<NSView> contentView_;
  std::weak_ptr<NSWindowDelegate> delegate_;
  NSSize minSize_;
  NSSize maxSize_{FLT_MAX_POINTS, FLT_MAX_POINTS};
  bool centered_ = false;
  std::string title_;
  std::string accessibilityLabel_;
  long level_ = 0;
  bool toolTipsInactive_ = false;
  unsigned collectionBehavior_ = 0;
  long animationBehavior_ = NSWindowAnimationBehaviorDefault;
  bool autorecalculatesKeyViewLoop_ = false;
  bool releasedWhenClosed_ = true;
  bool movable_ = true;
  std::shared_ptr<NSAppearance> appearance_;
  bool visible_ = false;
  bool key_ = false;
  bool miniaturized_ = false;
  bool viewsToldVisible_ = false;
  unsigned occlusionState_ = 0;
  int orderFrontCount_ = 0;
  std::weak_ptr<NSResponder> firstResponder_;
  std::optional<NSEvent> currentEvent_;
  int keyViewLoopRecalculations_ = 0;
  int nextKeyViewSelections_ = 0;
  int previousKeyViewSelections_ = 0;
  bool keyFocusMoves_ = true;
  std::shared_ptr<NSButton> closeButton_;
  std::shared_ptr<NSButton> miniaturizeButton_;
  std::shared_ptr<NSButton> zoomButton_;
  std::vector<std::shared_ptr<NSWindow>> sheets_;
  int displays_ = 0;
  bool hidesOnDeactivate_ = false;
  std::string accessibilityTitle_;
  std::shared_ptr<NSScreen> screen_;
  bool noScreen_ = false;
  std::weak_ptr<NSWindow> parent_;
  std::vector<std::shared_ptr<NSWindow>> children_;
};
