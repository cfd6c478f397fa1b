#pragma once

#include <cstdint>
#include <string>

#include "Avatar/VLRealisticAvatarLog.h"
#include "Plover/PhotorealisticAvatarElement.h"
#include "ps/PSTypes.h"

// What both processes' realistic-avatar facades do, over the road to their
// service (Road: the meeting's video interface, or the settings service of
// scene 1). Each operation takes its interface from the road afresh (the
// road writes the not-available line when it is missing), makes one
// request and turns the answer: YES only for exactly 1, counts widened
// with their sign, records and pointers as the service gives them. Without
// its interface an operation answers NO, 0, null or an empty record and
// changes nothing. Only the feature switch is kept.
template <class RoadOfProcess>
class VLRealisticAvatarFacade {
 public:
  using Road = RoadOfProcess;
  using AvatarId = typename Road::AvatarId;
  using AvatarRecord = typename Road::AvatarRecord;
  using AvatarSetting = typename Road::AvatarSetting;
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

  // Closed in this build; only tests and velt-host open it.
  bool isPhotorealisticAvatarEnabled() const { return enabledForTesting_; }
  void setPhotorealisticAvatarEnabledForTesting(bool enabled) { enabledForTesting_ = enabled; }

  bool canDeviceSupportPhotorealisticAvatar() {
    auto* support = Road::support("canDeviceSupportPhotorealisticAvatar");
    return support && yes(Road::canSupport(*support));
  }
  bool isPhotorealisticAvatarEffectOpened() {
    auto answer = Road::effectOpened();
    return answer && yes(*answer);
  }
  void enablePhotoAvatarCreateMode(bool enable) {
    auto* video = Road::video();
    if (!video) return;
    Road::enableCreateMode(*video, enable);
    log("enablePhotoAvatarCreateMode:", "enablePhotoAvatarCreateMode: " + std::to_string(enable ? 1 : 0), __LINE__);
  }
  bool isThirdPartyVirtualCamera(const std::string& deviceID) {
    auto* video = Road::video();
    return video && yes(Road::isThirdPartyVirtualCamera(*video, deviceID));
  }
  bool isUsingThirdPartyVirtualCamera() {
    auto* video = Road::video();
    return video && yes(Road::isThirdPartyVirtualCamera(*video, Road::defaultCameraID(*video)));
  }

  bool isVideoModelDownloaded() {
    auto* video = Road::video();
    return video && yes(Road::isModelDownloaded(*video, kVideoModelName));
  }
  bool isVideoModelDownloading() {
    auto* video = Road::video();
    return video && yes(Road::isModelDownloading(*video, kVideoModelName));
  }
  // The end comes as the onVideoModelDownloaded event.
  bool downloadVideoModel() {
    auto* video = Road::video();
    if (!video) return false;
    log("downloadVideoModel", "downloadVideoModel start", __LINE__);
    bool accepted = yes(Road::downloadModel(*video, kVideoModelName));
    log("downloadVideoModel", std::string("downloadVideoModel accepted:") + (accepted ? "1" : "0"), __LINE__);
    return accepted;
  }

  std::int64_t getAvatarsCount() {
    auto* store = Road::store("getAvatarsCount");
    return store ? static_cast<std::int64_t>(Road::avatarCount(*store)) : 0;
  }
  bool isRealisticAvatarReachedLimit() { return getAvatarsCount() > kAvatarLimit; }
  const AvatarRecord* getAvatarByIndex(std::int64_t index) {
    auto* store = Road::store("getAvatarByIndex:");
    return store ? Road::avatarAt(*store, index) : nullptr;
  }
  const AvatarRecord* getAvatarById(const AvatarId* avatarID) {
    auto* store = Road::store("getAvatarById:");
    return store && avatarID ? Road::avatarById(*store, *avatarID) : nullptr;
  }
  bool removeAvatarWithId(const AvatarId* avatarID) {
    auto* store = Road::store("removeAvatarWithId:");
    return store && avatarID && yes(Road::removeAvatar(*store, *avatarID));
  }
  bool isAvatarDataReady(const AvatarId* avatarID) {
    auto* store = Road::store("isAvatarDataReady:");
    return store && avatarID && yes(Road::isAvatarDataReady(*store, *avatarID));
  }
  bool isDownloadingAvatar(const AvatarId* avatarID) {
    auto* store = Road::store("isDownloadingAvatar:");
    return store && avatarID && yes(Road::isDownloadingAvatar(*store, *avatarID));
  }
  bool downloadAvatar(const AvatarId* avatarID) {
    auto* store = Road::store("downloadAvatar:");
    return store && avatarID && yes(Road::downloadAvatar(*store, *avatarID));
  }

  // The path is a file this module wrote; it goes to the service as it is
  // and is never logged.
  bool uploadImageWithPath(const std::string& path, std::int64_t style) {
    auto* store = Road::store("uploadImageWithPath:style:");
    if (!store) return false;
    int result = Road::upload(*store, path, style);
    log("uploadImageWithPath:style:",
        "uploadImageWithPath style=" + std::to_string(style) + " result=" + std::to_string(result), __LINE__);
    return yes(result);
  }
  bool isImageModerationCheckFailed() {
    auto* store = Road::storeQuietly();
    return store && Road::moderation(*store) == kModerationFailed;
  }
  // The service fills the id when it starts; a refusal leaves it as it was.
  bool generateAvatarWithFileId(const std::string& fileID, AvatarId* avatarID) {
    auto* store = Road::store("generateAvatarWithFileId:avatarId:");
    if (!store) return false;
    int result = Road::generate(*store, avatarID, fileID);
    log("generateAvatarWithFileId:avatarId:", "generateAvatarWithFileId result=" + std::to_string(result), __LINE__);
    return yes(result);
  }
  AvatarSetting get3DAvatarSetting() {
    auto* setting = Road::setting("get3DAvatarSetting");
    return setting ? Road::currentSetting(*setting) : Road::noAvatarSetting();
  }
  // The preview shows the avatar; the user's choice stays as it is.
  void setPreviewPhotorealisticAvatarSetting(const AvatarSetting* setting) {
    auto* video = Road::video();
    if (video && setting) Road::setPreviewSetting(*video, *setting);
  }

  bool enableBioInfoVerify(const VerifyRequest* request) {
    auto* camera = Road::camera("enableBioInfoVerify:");
    return camera && request && yes(Road::enableVerify(*camera, *request));
  }
  bool updateBioInfoVerifyMode(const VerifyRequest* request) {
    auto* camera = Road::camera("updateBioInfoVerifyMode:");
    return camera && request && yes(Road::updateVerify(*camera, *request));
  }
  bool disableBioInfoVerify() {
    auto* camera = Road::camera("disableBioInfoVerify");
    return camera && yes(Road::disableVerify(*camera));
  }
  // A null picture is refused before the service is looked up; the other
  // pointers go to the service as they are.
  bool generatePhotoComplianceInfo(void* picture, const DisplayRect* frameRect, std::int32_t* outputStatus,
                                   FaceStatus* outputFaceStatus) {
    constexpr const char* selector = "generatePhotoComplianceInfo:frameRect:outputStatus:outputFaceStatus:";
    if (!picture) {
      log(selector, "Invalid input picture", __LINE__);
      return false;
    }
    auto* camera = Road::camera(selector);
    return camera && yes(Road::photoCompliance(*camera, picture, frameRect, outputStatus, outputFaceStatus));
  }
  // The picture is an image the caller then owns.
  bool snapShot(void* windowHandle, void** picture) {
    if (!windowHandle) {
      log("snapShot:picture:", "Invalid window handle", __LINE__);
      return false;
    }
    auto* snapshotter = Road::snapshotter("snapShot:picture:", windowHandle);
    return snapshotter && yes(Road::snapshot(*snapshotter, windowHandle, picture));
  }

  std::int64_t getElementsCountOfCategory(std::int32_t category) {
    auto* store = Road::store("getElementsCountOfCategory:");
    return store ? static_cast<std::int64_t>(Road::elementCount(*store, category)) : 0;
  }
  const ElementRecord* getElementByCategoryAndIndex(std::int32_t category, std::int64_t index) {
    auto* store = Road::store("getElementByCategoryAndIndex:index:");
    return store ? Road::elementAt(*store, category, index) : nullptr;
  }
  const ElementRecord* getElementById(const ElementId* elementID) {
    auto* store = Road::store("getElementById:");
    return store && elementID ? Road::elementById(*store, *elementID) : nullptr;
  }
  bool isGarmentPreviewDownloaded(const ElementId* elementID) {
    auto* store = Road::store("isGarmentPreviewDownloaded:");
    return store && elementID && yes(Road::isGarmentPreviewDownloaded(*store, *elementID));
  }
  bool isGarmentPreviewDownloading(const ElementId* elementID) {
    auto* store = Road::store("isGarmentPreviewDownloading:");
    return store && elementID && yes(Road::isGarmentPreviewDownloading(*store, *elementID));
  }
  void downloadGarmentPreview(const ElementId* elementID) {
    auto* store = Road::store("downloadGarmentPreview:");
    if (!store || !elementID) return;
    Road::downloadGarmentPreview(*store, *elementID);
    log("downloadGarmentPreview:",
        "downloadGarmentPreview type=" + std::to_string(elementID->type) + " index=" + std::to_string(elementID->index),
        __LINE__);
  }
  PreviewConfig getGarmentPreviewConfig(const ElementId* elementID) {
    auto* store = Road::store("getGarmentPreviewConfig:");
    return store && elementID ? Road::garmentPreviewConfig(*store, *elementID) : PreviewConfig{};
  }
  PreviewConfig getDefaultPreviewConfig() {
    auto* store = Road::store("getDefaultPreviewConfig");
    return store ? Road::defaultPreviewConfig(*store) : PreviewConfig{};
  }

 private:
  static bool yes(int answer) { return answer == 1; }
  static void log(const char* selector, const std::string& message, int line) {
    VLRealisticAvatarLog(Road::kClassName, selector, message, line);
  }

  bool enabledForTesting_ = false;
};
