#pragma once

#include "AppKit/NSButton.h"

// The kit's round switch: a state, an action the user's flip sends, a tool
// tip and an accessibility label.
class VLRoundSwitch : public NSButton {
 public:
  using NSButton::NSButton;
  bool enable() const { return isEnabled(); }
  void setEnable(bool enable) { setEnabled(enable); }
  // The user flips the switch: the state changes, then the action runs.
  void toggleForTesting() {
    if (!isEnabled()) return;
    setState(state() == NSControlStateValueOn ? NSControlStateValueOff : NSControlStateValueOn);
    performClick();
  }

 protected:
  std::string describeSelf() const override {
    return std::string(state() == NSControlStateValueOn ? "switch on" : "switch off") +
           (isEnabled() ? "" : " disabled");
  }
};
