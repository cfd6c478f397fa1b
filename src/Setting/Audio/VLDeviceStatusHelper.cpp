/*
 * Sorts device events from two sources into a few shared reactions. The host sends numbered
 * commands to onDeviceStatusChanged, while the settings service calls the ps* methods. Audio
 * events end in tellCallingModule, camera events in the notification centre, the video event
 * targets or both. When a working device changes, updateAECMode runs before the calling module is
 * told. startup() must run before any of these events arrive.
 */
#include "Setting/Audio/VLDeviceStatusHelper.h"

#include <nlohmann/json.hpp>

#include "App/VLSipCallProtocol.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSString.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Heron/DeviceNotifications.h"
#include "Merlin/VLLogger.h"
#include "Osprey/VVHostAec.h"
#include "Setting/Audio/VLAudioServiceBackend.h"
#include "Starling/VLRouterCenter.h"

namespace {
// The host's device commands the relay acts on.
enum : std::int32_t {
  kDeviceCmdAudio = 0,
  kDeviceCmdSpeakerStatus = 2,
  kDeviceCmdCameraStatus = 3,
  kDeviceCmdAudioDeviceChanged = 14,
  kDeviceCmdCameraSelected = 15,
};

// Without a registered calling module the change is simply dropped.
void tellCallingModule() {
  if (auto calling = VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>())
    calling->onAudioDeviceUpdated();
}
}  // namespace

std::shared_ptr<VLDeviceStatusHelper> VLDeviceStatusHelper::shared() {
  return VLSingleton<VLDeviceStatusHelper>::shared();
}

void VLDeviceStatusHelper::startup() {
  auto& router = VLRouterCenter::shared();
  auto self = strongSelf(this);
  router.registerTartget<IVLDeviceProtocol>(self);
  // The service posts device changes for a scene's context: the relay
  // listens with scene 1's, and so also hears every unaddressed post.
  const void* sceneContext = VLAudioSettingBackend::service().eventSender();
  router.registerTartget<VLPSAudioStatusProtocol>(self, sceneContext);
  router.registerTartget<VLPSVideoStatusProtocol>(self, sceneContext);
}

// Finds out by posting to each registered device target and comparing addresses. The cast matters:
// with several base classes, the IVLDeviceProtocol part of this object need not share its address
// with the whole. The two settings service registrations are not tested.
bool VLDeviceStatusHelper::isStarted() {
  bool found = false;
  VLRouterCenter::shared().posterForProtocol<IVLDeviceProtocol>().post(
      [&](IVLDeviceProtocol& target) { found = found || &target == static_cast<IVLDeviceProtocol*>(this); });
  return found;
}

// Only logged; the command has no further effect here.
void VLDeviceStatusHelper::onAudioChanged(std::uint32_t, std::uint32_t) {
  VLLogger::getLogger()->infoLog("[VQDeviceStatusHelper onAudioChanged]");
}

// The status value is not passed on: the calling module is told that something changed, not what.
void VLDeviceStatusHelper::onMicStatusChanged(std::uint32_t) { onMicSelectedChanged(); }

void VLDeviceStatusHelper::onSpeakerStatusChanged(std::uint32_t) { onSpeakerSelectedChanged(); }

void VLDeviceStatusHelper::onCameraStatusChanged(std::uint32_t status) {
  VLLogger::getLogger()->infoLog("[VQDeviceStatusHelper onCameraStatusChanged]");
  notifyConfCameraStatusChangedWithValue(static_cast<std::int32_t>(status));
}

void VLDeviceStatusHelper::onMicSelectedChanged() { tellCallingModule(); }

void VLDeviceStatusHelper::onSpeakerSelectedChanged() { tellCallingModule(); }

void VLDeviceStatusHelper::notifyConfCameraStatusChangedWithValue(std::int32_t value) {
  NSNotificationCenter::defaultCenter().postNotificationName(kNoti_Device_cam, nullptr,
                                                             nlohmann::json{{kParam_Device_Info_Ret, value}});
}

// Two separate audiences are told: notification centre observers and the targets registered for
// VLVideoEventProtocol.
void VLDeviceStatusHelper::notifyConfCameraSelectedChanged() {
  NSNotificationCenter::defaultCenter().postNotificationName(kNoti_Selected_Camera_Changed);
  VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
      [](VLVideoEventProtocol& target) { target.onCameraSelectedChanged(); });
}

// Reads the working microphone and speaker, asks the headset host about that pair and hands the
// answer to the service. Without an audio device manager it stops before any of this.
void VLDeviceStatusHelper::updateAECMode() {
  auto& service = VLAudioSettingBackend::service();
  if (!service.hasAudioDeviceMgr()) return;
  // Kept in locals so that the c_str() pointers stay valid during the host call.
  auto micID = service.workingMicID();
  auto spkID = service.workingSpkID();
  // Starts as false, so echo cancellation is switched off if the host call leaves it unwritten.
  bool enableAEC = false;
  VVHost_GetRecommendAecOption(micID.c_str(), spkID.c_str(), &enableAEC);
  VLLogger::getLogger()->ts_infoLog(NSStringWithFormat("bEnableAEC: %d", enableAEC ? 1 : 0), "VeltSetting",
                                    "-[VLDeviceStatusHelper updateAECMode]", __LINE__);
  service.applyEchoCancellation(enableAEC);
}

void VLDeviceStatusHelper::onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t handle) {
  VLSettingLog("%s deviceCmd:%d param:%d handle:%d", "-[VLDeviceStatusHelper onDeviceStatusChanged:param:handle:]", cmd,
               static_cast<std::int32_t>(param), static_cast<std::int32_t>(handle));
  // For example, command 3 with param 1 posts kNoti_Device_cam carrying 1, then calls
  // onCameraStatusChanged(1) on the video event targets. A number not listed, such as 7, is logged
  // above and otherwise ignored.
  switch (cmd) {
    case kDeviceCmdAudio:
      onAudioChanged(param, handle);
      break;
    case kDeviceCmdSpeakerStatus:
      onSpeakerStatusChanged(param);
      break;
    case kDeviceCmdCameraStatus:
      onCameraStatusChanged(param);
      VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
          [&](VLVideoEventProtocol& target) { target.onCameraStatusChanged(param); });
      break;
    case kDeviceCmdAudioDeviceChanged:
      updateAECMode();
      onSpeakerSelectedChanged();
      break;
    case kDeviceCmdCameraSelected:
      notifyConfCameraSelectedChanged();
      break;
    default:
      break;
  }
}

void VLDeviceStatusHelper::psMicDeviceChanged() {
  updateAECMode();
  onMicSelectedChanged();
}

void VLDeviceStatusHelper::psSpeakerDeviceChanged() {
  updateAECMode();
  onSpeakerSelectedChanged();
}

// An added or removed microphone is reported without new echo-cancellation advice;
// psMicDeviceChanged asks for that when the working one changes.
void VLDeviceStatusHelper::psMicDeviceAdded(const std::shared_ptr<VLPSAudioDevice>&) { onMicSelectedChanged(); }

void VLDeviceStatusHelper::psMicDeviceRemovedForCurrentDevice(bool) { onMicSelectedChanged(); }

// In the conference process the service's event is ignored. The host's command 15 has no such test
// and leads to the same notices in either process.
void VLDeviceStatusHelper::psVideoDeviceChanged() {
  if (VLSettingHelper::isConfProcess()) return;
  notifyConfCameraSelectedChanged();
}
