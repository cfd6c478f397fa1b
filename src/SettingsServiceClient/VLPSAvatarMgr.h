#pragma once

#include <memory>
#include <mutex>

#include "SettingsServiceClient/VLPSObject.h"
#include "ps/PSTypes.h"

class VLPSAvatarItem;
class VLPSVideoAvatarConfigSink;

// The scene's 3D avatars.
class VLPSAvatarMgr : public VLPSObject {
 public:
  explicit VLPSAvatarMgr(VLPSScene scene);
  ~VLPSAvatarMgr() override;
  static std::shared_ptr<VLPSAvatarMgr> defaultShared();
  static std::shared_ptr<VLPSAvatarMgr> clipsShared();

  void registerSink();
  void unregisterSink();

  // Made on first read and reused.
  std::shared_ptr<VLPSAvatarItem> noneItem();
  void setNoneItem(std::shared_ptr<VLPSAvatarItem> item);

  // From the avatar sink, for every scene, on the service's thread: posted to
  // every avatar target unless the id means no avatar.
  void psOnAvatarDownloaded(const ps::AvatarId* avatarID, bool success);
  void onCustom3dAvatarDataUpdated(const ps::AvatarId* avatarID);

 private:
  std::unique_ptr<VLPSVideoAvatarConfigSink> sink_;
  std::mutex noneItemMutex_;
  std::shared_ptr<VLPSAvatarItem> noneItem_;
};
