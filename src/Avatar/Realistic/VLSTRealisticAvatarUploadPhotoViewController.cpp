#include "Avatar/Realistic/VLSTRealisticAvatarUploadPhotoViewController.h"

#include "Avatar/Realistic/VLRAEventHook.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "ps/IPSRender.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceMgr.h"

template class VLRAUploadPhotoViewControllerBase<VLSTRealisticAvatarUploadPhotoViewControllerTraits>;

std::optional<std::vector<VLRAPhotoCamera>> VLSTRealisticAvatarUploadPhotoViewControllerTraits::cameras() {
  auto* agent = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoAgent();
  auto* devices = agent ? agent->GetVideoDeviceMgr() : nullptr;
  if (!devices) return std::nullopt;
  auto* config = agent->GetVideoConfig();
  std::string current = config ? config->GetVideoDefaultDeviceId(VLPSSceneDefault, nullptr).str() : std::string();
  std::vector<ps::PSVideoDevice> list;
  devices->GetDeviceList(list);
  std::vector<VLRAPhotoCamera> cameras;
  for (const auto& record : list) {
    std::string id = record.deviceID.str();
    cameras.push_back({id, record.name.str(), !current.empty() && id == current});
  }
  return cameras;
}

CGImageRef VLSTRealisticAvatarUploadPhotoViewControllerTraits::takeStill(void* view) {
  auto* renders = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsRenderMgr();
  auto* render = renders ? renders->GetVideoWindowRender(view) : nullptr;
  if (!render) return nullptr;
  void* picture = nullptr;
  int answer = render->Snapshot(&picture);
  auto still = static_cast<CGImageRef>(picture);
  if (answer != 0 && still) return still;
  CGImageRelease(still);
  return nullptr;
}

void VLSTRealisticAvatarUploadPhotoViewControllerTraits::registerForEvents(
    const std::shared_ptr<VLPSVideoStatusProtocol>& step) {
  VLRouterCenter::shared().registerTartget<VLPSVideoStatusProtocol>(
      step, VLPSMgr::sceneContextForScene(VLPSSceneDefault).get());
}

void VLSTRealisticAvatarUploadPhotoViewController::psVideoDeviceChanged() {
  VLRADeliverOnMain<VLPSVideoStatusProtocol>(*this, [](VLSTRealisticAvatarUploadPhotoViewController& step) {
    step.showVirtualCameraNotSupportedTipIfNeed();
  });
}
