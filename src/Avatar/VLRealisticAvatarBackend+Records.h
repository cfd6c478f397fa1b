#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Avatar/VLRealisticAvatarBackend.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/IBskVideoPhotorealisticAvatarDataMgr.h"
#include "ps/PSTypes.h"

// The two processes' records in the backend's forms, and back.
namespace vl_realistic {
inline VLRAAvatarId neutral(const AvatarId& id) { return {id.type, id.index}; }
inline VLRAAvatarId neutral(const ps::AvatarId& id) { return {id.type, id.index}; }
inline VLRAAvatarSetting neutral(const Bsk3DAvatarSetting& s) { return {{s.type, s.index}, s.value}; }
inline VLRAAvatarSetting neutral(const ps::PS3dAvatarConfig& s) { return {neutral(s.avatarId), 0}; }
inline VLRAStoredAvatar neutral(const BskPhotorealisticAvatarItem& a) {
  return {{a.type, a.index}, a.thumbPath.str(), a.status};
}
inline VLRAStoredAvatar neutral(const ps::PSPhotorealisticAvatarItem& a) {
  return {neutral(a.avatarId), a.thumbPath.str(), a.status};
}
inline VLRAGarment neutral(const velt_data::PhotorealisticAvatarElement_s& e) {
  return {e.elementId,       e.version,      e.order,      e.thumbPath.str(), e.thumbFileId.str(),
          e.fileId.str(),    e.name.str(),   e.description.str()};
}
inline VLRAPreviewConfig neutral(const velt_data::PhotorealisticAvatarPreviewConfig& c) {
  return {c.fileId.str(), c.previewImagePath.str()};
}
template <class Record>
std::optional<decltype(neutral(std::declval<Record>()))> neutralOrNone(const Record* record) {
  if (!record) return std::nullopt;
  return neutral(*record);
}

inline void native(const VLRAAvatarId& id, AvatarId& out) { out = {id.type, id.index}; }
inline void native(const VLRAAvatarId& id, ps::AvatarId& out) { out = {id.type, id.index}; }
inline void native(const VLRAAvatarSetting& s, Bsk3DAvatarSetting& out) {
  out = {s.avatarId.type, s.avatarId.index, s.third};
}
inline void native(const VLRAAvatarSetting& s, ps::PS3dAvatarConfig& out) { out = {{s.avatarId.type, s.avatarId.index}}; }
template <class Native, class Neutral>
Native nativeOf(const Neutral& value) {
  Native out;
  native(value, out);
  return out;
}
}  // namespace vl_realistic

// The backend over a process's facade (Helper: the meeting's or the main
// one), converting its records; each process's backend derives from it.
template <class Helper>
class VLRealisticAvatarFacadeBackend : public VLRealisticAvatarBackend {
 public:
  using Id = typename Helper::AvatarId;
  using Setting = typename Helper::AvatarSetting;

  const char* facadeName() const override { return Helper::Road::kClassName; }
  bool isPhotorealisticAvatarEnabled() override { return f().isPhotorealisticAvatarEnabled(); }
  bool canDeviceSupportPhotorealisticAvatar() override { return f().canDeviceSupportPhotorealisticAvatar(); }
  bool isPhotorealisticAvatarEffectOpened() override { return f().isPhotorealisticAvatarEffectOpened(); }
  void enablePhotoAvatarCreateMode(bool enable) override { f().enablePhotoAvatarCreateMode(enable); }
  bool isThirdPartyVirtualCamera(const std::string& deviceID) override { return f().isThirdPartyVirtualCamera(deviceID); }
  bool isUsingThirdPartyVirtualCamera() override { return f().isUsingThirdPartyVirtualCamera(); }
  bool isVideoModelDownloaded() override { return f().isVideoModelDownloaded(); }
  bool isVideoModelDownloading() override { return f().isVideoModelDownloading(); }
  bool downloadVideoModel() override { return f().downloadVideoModel(); }
  std::int64_t getAvatarsCount() override { return f().getAvatarsCount(); }
  bool isRealisticAvatarReachedLimit() override { return f().isRealisticAvatarReachedLimit(); }
  std::optional<VLRAStoredAvatar> getAvatarByIndex(std::int64_t index) override {
    return vl_realistic::neutralOrNone(f().getAvatarByIndex(index));
  }
  std::optional<VLRAStoredAvatar> getAvatarById(const VLRAAvatarId& avatarID) override {
    auto id = vl_realistic::nativeOf<Id>(avatarID);
    return vl_realistic::neutralOrNone(f().getAvatarById(&id));
  }
  bool removeAvatarWithId(const VLRAAvatarId& avatarID) override {
    auto id = vl_realistic::nativeOf<Id>(avatarID);
    return f().removeAvatarWithId(&id);
  }
  bool isAvatarDataReady(const VLRAAvatarId& avatarID) override {
    auto id = vl_realistic::nativeOf<Id>(avatarID);
    return f().isAvatarDataReady(&id);
  }
  bool isDownloadingAvatar(const VLRAAvatarId& avatarID) override {
    auto id = vl_realistic::nativeOf<Id>(avatarID);
    return f().isDownloadingAvatar(&id);
  }
  bool downloadAvatar(const VLRAAvatarId& avatarID) override {
    auto id = vl_realistic::nativeOf<Id>(avatarID);
    return f().downloadAvatar(&id);
  }
  bool uploadImageWithPath(const std::string& path, std::int64_t style) override {
    return f().uploadImageWithPath(path, style);
  }
  bool isImageModerationCheckFailed() override { return f().isImageModerationCheckFailed(); }
  // Whatever the service wrote is copied back, as the facade leaves it.
  bool generateAvatarWithFileId(const std::string& fileID, VLRAAvatarId& avatarID) override {
    auto id = vl_realistic::nativeOf<Id>(avatarID);
    bool started = f().generateAvatarWithFileId(fileID, &id);
    avatarID = vl_realistic::neutral(id);
    return started;
  }
  VLRAAvatarSetting get3DAvatarSetting() override { return vl_realistic::neutral(f().get3DAvatarSetting()); }
  void setPreviewPhotorealisticAvatarSetting(const VLRAAvatarSetting& setting) override {
    auto native = vl_realistic::nativeOf<Setting>(setting);
    f().setPreviewPhotorealisticAvatarSetting(&native);
  }
  bool enableBioInfoVerify(const VerifyRequest& request) override { return f().enableBioInfoVerify(&request); }
  bool updateBioInfoVerifyMode(const VerifyRequest& request) override { return f().updateBioInfoVerifyMode(&request); }
  bool disableBioInfoVerify() override { return f().disableBioInfoVerify(); }
  bool generatePhotoComplianceInfo(void* picture, const DisplayRect* frameRect, std::int32_t* outputStatus,
                                   FaceStatus* outputFaceStatus) override {
    return f().generatePhotoComplianceInfo(picture, frameRect, outputStatus, outputFaceStatus);
  }
  bool snapShot(void* windowHandle, void** picture) override { return f().snapShot(windowHandle, picture); }
  std::int64_t getElementsCountOfCategory(std::int32_t category) override {
    return f().getElementsCountOfCategory(category);
  }
  std::optional<VLRAGarment> getElementByCategoryAndIndex(std::int32_t category, std::int64_t index) override {
    return vl_realistic::neutralOrNone(f().getElementByCategoryAndIndex(category, index));
  }
  std::optional<VLRAGarment> getElementById(const ElementId& elementID) override {
    return vl_realistic::neutralOrNone(f().getElementById(&elementID));
  }
  bool isGarmentPreviewDownloaded(const ElementId& elementID) override {
    return f().isGarmentPreviewDownloaded(&elementID);
  }
  bool isGarmentPreviewDownloading(const ElementId& elementID) override {
    return f().isGarmentPreviewDownloading(&elementID);
  }
  void downloadGarmentPreview(const ElementId& elementID) override { f().downloadGarmentPreview(&elementID); }
  VLRAPreviewConfig getGarmentPreviewConfig(const ElementId& elementID) override {
    return vl_realistic::neutral(f().getGarmentPreviewConfig(&elementID));
  }
  VLRAPreviewConfig getDefaultPreviewConfig() override { return vl_realistic::neutral(f().getDefaultPreviewConfig()); }

 protected:
  // The facade is looked up on every call, as it is a singleton.
  static Helper& f() { return *Helper::shared(); }
};
