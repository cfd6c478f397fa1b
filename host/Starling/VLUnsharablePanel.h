#pragma once

#include <memory>

#include "AppKit/NSPanel.h"
#include "AppKit/NSView.h"
#include "Starling/VLAlertWindowHost.h"

// A panel that screen sharing leaves out. It can carry one alert view over
// its content and an alert window attached to it (the kit's attachment).
class VLUnsharablePanel : public NSPanel, public VLAlertWindowHost {
 public:
  using NSPanel::NSPanel;
  static std::shared_ptr<VLUnsharablePanel> make(NSRect contentRect, unsigned styleMask) {
    auto panel = std::make_shared<VLUnsharablePanel>(contentRect, styleMask);
    panel->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, contentRect.size}));
    return panel;
  }
  // initWithContentRect:radius:, on a panel just constructed: a borderless
  // panel with a plain content view, its corners rounded.
  void initWithContentRectRadius(NSRect contentRect, double radius) {
    setStyleMask(NSWindowStyleMaskBorderless);
    setFrame(contentRect);
    setContentView(std::make_shared<NSView>(NSRect{{0, 0}, contentRect.size}));
    cornerRadius_ = radius;
  }
  double cornerRadius() const { return cornerRadius_; }
  // The kit's Escape handling, recorded: Escape in a window is its
  // cancelOperation, which reaches the controller, either way.
  bool responseESC() const { return responseESC_; }
  void setResponseESC(bool on) { responseESC_ = on; }
  // Moves the panel fully onto a screen (headless: one 1440 x 900 screen).
  void adjustFrameInScreen() {
    ++adjustCount_;
    NSRect f = frame();
    if (f.origin.x < 0) f.origin.x = 0;
    if (f.origin.y < 0) f.origin.y = 0;
    setFrame(f);
  }
  int adjustFrameInScreenCount() const { return adjustCount_; }

 protected:
  std::shared_ptr<NSWindow> attachmentWindow() override {
    return std::dynamic_pointer_cast<NSWindow>(shared_from_this());
  }

 private:
  int adjustCount_ = 0;
  double cornerRadius_ = 0;
  bool responseESC_ = false;
};
