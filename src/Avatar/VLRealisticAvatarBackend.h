#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CoreGraphics/CGImage.h"
#include "Plover/PhotorealisticAvatarElement.h"
#include "ps/PSTypes.h"

// What the realistic-avatar flow, its pages and the appearance panel ask of
// their process: one interface, which each process's facade implements (the
// meeting's over its conference, the main one over the settings service of
// scene 1). Records the two services give differently are converted to the
// forms below; the garment, likeness-check and face-check records are the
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

// A camera as the photo step's menu lists it: the service's record, and
// whether it is the camera in use.
struct VLRAPhotoCamera {
  std::string deviceID;
  std::string name;
  bool checked = false;
};

// Each operation looks its interface up afresh (the facade writes the
// not-available line when it is missing), makes one request and turns the
// answer: YES only for exactly 1, counts widened with their sign, records
// as the service gives them. Without its interface an operation answers NO,
// 0, null or an empty record and changes nothing.
class VLRealisticAvatarBackend {
 public:
  using ElementId = velt_data::Custom3DAvatarElementId;
  using ElementRecord = velt_data::PhotorealisticAvatarElement_s;
  using PreviewConfig = velt_data::PhotorealisticAvatarPreviewConfig;
  using VerifyRequest = ps::NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY;
  using DisplayRect = ps::NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT;
  using FaceStatus = ps::NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS;

  // More stored avatars than this and no more may be made.
  static constexpr std::int64_t kAvatarLimit = 9;
  static constexpr const char* kVideoModelName = "3dgs_avatar";
  static constexpr std::int32_t kModerationFailed = 3;

  virtual ~VLRealisticAvatarBackend() = default;

  // The facade's class name, its log prefix.
  virtual const char* facadeName() const = 0;

  // The feature, the machine and its cameras. The switch is closed in this
  // build; only tests and velt-host open it.
  virtual bool isPhotorealisticAvatarEnabled() const = 0;
  virtual bool canDeviceSupportPhotorealisticAvatar() = 0;
  virtual bool isPhotorealisticAvatarEffectOpened() = 0;
  virtual void enablePhotoAvatarCreateMode(bool enable) = 0;
  virtual bool isThirdPartyVirtualCamera(const std::string& deviceID) = 0;
  virtual bool isUsingThirdPartyVirtualCamera() = 0;

  // The video model; the end of a download comes as the onVideoModelDownloaded event.
  virtual bool isVideoModelDownloaded() = 0;
  virtual bool isVideoModelDownloading() = 0;
  virtual bool downloadVideoModel() = 0;

  // The stored avatars.
  virtual std::int64_t getAvatarsCount() = 0;
  bool isRealisticAvatarReachedLimit();
  virtual std::optional<VLRAStoredAvatar> avatarAt(std::int64_t index) = 0;
  virtual std::optional<VLRAStoredAvatar> getAvatarById(const VLRAAvatarId& avatarID) = 0;
  virtual bool removeAvatarWithId(const VLRAAvatarId& avatarID) = 0;
  virtual bool isAvatarDataReady(const VLRAAvatarId& avatarID) = 0;
  virtual bool isDownloadingAvatar(const VLRAAvatarId& avatarID) = 0;
  virtual bool downloadAvatar(const VLRAAvatarId& avatarID) = 0;

  // A new avatar. The path is a file this module wrote; it goes to the
  // service as it is and is never logged. The id is filled only when the
  // service starts a generation.
  virtual bool uploadImageWithPath(const std::string& path, std::int64_t style) = 0;
  virtual bool isImageModerationCheckFailed() = 0;
  virtual bool generateAvatarWithFileId(const std::string& fileID, VLRAAvatarId& avatarID) = 0;

  // The camera picture's avatar. The preview shows one; the user's choice
  // stays as it is.
  virtual VLRAAvatarSetting avatarSetting() = 0;
  virtual void setPreviewPhotorealisticAvatarSetting(const VLRAAvatarSetting& setting) = 0;

  // The likeness check and the face checks. A null picture or window handle
  // is refused before the service is looked up; the other pointers go to the
  // service as they are, and a still taken is the caller's.
  virtual bool enableBioInfoVerify(const VerifyRequest* request) = 0;
  virtual bool updateBioInfoVerifyMode(const VerifyRequest* request) = 0;
  virtual bool disableBioInfoVerify() = 0;
  virtual bool generatePhotoComplianceInfo(void* picture, const DisplayRect* frameRect, std::int32_t* outputStatus,
                                           FaceStatus* outputFaceStatus) = 0;
  virtual bool snapShot(void* windowHandle, void** picture) = 0;

  // The garments and what an avatar is generated from, as the service keeps
  // them, and in the forms above.
  virtual std::int64_t getElementsCountOfCategory(std::int32_t category) = 0;
  virtual const ElementRecord* getElementByCategoryAndIndex(std::int32_t category, std::int64_t index) = 0;
  virtual const ElementRecord* getElementById(const ElementId* elementID) = 0;
  virtual bool isGarmentPreviewDownloaded(const ElementId* elementID) = 0;
  virtual bool isGarmentPreviewDownloading(const ElementId* elementID) = 0;
  virtual void downloadGarmentPreview(const ElementId* elementID) = 0;
  virtual PreviewConfig getGarmentPreviewConfig(const ElementId* elementID) = 0;
  virtual PreviewConfig getDefaultPreviewConfig() = 0;
  std::optional<VLRAGarment> garmentAt(std::int32_t category, std::int64_t index);
  std::optional<VLRAGarment> getElementById(const ElementId& elementID);
  VLRAPreviewConfig getGarmentPreviewConfig(const ElementId& elementID);
  VLRAPreviewConfig defaultPreview();

  // What the steps ask of their process besides the facade's operations,
  // silently. The object the process's service posts its router events with
  // (the step registers itself as the target); null where the poster names
  // no object.
  virtual const void* eventSender() const = 0;
  // Whether the photo step may ask for the face checks; NO leaves the photo
  // unchecked and unreported.
  virtual bool canCheckFaces() = 0;
  // The photo step's camera menu; none (no menu) without the service.
  virtual std::optional<std::vector<VLRAPhotoCamera>> photoCameras() = 0;
  // The still drawn in the preview's view, the caller's to release; nil when none.
  virtual CGImageRef takePreviewStill(void* view) = 0;
  // Whether the appearance panel's auto framing can be set.
  virtual bool hasAutoFramingInterface() = 0;

 protected:
  // The rules both facades follow, and their lines.
  static bool yes(int answer) { return answer == 1; }
  void log(const char* selector, const std::string& message, int line) const;
  void logCreateMode(bool enable) const;
  // The request between its two lines; YES when accepted.
  bool requestModelDownload(const std::function<int()>& request) const;
  bool uploaded(std::int64_t style, int result) const;
  bool generated(int result) const;
  void logGarmentDownload(const ElementId& elementID) const;
  // YES, with its line, when the picture or handle is null.
  bool refusesPicture(const void* picture) const;
  bool refusesWindowHandle(const void* windowHandle) const;
};
