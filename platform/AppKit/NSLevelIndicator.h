#pragma once

#include <memory>

#include "AppKit/NSControl.h"

enum class NSLevelIndicatorStyle { Relevancy, ContinuousCapacity, DiscreteCapacity, Rating };

class NSView;

// The cell that draws a level indicator; the standard one fills the lit share.
class NSLevelIndicatorCell {
 public:
  virtual ~NSLevelIndicatorCell() = default;
  virtual void drawWithFrame(NSRect cellFrame, NSView& controlView);
};

// A level meter between its minimum and maximum, with warning and critical
// marks. Its cell comes from the class's cellClass, made on first use.
class NSLevelIndicator : public NSControl {
 public:
  using NSControl::NSControl;
  static std::shared_ptr<NSLevelIndicatorCell> cellClass() { return std::make_shared<NSLevelIndicatorCell>(); }
  double minValue = 0, maxValue = 0, warningValue = 0, criticalValue = 0;
  NSLevelIndicatorStyle levelIndicatorStyle = NSLevelIndicatorStyle::Relevancy;
  int intValue() const { return static_cast<int>(value_); }
  void setIntValue(int value) { value_ = value; }
  double doubleValue() const { return value_; }
  void setDoubleValue(double value) { value_ = value; }
  NSLevelIndicatorCell& cell() {
    if (!cell_) cell_ = makeCell();
    return *cell_;
  }
  void drawRect(NSRect dirtyRect) override;

 protected:
  // A subclass that names its own cellClass answers it here.
  virtual std::shared_ptr<NSLevelIndicatorCell> makeCell() const { return cellClass(); }
  std::string describeSelf() const override;

 private:
  double value_ = 0;
  std::shared_ptr<NSLevelIndicatorCell> cell_;
};
