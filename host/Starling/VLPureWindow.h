#pragma once

#include <memory>

#include "AppKit/NSWindow.h"

// The kit's plain content window: what the window keeps, nothing added.
class VLPureWindow : public NSWindow {
 public:
  using NSWindow::NSWindow;
  static std::shared_ptr<VLPureWindow> make(NSRect contentRect, unsigned styleMask) {
    auto window = std::make_shared<VLPureWindow>(contentRect, styleMask);
    window->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, contentRect.size}));
    return window;
  }
};
