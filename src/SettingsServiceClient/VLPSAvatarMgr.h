#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "ps/PSTypes.h"

class VLPSAvatarItem;
class VLPSVideoAvatarConfigSink;
namespace ps {
class IPSVideo3dAvatarConfig;
}

// The scene's 3D avatars.
class VLPSAvatarMgr : public VLPSObject {
 public:
  explicit VLPSAvatarMgr(VLPSScene scene);
  ~VLPSAvatarMgr() override;
  static std::shared_ptr<VLPSAvatarMgr> defaultShared();
  static std::shared_ptr<VLPSAvatarMgr> clipsShared();

  void registerSink();
  void unregisterSink();

  ps::IPSVideo3dAvatarConfig* avatarConfig() const;
  bool needPromptBiometricDisclaimer();
  void agreeBiometricDisclaimer();
  void disagreeBiometricDisclaimer();
  std::uint32_t customAvatarItemsCount();
  std::uint32_t animalAvatarItemsCount();
  std::shared_ptr<VLPSAvatarItem> customAvatarItemAtIndex(std::uint32_t index);
  std::shared_ptr<VLPSAvatarItem> animalAvatarItemAtIndex(std::uint32_t index);
  // Empty unless the engine has 3D avatars; the none item heads the custom
  // list when custom avatars are on, else the animal list.
  std::vector<std::shared_ptr<VLPSAvatarItem>> customItems();
  std::vector<std::shared_ptr<VLPSAvatarItem>> animalItems();
  std::shared_ptr<VLPSAvatarItem> selectedAvatarItem();
  // Written only when it differs from the service's selection; nil is none.
  void setSelectedAvatarItem(const std::shared_ptr<VLPSAvatarItem>& item);
  bool is3DAvatarDataReady(const VLPSAvatarItem& item);
  bool isDownloading3DAvatar(const VLPSAvatarItem& item);
  void download3DAvatar(const VLPSAvatarItem& item);

  // Made on first read and reused.
  std::shared_ptr<VLPSAvatarItem> noneItem();
  void setNoneItem(std::shared_ptr<VLPSAvatarItem> item);

  // From the avatar sink, for every scene, on the service's thread: posted to
  // every avatar target unless the id means no avatar.
  void psOnAvatarDownloaded(const ps::AvatarId* avatarID, bool success);
  void onCustom3dAvatarDataUpdated(const ps::AvatarId* avatarID);

 private:
  VLPSSharedSinkSlot<VLPSVideoAvatarConfigSink> sink_;
  std::mutex noneItemMutex_;
  std::shared_ptr<VLPSAvatarItem> noneItem_;
};
