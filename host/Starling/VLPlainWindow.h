#pragma once

#include <memory>

#include "AppKit/NSWindow.h"
#include "Starling/VLAlertWindowHost.h"

// The kit's plain window: optional close and minimise widgets, Escape
// closing it when asked, and the kit's window attachment.
class VLPlainWindow : public NSWindow, public VLAlertWindowHost {
 public:
  using NSWindow::NSWindow;
  static std::shared_ptr<VLPlainWindow> initWithContentRect(NSRect contentRect, bool closable, bool miniaturizable,
                                                            bool resizable, bool generateWidgets);
  bool responseESC() const { return responseESC_; }
  void setResponseESC(bool on) { responseESC_ = on; }
  bool generatesWidgets() const { return generateWidgets_; }
  void keyDown(const NSEvent& event) override;

 protected:
  std::shared_ptr<NSWindow> attachmentWindow() override {
    return std::dynamic_pointer_cast<NSWindow>(shared_from_this());
  }

 private:
  bool responseESC_ = false, generateWidgets_ = false;
};
