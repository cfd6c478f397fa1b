/*
 * Reads and changes the default scene's camera, HD, mirror and original-ratio settings, and
 * answers a few questions about the meeting. Small helpers walk from the scene's manager to the
 * video agent, its configuration or the meeting status, and give null when one of those interfaces
 * is missing. The settings getters turn that null into nullopt, so a caller can tell "off" from
 * "cannot be read", while plain yes/no questions answer false. Nothing is cached: each call
 * fetches the interfaces again and asks the service.
 */
#include <vector>

#include "Merlin/VLLogger.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"
#include "ps/IPSContext.h"
#include "ps/IPSMediaClient.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceMgr.h"

namespace {
// HD's capability number.
constexpr std::int32_t kHDCapability = 5;
// Logged as the function name instead of the C++ one, so a refused camera change appears under
// this selector.
constexpr const char* kChangeCamera = "-[VLVideoSettingMgr changeCameraDeviceId:deviceName:]";

std::shared_ptr<VLPSAppMgr> scene1() { return VLPSMgr::appMgrForScene(VLPSSceneDefault); }
ps::IPSVideoAgent* agent() { return scene1()->ipsVideoAgent(); }
ps::IPSVideoConfig* videoConfig() {
  auto* a = agent();
  return a ? a->GetVideoConfig() : nullptr;
}
ps::IPSMeetingStatus* meetingStatus() {
  auto* context = scene1()->ipsContext();
  return context ? context->GetMeetingStatus() : nullptr;
}

// Logs why selectCamera stopped. It returns void, so the caller can log and leave in a single
// return statement.
void refusal(const char* message) {
  VLLogger::getLogger()->ts_infoLog(message, "VeltSetting", kChangeCamera, __LINE__);
}
}  // namespace

// nullopt means the agent or device manager is missing; an empty vector means the service lists no
// cameras. A missing configuration does not fail the call, it only leaves every camera unmarked.
std::optional<std::vector<std::optional<VLVirtualEffectsBackend::Camera>>> VLSTVEServiceBackend::cameras() {
  auto* a = agent();
  if (!a) return std::nullopt;
  auto* config = a->GetVideoConfig();
  auto* devices = a->GetVideoDeviceMgr();
  if (!devices) return std::nullopt;
  std::vector<ps::PSVideoDevice> list;
  devices->GetDeviceList(list);
  std::vector<std::optional<Camera>> cameras;
  if (list.empty()) return cameras;
  std::string current = config ? config->GetVideoDefaultDeviceId(VLPSSceneDefault, nullptr).str() : std::string();
  // The empty-ID test matters when there is no current camera: current is then "", and a device
  // with an empty ID would otherwise compare equal and be marked as selected.
  for (const auto& camera : list)
    cameras.push_back(Camera{camera.name.str(), camera.deviceID.str(),
                             !camera.deviceID.IsEmpty() && camera.deviceID.str() == current});
  return cameras;
}

// The first camera with this name decides: if its ID is empty the answer is nullopt, even if a
// later camera has the same name. Nameless cameras are skipped, so an empty name never matches.
std::optional<std::string> VLSTVEServiceBackend::cameraDeviceIDByName(const std::string& name) {
  auto* a = agent();
  auto* devices = a ? a->GetVideoDeviceMgr() : nullptr;
  if (!devices) return std::nullopt;
  std::vector<ps::PSVideoDevice> cameras;
  devices->GetDeviceList(cameras);
  for (const auto& camera : cameras) {
    if (camera.name.IsEmpty() || camera.name.str() != name) continue;
    if (camera.deviceID.IsEmpty()) return std::nullopt;
    return camera.deviceID.str();
  }
  return std::nullopt;
}

bool VLSTVEServiceBackend::hasVideoSettings() { return videoConfig() != nullptr; }

std::optional<bool> VLSTVEServiceBackend::originalRatio() {
  auto* config = videoConfig();
  if (!config) return std::nullopt;
  // The service answers with a number; anything but 1 reads as off.
  return config->IsOriginalRatioEnabled(VLPSSceneDefault, nullptr) == 1;
}

bool VLSTVEServiceBackend::setOriginalRatio(bool on) {
  auto* config = videoConfig();
  if (!config) return false;
  config->EnableOriginalRatio(VLPSSceneDefault, on);
  return true;
}

std::optional<std::pair<bool, bool>> VLSTVEServiceBackend::hdVideo() {
  auto* config = videoConfig();
  if (!config) return std::nullopt;
  // Filled by the service through the pointer. The initial false makes the setting read as
  // unlocked if the service leaves it untouched.
  bool locked = false;
  bool on = config->IsHDVideoEnabled(VLPSSceneDefault, &locked) == 1;
  return std::make_pair(on, locked);
}

// The same switch as in hdVideo, for callers that do not need the lock: null goes where hdVideo
// passes its lock variable.
std::optional<bool> VLSTVEServiceBackend::hdVideoValue() {
  auto* config = videoConfig();
  if (!config) return std::nullopt;
  return config->IsHDVideoEnabled(VLPSSceneDefault, nullptr) == 1;
}

// The argument is ignored: the media client alone decides, and without one HD counts as not
// supported.
bool VLSTVEServiceBackend::isHDVideoCapable(bool) {
  auto* media = scene1()->ipsMediaClient();
  return media && media->IsSupportVideoCapability(kHDCapability) == 1;
}

void VLSTVEServiceBackend::setHDVideo(bool on) {
  if (auto* config = videoConfig()) config->EnableHDVideo(VLPSSceneDefault, on);
}

std::optional<std::pair<bool, bool>> VLSTVEServiceBackend::mirrorVideo() {
  auto* config = videoConfig();
  if (!config) return std::nullopt;
  bool locked = false;
  bool on = config->IsMirrorMyVideoEnabled(VLPSSceneDefault, &locked) == 1;
  return std::make_pair(on, locked);
}

bool VLSTVEServiceBackend::setMirrorVideo(bool on) {
  auto* config = videoConfig();
  if (!config) return false;
  config->EnableMirrorMyVideo(VLPSSceneDefault, on);
  return true;
}

// Asks the effects manager found through the router, not the settings service. With no manager
// found, mirroring counts as not disabled.
bool VLSTVEServiceBackend::isMirrorDisabledByMeeting() {
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
  return manager && manager->isMeetingDisableMirror();
}

bool VLSTVEServiceBackend::isStudioPublishing() {
  auto* status = meetingStatus();
  return status && status->IsVappStudioPublishing() == 1;
}

bool VLSTVEServiceBackend::isMySelfInImmersiveMode() {
  auto* status = meetingStatus();
  return status && status->IsMySelfInVeltAppImmersiveMode() == 1;
}

// The settings service's default camera; the name is the service's record's.
void VLSTVEServiceBackend::selectCamera(const std::string& deviceId, const std::optional<std::string>&) {
  auto* a = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoAgent();
  auto* config = a ? a->GetVideoConfig() : nullptr;
  auto* devices = a ? a->GetVideoDeviceMgr() : nullptr;
  if (!config || !devices) return refusal("Video config or device manager is unavailable");
  std::vector<ps::PSVideoDevice> list;
  devices->GetDeviceList(list);
  // Stays a default record when no listed camera has the ID; the emptiness test after the loop
  // then refuses it.
  ps::PSVideoDevice record;
  for (const auto& d : list)
    if (d.deviceID.str() == deviceId) {
      record = d;
      break;
    }
  if (record.deviceID.IsEmpty() || record.name.IsEmpty()) return refusal("Camera device is invalid");
  // Checked before the write, so choosing the current camera again is logged and changes nothing.
  if (config->GetVideoDefaultDeviceId(VLPSSceneDefault, nullptr).str() == record.deviceID.str())
    return refusal("Camera device is already selected");
  // ID, name and alias all come from the service's own record, which keeps the three consistent
  // whatever name the caller passed.
  if (config->SetDefaultVideoDevice(VLPSSceneDefault, record.deviceID, record.name, record.alias) != 1)
    refusal("SetDefaultDevice failed");
}
