#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"

void VLVirtualEffectsSwitchView::reset() {
  for (const auto& view : {std::static_pointer_cast<NSView>(titleButton_), std::static_pointer_cast<NSView>(roundSwitch_),
                           std::static_pointer_cast<NSView>(helpButton_)})
    if (view) view->removeFromSuperview();
  titleButton_ = std::make_shared<NSButton>();
  roundSwitch_ = std::make_shared<VLVirtualEffectsRoundSwitch>();
  helpButton_ = std::make_shared<VLVirtualEffectsHelpButton>();
  helpButton_->setHidden(true);
  addSubview(titleButton_);
  addSubview(helpButton_);
  addSubview(roundSwitch_);
}
