#pragma once

#include <memory>
#include <optional>

#include "AppKit/NSColor.h"
#include "AppKit/NSPanel.h"
#include "AppKit/NSWindow.h"

// The kit's plain content window: what the window keeps, nothing added.
// Besides a window's facts it keeps how it was made and how it looks.
class VLPureWindow : public NSWindow {
 public:
  using NSWindow::NSWindow;
  VLPureWindow(NSRect contentRect, unsigned styleMask, NSBackingStoreType backing, bool defer)
      : NSWindow(contentRect, styleMask), backing_(backing), deferred_(defer) {}
  static std::shared_ptr<VLPureWindow> make(NSRect contentRect, unsigned styleMask) {
    auto window = std::make_shared<VLPureWindow>(contentRect, styleMask);
    window->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, contentRect.size}));
    return window;
  }
  static std::shared_ptr<VLPureWindow> make(NSRect contentRect, unsigned styleMask, NSBackingStoreType backing,
                                            bool defer) {
    auto window = std::make_shared<VLPureWindow>(contentRect, styleMask, backing, defer);
    window->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, contentRect.size}));
    return window;
  }

  std::optional<NSBackingStoreType> backing() const { return backing_; }
  bool isDeferred() const { return deferred_; }
  const std::optional<NSColor>& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(NSColor color) { backgroundColor_ = std::move(color); }
  bool hasShadow() const { return hasShadow_; }
  void setHasShadow(bool on) { hasShadow_ = on; }
  // A window with the non-activating flag takes key status only when told it may.
  bool canBecomeKeyWindow() const { return canBecomeKey_; }
  void setCanBecomeKeyWindow(bool on) { canBecomeKey_ = on; }

 private:
  std::optional<NSBackingStoreType> backing_;
  bool deferred_ = false;
  std::optional<NSColor> backgroundColor_;
  bool hasShadow_ = false;
  bool canBecomeKey_ = false;
};
