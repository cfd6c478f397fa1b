#include "VirtualEffects/View/VLSTVirtualEffectsCollectionViewNewVideoItem.h"

#include <vector>

#include "Dispatch/Dispatch.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "ps/IPSContext.h"
#include "ps/IPSMediaClient.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceMgr.h"

namespace {
// HD's capability number.
constexpr std::int32_t kHDCapability = 5;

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
}  // namespace

double VLSTVirtualEffectsCollectionViewNewVideoItem::calculateHeightForItemWidth(double width) {
  static auto* boxes = new VLVideoTileMeasuringBoxes(makeMeasuringBoxes());
  return heightForItemWidth(*boxes, width);
}

void VLSTVirtualEffectsCollectionViewNewVideoItem::registerTargets() {
  VLVirtualEffectsVideoTile::registerTargets();
  VLRouterCenter::shared().registerTartget<VLPSVideoStatusProtocol>(
      std::static_pointer_cast<VLSTVirtualEffectsCollectionViewNewVideoItem>(strongSelf(this)),
      VLPSMgr::sceneContextForScene(VLPSSceneDefault).get());
}

void VLSTVirtualEffectsCollectionViewNewVideoItem::unregisterTargets() {
  VLVirtualEffectsVideoTile::unregisterTargets();
  VLRouterCenter::shared().unregisterTartget<VLPSVideoStatusProtocol>(this);
}

void VLSTVirtualEffectsCollectionViewNewVideoItem::onMainQueue(void (VLSTVirtualEffectsCollectionViewNewVideoItem::*work)()) {
  auto weak = std::weak_ptr<VLSTVirtualEffectsCollectionViewNewVideoItem>(
      std::static_pointer_cast<VLSTVirtualEffectsCollectionViewNewVideoItem>(strongSelf(this)));
  dispatch_async(dispatch_get_main_queue(), [weak, work] {
    if (auto self = weak.lock()) ((*self).*work)();
  });
}

void VLSTVirtualEffectsCollectionViewNewVideoItem::psVappStudioPublishingChanged() {
  onMainQueue(&VLSTVirtualEffectsCollectionViewNewVideoItem::updateMirrorVideoCheckButton);
}
void VLSTVirtualEffectsCollectionViewNewVideoItem::psMySelfInVeltAppImmersiveModeChanged() {
  onMainQueue(&VLSTVirtualEffectsCollectionViewNewVideoItem::updateMirrorVideoCheckButton);
}
void VLSTVirtualEffectsCollectionViewNewVideoItem::psVideoDeviceAdded(const std::shared_ptr<VLPSDevice>&) {
  onMainQueue(&VLSTVirtualEffectsCollectionViewNewVideoItem::updateCameraDevicesPopUpButton);
}
void VLSTVirtualEffectsCollectionViewNewVideoItem::psVideoDeviceRemovedForCurrentDevice(bool) {
  onMainQueue(&VLSTVirtualEffectsCollectionViewNewVideoItem::updateCameraDevicesPopUpButton);
}
void VLSTVirtualEffectsCollectionViewNewVideoItem::psVideoDeviceChanged() {
  onMainQueue(&VLSTVirtualEffectsCollectionViewNewVideoItem::updateCameraDevicesPopUpButton);
}

// Enabled only with a camera; the last entry with the current id is selected.
void VLSTVirtualEffectsCollectionViewNewVideoItem::updateCameraDevicesPopUpButton() {
  auto* a = agent();
  if (!a) return;
  auto* config = a->GetVideoConfig();
  auto* devices = a->GetVideoDeviceMgr();
  if (!devices) return;
  const auto& popUp = cameraDevicesPopUpButton();
  popUp->removeAllItems();
  std::vector<ps::PSVideoDevice> cameras;
  devices->GetDeviceList(cameras);
  popUp->setEnabled(!cameras.empty());
  if (cameras.empty()) return;
  std::string current = config ? config->GetVideoDefaultDeviceId(VLPSSceneDefault, nullptr).str() : std::string();
  std::shared_ptr<NSMenuItem> chosen;
  for (const auto& camera : cameras) {
    if (camera.name.IsEmpty()) continue;
    auto item = addCameraItem(camera.name.str(), camera.deviceID.str());
    if (!camera.deviceID.IsEmpty() && camera.deviceID.str() == current) chosen = item;
  }
  popUp->selectItem(chosen);
  updateMenuAppearance();
}

std::optional<std::string> VLSTVirtualEffectsCollectionViewNewVideoItem::getCameraDeviceIDByName(const std::string& name) {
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

bool VLSTVirtualEffectsCollectionViewNewVideoItem::hasBackend() { return videoConfig() != nullptr; }

std::optional<bool> VLSTVirtualEffectsCollectionViewNewVideoItem::readOriginalRatio() {
  auto* config = videoConfig();
  if (!config) return std::nullopt;
  return config->IsOriginalRatioEnabled(VLPSSceneDefault, nullptr) == 1;
}

bool VLSTVirtualEffectsCollectionViewNewVideoItem::writeOriginalRatio(bool on) {
  auto* config = videoConfig();
  if (!config) return false;
  config->EnableOriginalRatio(VLPSSceneDefault, on);
  return true;
}

std::optional<VLVirtualEffectsVideoTile::Reading> VLSTVirtualEffectsCollectionViewNewVideoItem::readHD() {
  auto* config = videoConfig();
  if (!config) return std::nullopt;
  bool locked = false;
  bool on = config->IsHDVideoEnabled(VLPSSceneDefault, &locked) == 1;
  return Reading{on, locked};
}

bool VLSTVirtualEffectsCollectionViewNewVideoItem::isHDCapable(bool) {
  auto* media = scene1()->ipsMediaClient();
  return media && media->IsSupportVideoCapability(kHDCapability) == 1;
}

std::optional<bool> VLSTVirtualEffectsCollectionViewNewVideoItem::readHDValue() {
  auto* config = videoConfig();
  if (!config) return std::nullopt;
  return config->IsHDVideoEnabled(VLPSSceneDefault, nullptr) == 1;
}

void VLSTVirtualEffectsCollectionViewNewVideoItem::writeHD(bool on) {
  if (auto* config = videoConfig()) config->EnableHDVideo(VLPSSceneDefault, on);
}

std::optional<VLVirtualEffectsVideoTile::Reading> VLSTVirtualEffectsCollectionViewNewVideoItem::readMirror() {
  auto* config = videoConfig();
  if (!config) return std::nullopt;
  bool locked = false;
  bool on = config->IsMirrorMyVideoEnabled(VLPSSceneDefault, &locked) == 1;
  return Reading{on, locked};
}

void VLSTVirtualEffectsCollectionViewNewVideoItem::onMirrorVideoCheckButton(VLCheckButton& box) {
  trackChecked(kTrackMirror, box);
  auto* config = videoConfig();
  if (!config) return;
  config->EnableMirrorMyVideo(VLPSSceneDefault, box.state() == NSControlStateValueOn);
  broadcast(&VLVideoEventProtocol::onChangeMirror);
}

bool VLSTVirtualEffectsCollectionViewNewVideoItem::isMeetingDisableMirror() {
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
  return manager && manager->isMeetingDisableMirror();
}

bool VLSTVirtualEffectsCollectionViewNewVideoItem::isStudioPublishing() {
  auto* status = meetingStatus();
  return status && status->IsVappStudioPublishing() == 1;
}

bool VLSTVirtualEffectsCollectionViewNewVideoItem::IsMySelfInVeltAppImmersiveMode() {
  auto* status = meetingStatus();
  return status && status->IsMySelfInVeltAppImmersiveMode() == 1;
}

std::shared_ptr<IVLVirtualEffectsMgrBase> VLSTVirtualEffectsCollectionViewNewVideoItem::trackingManager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
}
