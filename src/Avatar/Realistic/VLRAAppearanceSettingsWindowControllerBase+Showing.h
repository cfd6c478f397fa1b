/*
 * Shows the panel beside an anchor view, keeps it fitted to its content, and takes it down again.
 * Showing records the anchor and host weakly, sizes the panel, attaches it to the host, and then
 * installs a local event monitor and two host-window observers. Escape, outside clicks and host
 * notifications lead to dismiss, which undoes those attachments before it runs the callback. The
 * resize path needs the recorded anchor, and the observers need the recorded host, so both are
 * stored first.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsWindowController+Placement.h"
#include "Foundation/VLThreadCheck.h"

template <class Copy>
bool VLRAAppearanceSettingsWindowControllerBase<Copy>::setUp() {
  auto panel = Panel::initWithContentRect(kInitialRect);
  if (!panel) return false;
  setWindow(panel);
  appearanceVC_ = std::make_shared<Content>();
  auto content = appearanceVC_->view();
  appearanceVC_->reload();
  // The content is loaded before this measurement. A fitting width of 520 gives 460 and one of 200
  // gives 280; later resizes change the height but reuse this width.
  panelWidth_ = std::clamp(content->fittingSize().width, kMinWidth, kMaxWidth);
  panel->setContentView(content);
  // The controller owns the content, so a strong capture in this block would form a cycle and
  // neither would be freed.
  appearanceVC_->setContentLayoutDidChange([weak = weakSelf(this)] {
    if (auto self = weak.lock()) self->resizeToFitContentAndReanchor();
  });
  return true;
}

// The panel is its owner's to order out: only what the controller added goes.
template <class Copy>
VLRAAppearanceSettingsWindowControllerBase<Copy>::~VLRAAppearanceSettingsWindowControllerBase() {
  if (eventMonitor_) NSEvent::removeMonitor(*eventMonitor_);
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

template <class Copy>
bool VLRAAppearanceSettingsWindowControllerBase<Copy>::isShowing() {
  auto w = window();
  return w && w->isVisible();
}

template <class Copy>
void VLRAAppearanceSettingsWindowControllerBase<Copy>::showRelativeToView(const std::shared_ptr<NSView>& anchor) {
  VL_CHECK_MAIN_THREAD();
  auto host = anchor ? anchor->window() : nullptr;
  if (!host) return;
  positionView_ = anchor;
  hostWindow_ = host;
  auto panel = window();
  // The panel takes the host's own appearance when it has one and the application's otherwise,
  // chosen anew at each showing.
  panel->setAppearance(host->appearance() ? host->appearance() : NSApplication::shared().appearance());
  appearanceVC_->reload();
  // Runs after the reload so the height is that of the current content, and before ordering front
  // so the panel does not first appear at its old frame.
  resizeToFitContentAndReanchor();
  host->addChildWindow(panel, NSWindowAbove);
  panel->makeKeyAndOrderFront();
  addEventMonitor();
  addHostWindowObservers();
  appearanceVC_->focusInitialAccessibilityElement();
  appearanceVC_->announceTouchUpControlAfterDelay(kAnnounceDelay);
}

template <class Copy>
void VLRAAppearanceSettingsWindowControllerBase<Copy>::resizeToFitContentAndReanchor() {
  VL_CHECK_MAIN_THREAD();
  auto anchor = positionView_.lock();
  // The anchor is held weakly and may have gone or left its window since the panel was shown; the
  // frame then stays as it is.
  if (!anchor || !anchor->window()) return;
  double height = appearanceVC_->view()->fittingSize().height;
  window()->setFrameDisplay(panelFrameForSize({panelWidth_, height}, anchor), true);
}

template <class Copy>
NSRect VLRAAppearanceSettingsWindowControllerBase<Copy>::panelFrameForSize(NSSize size,
                                                                           const std::shared_ptr<NSView>& anchor) {
  auto anchorWindow = anchor ? anchor->window() : nullptr;
  NSRect bounds = anchor ? anchor->bounds() : NSRect{};
  // A null target view means window coordinates, which are then converted to screen coordinates,
  // the space in which the panel's frame is set.
  NSPoint inWindow = anchor ? anchor->convertPointToView(bounds.origin, nullptr) : NSPoint{};
  NSRect onScreen =
      anchorWindow ? anchorWindow->convertRectToScreen({inWindow, bounds.size}) : NSRect{inWindow, bounds.size};
  auto screen = anchorWindow ? anchorWindow->screen() : nullptr;
  if (!screen) screen = NSScreen::mainScreen();
  NSRect visible = screen ? screen->visibleFrame() : NSRect{};
  return vl_appearance_panel::panelFrame(size, onScreen, visible);
}

template <class Copy>
void VLRAAppearanceSettingsWindowControllerBase<Copy>::addEventMonitor() {
  // The stored token doubles as the installed flag, so showing an already visible panel does not
  // stack a second monitor.
  if (eventMonitor_) return;
  eventMonitor_ = NSEvent::addLocalMonitorForEventsMatchingMask(
      kMonitorMask, [weak = weakSelf(this)](const NSEvent& event) -> std::optional<NSEvent> {
        auto self = weak.lock();
        if (!self || !self->isShowing()) return event;
        if (event.type == NSEvent::Type::KeyDown) {
          if (event.keyCode != kEscapeKey) return event;
          self->dismiss();
          // An empty result swallows Escape, so no view also acts on it; the other paths return
          // the event and let it travel on.
          return std::nullopt;
        }
        auto panel = self->window();
        auto host = self->hostWindow_.lock();
        if (host && event.window == host.get()) {
          auto anchor = self->positionView_.lock();
          bool onAnchor =
              anchor && anchor->bounds().contains(anchor->convertPointFromView(event.locationInWindow, nullptr));
          // A click on the anchor reaches it with the panel still showing, while one elsewhere in
          // the host closes the panel and is still delivered.
          if (!onAnchor) self->dismiss();
          return event;
        }
        if (!event.window || event.window == panel.get()) {
          NSPoint mouse = NSEvent::mouseLocation();
          // Screen coordinates become panel coordinates: with the panel's origin at (400, 300), a
          // mouse at (450, 320) gives (50, 20).
          NSPoint inPanel{mouse.x - panel->frame().origin.x, mouse.y - panel->frame().origin.y};
          auto content = panel->contentView();
          if (!content || !content->frame().contains(inPanel)) self->dismiss();
        }
        return event;
      });
}

template <class Copy>
void VLRAAppearanceSettingsWindowControllerBase<Copy>::removeEventMonitor() {
  if (!eventMonitor_) return;
  NSEvent::removeMonitor(*eventMonitor_);
  // Without the reset, addEventMonitor would return early at the next showing.
  eventMonitor_.reset();
}

template <class Copy>
void VLRAAppearanceSettingsWindowControllerBase<Copy>::addHostWindowObservers() {
  auto host = hostWindow_.lock();
  if (!host) return;
  auto& center = NSNotificationCenter::defaultCenter();
  for (const char* name : {NSWindowWillCloseNotification, NSWindowDidMiniaturizeNotification})
    center.addObserver(this, name, host.get(), [weak = weakSelf(this)](const NSNotification& note) {
      if (auto self = weak.lock()) self->onHostWindowShouldDismiss(note);
    });
}

template <class Copy>
void VLRAAppearanceSettingsWindowControllerBase<Copy>::removeHostWindowObservers() {
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

template <class Copy>
void VLRAAppearanceSettingsWindowControllerBase<Copy>::onHostWindowShouldDismiss(const NSNotification&) {
  dismiss();
}

template <class Copy>
void VLRAAppearanceSettingsWindowControllerBase<Copy>::dismiss() {
  VL_CHECK_MAIN_THREAD();
  // This guard makes repeated closes harmless: once the panel is ordered out, a second call
  // returns before the callback.
  if (!isShowing()) return;
  removeEventMonitor();
  removeHostWindowObservers();
  auto panel = window();
  auto host = hostWindow_.lock();
  if (host && panel->parentWindow() == host) host->removeChildWindow(panel);
  panel->orderOut();
  // The callback runs from a copy, so it may replace onDismiss_ while it is running.
  if (auto block = onDismiss_) block();
}
