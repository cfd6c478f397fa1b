#pragma once

#include <cstdint>
#include <optional>

#include "VirtualEffects/View/Preview/VLVEVideoPreviewCopy.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"

class VLVirtualEffectsBackend;
struct VLVEAvatarRecord;
struct AvatarId;
struct Bsk3DAvatarSetting;
class IVLVirtualEffectsMgr;
class VLRealisticAvatarHelper;
class VLRealisticAvatarProtocol;
class VLHumanAvatarMgr;
class VLHumanAvatarDelegate;
class VLVEAvatarWindowMaskView;
class VLVECollectionItemModel;
class VLVECollectionViewModel;
class VLVECollectionVBViewModel;
class VLVECollectionVBCategorySectionViewModel;
class VLVECollectionViewVBActionItem;
class VLVirtualEffectsCollectionViewVBItem;
class VLVirtualEffectsSwitchView;
class VLVECollectionHumanAvatarViewModel;
class VLVECollectionAnimalAvatarViewModel;
class VLVirtualEffectsCollectionViewAvatarItem;
class VLVECollectionViewBannerItem;
class VLVECollectionNavigateToWebSettingItem;
class VLVirtualEffectsCollectionViewVideoFilterItem;
class VLVECollectionItemVideoFilterModel;
class VLVECollectionViewColorItem;
class VLVirtualEffectsCollectionViewStudioEffectItem;
class VLVECollectionViewNewVideoItem;
class VLVECollectionViewUnloginAvatarItem;
class VLVECollectionViewAppearanceItem;
class VLVEVideoSettingItem;
class VLContentSupplementaryView;
class VLVECollectionVideoHeadView;
class VLVEStudioEffectOpacityView;
struct VLVEPageSections;
class VLVESearchable;
template <class... Classes>
struct VLVEPageClasses;
template <class Copy>
class VLVirtualEffectsVBModel;
template <class Copy>
class VLVirtualEffectsAvatarModel;

// The meeting process's copy of the effects classes: its backend, the
// conference interfaces of the current session, and the classes and
// records the shared templates name.
struct VLVirtualEffectsCopy {
  // Made on first use, never destroyed.
  static VLVirtualEffectsBackend& backend();

  // Types that differ between the copies.
  using Manager = IVLVirtualEffectsMgr;
  using RealisticAvatars = VLRealisticAvatarHelper;
  using RealisticAvatarEvents = VLRealisticAvatarProtocol;
  using AvatarEditor = VLHumanAvatarMgr;
  using AvatarEditorDelegate = VLHumanAvatarDelegate;
  using AvatarId = ::AvatarId;
  using AvatarSetting = Bsk3DAvatarSetting;
  using ItemModel = VLVECollectionItemModel;
  using SectionBase = VLVECollectionViewModel;

  // The copy's classes.
  using AvatarModel = VLVirtualEffectsAvatarModel<VLVirtualEffectsCopy>;
  using BackgroundModel = VLVirtualEffectsVBModel<VLVirtualEffectsCopy>;
  using BackgroundsSection = VLVECollectionVBViewModel;
  using BackgroundCategory = VLVECollectionVBCategorySectionViewModel;
  using BackgroundActionTile = VLVECollectionViewVBActionItem;
  using BackgroundTile = VLVirtualEffectsCollectionViewVBItem;
  using FilterModel = VLVECollectionItemVideoFilterModel;
  using FilterTile = VLVirtualEffectsCollectionViewVideoFilterItem;
  using WebSettingTile = VLVECollectionNavigateToWebSettingItem;
  using VideoTile = VLVECollectionViewNewVideoItem;
  using VideoHeader = VLVECollectionVideoHeadView;
  using AppearanceTile = VLVECollectionViewAppearanceItem;
  using VideoSettingRow = VLVEVideoSettingItem;
  using SwitchView = VLVirtualEffectsSwitchView;
  using HumanAvatarSection = VLVECollectionHumanAvatarViewModel;
  using AnimalAvatarSection = VLVECollectionAnimalAvatarViewModel;
  using AvatarTile = VLVirtualEffectsCollectionViewAvatarItem;
  using UnloginAvatarTile = VLVECollectionViewUnloginAvatarItem;
  using BannerTile = VLVECollectionViewBannerItem;
  using AvatarWindowMask = VLVEAvatarWindowMaskView;
  // The page's sections and search entries.
  using PageSections = VLVEPageSections;
  using Searchable = VLVESearchable;
  // What the page's list makes, registered under the classes' names.
  using PageItems =
      VLVEPageClasses<VLVirtualEffectsCollectionViewVBItem, VLVirtualEffectsCollectionViewAvatarItem,
                      VLVECollectionNavigateToWebSettingItem, VLVirtualEffectsCollectionViewVideoFilterItem,
                      VLVECollectionViewColorItem, VLVirtualEffectsCollectionViewStudioEffectItem,
                      VLVECollectionViewNewVideoItem, VLVECollectionViewUnloginAvatarItem,
                      VLVECollectionViewAppearanceItem, VLVECollectionViewBannerItem, VLVECollectionViewVBActionItem>;
  using PageHeaders = VLVEPageClasses<VLContentSupplementaryView, VLVECollectionVideoHeadView>;
  using PageFooters = VLVEPageClasses<VLVirtualEffectsSwitchView, VLVEStudioEffectOpacityView>;

  // The conference's avatar records (BskCustom3DAvatarItem,
  // BskPhotorealisticAvatarItem, BskFaceMakeupItem) read as the module's own.
  static VLVEAvatarRecord customAvatarRecord(const void* record);
  static VLVEAvatarRecord realisticAvatarRecord(const void* record);
  static VLVEAvatarRecord animalAvatarRecord(const void* record);
  // The current setting with type and index replaced; nullopt without the
  // video API's setting.
  static std::optional<AvatarSetting> avatarSettingFor(std::int64_t type, std::int64_t index);
  // The editor's clean-up of the be-right-back picture, before an avatar applies.
  static void cleanBRBIfNeeded();
};

// The meeting process's stand-alone Background & Effects panel.
class VLVirtualEffectsWindow : public VLVirtualEffectsWindowBase {
 public:
  using VLVirtualEffectsWindowBase::VLVirtualEffectsWindowBase;
};
