#pragma once

// Each process's realistic-avatar copy as tests and velt-host's hooks work
// it: its facade (its backend), its classes (its pack), its service
// controls and the names its service gives the requests.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Avatar/VLRealisticAvatarBackend+Records.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Egret/Controls.h"
#include "Egret/RealisticAvatarControls.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/Controls.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSVideoDeviceMgrSink.h"
#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"
#include "ps/RealisticAvatarControls.h"

namespace velt_testing {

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
  using Pack = VLRealisticAvatarCopy;
  static constexpr const char* kClassName = "VLRealisticAvatarHelper";
  static constexpr const char* kCopy = "meeting";
  static constexpr const char* kFlowName = "VLRACreationFlowController";

  static void setUp() {
    egret_controls::setMeetingPresent(true);
    egret_controls::setSelectedDevice("camera", kRACamera);
  }
  static bool seed(const nlohmann::json& seed) { return egret_controls::seedRealisticAvatars(seed); }
  static const char* name(RARequest r) {
    switch (r) {
      case RARequest::Support:
        return "CanSupportPhotorealisticAvatar";
      case RARequest::EffectOpened:
        return "IsPhotorealisticAvatarEffectOpened";
      case RARequest::VirtualCamera:
        return "IsThirdPartyVirtualCamera";
      case RARequest::ModelDownloaded:
        return "IsVideoModelDownloaded";
      case RARequest::ModelDownloading:
        return "IsVideoModelDownloading";
      case RARequest::ModelDownload:
        return "DownloadVideoModel";
      case RARequest::AvatarCount:
        return "GetAvatarCount";
      case RARequest::Remove:
        return "RemoveAvatar";
      case RARequest::DataReady:
        return "IsAvatarDataReady";
      case RARequest::Downloading:
        return "IsDownloadingAvatar";
      case RARequest::Download:
        return "DownloadAvatar";
      case RARequest::Upload:
        return "UploadPhoto";
      case RARequest::Generate:
        return "GenerateAvatar";
      case RARequest::Moderation:
        return "GetImageModerationState";
      case RARequest::EnableVerify:
        return "EnableBioInfoVerify";
      case RARequest::UpdateVerify:
        return "UpdateBioInfoVerifyMode";
      case RARequest::DisableVerify:
        return "DisableBioInfoVerify";
      case RARequest::ElementCount:
        return "GetElementCount";
      case RARequest::GarmentDownloaded:
        return "IsGarmentPreviewDownloaded";
      case RARequest::GarmentDownloading:
        return "IsGarmentPreviewDownloading";
      case RARequest::Snapshot:
        return "GetWindowPicture";
      case RARequest::CreateMode:
        return "EnablePhotoAvatarCreateMode";
      case RARequest::PreviewSetting:
        return "SetPreviewPhotorealisticAvatarSetting";
      case RARequest::GarmentDownload:
        return "DownloadGarmentPreview";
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
  // A generation's result as it reaches this process: on the main queue,
  // or at once from the host's thread.
  static void generated(std::uint32_t result, VLRAAvatarId id, bool fromHostThread = false) {
    egret_controls::postRealisticAvatarEvent(
        [=](VLRealisticAvatarProtocol& t) {
          t.onGeneratePhotorealisticAvatar(result, {id.type, id.index});
        },
        fromHostThread);
  }
  // The likeness check's status and internal errors as the host posts them:
  // on the main queue, or at once from a thread of its own.
  static void postVerifyStatus(std::int32_t status, bool fromHostThread = false, const std::string& = "") {
    egret_controls::postRealisticAvatarEvent(
        [status](VLRealisticAvatarProtocol& t) {
          tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_VERIFY_STATUS_CHANGED record{};
          record.verifyStatus = status;
          t.onBioInfoVerifyStatusChanged(record);
        },
        fromHostThread);
  }
  static void postVerifyError(std::int32_t code, const std::string& = "") {
    egret_controls::postRealisticAvatarEvent([code](VLRealisticAvatarProtocol& t) {
      t.onBioInfoVerifyInternalError({nullptr, code});
    });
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
  using Pack = VLSTRealisticAvatarCopy;
  static constexpr const char* kClassName = "VLSTRealisticAvatarHelper";
  static constexpr const char* kCopy = "main";
  static constexpr const char* kFlowName = "VLSTRealisticAvatarCreationFlowController";

  static void setUp() {
    ps_controls::installSimulatedService();
    ps_controls::setCameras({{kRACamera, "USB Camera", ""}});
    ps_controls::changeDefaultCamera(kRACamera);
  }
  static bool seed(const nlohmann::json& seed) { return ps_controls::seedRealisticAvatars(seed); }
  static const char* name(RARequest r) {
    switch (r) {
      case RARequest::Support:
        return "IsSupportPhotorealisticAvatar";
      case RARequest::EffectOpened:
        return "IsPhotorealisticAvatar";
      case RARequest::AvatarCount:
        return "GetPhotorealisticAvatarCount";
      case RARequest::Remove:
        return "RemovePhotorealisticAvatar";
      case RARequest::DataReady:
        return "IsPhotorealisticAvatarDataReady";
      case RARequest::Downloading:
        return "IsDownloadingPhotorealisticAvatar";
      case RARequest::Download:
        return "DownloadPhotorealisticAvatar";
      case RARequest::Upload:
        return "UploadPhotorealisticAvatarPhoto";
      case RARequest::Generate:
        return "GeneratePhotorealisticAvatar";
      case RARequest::Moderation:
        return "GetImageModerationStatus";
      case RARequest::EnableVerify:
        return "StartBioInfoVerify";
      case RARequest::UpdateVerify:
        return "UpdateBioInfoVerify";
      case RARequest::DisableVerify:
        return "StopBioInfoVerify";
      case RARequest::Snapshot:
        return "Snapshot";
      case RARequest::PreviewSetting:
        return "SetPreviewPhotorealisticAvatarConfig";
      default:
        return MeetingRACopy::name(r);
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
  static void generated(std::uint32_t result, VLRAAvatarId id) {
    ps_controls::fireSinks<ps::IPSVideoPhotorealisticAvatarConfigSink>([=](auto& sink) {
      sink.OnGeneratePhotorealisticAvatar(result, {id.type, id.index});
    });
  }
  // The settings service calls its device sinks on its own thread, for a camera.
  static void postVerifyStatus(std::int32_t status, bool = false, const std::string& camera = "") {
    ps::PSBioInfoVerifyStatusInfo record;
    record.verifyStatus = status;
    ps_controls::fireSinks<ps::IPSVideoDeviceMgrSink>(
        [record, camera](auto& sink) { sink.OnBioInfoVerifyStatusChanged(camera, record); });
  }
  static void postVerifyError(std::int32_t code, const std::string& camera = "") {
    ps_controls::fireSinks<ps::IPSVideoDeviceMgrSink>([code, camera](auto& sink) {
      sink.OnBioInfoVerifyInternalError(camera, {nullptr, code});
    });
  }
  // The service goes away as when its process ends: the module lets go of it.
  static void removeService() {
    ps_controls::uninstallSimulatedService();
    VLPSMgr::appMgrForScene(VLPSSceneDefault)->uninitPSApp();
  }
  static std::vector<std::string> interfaces() {
    return {"IPSVideoAgent",
            "IPSVideoConfig",
            "IPSVideoPhotorealisticAvatarConfig",
            "IPSMediaClient",
            "IPSVideo3dAvatarConfig",
            "IPSVideoDeviceMgr",
            "IPSVideoDeviceController",
            "IPSRenderMgr",
            "IPSRender"};
  }
  static void remove(const std::string& interface, bool gone = true) {
    ps_controls::setInterfaceAvailable(interface, !gone);
  }
};

}  // namespace velt_testing
