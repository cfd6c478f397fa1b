#pragma once

#include "VirtualEffects/Model/Studio/VLVEStudioEffectSections.h"
#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
#include "VirtualEffects/Model/VLVECollectionVideoFilterViewModel.h"
#include "VirtualEffects/Model/VLVECollectionHumanAvatarViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsFrameViewModels.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsFooterViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsHeadViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsUnloginAvatarViewModel.h"
#include "VirtualEffects/View/VLVirtualEffectsSectionedPage.h"

// The meeting process's sections.
struct VLVEPageSections {
  using Video = VLVECollectionVideoSettingViewModel;
  using Appearance = VLVECollectionAppearanceViewModel;
  using Background = VLVECollectionVBViewModel;
  using BackgroundWebSetting = VLVECollectionVBWebSettingViewModel;
  using StudioHead = VLVECollectionStudioEffectsHeadViewModel;
  using StudioRows = VLVEStudioEffectsRows;
  using Filters = VLVECollectionVideoFilterViewModel;
  using StudioFooter = VLVECollectionStudioEffectsFooterViewModel;
  using HumanAvatar = VLVECollectionHumanAvatarViewModel;
  using UnloginAvatar = VLVECollectionUnloginAvatarViewModel;
};

// The meeting process's Background & Effects page.
class VLVirtualEffectsViewController : public VLVirtualEffectsSectionedPage<VLVEPageSections, VLVESearchable> {};
