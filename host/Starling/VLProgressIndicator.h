/*
 * Holds a progress value that is limited to the range from 0 to the maximum when it is set.
 */
#pragma once

#include <algorithm>

#include "AppKit/NSProgressIndicator.h"

// The kit's progress bar: a value between 0 and its maximum.
class VLProgressIndicator : public NSProgressIndicator {
 public:
  using NSProgressIndicator::NSProgressIndicator;
  double maxValue() const { return maxValue_; }
  void setMaxValue(double value) { maxValue_ = value; }
  double doubleValue() const { return doubleValue_; }
  // With the default maximum of 100, 130 is stored as 100 and -5 as 0.
  void setDoubleValue(double value) { doubleValue_ = std::clamp(value, 0.0, maxValue_); }

 protected:
  std::string describeSelf() const override { return "progress=" + std::to_string(doubleValue_); }

 private:
  double maxValue_ = 100;
  double doubleValue_ = 0;
};
