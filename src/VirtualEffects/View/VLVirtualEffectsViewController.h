#pragma once

#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/Studio/VLVEStudioEffectsCopy.h"
#include "VirtualEffects/Model/VLVECollectionAnimalAvatarViewModel.h"
#include "VirtualEffects/Model/VLVECollectionHumanAvatarViewModel.h"
#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
#include "VirtualEffects/Model/VLVECollectionVideoFilterViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsFrameViewModels.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsFooterViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsHeadViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsUnloginAvatarViewModel.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLVECreateBackgroundContainerVC.h"
#include "VirtualEffects/View/VLVEHighlightView.h"
#include "VirtualEffects/View/VLVirtualEffectsSectionedPage.h"
#include "VirtualEffects/View/VLVirtualEffectsView.h"

class VLVirtualEffectsViewController;

// The meeting process's sections, manager, preview and list classes.
struct VLVEPageSections {
  using Manager = IVLVirtualEffectsMgr;
  using Preview = VLVEVideoPreviewController;
  using RootView = VLVirtualEffectsView;
  using CreateContainer = VLVECreateBackgroundContainerVC;
  using HighlightView = VLVEHighlightView;
  // The page over these sections, whose name its lines carry.
  using Page = VLVirtualEffectsViewController;
  // The meeting's preview posts "kVBSettingPreviewClosed" as it disappears.
  static constexpr bool kPostsPreviewClosed = false;
  // The background-effects article.
  static std::string filterLearnMoreURL();
  // Each under its class name; which section uses which is its own choice.
  static void registerClasses(NSCollectionView& view);
  // The green-screen question is due while this first-use flag of the
  // meeting's context is set; nullopt without a context.
  static constexpr std::uint64_t kGreenScreenQuestionFlag = 0x40;
  static std::optional<bool> isGreenScreenQuestionDue();
  static void clearGreenScreenQuestion();
  using Video = VLVECollectionVideoSettingViewModel;
  using Appearance = VLVECollectionAppearanceViewModel;
  using Background = VLVECollectionVBViewModel;
  using BackgroundWebSetting = VLVECollectionVBWebSettingViewModel;
  using StudioHead = VLVECollectionStudioEffectsHeadViewModel;
  using StudioRows = VLVEStudioEffectsRows;
  using Filters = VLVECollectionVideoFilterViewModel;
  using StudioFooter = VLVECollectionStudioEffectsFooterViewModel;
  using HumanAvatar = VLVECollectionHumanAvatarViewModel;
  using AnimalAvatar = VLVECollectionAnimalAvatarViewModel;
  using UnloginAvatar = VLVECollectionUnloginAvatarViewModel;
};

// Made once, in VLVEStudioEffectsCopy.cpp.
extern template class VLStudioEffectsGroup<VLVEStudioEffectsRows>;
// Made once, in VLVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsPageSections<VLVEPageSections>;
extern template class VLVirtualEffectsSectionedPage<VLVirtualEffectsCopy>;

// The meeting process's Background & Effects page.
class VLVirtualEffectsViewController : public VLVirtualEffectsSectionedPage<VLVirtualEffectsCopy> {};
