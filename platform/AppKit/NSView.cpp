#include "AppKit/NSView.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iterator>

#include "AppKit/NSClipView.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSTrackingArea.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NSNotificationCenter.h"

namespace {
// Changes made after a moment carry a larger number than it.
std::atomic<std::uint64_t> gLayoutMoment{1};
}  // namespace

std::uint64_t NSView::takeLayoutMoment() { return gLayoutMoment.fetch_add(1, std::memory_order_relaxed); }

void NSView::noteLayoutChange() {
  const auto now = gLayoutMoment.load(std::memory_order_relaxed);
  for (NSView* v = this; v && v->layoutChange_ != now; v = v->parent_) v->layoutChange_ = now;
}

NSView::~NSView() {
  for (auto& view : subviews_) view->parent_ = nullptr;
}

void NSView::setFrame(NSRect frame) {
  if (frame == frame_) return;
  NSSize old = frame_.size;
  bool changed = frame != frame_;
  frame_ = frame;
  noteLayoutChange();
  if (old != frame.size) resizeSubviewsWithOldSize(old);
  if (old != frame.size && !trackingAreas_.empty()) updateTrackingAreas();
  if (changed && postsFrame_)
    NSNotificationCenter::defaultCenter().postNotificationName(NSViewFrameDidChangeNotification, this);
}

void NSView::setBoundsOrigin(NSPoint origin) {
  if (origin == boundsOrigin_) return;
  boundsOrigin_ = origin;
  if (postsBounds_) NSNotificationCenter::defaultCenter().postNotificationName(NSViewBoundsDidChangeNotification, this);
}

void NSView::resizeSubviewsWithOldSize(NSSize oldSize) {
  // A copy: a subview's resize may not change the list under the loop.
  auto subviews = subviews_;
  for (auto& view : subviews) view->resizeWithOldSuperviewSize(oldSize);
}

namespace {
// One axis of the autoresizing rule: the change of the superview's extent is
// shared evenly by the flexible parts among the leading margin, the size and
// the trailing margin; with none flexible the trailing margin takes it all.
void resizeAxis(bool flexibleMin, bool flexibleSize, bool flexibleMax, double delta, double& origin, double& size) {
  const int parts = int(flexibleMin) + int(flexibleSize) + int(flexibleMax);
  if (parts == 0 || delta == 0) return;
  const double share = delta / parts;
  if (flexibleMin) origin += share;
  if (flexibleSize) size = std::max(0.0, size + share);
}
}  // namespace

void NSView::resizeWithOldSuperviewSize(NSSize oldSize) {
  auto parent = superview();
  if (!parent) return;
  const NSSize now = parent->frame().size;
  const unsigned m = autoresizingMask_;
  NSRect f = frame_;
  resizeAxis(m & NSViewMinXMargin, m & NSViewWidthSizable, m & NSViewMaxXMargin, now.width - oldSize.width, f.origin.x,
             f.size.width);
  resizeAxis(m & NSViewMinYMargin, m & NSViewHeightSizable, m & NSViewMaxYMargin, now.height - oldSize.height,
             f.origin.y, f.size.height);
  if (f != frame_) setFrame(f);
}

void NSView::addSubview(const std::shared_ptr<NSView>& view) {
  if (!view || view.get() == this) return;
  view->removeFromSuperview();
  view->viewWillMoveToSuperview(this);
  auto before = view->window();
  if (auto after = window(); after != before) view->notifyWillMoveToWindow(after.get());
  view->superview_ = weakSelf(this);
  view->parent_ = this;
  subviews_.push_back(view);
  noteLayoutChange();
  if (view->window() != before) view->notifyMovedToWindow();
}

void NSView::setWindowForContentView(std::weak_ptr<NSWindow> window) {
  bool changed = window.lock() != window_.lock();
  if (changed) notifyWillMoveToWindow(window.lock().get());
  window_ = std::move(window);
  if (changed) notifyMovedToWindow();
}

void NSView::notifyWillMoveToWindow(NSWindow* newWindow) {
  auto keep = subviews_;
  viewWillMoveToWindow(newWindow);
  for (const auto& v : keep) v->notifyWillMoveToWindow(newWindow);
}

void NSView::notifyWindowVisibilityChanged() {
  auto keep = subviews_;
  viewWindowVisibilityDidChange();
  for (const auto& v : keep) v->notifyWindowVisibilityChanged();
}

void NSView::addTrackingArea(const std::shared_ptr<NSTrackingArea>& area) {
  if (area && std::find(trackingAreas_.begin(), trackingAreas_.end(), area) == trackingAreas_.end())
    trackingAreas_.push_back(area);
}

void NSView::removeTrackingArea(const std::shared_ptr<NSTrackingArea>& area) {
  trackingAreas_.erase(std::remove(trackingAreas_.begin(), trackingAreas_.end(), area), trackingAreas_.end());
}

void NSView::notifyMovedToWindow() {
  auto keep = subviews_;  // a view may change the tree as it hears
  viewDidMoveToWindow();
  for (const auto& v : keep) v->notifyMovedToWindow();
}

void NSView::addSubview(const std::shared_ptr<NSView>& view, Ordering place, const std::shared_ptr<NSView>& sibling) {
  // A copy: the sibling may be named by an element of the list that grows here.
  auto relativeTo = sibling;
  addSubview(view);
  auto at = std::find(subviews_.begin(), subviews_.end(), relativeTo);
  if (!view || view.get() == this || at == subviews_.end()) return;
  subviews_.pop_back();
  at = std::find(subviews_.begin(), subviews_.end(), relativeTo);
  subviews_.insert(place == NSWindowBelow ? at : at + 1, view);
}

void NSView::removeFromSuperview() {
  auto parent = superview_.lock();
  if (!parent) {
    superview_.reset();
    parent_ = nullptr;
    return;
  }
  viewWillMoveToSuperview(nullptr);
  // In a window when the topmost live ancestor is a window's content view.
  const NSView* top = this;
  while (top->parent_ && !top->superview_.expired()) top = top->parent_;
  const bool hadWindow = !top->window_.expired();
  if (hadWindow && window_.expired()) notifyWillMoveToWindow(nullptr);
  superview_.reset();
  parent_ = nullptr;
  if (hadWindow && window_.expired()) notifyMovedToWindow();
  // As on the platform, the constraints that name the view leave with it.
  // They are told by owner, without locking each item; a view that is
  // going away is named by none that could still be read.
  const std::weak_ptr<const NSObject> self = weak_from_this();
  auto names = [&self](const std::weak_ptr<NSView>& item) {
    return !item.owner_before(self) && !self.owner_before(item);
  };
  if (!self.expired())
    for (NSView* v = parent.get(); v; v = v->superview_.expired() ? nullptr : v->parent_) {
      auto& list = v->constraints_;
      if (list.empty()) continue;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const NSLayoutConstraint& c) { return names(c.firstItem) || names(c.secondItem); }),
                 list.end());
    }
  // A view is in the list once; searched from the end, where the latest added sit.
  auto& list = parent->subviews_;
  auto at = std::find_if(list.rbegin(), list.rend(), [this](const auto& v) { return v.get() == this; });
  if (at != list.rend()) list.erase(std::next(at).base());
  parent->noteLayoutChange();
}

bool NSView::isDescendantOf(const NSView* view) const {
  for (const NSView* v = this; v; v = v->superview_.lock().get())
    if (v == view) return true;
  return false;
}

std::shared_ptr<NSWindow> NSView::window() const {
  const NSView* v = this;
  std::shared_ptr<NSView> hold;
  while (auto parent = v->superview_.lock()) {
    hold = parent;
    v = hold.get();
  }
  return v->window_.lock();
}

std::shared_ptr<NSScrollView> NSView::enclosingScrollView() const {
  for (auto v = superview(); v; v = v->superview())
    if (auto scroll = std::dynamic_pointer_cast<NSScrollView>(v)) return scroll;
  return nullptr;
}

NSRect NSView::visibleRect() const {
  // Where this view's coordinates sit in each ancestor's, up to the clip.
  NSPoint offset{0, 0};
  for (const NSView* v = this; v->parent_; v = v->parent_) {
    offset.x += v->frame_.origin.x - v->boundsOrigin_.x;
    offset.y += v->frame_.origin.y - v->boundsOrigin_.y;
    if (auto clip = dynamic_cast<const NSClipView*>(v->parent_)) {
      NSRect shown = clip->bounds();
      shown.origin.x -= offset.x;
      shown.origin.y -= offset.y;
      return NSIntersectionRect(shown, bounds());
    }
  }
  return bounds();
}

void NSView::scrollPoint(NSPoint point) {
  auto clip = std::dynamic_pointer_cast<NSClipView>(superview());
  if (!clip) return;
  NSPoint target{point.x + frame_.origin.x, point.y + frame_.origin.y};
  // Kept inside the document, as the clip view constrains its scrolling.
  if (auto scroll = std::dynamic_pointer_cast<NSScrollView>(clip->superview()))
    return scroll->scrollClipViewToPoint(clip, target);
  clip->scrollToPoint(target);
}

void NSView::scrollRectToVisible(NSRect rect) {
  // The rect in the coordinates of each ancestor in turn, up to the clip.
  // (No declaration in the loop's condition: g++ 12 ends its life before the
  // step that reads it.)
  std::shared_ptr<NSView> parent;
  for (NSView* v = this; (parent = v->superview()); v = parent.get()) {
    rect.origin.x += v->frame().origin.x - v->bounds().origin.x;
    rect.origin.y += v->frame().origin.y - v->bounds().origin.y;
    auto clip = std::dynamic_pointer_cast<NSClipView>(parent);
    if (!clip) continue;
    const NSRect shown = clip->bounds();
    auto least = [](double at, double size, double want, double wantSize) {
      if (wantSize > size || want < at) return want;
      return want + wantSize > at + size ? want + wantSize - size : at;
    };
    const NSPoint to{least(shown.origin.x, shown.size.width, rect.origin.x, rect.size.width),
                     least(shown.origin.y, shown.size.height, rect.origin.y, rect.size.height)};
    if (to == shown.origin) return;
    // v is the clip's document: scrollPoint takes the point in its coordinates.
    v->scrollPoint({to.x - v->frame().origin.x, to.y - v->frame().origin.y});
    return;
  }
}

namespace {
// The duration of the animation running now; main thread only, like views.
std::optional<double>& currentAnimationDuration() {
  static std::optional<double> duration;
  return duration;
}
}  // namespace

void NSView::Animator::setFrame(NSRect frame) {
  view_.frameAnimationDuration_ = currentAnimationDuration().value_or(0);
  view_.setFrame(frame);
}

void NSView::animateWithDuration(double duration, const std::function<void()>& animation) {
  auto saved = currentAnimationDuration();
  currentAnimationDuration() = duration;
  if (animation) animation();
  currentAnimationDuration() = saved;
}

std::shared_ptr<NSResponder> NSView::nextResponder() const {
  if (auto explicitNext = NSResponder::nextResponder()) return explicitNext;
  if (auto parent = superview()) return parent;
  return window_.lock();
}

void NSView::display() {
  needsDisplay_ = false;
  if (wantsLayer_)
    updateLayer();
  else
    drawRect(bounds());
}

void NSView::removeConstraintsOf(const NSView* view) {
  auto end = std::remove_if(constraints_.begin(), constraints_.end(),
                            [view](const NSLayoutConstraint& c) { return c.firstItem.lock().get() == view; });
  if (end == constraints_.end()) return;
  constraints_.erase(end, constraints_.end());
  noteLayoutChange();
}

NSPoint NSView::convertPointFromWindow(NSPoint point) const {
  std::vector<const NSView*> chain;
  std::vector<std::shared_ptr<NSView>> hold;
  for (const NSView* v = this; v;) {
    chain.push_back(v);
    auto parent = v->superview_.lock();
    hold.push_back(parent);
    v = parent.get();
  }
  // The root is the content view; walk down from it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const NSView* v = *it;
    if (it != chain.rbegin()) {
      point.x -= v->frame_.origin.x;
      point.y -= v->frame_.origin.y;
    }
    point.x += v->boundsOrigin_.x;
    point.y += v->boundsOrigin_.y;
  }
  return point;
}

NSPoint NSView::convertPointToView(NSPoint point, const NSView* view) const {
  // Up to the root: the point in the window's coordinates.
  std::shared_ptr<NSView> hold;
  for (const NSView* v = this; v;) {
    point.x -= v->boundsOrigin_.x;
    point.y -= v->boundsOrigin_.y;
    hold = v->superview_.lock();
    if (hold) {
      point.x += v->frame_.origin.x;
      point.y += v->frame_.origin.y;
    }
    v = hold.get();
  }
  return view ? view->convertPointFromWindow(point) : point;
}

NSPoint NSView::convertPointFromView(NSPoint point, const NSView* view) const {
  return convertPointFromWindow(view ? view->convertPointToView(point, nullptr) : point);
}

std::shared_ptr<NSView> NSView::hitTest(NSPoint point) {
  if (hidden_ || !frame_.contains(point)) return nullptr;
  NSPoint local{point.x - frame_.origin.x + boundsOrigin_.x, point.y - frame_.origin.y + boundsOrigin_.y};
  auto subviews = subviews_;
  for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
    if (auto hit = (*it)->hitTest(local)) return hit;
  return std::static_pointer_cast<NSView>(shared_from_this());
}

std::string NSView::describeTree() const {
  std::string out;
  describe(out, 0, nullptr);
  return out;
}

std::string NSView::describeTree(const std::function<bool(const NSView&)>& unsolved) const {
  std::string out;
  describe(out, 0, unsolved ? &unsolved : nullptr);
  return out;
}

void NSView::describe(std::string& out, int depth, const std::function<bool(const NSView&)>* unsolved) const {
  char frame[96];
  if (unsolved && (*unsolved)(*this))
    std::snprintf(frame, sizeof frame, " (unsolved)");
  else
    std::snprintf(frame, sizeof frame, " (%g, %g, %g, %g)", frame_.origin.x, frame_.origin.y, frame_.size.width,
                  frame_.size.height);
  out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + className() + frame;
  if (hidden_) out += " hidden";
  if (!accessibilityLabel_.empty()) out += " label=\"" + accessibilityLabel_ + "\"";
  auto extra = describeSelf();
  if (!extra.empty()) out += " " + extra;
  out += "\n";
  for (const auto& view : subviews_) view->describe(out, depth + 1, unsolved);
}

namespace {
std::atomic<NSView::FittingSizeProvider> gFittingSizeProvider{nullptr};
}  // namespace

NSSize NSView::fittingSize() const {
  auto provider = gFittingSizeProvider.load();
  return provider ? provider(*this) : frame_.size;
}

void NSView::setFittingSizeProvider(FittingSizeProvider provider) { gFittingSizeProvider = provider; }
