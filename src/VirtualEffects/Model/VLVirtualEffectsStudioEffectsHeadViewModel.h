#pragma once

#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsSectionHeader.h"

// The title of the studio-effects group, and whether the page shows the
// group at all. Base is the process's section base, Manager its effects
// manager's protocol.
template <class Base, class Manager>
class VLVirtualEffectsStudioEffectsHeadViewModel : public Base {
 public:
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

// Made once, in VLVirtualEffectsViewController.cpp and VLSTVirtualEffectsViewController.cpp.
extern template class VLVirtualEffectsStudioEffectsHeadViewModel<VLVECollectionViewModel, IVLVirtualEffectsMgr>;
extern template class VLVirtualEffectsStudioEffectsHeadViewModel<VLSTVirtualEffectsCollectionViewModel,
                                                                 IVLSTVirtualEffectsMgr>;

class VLVECollectionStudioEffectsHeadViewModel
    : public VLVirtualEffectsStudioEffectsHeadViewModel<VLVECollectionViewModel, IVLVirtualEffectsMgr> {
 public:
  using VLVirtualEffectsStudioEffectsHeadViewModel::VLVirtualEffectsStudioEffectsHeadViewModel;
};
class VLSTVirtualEffectsCollectionStudioEffectsHeadViewModel
    : public VLVirtualEffectsStudioEffectsHeadViewModel<VLSTVirtualEffectsCollectionViewModel, IVLSTVirtualEffectsMgr> {
 public:
  using VLVirtualEffectsStudioEffectsHeadViewModel::VLVirtualEffectsStudioEffectsHeadViewModel;
};
