#pragma once

#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"

// Whether studio effects carry into future meetings, per process: the
// meeting's video interface or the settings service. Off, and nothing
// written, without the backend.
struct VLVEStudioEffectsPersistence {
  static bool isStudioEffectSettingPersist();
  static void setStudioEffectSettingPersist(bool persist);
};
struct VLSTStudioEffectsPersistence {
  static bool isStudioEffectSettingPersist();
  static void setStudioEffectSettingPersist(bool persist);
};

// The footer of the studio-effects group: the switch that keeps studio
// effects for future meetings.
template <class Base, class Persistence, class SwitchView>
class VLVirtualEffectsStudioEffectsFooterViewModel : public Base {
 public:
  static constexpr double kFooterHeight = 40;
  using Base::Base;

  bool isStudioEffectSettingPersist() { return Persistence::isStudioEffectSettingPersist(); }
  // The switch shows what the user set; nothing reloads.
  void onToggleApplyAllFutureMettings(NSButton& sender) {
    Persistence::setStudioEffectSettingPersist(sender.state() == NSControlStateValueOn);
  }

  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind,
                                                           const NSIndexPath& indexPath) override {
    (void)indexPath;
    if (kind != NSCollectionElementKindSectionFooter) return std::make_shared<NSView>();
    auto footer = VLVirtualEffectsSwitchView::make<SwitchView>();
    std::string title = localizedString("LN_Apply_189569");
    footer->titleButton()->setTitle(title);
    auto& roundSwitch = footer->roundSwitch();
    roundSwitch->setAccessibilityLabel(title + ", " + localizedString("LN_StudioEffects_1319141"));
    roundSwitch->setState(isStudioEffectSettingPersist() ? NSControlStateValueOn : NSControlStateValueOff);
    auto weak = this->weakSelf(this);
    roundSwitch->setAction([weak](NSControl& sender) {
      if (auto self = weak.lock()) self->onToggleApplyAllFutureMettings(static_cast<NSButton&>(sender));
    });
    footer->setNeedHelpIcon(false);
    return footer;
  }
  NSSize referenceSizeForFooterInSection(std::int64_t section) override {
    (void)section;
    return {this->contentWidth(), kFooterHeight};
  }
};

class VLVECollectionStudioEffectsFooterViewModel
    : public VLVirtualEffectsStudioEffectsFooterViewModel<VLVECollectionViewModel, VLVEStudioEffectsPersistence,
                                                          VLVirtualEffectsSwitchView> {
 public:
  using VLVirtualEffectsStudioEffectsFooterViewModel::VLVirtualEffectsStudioEffectsFooterViewModel;
};
class VLSTVirtualEffectsCollectionStudioEffectsFooterViewModel
    : public VLVirtualEffectsStudioEffectsFooterViewModel<VLSTVirtualEffectsCollectionViewModel,
                                                          VLSTStudioEffectsPersistence, VLSTVirtualEffectsSwitchView> {
 public:
  using VLVirtualEffectsStudioEffectsFooterViewModel::VLVirtualEffectsStudioEffectsFooterViewModel;
};
