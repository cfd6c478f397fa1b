#pragma once

#include <functional>
#include <optional>
#include <string>

#include "AppKit/NSFont.h"
#include "AppKit/NSView.h"

// A view with a target-action: the action is a block, run by performClick()
// while the control is enabled.
class NSControl : public NSView {
 public:
  using Action = std::function<void(NSControl& sender)>;
  using NSView::NSView;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // A control that refuses first responder is passed over by the keyboard.
  bool refusesFirstResponder() const { return refusesFirstResponder_; }
  void setRefusesFirstResponder(bool on) { refusesFirstResponder_ = on; }
  // Repeated clicks count once (the kit keeps the flag; clicks here come one by one).
  bool ignoresMultiClick() const { return ignoresMultiClick_; }
  void setIgnoresMultiClick(bool on) { ignoresMultiClick_ = on; }
  void setAction(Action action) { action_ = std::move(action); }
  bool hasAction() const { return static_cast<bool>(action_); }
  const Action& action() const { return action_; }
  virtual void performClick() {
    if (enabled_ && action_) action_(*this);
  }
  const NSFont& font() const { return font_; }
  void setFont(NSFont font) { font_ = font; }
  // How a button's or image view's image fits (3: proportionally up or down).
  int imageScaling() const { return imageScaling_; }
  void setImageScaling(int scaling) { imageScaling_ = scaling; }
  // The size a control of fixed size keeps when laid out on one side; none
  // for controls sized by their owner.
  virtual std::optional<NSSize> fixedIntrinsicSize() const { return std::nullopt; }

 private:
  bool enabled_ = true;
  bool refusesFirstResponder_ = false;
  int imageScaling_ = 0;
  bool ignoresMultiClick_ = false;
  Action action_;
  NSFont font_;
};
