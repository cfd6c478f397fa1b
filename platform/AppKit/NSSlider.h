#pragma once

#include <cmath>
#include <memory>

#include "AppKit/NSControl.h"

// What a slider's cell keeps of its own.
struct NSSliderCell {
  NSFocusRingType focusRingType = NSFocusRingTypeDefault;
};

// A horizontal slider between a minimum and a maximum; its action runs
// each time the user moves it.
class NSSlider : public NSControl {
 public:
  // A regular horizontal slider's height; its width is its owner's.
  static constexpr double kHeight = 21;
  using NSControl::NSControl;
  std::optional<NSSize> fixedIntrinsicSize() const override { return NSSize{0, kHeight}; }
  NSFocusRingType focusRingType() const { return focusRingType_; }
  void setFocusRingType(NSFocusRingType type) { focusRingType_ = type; }
  NSSliderCell& cell() { return cell_; }
  const NSSliderCell& cell() const { return cell_; }
  double minValue() const { return minValue_; }
  void setMinValue(double value) { minValue_ = value; }
  double maxValue() const { return maxValue_; }
  void setMaxValue(double value) { maxValue_ = value; }
  double doubleValue() const { return value_; }
  void setDoubleValue(double value) { value_ = std::fmin(std::fmax(value, minValue_), maxValue_); }
  long integerValue() const { return std::lround(value_); }
  void setIntegerValue(long value) { setDoubleValue(static_cast<double>(value)); }
  std::shared_ptr<void> target() const { return target_.lock(); }
  void setTarget(std::weak_ptr<void> target) { target_ = std::move(target); }

  // The user drags the knob to the value and lets go.
  void moveToForTesting(double value) {
    setDoubleValue(value);
    performClick();
  }

 private:
  double minValue_ = 0;
  double maxValue_ = 1;
  double value_ = 0;
  std::weak_ptr<void> target_;
  NSFocusRingType focusRingType_ = NSFocusRingTypeDefault;
  NSSliderCell cell_;
};
