#include "AppKit/NSWindowController.h"

std::shared_ptr<NSWindow> NSWindowController::window() {
  if (!window_ && !loading_) {
    loading_ = true;
    loadWindow();
    loading_ = false;
    if (window_) windowDidLoad();
  }
  return window_;
}

void NSWindowController::showWindow(NSObject*) {
  if (auto w = window()) w->makeKeyAndOrderFront();
}

void NSWindowController::close() {
  if (window_) window_->close();
}
