/*
 * Keeps a window's state in flags and tells its views, its delegate and the notification centre
 * when that state changes; nothing reaches a real screen. Events enter through sendEvent, which
 * routes keys to a matching button or the first responder and mouse events to the view hit, with
 * the window as fallback. Setting the content view, closing and delivering events call
 * shared_from_this, so a shared_ptr must already own the window. Visibility changes made here pass
 * through tellViewsOfVisibility, which drops repeats.
 */
#include "AppKit/NSWindow.h"

#include <algorithm>
#include <utility>

#include "AppKit/NSApplication.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSTrackingArea.h"
#include "Foundation/NSNotificationCenter.h"

// The application gets a raw pointer, which the destructor must take back.
NSWindow::NSWindow(NSRect contentRect, unsigned styleMask) : frame_(contentRect), styleMask_(styleMask) {
  NSApplication::shared().addWindow(this);
}

NSWindow::~NSWindow() { NSApplication::shared().removeWindow(this); }

std::shared_ptr<NSWindow> NSWindow::make(NSRect contentRect, unsigned styleMask) {
  auto window = std::make_shared<NSWindow>(contentRect, styleMask);
  // Done here and not in the constructor, because setContentView needs shared_from_this, which
  // works only once make_shared has returned.
  window->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, contentRect.size}));
  return window;
}

void NSWindow::setContentView(std::shared_ptr<NSView> view) {
  if (!frameView_) {
    frameView_ = std::make_shared<NSView>(NSRect{{0, 0}, frame_.size});
    frameView_->setWindowForContentView(std::dynamic_pointer_cast<NSWindow>(shared_from_this()));
  }
  // The old view leaves the frame view before the new one enters; a null view leaves the frame
  // view empty.
  if (contentView_) contentView_->removeFromSuperview();
  contentView_ = std::move(view);
  if (contentView_) {
    frameView_->addSubview(contentView_);
    // Overwrites the frame the view came with, so it fills the window.
    contentView_->setFrame({{0, 0}, frame_.size});
  }
}

void NSWindow::setFrame(NSRect frame) {
  // std::clamp requires each minimum to be no greater than its maximum.
  frame.size.width = std::clamp(frame.size.width, minSize_.width, maxSize_.width);
  frame.size.height = std::clamp(frame.size.height, minSize_.height, maxSize_.height);
  // Compared after clamping: a window 200 wide with minimum width 200, asked for 150 at the same
  // height, stays 200 and posts nothing. A pure move posts nothing either.
  bool resized = frame.size != frame_.size;
  frame_ = frame;
  if (frameView_) frameView_->setFrame({{0, 0}, frame.size});
  if (contentView_) contentView_->setFrame({{0, 0}, frame.size});
  if (resized) NSNotificationCenter::defaultCenter().postNotificationName("NSWindowDidResizeNotification", this);
}

void NSWindow::center() {
  // A 400 x 300 window lands at (520, 300); one larger than the screen gets a negative origin.
  frame_.origin = {(1440 - frame_.size.width) / 2, (900 - frame_.size.height) / 2};
  centered_ = true;
}

void NSWindow::makeKeyAndOrderFront() {
  orderFront();
  // A window already key is still ordered front and counted, but its delegate and observers hear
  // nothing again.
  if (key_) return;
  key_ = true;
  if (auto d = delegate()) d->windowDidBecomeKey({"NSWindowDidBecomeKeyNotification", this, {}});
  NSNotificationCenter::defaultCenter().postNotificationName("NSWindowDidBecomeKeyNotification", this);
}

void NSWindow::keyDown(const NSEvent& event) {
  constexpr std::uint16_t kEscapeKey = 53;
  if (event.keyCode == kEscapeKey) return cancelOperation();
  NSResponder::keyDown(event);
}

namespace {
// The characters of the keys a button's key equivalent can name.
const char* keyEquivalentOf(std::uint16_t keyCode) {
  constexpr std::uint16_t kEscapeKey = 53;
  return keyCode == kEscapeKey ? "\x1B" : nullptr;
}

// The shown, enabled button with the key equivalent, depth first.
std::shared_ptr<NSButton> buttonWithKeyEquivalent(const std::shared_ptr<NSView>& view, const std::string& key) {
  // A hidden view rules out its whole subtree.
  if (!view || view->isHidden()) return nullptr;
  // A disabled match ends the search below itself only; the caller's loop goes on to its siblings.
  if (auto button = std::dynamic_pointer_cast<NSButton>(view); button && button->keyEquivalent() == key)
    return button->isEnabled() ? button : nullptr;
  for (const auto& sub : view->subviews())
    if (auto found = buttonWithKeyEquivalent(sub, key)) return found;
  return nullptr;
}
}  // namespace

void NSWindow::sendKeyDown(std::uint16_t keyCode, std::uint64_t modifierFlags) {
  auto self = shared_from_this();  // a key may close and release the window
  // performKeyEquivalent: a button whose key equivalent the key is clicks first.
  if (const char* key = keyEquivalentOf(keyCode); key && modifierFlags == 0)
    if (auto button = buttonWithKeyEquivalent(contentView_, key)) return button->performClick();
  // Escape with any modifier held skips the button search and arrives here.
  auto target = firstResponder();
  auto event = NSEvent::keyDown(keyCode, modifierFlags);
  if (target)
    target->keyDown(event);
  else
    keyDown(event);
}

void NSWindow::sendEvent(const NSEvent& event) {
  auto self = shared_from_this();  // a click may close and release the window
  // Views ask for it while the event is delivered (hit-testing included).
  struct Current {
    // Puts back the previous event on every way out, so a nested sendEvent leaves the outer event
    // current. Declared after self, it is destroyed first, while the window is still alive.
    NSWindow& window;
    std::optional<NSEvent> saved;
    ~Current() { window.currentEvent_ = std::move(saved); }
  } current{*this, std::exchange(currentEvent_, event)};
  // Only the key code and modifiers go on: the responder gets an event rebuilt from them, while
  // currentEvent() holds the original.
  if (event.type == NSEvent::Type::KeyDown) return sendKeyDown(event.keyCode, event.modifierFlags);
  if (event.type == NSEvent::Type::KeyUp) {
    if (auto target = firstResponder()) return target->keyUp(event);
    return keyUp(event);
  }
  std::shared_ptr<NSResponder> target;
  if (contentView_) {
    // Shifts the point into the superview's coordinates: with the content view at (0, 20),
    // location (5, 5) is tested as (5, 25).
    auto origin = contentView_->frame().origin;
    target = contentView_->hitTest({event.locationInWindow.x + origin.x, event.locationInWindow.y + origin.y});
  }
  if (!target) target = std::static_pointer_cast<NSResponder>(self);
  switch (event.type) {
    case NSEvent::Type::LeftMouseDown:
      return target->mouseDown(event);
    case NSEvent::Type::RightMouseDown:
      return target->rightMouseDown(event);
    case NSEvent::Type::OtherMouseDown:
      return target->otherMouseDown(event);
    case NSEvent::Type::LeftMouseUp:
      return target->mouseUp(event);
    case NSEvent::Type::RightMouseUp:
      return target->rightMouseUp(event);
    case NSEvent::Type::OtherMouseUp:
      return target->otherMouseUp(event);
    case NSEvent::Type::MouseMoved:
      NSTrackingAreasMovePointer(*this, event.locationInWindow);
      return target->mouseMoved(event);
    case NSEvent::Type::ScrollWheel:
      return target->scrollWheel(event);
    // Event types without a case are dropped.
    default:
      return;
  }
}

void NSWindow::orderFront() {
  visible_ = true;
  occlusionState_ |= NSWindowOcclusionStateVisible;
  ++orderFrontCount_;
  // Ordering a minimised window front restores it, and its delegate hears so.
  deminiaturize();
  // Does nothing if deminiaturize has just told the views; otherwise this call reports the change.
  tellViewsOfVisibility();
}

void NSWindow::orderOut() {
  visible_ = false;
  key_ = false;
  occlusionState_ = 0;
  tellViewsOfVisibility();
}

void NSWindow::close() {
  // Keeps the window alive while the delegate and observers run; they still see it in its state
  // before closing.
  auto self = std::dynamic_pointer_cast<NSWindow>(shared_from_this());
  if (auto d = delegate()) d->windowWillClose({NSWindowWillCloseNotification, this, {}});
  NSNotificationCenter::defaultCenter().postNotificationName(NSWindowWillCloseNotification, this);
  visible_ = false;
  key_ = false;
  occlusionState_ = 0;
  tellViewsOfVisibility();
}

void NSWindow::tellViewsOfVisibility() {
  if (isVisible() == viewsToldVisible_) return;
  // Recorded before the views are told, so a change they make in turn is compared with the new
  // value.
  viewsToldVisible_ = isVisible();
  auto self = weak_from_this().lock();  // a view told may release the window
  if (auto frame = frameView_) frame->notifyWindowVisibilityChanged();
}

void NSWindow::miniaturize() {
  if (auto d = delegate()) d->windowWillMiniaturize({"NSWindowWillMiniaturizeNotification", this, {}});
  miniaturized_ = true;
  occlusionState_ = 0;
  tellViewsOfVisibility();
  NSNotificationCenter::defaultCenter().postNotificationName(NSWindowDidMiniaturizeNotification, this);
}

std::shared_ptr<NSScreen> NSWindow::screen() const {
  // With noScreen_ set and no screen given, the answer is null even if a screen holds the origin.
  if (screen_ || noScreen_) return screen_;
  for (const auto& s : NSScreen::screens())
    if (s->frame().contains(frame_.origin)) return s;
  return nullptr;
}

void NSWindow::addChildWindow(const std::shared_ptr<NSWindow>& child, NSWindowOrderingMode place) {
  (void)place;
  if (!child || child.get() == this) return;
  // Leaving the old parent first keeps a child in one list; adding it again to the same parent
  // moves it to the end.
  if (auto old = child->parentWindow()) old->removeChildWindow(child);
  child->parent_ = std::dynamic_pointer_cast<NSWindow>(shared_from_this());
  children_.push_back(child);
  child->orderFront();
}

void NSWindow::removeChildWindow(const std::shared_ptr<NSWindow>& child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  child->parent_.reset();
}

void NSWindow::deminiaturize() {
  if (!miniaturized_) return;
  miniaturized_ = false;
  occlusionState_ |= NSWindowOcclusionStateVisible;
  tellViewsOfVisibility();
  if (auto d = delegate()) d->windowDidDeminiaturize({"NSWindowDidDeminiaturizeNotification", this, {}});
}

bool NSWindow::makeFirstResponder(const std::shared_ptr<NSResponder>& responder) {
  // Asked before the current responder is told to resign, so a refusal leaves focus untouched.
  // Null passes and clears the focus.
  if (responder && !responder->acceptsFirstResponder()) return false;
  auto current = firstResponder_.lock();
  if (current == responder) return true;
  if (current && !current->resignFirstResponder()) return false;
  // Held weakly: once the responder is destroyed, keys fall back to the window.
  firstResponder_ = responder;
  if (responder) responder->becomeFirstResponder();
  return true;
}

std::shared_ptr<NSButton> NSWindow::standardWindowButton(NSWindowButton button) const {
  auto* self = const_cast<NSWindow*>(this);
  auto& slot = button == NSWindowButton::Close         ? self->closeButton_
               : button == NSWindowButton::Miniaturize ? self->miniaturizeButton_
                                                       : self->zoomButton_;
  // Created on first request and kept, so later calls return the same button. Only the close
  // button is given an action here.
  if (!slot) {
    slot = std::make_shared<NSButton>();
    if (button == NSWindowButton::Close) {
      // The window owns the button and the button its action; a strong capture would form a cycle
      // and keep the window alive.
      std::weak_ptr<NSWindow> weak = std::dynamic_pointer_cast<NSWindow>(self->shared_from_this());
      slot->setAction([weak](NSControl&) {
        if (auto w = weak.lock()) w->close();
      });
    }
  }
  return slot;
}

void NSWindow::endSheet(const NSWindow* sheet) {
  // Matches by address and removes the sheet wherever it stands; an unknown pointer changes
  // nothing.
  sheets_.erase(std::remove_if(sheets_.begin(), sheets_.end(), [sheet](const auto& s) { return s.get() == sheet; }),
                sheets_.end());
}
