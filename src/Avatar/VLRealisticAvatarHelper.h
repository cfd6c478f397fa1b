#pragma once
// backend: the meeting process's realistic-avatar backend, the facade over its conference.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Avatar/VLRealisticAvatarBackend.h"
#include "Egret/BskBioInfoVerify.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/IBskVideoPhotorealisticAvatarDataMgr.h"
#include "Foundation/NSObject.h"

class VLConfSession;

// The meeting process's one door to the meeting's video service for
// realistic avatars: the video interface of the default session, and its
// photorealistic data interface. Stateless but for the feature switch: every
// call looks the service up again, so it follows the meeting's session as it
// comes and goes. The video interface's not-available line is written at each
// look-up that misses it, the data interface's by the operation that needs it.
class VLRealisticAvatarHelper : public NSObject, public VLRealisticAvatarBackend {
 public:
  using AvatarId = ::AvatarId;
  using AvatarRecord = BskPhotorealisticAvatarItem;
  using AvatarSetting = Bsk3DAvatarSetting;
  using VLRealisticAvatarBackend::getElementById;
  using VLRealisticAvatarBackend::getGarmentPreviewConfig;

  static std::shared_ptr<VLRealisticAvatarHelper> shared();

  // The default session, asked on every call.
  std::shared_ptr<VLConfSession> confSession();
  // Logs when the video interface is missing.
  IBskVideoAPI* getVideoAPI();
  // No line of its own.
  IBskVideoPhotorealisticAvatarDataMgr* getPhotorealisticAvatarDataMgr();

  const char* facadeName() const override;
  bool isPhotorealisticAvatarEnabled() const override { return enabledForTesting_; }
  void setPhotorealisticAvatarEnabledForTesting(bool enabled) { enabledForTesting_ = enabled; }
  bool canDeviceSupportPhotorealisticAvatar() override;
  // One question of the video interface.
  bool isPhotorealisticAvatarEffectOpened() override;
  void enablePhotoAvatarCreateMode(bool enable) override;
  bool isThirdPartyVirtualCamera(const std::string& deviceID) override;
  bool isUsingThirdPartyVirtualCamera() override;
  bool isVideoModelDownloaded() override;
  bool isVideoModelDownloading() override;
  bool downloadVideoModel() override;

  // The stored avatars, in the meeting's records and in the backend's.
  std::int64_t getAvatarsCount() override;
  const AvatarRecord* getAvatarByIndex(std::int64_t index);
  const AvatarRecord* getAvatarById(const AvatarId* avatarID);
  bool removeAvatarWithId(const AvatarId* avatarID);
  bool isAvatarDataReady(const AvatarId* avatarID);
  bool isDownloadingAvatar(const AvatarId* avatarID);
  bool downloadAvatar(const AvatarId* avatarID);
  std::optional<VLRAStoredAvatar> avatarAt(std::int64_t index) override;
  std::optional<VLRAStoredAvatar> getAvatarById(const VLRAAvatarId& avatarID) override;
  bool removeAvatarWithId(const VLRAAvatarId& avatarID) override;
  bool isAvatarDataReady(const VLRAAvatarId& avatarID) override;
  bool isDownloadingAvatar(const VLRAAvatarId& avatarID) override;
  bool downloadAvatar(const VLRAAvatarId& avatarID) override;

  bool uploadImageWithPath(const std::string& path, std::int64_t style) override;
  bool isImageModerationCheckFailed() override;
  // The service fills the id when it starts; a refusal leaves it as it was.
  bool generateAvatarWithFileId(const std::string& fileID, AvatarId* avatarID);
  bool generateAvatarWithFileId(const std::string& fileID, VLRAAvatarId& avatarID) override;

  // Without the video interface: no avatar.
  AvatarSetting get3DAvatarSetting();
  void setPreviewPhotorealisticAvatarSetting(const AvatarSetting* setting);
  VLRAAvatarSetting avatarSetting() override;
  void setPreviewPhotorealisticAvatarSetting(const VLRAAvatarSetting& setting) override;

  // The likeness check runs on the camera in use: the device id is empty.
  bool enableBioInfoVerify(const VerifyRequest* request) override;
  bool updateBioInfoVerifyMode(const VerifyRequest* request) override;
  bool disableBioInfoVerify() override;
  bool generatePhotoComplianceInfo(void* picture, const DisplayRect* frameRect, std::int32_t* outputStatus,
                                   FaceStatus* outputFaceStatus) override;
  bool snapShot(void* windowHandle, void** picture) override;

  std::int64_t getElementsCountOfCategory(std::int32_t category) override;
  const ElementRecord* getElementByCategoryAndIndex(std::int32_t category, std::int64_t index) override;
  const ElementRecord* getElementById(const ElementId* elementID) override;
  bool isGarmentPreviewDownloaded(const ElementId* elementID) override;
  bool isGarmentPreviewDownloading(const ElementId* elementID) override;
  void downloadGarmentPreview(const ElementId* elementID) override;
  PreviewConfig getGarmentPreviewConfig(const ElementId* elementID) override;
  PreviewConfig getDefaultPreviewConfig() override;

  // The steps' needs: the current session's conference, the meeting's router.
  const void* eventSender() const override;
  bool canCheckFaces() override;
  std::optional<std::vector<VLRAPhotoCamera>> photoCameras() override;
  CGImageRef takePreviewStill(void* view) override;
  bool hasAutoFramingInterface() override;

 private:
  // The data interface for an operation, which names itself in the line.
  IBskVideoPhotorealisticAvatarDataMgr* store(const char* selector);

  bool enabledForTesting_ = false;
};
