#pragma once

#include <memory>

#include "AppKit/NSPanel.h"

// The kit's plain panel: a content view, a shadow, dragging by its
// background, and Escape closing it when asked.
class VLPlainPanel : public NSPanel {
 public:
  using NSPanel::NSPanel;
  static std::shared_ptr<VLPlainPanel> initWithContentRect(NSRect contentRect, unsigned styleMask);
  // As the window's: the controllers of the old and new views hear their
  // appearance steps.
  void setContentView(std::shared_ptr<NSView> view);
  bool hasShadow() const { return hasShadow_; }
  void setHasShadow(bool on) { hasShadow_ = on; }
  bool isMovableByWindowBackground() const { return movable_; }
  void setMovableByWindowBackground(bool on) { movable_ = on; }
  bool responseESC() const { return responseESC_; }
  void setResponseESC(bool on) { responseESC_ = on; }
  void keyDown(const NSEvent& event) override;

 private:
  bool hasShadow_ = false, movable_ = false, responseESC_ = false;
};
