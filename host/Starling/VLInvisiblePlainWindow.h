#pragma once

#include <memory>

#include "AppKit/NSAppearance.h"
#include "Starling/VLPlainWindow.h"

// The kit's plain window without a title bar: its widgets (the close
// control) stand in a view of their own over the content, and it takes an
// appearance of the kit's choosing.
class VLInvisiblePlainWindow : public VLPlainWindow {
 public:
  using VLPlainWindow::VLPlainWindow;
  static std::shared_ptr<VLInvisiblePlainWindow> initWithContentRect(NSRect contentRect, bool closable,
                                                                     bool miniaturizable, bool resizable,
                                                                     bool generateWidgets);
  const std::shared_ptr<NSView>& widgets() const { return widgets_; }
  const std::shared_ptr<NSAppearance>& vlAppearance() const { return appearance_; }
  void setVlAppearance(std::shared_ptr<NSAppearance> appearance) { appearance_ = std::move(appearance); }
  // The user's click on the window's own close control.
  void clickCloseWidget() {
    if (styleMask() & NSWindowStyleMaskClosable) close();
  }
  // Lets go of the widgets and the content.
  void cleanUp();

 private:
  std::shared_ptr<NSView> widgets_;
  std::shared_ptr<NSAppearance> appearance_;
};
