#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/Studio/VLSTStudioEffectsCopy.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionAnimalAvatarViewModel.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionHumanAvatarViewModel.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionVideoFilterViewModel.h"
#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsFrameViewModels.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsFooterViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsStudioEffectsHeadViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsUnloginAvatarViewModel.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLVirtualEffectsSectionedPage.h"

class VLSTVirtualEffectsViewController;

// The main process's sections, manager, preview and list classes.
struct VLSTPageSections {
  using Manager = IVLSTVirtualEffectsMgr;
  using Preview = VLSTVirtualEffectsVideoPreviewController;
  using RootView = VLSTVirtualEffectsView;
  using CreateContainer = VLSTVirtualEffectsCreateBackgroundContainerVC;
  using HighlightView = VLSTVirtualEffectsHighlightView;
  // The page over these sections, whose name its lines carry.
  using Page = VLSTVirtualEffectsViewController;
  // Each under its class name; which section uses which is its own choice.
  static void registerClasses(NSCollectionView& view);
  // The green-screen question is due while this first-use flag of the
  // settings service's scene-1 context is set; nullopt without a context.
  static constexpr std::uint64_t kGreenScreenQuestionFlag = 64;
  static std::optional<bool> isGreenScreenQuestionDue();
  static void clearGreenScreenQuestion();
  // The main preview does not post "kVBSettingPreviewClosed": the page does.
  static constexpr bool kPostsPreviewClosed = true;
  // The video-filters article.
  static std::string filterLearnMoreURL();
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

// Made once, in VLSTStudioEffectsCopy.cpp.
extern template class VLStudioEffectsGroup<VLSTStudioEffectsRows>;
// Made once, in VLSTVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsPageSections<VLSTPageSections>;
extern template class VLVirtualEffectsSectionedPage<VLSTVirtualEffectsCopy>;

// The main process's Background & Effects page.
class VLSTVirtualEffectsViewController : public VLVirtualEffectsSectionedPage<VLSTVirtualEffectsCopy> {};
