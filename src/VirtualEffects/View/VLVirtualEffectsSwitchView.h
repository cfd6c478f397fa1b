#pragma once

#include <memory>
#include <string>

#include "AppKit/NSButton.h"
#include "AppKit/NSView.h"

// A section footer: a title, an optional help icon and a round 36 x 20
// switch. Both processes' pages use it (VLSTVirtualEffectsSwitchView).
class VLVirtualEffectsSwitchView : public NSView {
 public:
  VLVirtualEffectsSwitchView() { reset(); }
  // Builds the parts again, for reuse.
  void reset() {
    titleButton_ = std::make_shared<NSButton>();
    roundSwitch_ = std::make_shared<NSButton>(NSRect{{0, 0}, {36, 20}});
    needHelpIcon_ = false;
  }
  const std::shared_ptr<NSButton>& titleButton() const { return titleButton_; }
  const std::shared_ptr<NSButton>& roundSwitch() const { return roundSwitch_; }
  bool needHelpIcon() const { return needHelpIcon_; }
  void setNeedHelpIcon(bool need) { needHelpIcon_ = need; }

 private:
  std::shared_ptr<NSButton> titleButton_;
  std::shared_ptr<NSButton> roundSwitch_;
  bool needHelpIcon_ = false;
};
using VLSTVirtualEffectsSwitchView = VLVirtualEffectsSwitchView;
