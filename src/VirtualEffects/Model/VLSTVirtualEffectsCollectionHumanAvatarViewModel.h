#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemAvatarModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsHumanAvatarSection.h"
#include "VirtualEffects/View/VLSTVirtualEffectsAvatarWindowMaskView.h"

// The main process's reach: the settings service's 3D-avatar configuration
// of scene 1 and the bus to the meeting processes.
struct VLSTHumanAvatarBackend {
  using Manager = IVLSTVirtualEffectsMgr;
  using Realistic = VLSTRealisticAvatarHelper;
  using Editor = VLSTHumanAvatarMgr;
  using EditorDelegate = VLSTHumanAvatarDelegate;
  using RealisticProtocol = VLSTRealisticAvatarProtocol;
  using BannerTile = VLSTVirtualEffectsCollectionViewBannerItem;
  using SwitchView = VLSTVirtualEffectsSwitchView;
  using TileStore = VLSTVEAvatarTileStore;
  using MaskView = VLSTVirtualEffectsAvatarWindowMaskView;
  static constexpr const char* kHumanSectionClass = "VLSTVirtualEffectsCollectionHumanAvatarViewModel";
  static constexpr const char* kAnimalSectionClass = "VLSTVirtualEffectsCollectionAnimalAvatarViewModel";
  static constexpr const char* kAvatarTileClass = "VLSTVirtualEffectsCollectionViewAvatarItem";
  static constexpr const char* kBannerTileClass = "VLSTVirtualEffectsCollectionViewBannerItem";
  static constexpr const char* kSwitchViewClass = "VLSTVirtualEffectsSwitchView";

  static std::string hostJoinToken();
  static bool isSignedIn();
  static bool prepareList() { return true; }
  static std::optional<std::int64_t> customAvatarCount();
  static const void* customAvatarAt(std::int64_t index);
  // The configuration's animal avatars; empty without it.
  static std::vector<const void*> animalAvatarRecords();
  static std::optional<ps::PS3dAvatarConfig> settingFor(std::int64_t type, std::int64_t index) {
    return ps::PS3dAvatarConfig{{static_cast<std::int32_t>(type), static_cast<std::int32_t>(index)}};
  }
  static void cleanBRBIfNeeded();
  static bool settingPersist();
  static void setSettingPersist(bool persist);
  static const char* customAvatarBackendMissing();
};

// Made once, in VLSTVirtualEffectsCollectionHumanAvatarViewModel.cpp.
extern template class VLVirtualEffectsAvatarTile<VLSTVirtualEffectsCollectionItemAvatarModel, VLSTVEAvatarTileStore>;
extern template class VLVirtualEffectsHumanAvatarSection<VLSTVirtualEffectsCollectionViewModel,
                                                         VLSTVirtualEffectsCollectionItemAvatarModel,
                                                         VLSTHumanAvatarBackend>;

class VLSTVirtualEffectsCollectionHumanAvatarViewModel
    : public VLVirtualEffectsHumanAvatarSection<VLSTVirtualEffectsCollectionViewModel,
                                                VLSTVirtualEffectsCollectionItemAvatarModel, VLSTHumanAvatarBackend> {
 public:
  using VLVirtualEffectsHumanAvatarSection::VLVirtualEffectsHumanAvatarSection;
  static std::shared_ptr<VLSTVirtualEffectsCollectionHumanAvatarViewModel> make(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    return VLVirtualEffectsHumanAvatarSection::make<VLSTVirtualEffectsCollectionHumanAvatarViewModel>(collectionView);
  }
  std::string sectionName() const override { return "Avatars"; }
};
