#pragma once

#include <optional>
#include <string>

#include "AppKit/NSControlSize.h"
#include "AppKit/NSView.h"

enum class NSProgressIndicatorStyle { Bar, Spinning };

// A spinner or a bar; headless, it keeps whether it animates.
class NSProgressIndicator : public NSView {
 public:
  using NSView::NSView;
  NSProgressIndicatorStyle style() const { return style_; }
  void setStyle(NSProgressIndicatorStyle style) { style_ = style; }
  void startAnimation() { animating_ = true; }
  void stopAnimation() { animating_ = false; }
  bool isAnimating() const { return animating_; }
  NSControlSize controlSize() const { return controlSize_; }
  void setControlSize(NSControlSize size) { controlSize_ = size; }
  bool isShown() const { return !isHidden() && (animating_ || displayedWhenStopped_); }
  bool isIndeterminate() const { return indeterminate_; }
  void setIndeterminate(bool on) { indeterminate_ = on; }
  // Whether it shows while not animating.
  bool isDisplayedWhenStopped() const { return displayedWhenStopped_; }
  void setDisplayedWhenStopped(bool on) { displayedWhenStopped_ = on; }
  // A spinner is square: 32 points at the regular size, 16 small, 10 mini;
  // a bar keeps its width and is 20 high.
  void sizeToFit() {
    if (auto spinner = intrinsicContentSize()) return setFrameSize(*spinner);
    setFrameSize({frame().size.width, 20});
  }
  // The spinner's square, which a layout gives it; a bar has none.
  std::optional<NSSize> intrinsicContentSize() const {
    static constexpr double kSpinner[] = {32, 16, 10};
    if (style_ != NSProgressIndicatorStyle::Spinning) return std::nullopt;
    double side = kSpinner[controlSize_ == NSControlSizeSmall ? 1 : controlSize_ == NSControlSizeMini ? 2 : 0];
    return NSSize{side, side};
  }
  // The appearance it draws in, by name; empty follows its window.
  const std::string& appearanceName() const { return appearanceName_; }
  void setAppearanceName(std::string name) { appearanceName_ = std::move(name); }

 private:
  NSProgressIndicatorStyle style_ = NSProgressIndicatorStyle::Bar;
  bool animating_ = false;
  bool displayedWhenStopped_ = true;
  NSControlSize controlSize_ = NSControlSizeRegular;
  bool indeterminate_ = true;
  std::string appearanceName_;
};
