#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AppKit/NSControl.h"
#include "AppKit/NSScrollView.h"

// A label beside the kit's slider.
struct PVLSliderViewDecoration {
  enum class Place { Leading, Trailing };
  Place place;
  std::string text;
  static PVLSliderViewDecoration leadingLabel(std::string text) { return {Place::Leading, std::move(text)}; }
  static PVLSliderViewDecoration trailingLabel(std::string text) { return {Place::Trailing, std::move(text)}; }
};

// The kit's slider with its labels. The callback hears the slider and a
// flag the kit sets when a move ends (the pointer lifts, a key step), NO
// while it is still dragged.
class PVLSliderView : public NSControl {
 public:
  using OnValueChange = std::function<void(PVLSliderView& slider, bool flag)>;
  static constexpr double kHeight = 24;

  PVLSliderView(double value, std::vector<PVLSliderViewDecoration> decorations, OnValueChange onValueChange)
      : NSControl(NSRect{{0, 0}, {0, kHeight}}),
        value_(value),
        decorations_(std::move(decorations)),
        onValueChange_(std::move(onValueChange)) {}
  double value() const { return value_; }
  void setValue(double value) { value_ = value; }
  int intValue() const { return static_cast<int>(std::lround(value_)); }
  const std::vector<PVLSliderViewDecoration>& decorations() const { return decorations_; }
  NSFocusRingType focusRingType() const { return focusRing_; }
  void setFocusRingType(NSFocusRingType type) { focusRing_ = type; }
  bool acceptsFirstResponder() const override { return true; }
  std::optional<NSSize> fixedIntrinsicSize() const override { return NSSize{0, kHeight}; }
  // The user moves it; a disabled slider does not move.
  void moveForTesting(double value, bool flag) {
    if (!isEnabled()) return;
    value_ = value;
    if (onValueChange_) onValueChange_(*this, flag);
  }

 protected:
  std::string describeSelf() const override {
    return "slider value=" + std::to_string(intValue()) + (isEnabled() ? "" : " disabled");
  }

 private:
  double value_;
  std::vector<PVLSliderViewDecoration> decorations_;
  OnValueChange onValueChange_;
  NSFocusRingType focusRing_ = NSFocusRingTypeDefault;
};
