#pragma once

#include "AppKit/NSControl.h"

enum class NSLevelIndicatorStyle { Relevancy, ContinuousCapacity, DiscreteCapacity, Rating };

// A level meter between its minimum and maximum, with warning and critical marks.
class NSLevelIndicator : public NSControl {
 public:
  using NSControl::NSControl;
  double minValue = 0, maxValue = 0, warningValue = 0, criticalValue = 0;
  NSLevelIndicatorStyle levelIndicatorStyle = NSLevelIndicatorStyle::Relevancy;
  int intValue() const { return value_; }
  void setIntValue(int value) { value_ = value; }

 protected:
  std::string describeSelf() const override { return "level=" + std::to_string(value_); }

 private:
  int value_ = 0;
};
