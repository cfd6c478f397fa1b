#pragma once

#include <memory>
#include <optional>

#include "AppKit/NSColor.h"
#include "AppKit/NSWindow.h"

inline constexpr unsigned NSWindowStyleMaskNonactivatingPanel = 1 << 7;
enum NSBackingStoreType : int { NSBackingStoreBuffered = 2 };

// A window that floats over others. Beyond a window's facts it keeps how it
// was made and how it looks.
class NSPanel : public NSWindow {
 public:
  using NSWindow::NSWindow;
  NSPanel(NSRect contentRect, unsigned styleMask, NSBackingStoreType backing, bool defer)
      : NSWindow(contentRect, styleMask), backing_(backing), deferred_(defer) {}

  std::optional<NSBackingStoreType> backing() const { return backing_; }
  bool isDeferred() const { return deferred_; }
  const std::optional<NSColor>& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(NSColor color) { backgroundColor_ = std::move(color); }
  bool isMovableByWindowBackground() const { return movableByBackground_; }
  void setMovableByWindowBackground(bool on) { movableByBackground_ = on; }
  bool hasShadow() const { return hasShadow_; }
  void setHasShadow(bool on) { hasShadow_ = on; }
  bool isOpaque() const { return opaque_; }
  void setOpaque(bool on) { opaque_ = on; }
  bool titlebarAppearsTransparent() const { return titlebarTransparent_; }
  void setTitlebarAppearsTransparent(bool on) { titlebarTransparent_ = on; }

  // The controller whose view is the content view.
  std::shared_ptr<NSResponder> contentViewController() const { return contentViewController_; }
  template <class Controller>
  void setContentViewController(std::shared_ptr<Controller> controller) {
    if (controller) setContentView(controller->view());
    contentViewController_ = std::move(controller);
  }

 private:
  std::optional<NSBackingStoreType> backing_;
  bool deferred_ = false;
  std::optional<NSColor> backgroundColor_;
  bool movableByBackground_ = false;
  bool hasShadow_ = true;
  bool opaque_ = true;
  bool titlebarTransparent_ = false;
  std::shared_ptr<NSResponder> contentViewController_;
};
