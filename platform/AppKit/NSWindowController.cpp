/*
 * Builds the window lazily: window() and showWindow trigger the load, while close leaves an
 * unloaded window unbuilt.
 */
#include "AppKit/NSWindowController.h"

std::shared_ptr<NSWindow> NSWindowController::window() {
  if (!window_ && !loading_) {
    // The flag stops a loadWindow that itself calls window() from loading again; such a call gets
    // whatever is set so far.
    loading_ = true;
    loadWindow();
    loading_ = false;
    if (window_) windowDidLoad();
  }
  return window_;
}

void NSWindowController::setWindow(std::shared_ptr<NSWindow> window) {
  window_ = std::move(window);
  if (!window_) return;
  auto self = std::dynamic_pointer_cast<NSResponder>(weak_from_this().lock());
  window_->setNextResponder(self);
}

void NSWindowController::showWindow(NSObject*) {
  if (auto w = window()) w->makeKeyAndOrderFront();
}

void NSWindowController::close() {
  if (window_) window_->close();
}
