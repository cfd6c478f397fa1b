#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "ps/IPSVideoConfig.h"
#include "ps/SimInterface.h"
#include "ps/SimSceneValues.h"

namespace ps {

// Video settings per scene, the selected camera of each scene and the
// rotation of each camera, reading back what was written. A newly selected
// camera is reported to the sinks on the service thread.
class SimVideoConfig : public SimInterface<IPSVideoConfig, IPSVideoConfigSink> {
 public:
  explicit SimVideoConfig(SimState& state) : SimInterface("IPSVideoConfig", state), values_(state) {}
  IPSVideoBkgndConfig* GetVideoBkgndConfig() override { return state_.get<IPSVideoBkgndConfig>("IPSVideoBkgndConfig"); }
  IPSVideoFilterConfig* GetVideoFilterConfig() override {
    return state_.get<IPSVideoFilterConfig>("IPSVideoFilterConfig");
  }
  IPSVideoStudioEffectConfig* GetVideoStudioEffectConfig() override {
    return state_.get<IPSVideoStudioEffectConfig>("IPSVideoStudioEffectConfig");
  }
  IPSVideo3dAvatarConfig* GetVideo3dAvatarConfig() override {
    return state_.get<IPSVideo3dAvatarConfig>("IPSVideo3dAvatarConfig");
  }
  IPSVideoPhotorealisticAvatarConfig* GetVideoPhotorealisticAvatarConfig() override {
    return state_.get<IPSVideoPhotorealisticAvatarConfig>("IPSVideoPhotorealisticAvatarConfig");
  }
  IPSVideoWallpaperConfig* GetVideoWallpaperConfig() override {
    return state_.get<IPSVideoWallpaperConfig>("IPSVideoWallpaperConfig");
  }
  IPSPersonalWallpaperConfig* GetPersonalWallpaperConfig() override {
    return state_.get<IPSPersonalWallpaperConfig>("IPSPersonalWallpaperConfig");
  }

  int IsConfigReady(PSScene scene) override { return state_.fact("IsVideoConfigReady", 1, scene); }
  void EnableMirrorMyVideo(PSScene scene, bool enable) override { values_.set("EnableMirrorMyVideo", scene, enable); }
  int IsMirrorMyVideoEnabled(PSScene scene, bool* mandatory) override {
    return values_.get("IsMirrorMyVideoEnabled", "EnableMirrorMyVideo", scene, mandatory, 0);
  }
  void EnableFaceBeauty(PSScene scene, bool enable) override { values_.set("EnableFaceBeauty", scene, enable); }
  int IsFaceBeautyEnabled(PSScene scene, bool* mandatory) override {
    return values_.get("IsFaceBeautyEnabled", "EnableFaceBeauty", scene, mandatory, 0);
  }
  void SetFaceBeautyStrengthValue(PSScene scene, std::int32_t value) override {
    values_.set("SetFaceBeautyStrengthValue", scene, value);
  }
  std::int32_t GetFaceBeautyStrengthValue(PSScene scene, bool* mandatory) override {
    return values_.get("GetFaceBeautyStrengthValue", "SetFaceBeautyStrengthValue", scene, mandatory, 0);
  }
  void EnableLightAdaption(PSScene scene, bool enable) override { values_.set("EnableLightAdaption", scene, enable); }
  int IsLightAdaptionEnabled(PSScene scene, bool* mandatory) override {
    return values_.get("IsLightAdaptionEnabled", "EnableLightAdaption", scene, mandatory, 0);
  }
  void EnableAutoLightAdaption(PSScene scene, bool enable) override {
    values_.set("EnableAutoLightAdaption", scene, enable);
  }
  int IsAutoLightAdaptionEnabled(PSScene scene, bool* mandatory) override {
    return values_.get("IsAutoLightAdaptionEnabled", "EnableAutoLightAdaption", scene, mandatory, 0);
  }
  void SetLightAdaptionManualValue(PSScene scene, std::int32_t value) override {
    values_.set("SetLightAdaptionManualValue", scene, value);
  }
  std::int32_t GetLightAdaptionManualValue(PSScene scene, bool* mandatory) override {
    return values_.get("GetLightAdaptionManualValue", "SetLightAdaptionManualValue", scene, mandatory, 0);
  }
  void EnablePortraitLighting(PSScene scene, bool enable) override {
    values_.set("EnablePortraitLighting", scene, enable);
  }
  int IsPortraitLightingEnabled(PSScene scene, bool* mandatory) override {
    return values_.get("IsPortraitLightingEnabled", "EnablePortraitLighting", scene, mandatory, 0);
  }
  void EnablePoseCorrection(PSScene scene, bool enable) override { values_.set("EnablePoseCorrection", scene, enable); }
  int IsPoseCorrectionEnabled(PSScene scene, bool* mandatory) override {
    return values_.get("IsPoseCorrectionEnabled", "EnablePoseCorrection", scene, mandatory, 0);
  }
  // A refused level (the seeded answer "SetPoseCorrectionValue") is not kept.
  int SetPoseCorrectionValue(PSScene scene, std::int32_t value) override {
    auto answer = static_cast<int>(state_.answer("SetPoseCorrectionValue", 1));
    if (answer != 1) {
      state_.call("SetPoseCorrectionValue", scene, value);
      return answer;
    }
    values_.set("SetPoseCorrectionValue", scene, value);
    return 1;
  }
  std::int32_t GetPoseCorrectionValue(PSScene scene, bool* mandatory) override {
    return values_.get("GetPoseCorrectionValue", "SetPoseCorrectionValue", scene, mandatory, 0);
  }
  std::int32_t GetStatusByName(const Bsk::CStringT<char>& name) override {
    state_.call("GetStatusByName", name);
    return static_cast<std::int32_t>(state_.answer("GetStatusByName " + name.str(), 0));
  }
  int IsVideoModelDownloaded(const Bsk::CStringT<char>& name) override { return model("IsVideoModelDownloaded", name); }
  int IsVideoModelDownloading(const Bsk::CStringT<char>& name) override {
    return model("IsVideoModelDownloading", name);
  }
  int DownloadVideoModel(const Bsk::CStringT<char>& name) override { return model("DownloadVideoModel", name); }
  void EnableAutoFraming(PSScene scene, bool enable, std::int32_t option) override {
    state_.call("EnableAutoFraming", scene, enable, option);
    values_.store("EnableAutoFraming", scene, enable);
  }
  int IsAutoFramingEnabled(PSScene scene, std::int32_t option, bool* mandatory) override {
    state_.call("IsAutoFramingEnabled", scene, option, mandatory != nullptr);
    return values_.read("EnableAutoFraming", scene, mandatory, 0);
  }
  // Test and velt-host side: a scene's value by its setter's name, unrecorded.
  void setValue(const std::string& setter, PSScene scene, std::int32_t value) { values_.store(setter, scene, value); }
  int IsOriginalRatioEnabled(PSScene scene, bool* mandatory) override {
    return values_.get("IsOriginalRatioEnabled", "EnableOriginalRatio", scene, mandatory, 0);
  }
  void EnableOriginalRatio(PSScene scene, bool enable) override { values_.set("EnableOriginalRatio", scene, enable); }
  int IsHDVideoEnabled(PSScene scene, bool* mandatory) override {
    return values_.get("IsHDVideoEnabled", "EnableHDVideo", scene, mandatory, 0);
  }
  void EnableHDVideo(PSScene scene, bool enable) override { values_.set("EnableHDVideo", scene, enable); }
  std::int32_t GetRecordContentType(PSScene scene, bool* mandatory) override {
    return values_.get("GetRecordContentType", "SetRecordContentType", scene, mandatory, 0);
  }
  void SetRecordContentType(PSScene scene, std::int32_t type) override {
    values_.set("SetRecordContentType", scene, type);
  }
  PSRecordLayout GetRecordLayout(PSScene scene, bool* mandatory) override {
    state_.call("GetRecordLayout", scene, mandatory != nullptr);
    return layouts_.get(scene);
  }
  void SetRecordLayout(PSScene scene, const PSRecordLayout& layout) override {
    state_.call("SetRecordLayout", scene, layout.layoutType);
    layouts_.set(scene, layout);
  }
  Bsk::CStringT<char> GetVideoDefaultDeviceId(PSScene scene, bool* mandatory) override {
    state_.call("GetVideoDefaultDeviceId", scene, mandatory != nullptr);
    return cameras_.get(scene);
  }
  int SetDefaultVideoDevice(PSScene scene, const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& name,
                            const Bsk::CStringT<char>& extra) override {
    state_.call("SetDefaultVideoDevice", scene, deviceID, name, extra);
    // A refusal (the seeded answer "SetDefaultVideoDevice") changes nothing.
    auto answer = static_cast<int>(state_.answer("SetDefaultVideoDevice", 1));
    if (answer != 1) return answer;
    changeDefaultCamera(scene, deviceID);
    return 1;
  }
  void SetVideoDefaultDeviceId(PSScene scene, const Bsk::CStringT<char>& deviceID) override {
    state_.call("SetVideoDefaultDeviceId", scene, deviceID);
    changeDefaultCamera(scene, deviceID);
  }
  // The scene's camera changes; a change reaches the sinks on the service thread.
  void changeDefaultCamera(PSScene scene, const Bsk::CStringT<char>& deviceID) {
    if (!cameras_.exchange(scene, deviceID)) return;
    sinks_.fireLater(
        [scene, deviceID](IPSVideoConfigSink* sink) { sink->OnVideoDefaultDeviceIdChanged(scene, deviceID, false); });
  }
  std::int32_t GetVideoCameraRotationAction(const Bsk::CStringT<char>& deviceID) override {
    state_.call("GetVideoCameraRotationAction", deviceID);
    std::lock_guard lock(mutex_);
    return rotations_[deviceID.str()];
  }
  int SetVideoCameraRotationAction(const Bsk::CStringT<char>& deviceID, std::int32_t action) override {
    state_.call("SetVideoCameraRotationAction", deviceID, action);
    std::lock_guard lock(mutex_);
    rotations_[deviceID.str()] = action;
    return static_cast<int>(state_.answer("SetVideoCameraRotationAction", 1));
  }

  int IsVideoFeatureEnabled(std::int32_t feature, bool* mandatory) override {
    return values_.get("IsVideoFeatureEnabled", "EnableVideoFeature", feature, mandatory, 0);
  }
  void EnableVideoFeature(std::int32_t feature, bool enable) override {
    values_.set("EnableVideoFeature", feature, enable);
  }
  // Seeded with setAnswer("IsShowUserNameEnabled", ...); off at first.
  int IsShowUserNameEnabled(PSScene scene, bool*) override { return state_.fact("IsShowUserNameEnabled", 0, scene); }

  // Another maker's virtual cameras are those seeded ("IsThirdPartyVirtualCamera" answers otherwise).
  int IsThirdPartyVirtualCamera(const Bsk::CStringT<char>& deviceID) override {
    state_.call("IsThirdPartyVirtualCamera", deviceID);
    std::lock_guard lock(mutex_);
    return static_cast<int>(state_.answer("IsThirdPartyVirtualCamera", virtualCameras_.count(deviceID.str())));
  }
  void EnablePhotoAvatarCreateMode(bool enable) override {
    state_.call("EnablePhotoAvatarCreateMode", enable);
    std::lock_guard lock(mutex_);
    createMode_ = enable;
  }
  void SetPreviewPhotorealisticAvatarConfig(const PS3dAvatarConfig& config) override {
    state_.call("SetPreviewPhotorealisticAvatarConfig", config.avatarId.type, config.avatarId.index);
    std::lock_guard lock(mutex_);
    preview_ = config;
  }

  // Test and velt-host side.
  void setVirtualCamera(const std::string& deviceID, bool virtualCamera) {
    std::lock_guard lock(mutex_);
    if (virtualCamera)
      virtualCameras_.insert(deviceID);
    else
      virtualCameras_.erase(deviceID);
  }
  bool photoAvatarCreateMode() {
    std::lock_guard lock(mutex_);
    return createMode_;
  }
  PS3dAvatarConfig previewAvatar() {
    std::lock_guard lock(mutex_);
    return preview_;
  }
  void setOriginalRatio(PSScene scene, bool on) { values_.set("EnableOriginalRatio", scene, on); }
  void setMandatory(const std::string& setter, PSScene scene, bool mandatory) {
    values_.setMandatory(setter, scene, mandatory);
  }
  void reset() {
    sinks_.clear();
    values_.reset();
    layouts_.clear();
    cameras_.clear();
    std::lock_guard lock(mutex_);
    rotations_.clear();
    virtualCameras_.clear();
    createMode_ = false;
    preview_ = {};
  }

 private:
  int model(const std::string& query, const Bsk::CStringT<char>& name) { return state_.fact(query, 0, name); }
  SimSceneValues values_;
  std::mutex mutex_;
  SimSceneRecords<PSRecordLayout> layouts_;
  SimSceneRecords<Bsk::CStringT<char>> cameras_;
  std::map<std::string, std::int32_t> rotations_;
  std::set<std::string> virtualCameras_;
  bool createMode_ = false;
  PS3dAvatarConfig preview_;
};

}  // namespace ps
