#pragma once

#include <cstdint>
#include <optional>

#include "VirtualEffects/View/Preview/VLSTVideoPreviewCopy.h"
#include "VirtualEffects/View/VLVEAvatarWindowMaskView.h"
#include "VirtualEffects/View/VLVECollectionViewUnloginAvatarItem.h"
#include "VirtualEffects/View/VLVECreateBackgroundContainerVC.h"
#include "VirtualEffects/View/VLVEHighlightView.h"
#include "VirtualEffects/View/VLVirtualEffectsView.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"

class VLVirtualEffectsBackend;
struct VLVEAvatarRecord;
namespace ps {
struct AvatarId;
struct PS3dAvatarConfig;
}  // namespace ps
class IVLSTVirtualEffectsMgr;
class VLSTRealisticAvatarHelper;
class VLSTRealisticAvatarProtocol;
class VLSTHumanAvatarMgr;
class VLHumanAvatarDelegate;
class VLSTVirtualEffectsCollectionItemModel;
class VLSTVirtualEffectsCollectionViewModel;
class VLSTVirtualEffectsCollectionVBViewModel;
class VLSTVirtualEffectsCollectionVBCategorySectionViewModel;
class VLSTVirtualEffectsCollectionViewVBActionItem;
class VLSTVirtualEffectsCollectionViewVBItem;
class VLSTVirtualEffectsSwitchView;
class VLSTVirtualEffectsCollectionHumanAvatarViewModel;
class VLSTVirtualEffectsCollectionAnimalAvatarViewModel;
class VLSTVirtualEffectsCollectionViewAvatarItem;
class VLSTVirtualEffectsCollectionViewUnloginAvatarItem;
class VLSTVirtualEffectsAvatarWindowMaskView;
class VLSTVirtualEffectsCollectionViewBannerItem;
class VLSTVirtualEffectsCollectionNavigateToWebSettingItem;
class VLSTVirtualEffectsCollectionViewVideoFilterItem;
class VLSTVirtualEffectsCollectionItemVideoFilterModel;
class VLSTVirtualEffectsCollectionViewColorItem;
class VLSTVirtualEffectsCollectionViewStudioEffectItem;
class VLSTVirtualEffectsCollectionViewNewVideoItem;
class VLSTVirtualEffectsCollectionViewAppearanceItem;
class VLSTVirtualEffectsVideoSettingItem;
class VLContentSupplementaryView;
class VLSTVirtualEffectsCollectionVideoHeadView;
class VLSTVirtualEffectsStudioEffectOpacityView;
struct VLSTPageSections;
class VLSTVirtualEffectsSearchable;
template <class... Classes>
struct VLVEPageClasses;
template <class Copy>
class VLVirtualEffectsVBModel;
template <class Copy>
class VLVirtualEffectsAvatarModel;

// The main process's copy of the effects classes: its backend, the settings
// service's interfaces of scene 1, and the classes and records the shared
// templates name.
struct VLSTVirtualEffectsCopy {
  // Made on first use, never destroyed.
  static VLVirtualEffectsBackend& backend();

  // Types that differ between the copies.
  using Manager = IVLSTVirtualEffectsMgr;
  using RealisticAvatars = VLSTRealisticAvatarHelper;
  using RealisticAvatarEvents = VLSTRealisticAvatarProtocol;
  using AvatarEditor = VLSTHumanAvatarMgr;
  using AvatarEditorDelegate = VLHumanAvatarDelegate;
  using AvatarId = ps::AvatarId;
  using AvatarSetting = ps::PS3dAvatarConfig;
  using ItemModel = VLSTVirtualEffectsCollectionItemModel;
  using SectionBase = VLSTVirtualEffectsCollectionViewModel;

  // The copy's classes.
  using AvatarModel = VLVirtualEffectsAvatarModel<VLSTVirtualEffectsCopy>;
  using BackgroundModel = VLVirtualEffectsVBModel<VLSTVirtualEffectsCopy>;
  using BackgroundsSection = VLSTVirtualEffectsCollectionVBViewModel;
  using BackgroundCategory = VLSTVirtualEffectsCollectionVBCategorySectionViewModel;
  using BackgroundActionTile = VLSTVirtualEffectsCollectionViewVBActionItem;
  using BackgroundTile = VLSTVirtualEffectsCollectionViewVBItem;
  using FilterModel = VLSTVirtualEffectsCollectionItemVideoFilterModel;
  using FilterTile = VLSTVirtualEffectsCollectionViewVideoFilterItem;
  using WebSettingTile = VLSTVirtualEffectsCollectionNavigateToWebSettingItem;
  using VideoTile = VLSTVirtualEffectsCollectionViewNewVideoItem;
  using VideoHeader = VLSTVirtualEffectsCollectionVideoHeadView;
  using AppearanceTile = VLSTVirtualEffectsCollectionViewAppearanceItem;
  using VideoSettingRow = VLSTVirtualEffectsVideoSettingItem;
  using SwitchView = VLSTVirtualEffectsSwitchView;
  using HumanAvatarSection = VLSTVirtualEffectsCollectionHumanAvatarViewModel;
  using AnimalAvatarSection = VLSTVirtualEffectsCollectionAnimalAvatarViewModel;
  using AvatarTile = VLSTVirtualEffectsCollectionViewAvatarItem;
  using UnloginAvatarTile = VLSTVirtualEffectsCollectionViewUnloginAvatarItem;
  using BannerTile = VLSTVirtualEffectsCollectionViewBannerItem;
  using AvatarWindowMask = VLSTVirtualEffectsAvatarWindowMaskView;
  // The page's sections and search entries.
  using PageSections = VLSTPageSections;
  using Searchable = VLSTVirtualEffectsSearchable;
  // What the page's list makes, registered under the classes' names.
  using PageItems =
      VLVEPageClasses<VLSTVirtualEffectsCollectionViewVBItem, VLSTVirtualEffectsCollectionViewAvatarItem,
                      VLSTVirtualEffectsCollectionNavigateToWebSettingItem,
                      VLSTVirtualEffectsCollectionViewVideoFilterItem, VLSTVirtualEffectsCollectionViewColorItem,
                      VLSTVirtualEffectsCollectionViewStudioEffectItem, VLSTVirtualEffectsCollectionViewNewVideoItem,
                      VLSTVirtualEffectsCollectionViewUnloginAvatarItem, VLSTVirtualEffectsCollectionViewAppearanceItem,
                      VLSTVirtualEffectsCollectionViewBannerItem, VLSTVirtualEffectsCollectionViewVBActionItem>;
  using PageHeaders = VLVEPageClasses<VLContentSupplementaryView, VLSTVirtualEffectsCollectionVideoHeadView>;
  using PageFooters = VLVEPageClasses<VLSTVirtualEffectsSwitchView, VLSTVirtualEffectsStudioEffectOpacityView>;

  // Scene 1's avatar records (ps::PSCustom3dAvatarItem,
  // ps::PSPhotorealisticAvatarItem, ps::PSAnimal3dAvatarItem) read as the
  // module's own; a thumbnail path that is not text reads as none.
  static VLVEAvatarRecord customAvatarRecord(const void* record);
  static VLVEAvatarRecord realisticAvatarRecord(const void* record);
  static VLVEAvatarRecord animalAvatarRecord(const void* record);
  // Type and index are the whole setting here.
  static std::optional<AvatarSetting> avatarSettingFor(std::int64_t type, std::int64_t index);
  // The editor's clean-up of the be-right-back picture, before an avatar applies.
  static void cleanBRBIfNeeded();
};

// The main process's page root, create-background frame and search
// highlight: the meeting's, under the main names.
class VLSTVirtualEffectsView final : public VLVirtualEffectsView {
 public:
  using VLVirtualEffectsView::VLVirtualEffectsView;
};
class VLSTVirtualEffectsCreateBackgroundContainerVC final : public VLVECreateBackgroundContainerVC {
 public:
  using VLVECreateBackgroundContainerVC::VLVECreateBackgroundContainerVC;
};
class VLSTVirtualEffectsHighlightView final : public VLVEHighlightView {
 public:
  using VLVEHighlightView::VLVEHighlightView;
};

// The main process's signed-out card and avatar-window mask: the meeting's,
// under the main names.
class VLSTVirtualEffectsCollectionViewUnloginAvatarItem final : public VLVECollectionViewUnloginAvatarItem {};
class VLSTVirtualEffectsAvatarWindowMaskView : public VLVEAvatarWindowMaskView {
 public:
  using VLVEAvatarWindowMaskView::VLVEAvatarWindowMaskView;
};

// The main process's stand-alone Background & Effects panel.
class VLSTVirtualEffectsWindow : public VLVirtualEffectsWindowBase {
 public:
  using VLVirtualEffectsWindowBase::VLVirtualEffectsWindowBase;
};
