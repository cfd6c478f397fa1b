#pragma once

#include <memory>

#include "AppKit/NSPanel.h"
#include "AppKit/NSView.h"

// A panel that screen sharing leaves out. It can carry one alert view over
// its content and an alert window attached to it.
class VLUnsharablePanel : public NSPanel {
 public:
  using NSPanel::NSPanel;
  static std::shared_ptr<VLUnsharablePanel> make(NSRect contentRect, unsigned styleMask) {
    auto panel = std::make_shared<VLUnsharablePanel>(contentRect, styleMask);
    panel->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, contentRect.size}));
    return panel;
  }
  const std::shared_ptr<NSView>& alertView() const { return alertView_; }
  void setAlertView(std::shared_ptr<NSView> view) { alertView_ = std::move(view); }
  const std::shared_ptr<NSWindow>& alertWindow() const { return alertWindow_; }
  void setAlertWindow(std::shared_ptr<NSWindow> window) { alertWindow_ = std::move(window); }
  // Moves the panel fully onto a screen (headless: one 1440 x 900 screen).
  void adjustFrameInScreen() {
    ++adjustCount_;
    NSRect f = frame();
    if (f.origin.x < 0) f.origin.x = 0;
    if (f.origin.y < 0) f.origin.y = 0;
    setFrame(f);
  }
  int adjustFrameInScreenCount() const { return adjustCount_; }

 private:
  std::shared_ptr<NSView> alertView_;
  std::shared_ptr<NSWindow> alertWindow_;
  int adjustCount_ = 0;
};
