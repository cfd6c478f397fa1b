#pragma once

#include <functional>
#include <string>

#include "AppKit/NSControl.h"

// The kit's on/off toggle. Its owner reacts through onToggle, which hears
// the toggle after each flip by the user.
class PVLToggleView : public NSControl {
 public:
  using OnToggle = std::function<void(PVLToggleView& toggle)>;
  static constexpr NSSize kSize = {32, 18};

  explicit PVLToggleView(int size = 0) : NSControl(NSRect{{0, 0}, kSize}), size_(size) {}
  int size() const { return size_; }
  bool boolValue() const { return on_; }
  void setBoolValue(bool on) { on_ = on; }
  const OnToggle& onToggle() const { return onToggle_; }
  void setOnToggle(OnToggle block) { onToggle_ = std::move(block); }
  bool acceptsFirstResponder() const override { return true; }
  std::optional<NSSize> fixedIntrinsicSize() const override { return kSize; }
  // The user flips it; a disabled toggle does not move.
  void toggleForTesting() {
    if (!isEnabled()) return;
    on_ = !on_;
    if (onToggle_) onToggle_(*this);
  }

 protected:
  std::string describeSelf() const override {
    return std::string(on_ ? "toggle on" : "toggle off") + (isEnabled() ? "" : " disabled");
  }

 private:
  int size_;
  bool on_ = false;
  OnToggle onToggle_;
};
