#pragma once

#include "VirtualEffects/Model/Studio/VLSTStudioEffectSections.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionVideoFilterViewModel.h"
#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionAnimalAvatarViewModel.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionHumanAvatarViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsFrameViewModels.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsFooterViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsHeadViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsUnloginAvatarViewModel.h"
#include "VirtualEffects/Model/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/View/VLVirtualEffectsSectionedPage.h"

// The main process's sections and manager; its preview and list classes
// are not here yet.
struct VLSTPageSections {
  using Manager = IVLSTVirtualEffectsMgr;
  static constexpr const char* kClassName = "VLSTVirtualEffectsViewController";
  using Video = VLSTVirtualEffectsCollectionVideoSettingViewModel;
  using Appearance = VLSTVirtualEffectsCollectionAppearanceViewModel;
  using Background = VLSTVirtualEffectsCollectionVBViewModel;
  using BackgroundWebSetting = VLSTVirtualEffectsCollectionVBWebSettingViewModel;
  using StudioHead = VLSTVirtualEffectsCollectionStudioEffectsHeadViewModel;
  using StudioRows = VLSTStudioEffectsRows;
  using Filters = VLSTVirtualEffectsCollectionVideoFilterViewModel;
  using StudioFooter = VLSTVirtualEffectsCollectionStudioEffectsFooterViewModel;
  using HumanAvatar = VLSTVirtualEffectsCollectionHumanAvatarViewModel;
  using AnimalAvatar = VLSTVirtualEffectsCollectionAnimalAvatarViewModel;
  using UnloginAvatar = VLSTVirtualEffectsCollectionUnloginAvatarViewModel;
};

// Made once, in VLSTVirtualEffectsViewController.cpp.
extern template class VLVirtualEffectsPageSections<VLSTPageSections>;
extern template class VLVirtualEffectsSectionedPage<VLSTPageSections, VLSTVirtualEffectsSearchable>;

// The main process's Background & Effects page.
class VLSTVirtualEffectsViewController
    : public VLVirtualEffectsSectionedPage<VLSTPageSections, VLSTVirtualEffectsSearchable> {};
