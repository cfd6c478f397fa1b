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
  void setAction(Action action) { action_ = std::move(action); }
  bool hasAction() const { return static_cast<bool>(action_); }
  const Action& action() const { return action_; }
  virtual void performClick() {
    if (enabled_ && action_) action_(*this);
  }
  const NSFont& font() const { return font_; }
  void setFont(NSFont font) { font_ = font; }
  // The size a control of fixed size keeps when laid out on one side; none
  // for controls sized by their owner.
  virtual std::optional<NSSize> fixedIntrinsicSize() const { return std::nullopt; }

 private:
  bool enabled_ = true;
  Action action_;
  NSFont font_;
};
