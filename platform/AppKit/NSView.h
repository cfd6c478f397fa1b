#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/CALayer.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSLayoutConstraint.h"
#include "AppKit/NSResponder.h"

class NSCursor;
class NSWindow;
class NSScrollView;
class NSTrackingArea;

inline constexpr const char* NSViewFrameDidChangeNotification = "NSViewFrameDidChangeNotification";
inline constexpr const char* NSViewBoundsDidChangeNotification = "NSViewBoundsDidChangeNotification";
enum NSLayoutConstraintOrientation : int {
  NSLayoutConstraintOrientationHorizontal = 0,
  NSLayoutConstraintOrientationVertical = 1,
};

enum NSFocusRingType { NSFocusRingTypeDefault = 0, NSFocusRingTypeNone = 1, NSFocusRingTypeExterior = 2 };

enum NSAutoresizingMaskOptions : unsigned {
  NSViewNotSizable = 0,
  NSViewMinXMargin = 1,
  NSViewWidthSizable = 2,
  NSViewMaxXMargin = 4,
  NSViewMinYMargin = 8,
  NSViewHeightSizable = 16,
  NSViewMaxYMargin = 32,
};

// A headless view: frame and bounds in points, subviews in order, flags,
// layer and accessibility values. It draws nothing; display() runs the
// view's drawing code against the current recording context.
class NSView : public NSResponder {
 public:
  // A view's backing layer is anchored at its origin, as the platform's are.
  explicit NSView(NSRect frame = {}) : frame_(frame) { layer_.anchorPoint = {0, 0}; }
  ~NSView() override;

  NSRect frame() const { return frame_; }
  void setFrame(NSRect frame);
  void setFrameSize(NSSize size) { setFrame({frame_.origin, size}); }
  void setFrameOrigin(NSPoint origin) { setFrame({origin, frame_.size}); }
  NSRect bounds() const { return {boundsOrigin_, frame_.size}; }
  void setBoundsOrigin(NSPoint origin);
  // NSViewFrameDidChangeNotification and NSViewBoundsDidChangeNotification
  // (object: the view) are posted on a change while these are on (off at
  // first, the clip view's bounds excepted).
  bool postsFrameChangedNotifications() const { return postsFrame_; }
  void setPostsFrameChangedNotifications(bool on) { postsFrame_ = on; }
  bool postsBoundsChangedNotifications() const { return postsBounds_; }
  void setPostsBoundsChangedNotifications(bool on) { postsBounds_ = on; }
  // Auto-layout priorities by orientation (0 horizontal, 1 vertical): compression
  // resistance 750 and hugging 250 at first.
  float contentCompressionResistancePriority(int orientation) const { return compression_[orientation & 1]; }
  void setContentCompressionResistancePriority(float priority, int orientation) {
    compression_[orientation & 1] = priority;
  }
  float contentHuggingPriority(int orientation) const { return hugging_[orientation & 1]; }
  void setContentHuggingPriority(float priority, int orientation) { hugging_[orientation & 1] = priority; }
  virtual bool isFlipped() const { return false; }
  unsigned autoresizingMask() const { return autoresizingMask_; }
  void setAutoresizingMask(unsigned mask) { autoresizingMask_ = mask; }
  bool translatesAutoresizingMaskIntoConstraints() const { return translatesMask_; }
  void setTranslatesAutoresizingMaskIntoConstraints(bool on) {
    if (on == translatesMask_) return;
    translatesMask_ = on;
    noteLayoutChange();
  }
  // Applies the autoresizing mask after the superview changed from oldSize.
  // The margins are by coordinate: in a flipped superview the minimum-Y
  // margin is the top one.
  virtual void resizeWithOldSuperviewSize(NSSize oldSize);

  // The smallest size the view's constraints allow it, as the UI kit's
  // layout answers it (the frame's size when no kit has said how).
  NSSize fittingSize() const;
  using FittingSizeProvider = NSSize (*)(const NSView& view);
  static void setFittingSizeProvider(FittingSizeProvider provider);

  // Tree.
  std::shared_ptr<NSView> superview() const { return superview_.lock(); }
  const std::vector<std::shared_ptr<NSView>>& subviews() const { return subviews_; }
  void addSubview(const std::shared_ptr<NSView>& view);
  // Below (or above) a sibling; at the end when it is not a subview.
  enum Ordering { NSWindowBelow = -1, NSWindowAbove = 1 };
  void addSubview(const std::shared_ptr<NSView>& view, Ordering place, const std::shared_ptr<NSView>& relativeTo);
  void removeFromSuperview();
  // Before the view joins a superview, or leaves its own (nil).
  virtual void viewWillMoveToSuperview(NSView* newSuperview) { (void)newSuperview; }
  bool isDescendantOf(const NSView* view) const;
  std::shared_ptr<NSWindow> window() const;
  std::shared_ptr<NSScrollView> enclosingScrollView() const;
  // The part of the bounds the nearest enclosing clip view shows, in this
  // view's coordinates (zero when none of it shows); the whole bounds
  // outside a clip view.
  NSRect visibleRect() const;
  // Told by its clip view when what shows of it may have changed (a scroll,
  // a new size of the clip, joining it): a view that makes its content
  // lazily makes what meets the rectangle. Only a clip view's document view
  // is told; it hands the news on where it holds such views.
  virtual void prepareContentInRect(NSRect rect) { preparedContentRect_ = rect; }
  NSRect preparedContentRect() const { return preparedContentRect_; }
  // Scrolls the clip view that holds this view so the point, in this view's
  // coordinates, comes to its origin, kept inside the document's scroll
  // range; nothing outside a clip view.
  void scrollPoint(NSPoint point);
  // Scrolls the nearest enclosing clip view as little as brings the rect (in
  // this view's coordinates) into view; nothing outside a clip view.
  void scrollRectToVisible(NSRect rect);
  // The animator proxy: frames set through it apply at once, and the view
  // keeps the duration of the animation they were set in (0 outside one).
  class Animator {
   public:
    explicit Animator(NSView& view) : view_(view) {}
    void setFrame(NSRect frame);

   private:
    NSView& view_;
  };
  Animator animator() { return Animator(*this); }
  const std::optional<double>& lastFrameAnimationDuration() const { return frameAnimationDuration_; }
  // animateWithDuration:animation: runs the changes at once; frames set
  // through an animator in them record the duration.
  static void animateWithDuration(double duration, const std::function<void()>& animation);
  std::shared_ptr<NSResponder> nextResponder() const override;

  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }
  // Opacity of the view and its subviews, 0 to 1.
  double alphaValue() const { return alphaValue_; }
  void setAlphaValue(double alpha) { alphaValue_ = alpha; }
  bool wantsLayer() const { return wantsLayer_; }
  void setWantsLayer(bool on) { wantsLayer_ = on; }
  CALayer& layer() { return layer_; }
  const CALayer& layer() const { return layer_; }
  virtual void updateLayer() {}
  virtual void drawRect(NSRect dirtyRect) { (void)dirtyRect; }
  bool needsDisplay() const { return needsDisplay_; }
  virtual void setNeedsDisplay(bool on) { needsDisplay_ = on; }
  // Layer-backed views update their layer; others draw into the current context.
  void display();

  // Accessibility.
  // The identifier by which tables reuse a view.
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
  const std::string& accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }
  const std::string& accessibilityRole() const { return accessibilityRole_; }
  void setAccessibilityRole(std::string role) { accessibilityRole_ = std::move(role); }
  const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
  void setAccessibilityIdentifier(std::string id) { accessibilityIdentifier_ = std::move(id); }
  const std::string& accessibilityRoleDescription() const { return accessibilityRoleDescription_; }
  void setAccessibilityRoleDescription(std::string text) { accessibilityRoleDescription_ = std::move(text); }
  // Whether a press here may start dragging a window that moves by its background.
  virtual bool mouseDownCanMoveWindow() const { return true; }
  // Whether the click that activates an inactive window also reaches the view.
  virtual bool acceptsFirstMouse(const NSEvent* event) const {
    (void)event;
    return false;
  }
  // Whether the key-view loop may stop at the view.
  virtual bool canBecomeKeyView() const { return acceptsFirstResponder() && !hidden_; }
  const std::string& accessibilityTitle() const { return accessibilityTitle_; }
  void setAccessibilityTitle(std::string title) { accessibilityTitle_ = std::move(title); }
  const std::string& accessibilityHelp() const { return accessibilityHelp_; }
  void setAccessibilityHelp(std::string help) { accessibilityHelp_ = std::move(help); }
  bool isAccessibilityElement() const { return accessibilityElement_; }
  void setAccessibilityElement(bool on) { accessibilityElement_ = on; }
  // Hidden from screen readers, subtree included.
  bool isAccessibilityHidden() const { return accessibilityHidden_; }
  void setAccessibilityHidden(bool on) { accessibilityHidden_ = on; }
  // The children a screen reader is given; nullopt until code sets them.
  const std::optional<std::vector<std::weak_ptr<NSView>>>& accessibilityChildren() const {
    return accessibilityChildren_;
  }
  void setAccessibilityChildren(std::vector<std::weak_ptr<NSView>> children) {
    accessibilityChildren_ = std::move(children);
  }

  // Key-view order the host's kit lets a view prefer over the default one;
  // held weakly, as the order must not keep views alive.
  void setPreferKeyViews(std::vector<std::weak_ptr<NSView>> views) { preferKeyViews_ = std::move(views); }
  const std::vector<std::weak_ptr<NSView>>& preferKeyViews() const { return preferKeyViews_; }
  void removePreferKeyViews() { preferKeyViews_.clear(); }

  // Constraints, recorded; nothing solves them. Removing a view from its
  // superview drops the constraints of its ancestors that name it.
  const std::vector<NSLayoutConstraint>& constraints() const { return constraints_; }
  void addConstraint(NSLayoutConstraint constraint) {
    constraints_.push_back(std::move(constraint));
    noteLayoutChange();
  }
  // Removes the constraints whose first item is the view.
  void removeConstraintsOf(const NSView* view);

  // Where a layout pass last numbered the view: the pass and the view's place
  // in it, so the pass finds a view from a constraint without a look-up.
  struct LayoutMark {
    std::uint64_t pass = 0;
    std::uint32_t index = 0;
  };
  LayoutMark& layoutMark() const { return layoutMark_; }
  // Whether what a constraint layout reads under the view (frames, subviews,
  // constraints, translated masks) changed after a moment; a layout takes a
  // new moment when it has read the subtree.
  static std::uint64_t takeLayoutMoment();
  bool layoutChangedAfter(std::uint64_t moment) const { return layoutChange_ > moment; }

  // The point in this view's coordinates of a point in the window's content
  // view coordinates (top-left origin).
  NSPoint convertPointFromWindow(NSPoint point) const;
  // Between this view and another (nullptr: the window) by the same offsets.
  NSPoint convertPointFromView(NSPoint point, const NSView* view) const;
  NSPoint convertPointToView(NSPoint point, const NSView* view) const;
  // The deepest shown view under a point of the superview's coordinates
  // (the last subview first); nil when the point is outside.
  virtual std::shared_ptr<NSView> hitTest(NSPoint point);

  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string tip) { toolTip_ = std::move(tip); }

  // Cursor rectangles, in the view's coordinates; the window rebuilds them
  // through resetCursorRects when told they are stale.
  struct CursorRect {
    NSRect rect;
    std::shared_ptr<NSCursor> cursor;
  };
  virtual void resetCursorRects() {}
  void addCursorRect(NSRect rect, std::shared_ptr<NSCursor> cursor) {
    cursorRects_.push_back({rect, std::move(cursor)});
  }
  void discardCursorRects() { cursorRects_.clear(); }
  const std::vector<CursorRect>& cursorRects() const { return cursorRects_; }

  // Indented text of the subtree, one view a line. With a test, a view it
  // answers YES for prints " (unsolved)" in place of its frame: a frame a
  // layout left unplaced, not to be read as real.
  std::string describeTree() const;
  std::string describeTree(const std::function<bool(const NSView&)>& unsolved) const;

  // Associated values (objc_setAssociatedObject): kept with the view and
  // released with it; categories key them by the address of a private static.
  void setAssociatedValue(const void* key, std::any value) { associated_[key] = std::move(value); }
  const std::any* associatedValue(const void* key) const {
    auto it = associated_.find(key);
    return it == associated_.end() ? nullptr : &it->second;
  }

  // For window code: the root view knows its window.
  void setWindowForContentView(std::weak_ptr<NSWindow> window);
  // Told after the view (with its superviews) entered, left or changed its window.
  virtual void viewDidMoveToWindow() {}
  // Told before, with the window it goes to (nil: none).
  virtual void viewWillMoveToWindow(NSWindow* newWindow) { (void)newWindow; }
  // For window code: the subtree hears that its window was shown or hidden.
  void notifyWindowVisibilityChanged();
  // Told after the view's window was ordered in or out, closed, minimised or
  // restored (its isVisible changed).
  virtual void viewWindowVisibilityDidChange() {}

  // Tracking areas in the order added; the view's size changing runs
  // updateTrackingAreas while it holds any.
  const std::vector<std::shared_ptr<NSTrackingArea>>& trackingAreas() const { return trackingAreas_; }
  void addTrackingArea(const std::shared_ptr<NSTrackingArea>& area);
  void removeTrackingArea(const std::shared_ptr<NSTrackingArea>& area);
  virtual void updateTrackingAreas() {}

 protected:
  // Extra text on the view's line.
  virtual std::string describeSelf() const { return {}; }
  virtual void resizeSubviewsWithOldSize(NSSize oldSize);

 private:
  void describe(std::string& out, int depth, const std::function<bool(const NSView&)>* unsolved) const;
  // Marks the view and its ancestors changed, up to one marked already since
  // the last moment (its ancestors are too).
  void noteLayoutChange();
  // Tells the view and its subviews that their window changed, or will.
  void notifyMovedToWindow();
  void notifyWillMoveToWindow(NSWindow* newWindow);

  NSRect frame_;
  NSPoint boundsOrigin_;
  NSRect preparedContentRect_;
  bool postsFrame_ = false, postsBounds_ = false;
  float compression_[2] = {750, 750};
  float hugging_[2] = {250, 250};
  unsigned autoresizingMask_ = NSViewNotSizable;
  bool translatesMask_ = true;
  std::weak_ptr<NSView> superview_;
  std::weak_ptr<NSWindow> window_;
  std::vector<std::shared_ptr<NSView>> subviews_;
  bool hidden_ = false;
  bool wantsLayer_ = false;
  CALayer layer_;
  bool needsDisplay_ = false;
  std::string accessibilityLabel_;
  std::string identifier_;
  std::string accessibilityRole_;
  std::string accessibilityIdentifier_;
  std::string accessibilityTitle_, accessibilityHelp_, accessibilityRoleDescription_;
  bool accessibilityElement_ = false;
  bool accessibilityHidden_ = false;
  std::optional<std::vector<std::weak_ptr<NSView>>> accessibilityChildren_;
  double alphaValue_ = 1;
  std::string toolTip_;
  std::vector<CursorRect> cursorRects_;
  std::vector<std::shared_ptr<NSTrackingArea>> trackingAreas_;
  std::vector<NSLayoutConstraint> constraints_;
  std::vector<std::weak_ptr<NSView>> preferKeyViews_;
  std::map<const void*, std::any> associated_;
  std::optional<double> frameAnimationDuration_;
  mutable LayoutMark layoutMark_;
  NSView* parent_ = nullptr;  // the superview while both live, for noteLayoutChange
  std::uint64_t layoutChange_ = 0;
};
