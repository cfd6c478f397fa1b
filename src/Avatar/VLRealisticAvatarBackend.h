#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Plover/PhotorealisticAvatarElement.h"
#include "ps/PSTypes.h"

// What the realistic-avatar flow, its pages and the appearance panel ask of
// their process: one interface with a meeting implementation (the meeting's
// facade, conference and router) and a main one (the main facade and the
// settings service of scene 1). Records are the process's own converted
// to the forms below; the likeness-check and face-check records are the
// same in both processes.

// A stored avatar's id; valid when both numbers are at least 1.
struct VLRAAvatarId {
  std::int32_t type = -1;
  std::int32_t index = -1;
  bool isValid() const { return type >= 1 && index >= 1; }
};

// The camera picture's avatar; the meeting carries a third value that
// callers setting another avatar keep (0 in the main process).
struct VLRAAvatarSetting {
  VLRAAvatarId avatarId;
  std::int32_t third = 0;
};

// A stored avatar as listed; state 10 is ready to list.
struct VLRAStoredAvatar {
  VLRAAvatarId avatarId;
  std::string thumbnailPath;
  std::int32_t state = 0;
};

// An element (a garment is category 2).
struct VLRAGarment {
  velt_data::Custom3DAvatarElementId elementId;
  std::int32_t version = 0;
  std::int32_t order = 0;
  std::string thumbnailPath;
  std::string thumbnailFileId;
  std::string fileId;
  std::string name;
  std::string description;
};

// What a new avatar is generated from; empty when there is none.
struct VLRAPreviewConfig {
  std::string fileId;
  std::string previewImagePath;
};

class VLRealisticAvatarBackend {
 public:
  using ElementId = velt_data::Custom3DAvatarElementId;
  using VerifyRequest = ps::NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY;
  using DisplayRect = ps::NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT;
  using FaceStatus = ps::NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS;

  virtual ~VLRealisticAvatarBackend() = default;

  // The facade's class name, its log prefix.
  virtual const char* facadeName() const = 0;

  // The facade, in the forms above.
  virtual bool isPhotorealisticAvatarEnabled() = 0;
  virtual bool canDeviceSupportPhotorealisticAvatar() = 0;
  virtual bool isPhotorealisticAvatarEffectOpened() = 0;
  virtual void enablePhotoAvatarCreateMode(bool enable) = 0;
  virtual bool isThirdPartyVirtualCamera(const std::string& deviceID) = 0;
  virtual bool isUsingThirdPartyVirtualCamera() = 0;
  virtual bool isVideoModelDownloaded() = 0;
  virtual bool isVideoModelDownloading() = 0;
  virtual bool downloadVideoModel() = 0;
  virtual std::int64_t getAvatarsCount() = 0;
  virtual bool isRealisticAvatarReachedLimit() = 0;
  virtual std::optional<VLRAStoredAvatar> getAvatarByIndex(std::int64_t index) = 0;
  virtual std::optional<VLRAStoredAvatar> getAvatarById(const VLRAAvatarId& avatarID) = 0;
  virtual bool removeAvatarWithId(const VLRAAvatarId& avatarID) = 0;
  virtual bool isAvatarDataReady(const VLRAAvatarId& avatarID) = 0;
  virtual bool isDownloadingAvatar(const VLRAAvatarId& avatarID) = 0;
  virtual bool downloadAvatar(const VLRAAvatarId& avatarID) = 0;
  virtual bool uploadImageWithPath(const std::string& path, std::int64_t style) = 0;
  virtual bool isImageModerationCheckFailed() = 0;
  // The id is filled only when the service starts a generation.
  virtual bool generateAvatarWithFileId(const std::string& fileID, VLRAAvatarId& avatarID) = 0;
  virtual VLRAAvatarSetting get3DAvatarSetting() = 0;
  virtual void setPreviewPhotorealisticAvatarSetting(const VLRAAvatarSetting& setting) = 0;
  virtual bool enableBioInfoVerify(const VerifyRequest& request) = 0;
  virtual bool updateBioInfoVerifyMode(const VerifyRequest& request) = 0;
  virtual bool disableBioInfoVerify() = 0;
  virtual bool generatePhotoComplianceInfo(void* picture, const DisplayRect* frameRect, std::int32_t* outputStatus,
                                           FaceStatus* outputFaceStatus) = 0;
  virtual bool snapShot(void* windowHandle, void** picture) = 0;
  virtual std::int64_t getElementsCountOfCategory(std::int32_t category) = 0;
  virtual std::optional<VLRAGarment> getElementByCategoryAndIndex(std::int32_t category, std::int64_t index) = 0;
  virtual std::optional<VLRAGarment> getElementById(const ElementId& elementID) = 0;
  virtual bool isGarmentPreviewDownloaded(const ElementId& elementID) = 0;
  virtual bool isGarmentPreviewDownloading(const ElementId& elementID) = 0;
  virtual void downloadGarmentPreview(const ElementId& elementID) = 0;
  virtual VLRAPreviewConfig getGarmentPreviewConfig(const ElementId& elementID) = 0;
  virtual VLRAPreviewConfig getDefaultPreviewConfig() = 0;
};
