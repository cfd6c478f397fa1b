#pragma once

#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsSectionHeader.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

// The title of the studio-effects group, and whether the page shows the
// group at all, over the copy's section base, asking the copy's manager.
template <class Copy>
class VLVirtualEffectsStudioEffectsHeadViewModel : public Copy::SectionBase {
 public:
  using Base = typename Copy::SectionBase;
  using Manager = typename Copy::Manager;
  static constexpr double kHeaderHeight = 50;
  using Base::Base;

  // Studio effects need the machine's face makeup; a locked background
  // setting that is off hides them unless filters are on.
  bool enable() override {
    auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
    if (!manager || !manager->canSupportFaceMakeup()) return false;
    bool backgroundAllows = manager->isVideoVirtualBkgndLocked() ? manager->isVideoVBEnable() : true;
    if (!backgroundAllows && !manager->isFaceMakeupEnabled()) return false;
    return manager->isStudioEffectsEnabled();
  }

  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind,
                                                            const NSIndexPath& indexPath) override {
    (void)indexPath;
    if (kind != NSCollectionElementKindSectionHeader) return std::make_shared<NSView>();
    return VLVESectionTitleHeader(localizedString("LN_StudioEffects_1319141"));
  }
  NSSize referenceSizeForHeaderInSection(std::int64_t section) override {
    (void)section;
    return {this->contentWidth(), kHeaderHeight};
  }
};

// Made once, in the packs' .cpp.
extern template class VLVirtualEffectsStudioEffectsHeadViewModel<VLVirtualEffectsCopy>;
extern template class VLVirtualEffectsStudioEffectsHeadViewModel<VLSTVirtualEffectsCopy>;

class VLVECollectionStudioEffectsHeadViewModel
    : public VLVirtualEffectsStudioEffectsHeadViewModel<VLVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsStudioEffectsHeadViewModel::VLVirtualEffectsStudioEffectsHeadViewModel;
};
class VLSTVirtualEffectsCollectionStudioEffectsHeadViewModel
    : public VLVirtualEffectsStudioEffectsHeadViewModel<VLSTVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsStudioEffectsHeadViewModel::VLVirtualEffectsStudioEffectsHeadViewModel;
};
