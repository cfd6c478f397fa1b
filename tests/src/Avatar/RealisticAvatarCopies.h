#pragma once

// What the realistic-avatar facade tests share: each process's copy (its
// facade, which is its backend, service controls and the names its service
// gives the requests) and a fixture over both services, seeded from one form.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Avatar/VLRealisticAvatarBackend+Records.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Egret/Controls.h"
#include "Egret/RealisticAvatarControls.h"
#include "Merlin/VLLogSink.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "src/VirtualEffects/EffectsFixture.h"
#include "ps/Controls.h"
#include "ps/IPSRenderMgr.h"
#include "ps/RealisticAvatarControls.h"
#include "support/VeltModuleTest.h"

// A request by what it asks; each copy's service names it its own way.
enum class RARequest {
  Support,
  EffectOpened,
  VirtualCamera,
  ModelDownloaded,
  ModelDownloading,
  ModelDownload,
  AvatarCount,
  Remove,
  DataReady,
  Downloading,
  Download,
  Upload,
  Generate,
  Moderation,
  EnableVerify,
  UpdateVerify,
  DisableVerify,
  ElementCount,
  GarmentDownloaded,
  GarmentDownloading,
  Snapshot,
  // Requests that answer nothing.
  CreateMode,
  PreviewSetting,
  GarmentDownload,
};

// The camera both services use by default.
inline constexpr const char* kRACamera = "cam-usb";

struct MeetingRACopy {
  using Helper = VLRealisticAvatarHelper;
  using Backend = VLRealisticAvatarHelper;
  using Id = AvatarId;
  static constexpr const char* kClassName = "VLRealisticAvatarHelper";

  static void setUp() {
    egret_controls::setMeetingPresent(true);
    egret_controls::setSelectedDevice("camera", kRACamera);
  }
  static bool seed(const nlohmann::json& seed) { return egret_controls::seedRealisticAvatars(seed); }
  static const char* name(RARequest r) {
    switch (r) {
      case RARequest::Support: return "CanSupportPhotorealisticAvatar";
      case RARequest::EffectOpened: return "IsPhotorealisticAvatarEffectOpened";
      case RARequest::VirtualCamera: return "IsThirdPartyVirtualCamera";
      case RARequest::ModelDownloaded: return "IsVideoModelDownloaded";
      case RARequest::ModelDownloading: return "IsVideoModelDownloading";
      case RARequest::ModelDownload: return "DownloadVideoModel";
      case RARequest::AvatarCount: return "GetAvatarCount";
      case RARequest::Remove: return "RemoveAvatar";
      case RARequest::DataReady: return "IsAvatarDataReady";
      case RARequest::Downloading: return "IsDownloadingAvatar";
      case RARequest::Download: return "DownloadAvatar";
      case RARequest::Upload: return "UploadPhoto";
      case RARequest::Generate: return "GenerateAvatar";
      case RARequest::Moderation: return "GetImageModerationState";
      case RARequest::EnableVerify: return "EnableBioInfoVerify";
      case RARequest::UpdateVerify: return "UpdateBioInfoVerifyMode";
      case RARequest::DisableVerify: return "DisableBioInfoVerify";
      case RARequest::ElementCount: return "GetElementCount";
      case RARequest::GarmentDownloaded: return "IsGarmentPreviewDownloaded";
      case RARequest::GarmentDownloading: return "IsGarmentPreviewDownloading";
      case RARequest::Snapshot: return "GetWindowPicture";
      case RARequest::CreateMode: return "EnablePhotoAvatarCreateMode";
      case RARequest::PreviewSetting: return "SetPreviewPhotorealisticAvatarSetting";
      case RARequest::GarmentDownload: return "DownloadGarmentPreview";
    }
    return "";
  }
  static void answer(RARequest r, std::int64_t value) { egret_controls::setAnswer(name(r), value); }
  static void setCompliance(const RealisticPhotoCompliance& c) { egret_controls::setPhotoCompliance(c); }
  static void setWindowPicture(void* handle, ImageIOBitmap picture) {
    egret_controls::setWindowPicture(handle, std::move(picture));
  }
  // The avatar the camera picture shows.
  static void setCurrentAvatar(std::int32_t type, std::int32_t index) {
    egret_controls::set3DAvatarSetting({type, index, 7});
  }
  static std::vector<std::string> calls() { return egret_controls::calls(); }
  static void clearCalls() { egret_controls::clearCalls(); }
  static bool createMode() { return egret_controls::photoAvatarCreateMode(); }
  static std::pair<std::int32_t, std::int32_t> previewAvatar() {
    auto s = egret_controls::previewPhotorealisticAvatarSetting();
    return {s.type, s.index};
  }
  // The service taken away whole, and the interfaces one by one.
  static void removeService() { egret_controls::setMeetingPresent(false); }
  static std::vector<std::string> interfaces() { return {"IBskVideoAPI", "IBskVideoPhotorealisticAvatarDataMgr"}; }
  static void remove(const std::string& interface, bool gone = true) {
    egret_controls::setInterfacePresent(interface, !gone);
  }
};

struct MainRACopy {
  using Helper = VLSTRealisticAvatarHelper;
  using Backend = VLSTRealisticAvatarHelper;
  using Id = ps::AvatarId;
  static constexpr const char* kClassName = "VLSTRealisticAvatarHelper";

  static void setUp() {
    ps_controls::installSimulatedService();
    ps_controls::setCameras({{kRACamera, "USB Camera", ""}});
    ps_controls::changeDefaultCamera(kRACamera);
  }
  static bool seed(const nlohmann::json& seed) { return ps_controls::seedRealisticAvatars(seed); }
  static const char* name(RARequest r) {
    switch (r) {
      case RARequest::Support: return "IsSupportPhotorealisticAvatar";
      case RARequest::EffectOpened: return "IsPhotorealisticAvatar";
      case RARequest::AvatarCount: return "GetPhotorealisticAvatarCount";
      case RARequest::Remove: return "RemovePhotorealisticAvatar";
      case RARequest::DataReady: return "IsPhotorealisticAvatarDataReady";
      case RARequest::Downloading: return "IsDownloadingPhotorealisticAvatar";
      case RARequest::Download: return "DownloadPhotorealisticAvatar";
      case RARequest::Upload: return "UploadPhotorealisticAvatarPhoto";
      case RARequest::Generate: return "GeneratePhotorealisticAvatar";
      case RARequest::Moderation: return "GetImageModerationStatus";
      case RARequest::EnableVerify: return "StartBioInfoVerify";
      case RARequest::UpdateVerify: return "UpdateBioInfoVerify";
      case RARequest::DisableVerify: return "StopBioInfoVerify";
      case RARequest::Snapshot: return "Snapshot";
      case RARequest::PreviewSetting: return "SetPreviewPhotorealisticAvatarConfig";
      default: return MeetingRACopy::name(r);
    }
  }
  static void answer(RARequest r, std::int64_t value) { ps_controls::setAnswer(name(r), value); }
  static void setCompliance(const RealisticPhotoCompliance& c) { ps_controls::setPhotoCompliance(c); }
  // The window's render made first, as a preview would.
  static void setWindowPicture(void* handle, ImageIOBitmap picture) {
    VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsRenderMgr()->CreateVideoWindowRender(handle);
    ps_controls::setRenderSnapshot(handle, std::move(picture));
  }
  static void setCurrentAvatar(std::int32_t type, std::int32_t index) { ps_controls::setCurrentAvatar({type, index}); }
  static std::vector<std::string> calls() { return ps_controls::events(); }
  static void clearCalls() { ps_controls::clearEvents(); }
  static bool createMode() { return ps_controls::photoAvatarCreateMode(); }
  static std::pair<std::int32_t, std::int32_t> previewAvatar() {
    auto s = ps_controls::previewPhotorealisticAvatar();
    return {s.avatarId.type, s.avatarId.index};
  }
  // The service goes away as when its process ends: the module lets go of it.
  static void removeService() {
    ps_controls::uninstallSimulatedService();
    VLPSMgr::appMgrForScene(VLPSSceneDefault)->uninitPSApp();
  }
  static std::vector<std::string> interfaces() {
    return {"IPSVideoAgent",          "IPSVideoConfig",           "IPSVideoPhotorealisticAvatarConfig",
            "IPSMediaClient",         "IPSVideo3dAvatarConfig",   "IPSVideoDeviceMgr",
            "IPSVideoDeviceController", "IPSRenderMgr",          "IPSRender"};
  }
  static void remove(const std::string& interface, bool gone = true) {
    ps_controls::setInterfaceAvailable(interface, !gone);
  }
};

using RACopies = ::testing::Types<MainRACopy, MeetingRACopy>;

// Both services present (a meeting runs, the settings service is installed),
// the copy's default camera chosen; the case works on Copy's facade.
template <class Copy>
class RealisticAvatarCopyTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    MeetingRACopy::setUp();
    MainRACopy::setUp();
    ps_controls::drainServiceThread();
    env.runUntilIdle();
    VLLogSink::shared().takeCapturedLines();
  }
  typename Copy::Helper& helper() { return *Copy::Helper::shared(); }
  // What the facade logged since the last call, without its "[Class] " prefix.
  std::vector<std::string> facadeLines() {
    std::vector<std::string> out;
    const std::string prefix = std::string("[") + Copy::kClassName + "] ";
    for (const auto& line : VLLogSink::shared().takeCapturedLines()) {
      auto at = line.find(prefix);
      if (at != std::string::npos) out.push_back(line.substr(at + prefix.size()));
    }
    return out;
  }
  // The calls the copy's service got since the last call, named as it names them.
  std::vector<std::string> serviceCalls(const std::string& prefix = "") {
    std::vector<std::string> out;
    for (const auto& c : Copy::calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    Copy::clearCalls();
    return out;
  }
};
