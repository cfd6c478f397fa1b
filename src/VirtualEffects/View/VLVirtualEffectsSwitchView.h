#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "AppKit/NSEvent.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLRoundSwitch.h"
#include "Starling/VLkeyViewProtocal.h"

// Earlier names of the kit's controls, kept for the sections that name them.
using VLVirtualEffectsRoundSwitch = VLRoundSwitch;
using VLVirtualEffectsHelpButton = VLHelpButton;

// A section footer: a title, an optional help icon and a round switch. The
// section dequeues it, resets it and fills it in; it owns no setting.
class VLVirtualEffectsSwitchView : public VLBaseView, public VLkeyViewProtocal {
 public:
  static constexpr NSSize kSwitchSize = {36, 20};
  static constexpr double kHelpOverlap = 2;
  static constexpr double kSwitchGap = 3;
  static constexpr int kTitleTypograph = 6;
  static constexpr std::uint16_t kSpaceKey = 49;

  template <class View = VLVirtualEffectsSwitchView>
  static std::shared_ptr<View> make() {
    auto view = std::make_shared<View>();
    view->setVlBackgroundColor(NSColor::withToken("vlBackgroundColor"));
    view->initSubviews();
    return view;
  }
  // Builds the three views afresh, as new: help shown, the switch after it.
  void reset();
  void initSubviews();
  // Hidden help keeps its place behind the title; the switch moves up to the title.
  void setNeedHelpIcon(bool need);
  bool needHelpIcon() const { return helpButton_ && !helpButton_->isHidden(); }
  // Space goes to the window; the footer takes no key of its own.
  void keyDown(const NSEvent& event) override;
  std::vector<std::shared_ptr<NSView>> canBecomeKeySubViews() const override { return {helpButton_, roundSwitch_}; }
  std::vector<std::shared_ptr<NSView>> accessibilityChildren() const;

  const std::shared_ptr<VLButton>& titleButton();
  const std::shared_ptr<VLHelpButton>& helpButton();
  const std::shared_ptr<VLRoundSwitch>& roundSwitch();
  void setTitleButton(std::shared_ptr<VLButton> button) { titleButton_ = std::move(button); }
  void setHelpButton(std::shared_ptr<VLHelpButton> button) { helpButton_ = std::move(button); }
  void setRoundSwitch(std::shared_ptr<VLRoundSwitch> roundSwitch) { roundSwitch_ = std::move(roundSwitch); }

 private:
  std::shared_ptr<VLButton> titleButton_;
  std::shared_ptr<VLHelpButton> helpButton_;
  std::shared_ptr<VLRoundSwitch> roundSwitch_;
};

// The main process's footer.
class VLSTVirtualEffectsSwitchView : public VLVirtualEffectsSwitchView {};
