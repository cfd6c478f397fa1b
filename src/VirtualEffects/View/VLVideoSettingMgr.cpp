#include "VirtualEffects/View/VLVideoSettingMgr.h"

#include <vector>

#include "Base/VLSettingHelper.h"
#include "Base/VLSingleton.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceMgr.h"

namespace {
constexpr const char* kChangeCamera = "-[VLVideoSettingMgr changeCameraDeviceId:deviceName:]";
// The flags the meeting expects with a user's camera choice.
constexpr int kSelectFlags[] = {1, 1, 1};

void refusal(const char* message) {
  VLLogger::getLogger()->ts_infoLog(message, "VeltSetting", kChangeCamera, __LINE__);
}

void changeInMeeting(const std::string& deviceId, const std::optional<std::string>& deviceName) {
  if (!deviceName || deviceName->empty()) return refusal("Camera device name is unavailable");
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* video = helper ? helper->getConfInstVideoApi() : nullptr;
  if (!video) return refusal("BSK video API is unavailable");
  if (video->GetCurrentCameraId().str() == deviceId) return refusal("Camera device is already selected");
  video->SelectCamera(Bsk::CStringT<char>(deviceId), kSelectFlags[0], Bsk::CStringT<char>(*deviceName),
                      Bsk::CStringT<char>(), kSelectFlags[1], kSelectFlags[2]);
}

void changeInService(const std::string& deviceId) {
  auto* agent = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoAgent();
  auto* config = agent ? agent->GetVideoConfig() : nullptr;
  auto* devices = agent ? agent->GetVideoDeviceMgr() : nullptr;
  if (!config || !devices) return refusal("Video config or device manager is unavailable");
  std::vector<ps::PSVideoDevice> list;
  devices->GetDeviceList(list);
  ps::PSVideoDevice record;
  for (const auto& d : list)
    if (d.deviceID.str() == deviceId) {
      record = d;
      break;
    }
  if (record.deviceID.IsEmpty() || record.name.IsEmpty()) return refusal("Camera device is invalid");
  if (config->GetVideoDefaultDeviceId(VLPSSceneDefault, nullptr).str() == record.deviceID.str())
    return refusal("Camera device is already selected");
  if (config->SetDefaultVideoDevice(VLPSSceneDefault, record.deviceID, record.name, record.alias) != 1)
    refusal("SetDefaultDevice failed");
}
}  // namespace

void VLVideoSettingMgr::load() {
  VLRouterCenter::shared().registerProtocolsForClass<VLVideoSettingProtocol>(VLClass<VLVideoSettingMgr>{});
}

std::shared_ptr<VLVideoSettingMgr> VLVideoSettingMgr::shared() { return VLSingleton<VLVideoSettingMgr>::shared(); }

VLVideoSettingMgr::~VLVideoSettingMgr() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s, %p", "-[VLVideoSettingMgr dealloc]", static_cast<void*>(this)));
}

void VLVideoSettingMgr::changeCameraDeviceId(const std::optional<std::string>& deviceId,
                                             const std::optional<std::string>& deviceName) {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s, deviceId = %s, deviceName = %s", kChangeCamera,
                                                    deviceId ? deviceId->c_str() : "(null)",
                                                    deviceName ? deviceName->c_str() : "(null)"));
  if (!deviceId || deviceId->empty()) return;
  if (VLSettingHelper::isConfProcess())
    changeInMeeting(*deviceId, deviceName);
  else
    changeInService(*deviceId);
}
