#include <vector>

#include "Egret/BskDeviceInfo.h"
#include "Egret/IBskConfInst.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/IVLMTRouterCenter.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Merlin/VLLogger.h"
#include "Plover/PolicyStore.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

namespace {
// The user setting the meeting mirrors the own video by, and the mirror
// mode's values: the view, mirrored or not, applied.
constexpr vpref::vPolicyId kMirrorPolicy = 241;
constexpr int kForCurrentUser = 1;
constexpr std::int32_t kMirrorView = 0, kMirrored = 0, kUnmirrored = 3, kApply = 1;
// HD's capability number and option.
constexpr std::int32_t kHDCapability = 5, kHDOption = 0;
constexpr const char* kChangeCamera = "-[VLVideoSettingMgr changeCameraDeviceId:deviceName:]";
// The flags the meeting expects with a user's camera choice.
constexpr int kSelectFlags[] = {1, 1, 1};

std::vector<std::optional<BskDeviceInfo>> copyOf(IBskVideoAPI& video) {
  std::vector<BskDeviceInfo*> list;
  video.GetCameraList(list);
  std::vector<std::optional<BskDeviceInfo>> copy;
  for (auto* record : list) copy.push_back(record ? std::optional<BskDeviceInfo>(*record) : std::nullopt);
  return copy;
}

void refusal(const char* message) {
  VLLogger::getLogger()->ts_infoLog(message, "VeltSetting", kChangeCamera, __LINE__);
}
}  // namespace

std::optional<std::vector<std::optional<VLVirtualEffectsBackend::Camera>>> VLVEConferenceBackend::cameras() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  std::vector<std::optional<Camera>> cameras;
  for (const auto& camera : copyOf(*api)) {
    if (!camera) {
      cameras.emplace_back();
      continue;
    }
    cameras.push_back(Camera{camera->deviceName.str(), camera->deviceID.str(), camera->selected != 0});
  }
  return cameras;
}

std::optional<std::string> VLVEConferenceBackend::cameraDeviceIDByName(const std::string& name) {
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* api = helper ? helper->getConfInstVideoApi() : nullptr;
  if (!api || !helper->getConfInstAudioApi()) return std::nullopt;
  for (const auto& camera : copyOf(*api)) {
    if (!camera || camera->deviceName.IsEmpty() || camera->deviceName.str() != name) continue;
    if (camera->deviceID.IsEmpty()) return std::nullopt;
    return camera->deviceID.str();
  }
  return std::nullopt;
}

bool VLVEConferenceBackend::hasVideoSettings() { return videoApi() != nullptr; }

std::optional<bool> VLVEConferenceBackend::originalRatio() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  return api->IsOriginalRatioEnabled() != 0;
}

bool VLVEConferenceBackend::setOriginalRatio(bool on) {
  auto* api = videoApi();
  if (!api) return false;
  api->EnableOriginalRatio(on);
  return true;
}

std::optional<std::pair<bool, bool>> VLVEConferenceBackend::hdVideo() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  bool locked = false;
  bool on = api->IsHDVideoEnabled(&locked) == 1;
  return std::make_pair(on, locked);
}

std::optional<bool> VLVEConferenceBackend::hdVideoValue() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  return api->IsHDVideoEnabled(nullptr) == 1;
}

bool VLVEConferenceBackend::isHDVideoCapable(bool locked) {
  if (locked) return false;
  auto* api = videoApi();
  return api && api->CanSupportVideoCapability(kHDCapability, kHDOption) != 0;
}

void VLVEConferenceBackend::setHDVideo(bool on) {
  if (auto* api = videoApi()) api->EnableHDVideo(on);
}

std::optional<std::pair<bool, bool>> VLVEConferenceBackend::mirrorVideo() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  bool locked = false;
  bool on = api->IsMirrorVideoEnabled(&locked) == 1;
  return std::make_pair(on, locked);
}

// The meeting mirrors by the user's setting, then is told the mode.
bool VLVEConferenceBackend::setMirrorVideo(bool on) {
  auto* api = videoApi();
  if (!api) return false;
  Bsk::UpdateUserSettingAsBoolean(kMirrorPolicy, on ? 1 : 0, kForCurrentUser, nullptr);
  bool mirrored = api->IsMirrorVideoEnabled(nullptr) == 1;
  api->SetMirrorMode(kMirrorView, mirrored ? kMirrored : kUnmirrored, kApply);
  return true;
}

bool VLVEConferenceBackend::isMirrorDisabledByMeeting() {
  auto router = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>();
  if (!router) return false;
  if (auto custom = router->customViewMgr(); custom && custom->shouldVideoUnmirror()) return true;
  auto videoMgr = router->videoMgr();
  return videoMgr && videoMgr->isVideoMirrorDisable();
}

bool VLVEConferenceBackend::isStudioPublishing() {
  auto* api = videoApi();
  auto* studio = api ? api->GetStudioAPI() : nullptr;
  return studio && studio->IsStudioPublishing() == 1;
}

bool VLVEConferenceBackend::isMySelfInImmersiveMode() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* instance = helper ? helper->getConfInst() : nullptr;
  return instance && instance->IsMySelfInVappImmersiveMode() == 1;
}

void VLVEConferenceBackend::selectCamera(const std::string& deviceId, const std::optional<std::string>& deviceName) {
  if (!deviceName || deviceName->empty()) return refusal("Camera device name is unavailable");
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* api = helper ? helper->getConfInstVideoApi() : nullptr;
  if (!api) return refusal("BSK video API is unavailable");
  if (api->GetCurrentCameraId().str() == deviceId) return refusal("Camera device is already selected");
  api->SelectCamera(Bsk::CStringT<char>(deviceId), kSelectFlags[0], Bsk::CStringT<char>(*deviceName),
                    Bsk::CStringT<char>(), kSelectFlags[1], kSelectFlags[2]);
}
