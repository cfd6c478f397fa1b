/*
 * Models a translucent backdrop as plain stored values: the setters record what they are given,
 * the getters hand it back, and nothing is drawn or refreshed in between. The enums name values
 * for those ints without restricting them, so a number with no name here is kept as it is.
 */
#pragma once

#include <memory>
#include <string>

#include "AppKit/NSAppearance.h"
#include "AppKit/NSView.h"

// The platform's numbers for a visual-effect view's look.
enum NSVisualEffectMaterial : int { NSVisualEffectMaterialHUDWindow = 13 };
enum NSVisualEffectBlendingMode : int {
  NSVisualEffectBlendingModeBehindWindow = 0,
  NSVisualEffectBlendingModeWithinWindow = 1,
};
enum NSVisualEffectState : int {
  NSVisualEffectStateFollowsWindowActiveState = 0,
  NSVisualEffectStateActive = 1,
  NSVisualEffectStateInactive = 2,
};

// A blurred, translucent backdrop; headless, it keeps its material,
// blending, state and appearance.
class NSVisualEffectView : public NSView {
 public:
  using NSView::NSView;
  int material() const { return material_; }
  void setMaterial(int material) { material_ = material; }
  int blendingMode() const { return blendingMode_; }
  void setBlendingMode(int mode) { blendingMode_ = mode; }
  int state() const { return state_; }
  void setState(int state) { state_ = state; }
  // nil follows the window's.
  const std::shared_ptr<NSAppearance>& appearance() const { return appearance_; }
  void setAppearance(std::shared_ptr<NSAppearance> appearance) { appearance_ = std::move(appearance); }

 protected:
  // Only material and appearance show. Material 13 without an appearance gives "material=13"; with
  // one, a space and the appearance's name follow.
  std::string describeSelf() const override {
    return "material=" + std::to_string(material_) + (appearance_ ? " " + appearance_->name() : std::string());
  }

 private:
  // Zero until set, a value the material enum gives no name.
  int material_ = 0;
  int blendingMode_ = NSVisualEffectBlendingModeBehindWindow;
  int state_ = NSVisualEffectStateFollowsWindowActiveState;
  std::shared_ptr<NSAppearance> appearance_;
};
