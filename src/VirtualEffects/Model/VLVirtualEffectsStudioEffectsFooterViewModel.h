/*
 * Supplies the footer view and its size for the studio-effects group. Each request for a footer
 * builds a new switch view, fills it from the persisted setting and hooks up its action, which
 * writes the new state back through the copy's backend. The section keeps no copy of the setting,
 * so a change made elsewhere shows when the footer is next built.
 */
#pragma once

#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"

// The footer of the studio-effects group: the switch that keeps studio
// effects for future meetings, in the backend of the copy's pack (Copy).
template <class Copy>
class VLVirtualEffectsStudioEffectsFooterViewModel : public Copy::SectionBase {
 public:
  using Base = typename Copy::SectionBase;
  using SwitchView = typename Copy::SwitchView;
  static constexpr double kFooterHeight = 40;
  using Base::Base;

  bool isStudioEffectSettingPersist() { return Copy::backend().studioSettingPersist(); }
  // The switch shows what the user set; nothing reloads.
  void onToggleApplyAllFutureMettings(NSButton& sender) {
    // Only the On state stores true; off or mixed stores false.
    Copy::backend().setStudioSettingPersist(sender.state() == NSControlStateValueOn);
  }

  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind,
                                                            const NSIndexPath& indexPath) override {
    (void)indexPath;
    // Other kinds, the header among them, get a plain empty view rather than null.
    if (kind != NSCollectionElementKindSectionFooter) return std::make_shared<NSView>();
    auto footer = VLVirtualEffectsSwitchView::make<SwitchView>();
    std::string title = localizedString("LN_Apply_189569");
    footer->titleButton()->setTitle(title);
    auto& roundSwitch = footer->roundSwitch();
    // The title alone does not say what is applied, so the group's name follows it for screen
    // readers.
    roundSwitch->setAccessibilityLabel(title + ", " + localizedString("LN_StudioEffects_1319141"));
    roundSwitch->setState(isStudioEffectSettingPersist() ? NSControlStateValueOn : NSControlStateValueOff);
    // The switch keeps the action, so the action holds the section weakly: a strong pointer would
    // keep the section alive as long as the switch. A click after the section is gone does
    // nothing.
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

// Made once, in the packs' .cpp.
extern template class VLVirtualEffectsStudioEffectsFooterViewModel<VLVirtualEffectsCopy>;
// Including units rely on instances made elsewhere, so the program needs one matching definition
// for each pack.
extern template class VLVirtualEffectsStudioEffectsFooterViewModel<VLSTVirtualEffectsCopy>;

class VLVECollectionStudioEffectsFooterViewModel
    : public VLVirtualEffectsStudioEffectsFooterViewModel<VLVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsStudioEffectsFooterViewModel::VLVirtualEffectsStudioEffectsFooterViewModel;
};
class VLSTVirtualEffectsCollectionStudioEffectsFooterViewModel
    : public VLVirtualEffectsStudioEffectsFooterViewModel<VLSTVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsStudioEffectsFooterViewModel::VLVirtualEffectsStudioEffectsFooterViewModel;
};
