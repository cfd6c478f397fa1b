#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSButton.h"
#include "AppKit/NSMutableAttributedString.h"
#include "AppKit/NSView.h"

// The footer's round switch, 36 by 20.
class VLVirtualEffectsRoundSwitch : public NSButton {
 public:
  VLVirtualEffectsRoundSwitch() : NSButton(NSRect{{0, 0}, {36, 20}}) {}
  bool enable() const { return isEnabled(); }
  void setEnable(bool enable) { setEnabled(enable); }
  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string tip) { toolTip_ = std::move(tip); }
  // The user flips the switch: the state changes, then the action runs.
  void toggleForTesting() {
    if (!isEnabled()) return;
    setState(state() == NSControlStateValueOn ? NSControlStateValueOff : NSControlStateValueOn);
    performClick();
  }

 private:
  std::string toolTip_;
};

// The help icon beside the title; its text may hold links.
class VLVirtualEffectsHelpButton : public NSButton {
 public:
  const std::optional<NSMutableAttributedString>& helpAttributedString() const { return help_; }
  void setHelpAttributedString(NSMutableAttributedString help) { help_ = std::move(help); }

 private:
  std::optional<NSMutableAttributedString> help_;
};

// A section footer: a title, an optional help icon and a round switch.
class VLVirtualEffectsSwitchView : public NSView {
 public:
  template <class View = VLVirtualEffectsSwitchView>
  static std::shared_ptr<View> make() {
    auto view = std::make_shared<View>();
    view->reset();
    return view;
  }
  // Builds the footer afresh for reuse.
  void reset();
  const std::shared_ptr<NSButton>& titleButton() const { return titleButton_; }
  const std::shared_ptr<VLVirtualEffectsRoundSwitch>& roundSwitch() const { return roundSwitch_; }
  const std::shared_ptr<VLVirtualEffectsHelpButton>& helpButton() const { return helpButton_; }
  void setNeedHelpIcon(bool need) { helpButton_->setHidden(!need); }
  bool needHelpIcon() const { return !helpButton_->isHidden(); }

 private:
  std::shared_ptr<NSButton> titleButton_;
  std::shared_ptr<VLVirtualEffectsRoundSwitch> roundSwitch_;
  std::shared_ptr<VLVirtualEffectsHelpButton> helpButton_;
};

// The main process's footer.
class VLSTVirtualEffectsSwitchView : public VLVirtualEffectsSwitchView {};
