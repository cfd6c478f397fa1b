#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVECollectionItemAvatarModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsHumanAvatarSection.h"

// The meeting process's reach: the conference video API of the current
// session, the meeting window's reactions, the shared conference helper.
struct VLVEHumanAvatarBackend {
  using Manager = IVLVirtualEffectsMgr;
  using Realistic = VLRealisticAvatarHelper;
  using Editor = VLHumanAvatarMgr;
  using EditorDelegate = VLHumanAvatarDelegate;
  using RealisticProtocol = VLRealisticAvatarProtocol;
  using BannerTile = VLVECollectionViewBannerItem;
  using SwitchView = VLVirtualEffectsSwitchView;
  using TileStore = VLVEAvatarTileStore;
  using MaskView = VLVEAvatarWindowMaskView;
  static constexpr const char* kHumanSectionClass = "VLVECollectionHumanAvatarViewModel";
  static constexpr const char* kAnimalSectionClass = "VLVECollectionAnimalAvatarViewModel";
  static constexpr const char* kAvatarTileClass = "VLVirtualEffectsCollectionViewAvatarItem";
  static constexpr const char* kBannerTileClass = "VLVECollectionViewBannerItem";
  static constexpr const char* kSwitchViewClass = "VLVirtualEffectsSwitchView";

  static std::string hostJoinToken();
  static bool isSignedIn();
  // The video API and its face-makeup data, prepared; NO lists only None.
  static bool prepareList();
  // nullopt without the custom-avatar data.
  static std::optional<std::int64_t> customAvatarCount();
  static const void* customAvatarAt(std::int64_t index);
  // The face-makeup list of animal avatars, prepared; empty without the
  // conference context or the video API's face-makeup data.
  static std::vector<const void*> animalAvatarRecords();
  // The current setting with type and index replaced; nullopt without the API.
  static std::optional<Bsk3DAvatarSetting> settingFor(std::int64_t type, std::int64_t index);
  static void cleanBRBIfNeeded();
  static bool settingPersist();
  static void setSettingPersist(bool persist);
  // What is missing of the custom-avatar data, as logged; null when present.
  static const char* customAvatarBackendMissing();
};

// Made once, in VLVECollectionHumanAvatarViewModel.cpp.
extern template class VLVirtualEffectsAvatarTile<VLVECollectionItemAvatarModel, VLVEAvatarTileStore>;
extern template class VLVirtualEffectsHumanAvatarSection<VLVECollectionViewModel, VLVECollectionItemAvatarModel,
                                                         VLVEHumanAvatarBackend>;

class VLVECollectionHumanAvatarViewModel
    : public VLVirtualEffectsHumanAvatarSection<VLVECollectionViewModel, VLVECollectionItemAvatarModel,
                                                VLVEHumanAvatarBackend> {
 public:
  using VLVirtualEffectsHumanAvatarSection::VLVirtualEffectsHumanAvatarSection;
  static std::shared_ptr<VLVECollectionHumanAvatarViewModel> make(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    return VLVirtualEffectsHumanAvatarSection::make<VLVECollectionHumanAvatarViewModel>(collectionView);
  }
  std::string sectionName() const override { return "Avatars"; }
};
