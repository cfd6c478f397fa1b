#pragma once

#include <string>

#include "AppKit/NSView.h"

enum NSVisualEffectMaterial : long { NSVisualEffectMaterialHUDWindow = 13 };
enum NSVisualEffectBlendingMode : long {
  NSVisualEffectBlendingModeBehindWindow = 0,
  NSVisualEffectBlendingModeWithinWindow = 1,
};
enum NSVisualEffectState : long {
  NSVisualEffectStateFollowsWindowActiveState = 0,
  NSVisualEffectStateActive = 1,
  NSVisualEffectStateInactive = 2,
};

// A blurred backdrop; headless, it keeps what it was set to draw.
class NSVisualEffectView : public NSView {
 public:
  using NSView::NSView;
  NSVisualEffectMaterial material() const { return material_; }
  void setMaterial(NSVisualEffectMaterial material) { material_ = material; }
  NSVisualEffectBlendingMode blendingMode() const { return blendingMode_; }
  void setBlendingMode(NSVisualEffectBlendingMode mode) { blendingMode_ = mode; }
  NSVisualEffectState state() const { return state_; }
  void setState(NSVisualEffectState state) { state_ = state; }
  // The appearance it draws in, by name; empty follows its window.
  const std::string& appearanceName() const { return appearanceName_; }
  void setAppearanceName(std::string name) { appearanceName_ = std::move(name); }

 private:
  NSVisualEffectMaterial material_ = NSVisualEffectMaterialHUDWindow;
  NSVisualEffectBlendingMode blendingMode_ = NSVisualEffectBlendingModeBehindWindow;
  NSVisualEffectState state_ = NSVisualEffectStateFollowsWindowActiveState;
  std::string appearanceName_;
};
