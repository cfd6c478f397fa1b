/*
 * Forwards a scene's video settings, camera choice and rotation to the service, asking the app
 * manager for the interface afresh for each setting. Yes-or-no answers of the service count as yes
 * only when they equal 1. Camera events arrive through one process-wide sink, reach this manager
 * as a plain id and go out to targets in this scene's context. Rotation has two halves: the config
 * stores an action from 0 to 3, and the selected camera's controller applies one. registerSink
 * begins with unregisterSink, which the destructor runs too.
 */
#include "SettingsServiceClient/VLPSVideoMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAvatarMgr.h"
#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSRecordLayoutModel.h"
#include "SettingsServiceClient/VLPSSharedDeviceSink.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSVideoConfigSink.h"
#include "SettingsServiceClient/VLPSVideoDevice.h"
#include "SettingsServiceClient/VLPSVideoDeviceMgrSink.h"
#include "SettingsServiceClient/VLPSVideoFilterConfigSink.h"
#include "SettingsServiceClient/VLPSVideoPhotorealisticAvatarConfigSink.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "SettingsServiceClient/VLPSVideoStudioEffectConfigSink.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundMgr.h"
#include "SettingsServiceClient/VLPSWallpaperMgr.h"
#include "ps/IPSMediaClient.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceMgr.h"
#include "ps/IPSVideoFilterConfig.h"
#include "ps/IPSVideoPhotorealisticAvatarConfig.h"
#include "ps/IPSVideoStudioEffectConfig.h"

namespace {

constexpr ps::PSScene kDefaultCameraScene = 2;  // the selected camera is read for the clips scene
// 0.5625, the ratio reported for an unrotated camera unless the original ratio is enabled.
constexpr double kDefaultHeightToWidth = 9.0 / 16.0;

// Created on first use and never deleted, so it still exists when a manager destroyed late in
// process exit releases its share.
VLPSSharedDeviceSink<VLPSVideoDeviceMgrSink, ps::IPSVideoDeviceMgr>& sharedSink() {
  static auto* sink = new VLPSSharedDeviceSink<VLPSVideoDeviceMgrSink, ps::IPSVideoDeviceMgr>("video");
  return *sink;
}

// Brings any value into 0 to 3, with 0 as the fallback: 3 stays 3, while 4 and -1 become 0.
std::int32_t validRotation(std::int32_t action) { return action >= 1 && action <= 3 ? action : 0; }

}  // namespace

VLPSVideoMgr::VLPSVideoMgr(VLPSScene scene) : VLPSObject(scene) {}

// Drops the registrations of a manager that is destroyed without an explicit unregisterSink.
VLPSVideoMgr::~VLPSVideoMgr() { unregisterSink(); }

std::shared_ptr<VLPSVideoMgr> VLPSVideoMgr::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->videoMgr();
}

std::shared_ptr<VLPSVideoMgr> VLPSVideoMgr::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->videoMgr();
}

long VLPSVideoMgr::sharedDeviceMgrSinkRefCount() { return sharedSink().refCount(); }

// Zero takes the fallback branch together with out-of-range values, which fits validRotation: both
// count as 0, and one step on from 0 is 1.
std::int32_t VLPSVideoMgr::nextRotationActionClockwiseFrom(std::int32_t action) {
  return action >= 1 && action <= 3 ? (action + 1) % 4 : 1;
}

ps::IPSVideoConfig* VLPSVideoMgr::videoConfig() const { return appMgr()->ipsVideoConfig(); }

// The device manager hangs off the video agent, so it is null whenever the agent is; callers have
// to check.
ps::IPSVideoDeviceMgr* VLPSVideoMgr::videoDeviceMgr() const {
  auto* agent = appMgr()->ipsVideoAgent();
  return agent ? agent->GetVideoDeviceMgr() : nullptr;
}

// Settings

bool VLPSVideoMgr::isConfigReady() {
  auto* config = videoConfig();
  return config && config->IsConfigReady(psScene()) == 1;
}

void VLPSVideoMgr::enableMirrorMyVideo(bool enable) {
  if (auto* config = videoConfig()) config->EnableMirrorMyVideo(psScene(), enable);
}

bool VLPSVideoMgr::isMirrorMyVideoEnabled() {
  auto* config = videoConfig();
  return config && config->IsMirrorMyVideoEnabled(psScene(), nullptr) == 1;
}

void VLPSVideoMgr::enableFaceBeauty(bool enable) {
  if (auto* config = videoConfig()) config->EnableFaceBeauty(psScene(), enable);
}

bool VLPSVideoMgr::isFaceBeautyEnabled() {
  auto* config = videoConfig();
  return config && config->IsFaceBeautyEnabled(psScene(), nullptr) == 1;
}

// The service takes 32 bits, so the caller must pass a value that fits; no range is checked here.
void VLPSVideoMgr::setFaceBeautyStrengthValue(long value) {
  if (auto* config = videoConfig()) config->SetFaceBeautyStrengthValue(psScene(), static_cast<std::int32_t>(value));
}

// Without a config the answer is 0, which a caller can't tell from a stored 0; isConfigReady can
// be asked first.
long VLPSVideoMgr::getFaceBeautyStrengthValue() {
  auto* config = videoConfig();
  return config ? config->GetFaceBeautyStrengthValue(psScene(), nullptr) : 0;
}

void VLPSVideoMgr::enableLightAdaption(bool enable) {
  if (auto* config = videoConfig()) config->EnableLightAdaption(psScene(), enable);
}

bool VLPSVideoMgr::isLightAdaptionEnabled() {
  auto* config = videoConfig();
  return config && config->IsLightAdaptionEnabled(psScene(), nullptr) == 1;
}

void VLPSVideoMgr::enableAutoLightAdaption(bool enable) {
  if (auto* config = videoConfig()) config->EnableAutoLightAdaption(psScene(), enable);
}

bool VLPSVideoMgr::isAutoLightAdaptionEnabled() {
  auto* config = videoConfig();
  return config && config->IsAutoLightAdaptionEnabled(psScene(), nullptr) == 1;
}

void VLPSVideoMgr::setLightAdaptionManualValue(long value) {
  if (auto* config = videoConfig()) config->SetLightAdaptionManualValue(psScene(), static_cast<std::int32_t>(value));
}

long VLPSVideoMgr::getLightAdaptionManualValue() {
  auto* config = videoConfig();
  return config ? config->GetLightAdaptionManualValue(psScene(), nullptr) : 0;
}

void VLPSVideoMgr::enablePortraitLighting(bool enable) {
  if (auto* config = videoConfig()) config->EnablePortraitLighting(psScene(), enable);
}

// The null second argument is the flag that isPortraitLightingMandatory asks for; this call needs
// only the return value.
bool VLPSVideoMgr::isPortraitLightingEnabled() {
  auto* config = videoConfig();
  return config && config->IsPortraitLightingEnabled(psScene(), nullptr) == 1;
}

bool VLPSVideoMgr::isPortraitLightingMandatory() {
  auto* config = videoConfig();
  if (!config) return false;
  // Starts as false so that the answer is defined even if the call leaves the flag untouched. The
  // return value, which says whether the setting is on, is dropped on purpose here.
  bool mandatory = false;
  config->IsPortraitLightingEnabled(psScene(), &mandatory);
  return mandatory;
}

// A question for the media client rather than the config, and the one answer among these settings
// that takes no scene.
bool VLPSVideoMgr::canSupportPortraitLighting() {
  auto* client = appMgr()->ipsMediaClient();
  return client && client->IsSupportPortraitLighting() == 1;
}

// The state lives in the scene's device controller, not in the config, so a missing device manager
// or controller reads as not opened.
bool VLPSVideoMgr::is3DAvatarEffectOpened() {
  auto* deviceMgr = videoDeviceMgr();
  auto* controller = deviceMgr ? deviceMgr->GetDeviceControllerOfScene(psScene()) : nullptr;
  return controller && controller->Is3DAvatarEffectOpened(psScene()) == 1;
}

void VLPSVideoMgr::enableAutoFraming(bool enable) {
  if (auto* config = videoConfig()) config->EnableAutoFraming(psScene(), enable, 0);
}

std::int32_t VLPSVideoMgr::getRecordContentType() {
  auto* config = videoConfig();
  return config ? config->GetRecordContentType(psScene(), nullptr) : 0;
}

void VLPSVideoMgr::setRecordContentType(std::int32_t type) {
  if (auto* config = videoConfig()) config->SetRecordContentType(psScene(), type);
}

// Callers get a model in either case: without a config it is built from 0 instead of being nil.
std::shared_ptr<VLPSRecordLayoutModel> VLPSVideoMgr::recordLayout() {
  auto* config = videoConfig();
  if (!config) return std::make_shared<VLPSRecordLayoutModel>(0ul);
  return std::make_shared<VLPSRecordLayoutModel>(config->GetRecordLayout(psScene(), nullptr));
}

// A nil layout is ignored and does not reset the stored one.
void VLPSVideoMgr::setRecordLayout(const std::shared_ptr<VLPSRecordLayoutModel>& layout) {
  auto* config = videoConfig();
  if (config && layout) config->SetRecordLayout(psScene(), layout->psRecordLayout());
}

// Cameras

std::optional<std::string> VLPSVideoMgr::defaultDeviceStr() {
  auto* config = videoConfig();
  return config ? vlOptionalString(config->GetVideoDefaultDeviceId(kDefaultCameraScene, nullptr)) : std::nullopt;
}

// Nil both when no camera id is stored and when the stored id is not in the current device list.
std::shared_ptr<VLPSVideoDevice> VLPSVideoMgr::defaultDevice() { return deviceWithDeviceID(defaultDeviceStr()); }

// A nil device, or one without an id, stores the empty string as the scene's camera id.
void VLPSVideoMgr::setDefaultDevice(const std::shared_ptr<VLPSVideoDevice>& device) {
  auto* config = videoConfig();
  if (!config) return;
  config->SetVideoDefaultDeviceId(psScene(), Bsk::CStringT<char>(device ? device->deviceID().value_or("") : ""));
}

// True when an id is stored but no listed camera carries it, such as after unplugging; with no
// stored id the answer is false.
bool VLPSVideoMgr::isDefaultDeviceNotExisted() {
  auto id = defaultDeviceStr();
  return id && !deviceWithDeviceID(id);
}

// Builds new objects from the service's list on each call. Entries for which initWithVideoDevice
// returns nil are left out, so the result can be shorter than that list.
std::vector<std::shared_ptr<VLPSVideoDevice>> VLPSVideoMgr::devices() {
  std::vector<std::shared_ptr<VLPSVideoDevice>> devices;
  auto* deviceMgr = videoDeviceMgr();
  if (!deviceMgr) return devices;
  std::vector<ps::PSVideoDevice> list;
  deviceMgr->GetDeviceList(list);
  for (const auto& entry : list)
    if (auto device = VLPSVideoDevice::initWithVideoDevice(&entry, scene())) devices.push_back(device);
  return devices;
}

// Fetches the whole list again for each lookup and returns a fresh object, so two results for one
// camera must be compared by id and not by pointer.
std::shared_ptr<VLPSVideoDevice> VLPSVideoMgr::deviceWithDeviceID(const std::optional<std::string>& deviceID) {
  if (!deviceID || deviceID->empty()) return nullptr;
  for (const auto& device : devices())
    if (device->deviceID() == deviceID) return device;
  return nullptr;
}

void VLPSVideoMgr::deviceAddedWithDeviceID(const std::string& deviceID) {
  // The event brings only an id, and targets expect a device. If the list has no such camera at
  // this moment, the event is dropped.
  auto device = deviceWithDeviceID(deviceID);
  if (!device) return;
  // Converted to the base pointer once, because the protocol takes a VLPSDevice; the lambda can
  // then hand the same pointer to each target.
  std::shared_ptr<VLPSDevice> added = device;
  VLPSPostToContext<VLPSVideoStatusProtocol>(sceneContext(), [&added](auto& t) { t.psVideoDeviceAdded(added); });
}

void VLPSVideoMgr::deviceRemovedWithDeviceID(const std::string& deviceID) {
  // Compares ids instead of looking the camera up, since a removed one may have left the list
  // already. With no stored id the comparison is false.
  bool wasSelected = defaultDeviceStr() == deviceID;
  VLPSPostToContext<VLPSVideoStatusProtocol>(
      sceneContext(), [wasSelected](auto& t) { t.psVideoDeviceRemovedForCurrentDevice(wasSelected); });
}

void VLPSVideoMgr::videoDeviceRunStartedWithDeviceID(const std::string& deviceID) {
  VLPSPostToContext<VLPSVideoStatusProtocol>(sceneContext(),
                                             [&deviceID](auto& t) { t.psVideoDeviceRunStarted(deviceID); });
}

// Height divided by width as seen after rotation. A 640 by 480 capture gives 0.75 unrotated and
// about 1.33 with action 1 or 3; the default 0.5625 becomes about 1.78. Zero means the ratio is
// unknown, so callers must not divide by the result unchecked.
double VLPSVideoMgr::videoCaptureHeightToWidthRatio() {
  auto* config = videoConfig();
  if (!config) return 0.0;
  double ratio = kDefaultHeightToWidth;
  if (config->IsOriginalRatioEnabled(psScene(), nullptr) == 1) {
    auto* deviceMgr = videoDeviceMgr();
    auto* controller = deviceMgr ? deviceMgr->GetDeviceControllerOfScene(psScene()) : nullptr;
    if (!controller) return 0.0;
    ps::PSVideoCaptureSize size;
    // Both sides must be non-zero: a zero width would break the division below, and a zero height
    // would make the inverted ratio infinite.
    if (controller->GetCaptureSize(size) != 1 || size.width == 0 || size.height == 0) return 0.0;
    ratio = static_cast<double>(size.height) / size.width;
  }
  // Actions 1 and 3 are odd quarter turns, which swap width and height; 0 and 2 keep them.
  auto rotation = defaultVideoDeviceRotation();
  return rotation == 1 || rotation == 3 ? 1.0 / ratio : ratio;
}

// Rotation

std::string VLPSVideoMgr::selectedCameraOfScene() {
  auto* config = videoConfig();
  return config ? config->GetVideoDefaultDeviceId(psScene(), nullptr).str() : std::string();
}

std::int32_t VLPSVideoMgr::defaultVideoDeviceRotation() {
  auto* config = videoConfig();
  return config ? validRotation(config->GetVideoCameraRotationAction(selectedCameraOfScene())) : 0;
}

// Writes the action to the config under the camera's id and makes no call to the controller; an
// out-of-range action is stored as 0.
bool VLPSVideoMgr::rotateDefaultVideoDevice(std::int32_t action) {
  auto* config = videoConfig();
  return config && config->SetVideoCameraRotationAction(selectedCameraOfScene(), validRotation(action)) == 1;
}

// Reads the stored action, steps it and stores it again: 3 goes back to 0, so four successful
// calls end where they began.
bool VLPSVideoMgr::rotateDefaultVideoDeviceClockwise90() {
  return rotateDefaultVideoDevice(nextRotationActionClockwiseFrom(defaultVideoDeviceRotation()));
}

// Runs apply with the config, the selected camera's controller and its id, but only when all of
// them are there. False therefore means either that something was absent or that apply returned
// something other than 1.
template <class Apply>
bool VLPSVideoMgr::withSelectedController(Apply apply) {
  auto* config = videoConfig();
  auto* deviceMgr = videoDeviceMgr();
  if (!config || !deviceMgr) return false;
  auto id = selectedCameraOfScene();
  if (id.empty()) return false;
  auto* controller = deviceMgr->GetDeviceController(id);
  return controller && apply(*config, *controller, id) == 1;
}

// Sends the stored action to the controller and leaves the config as it is.
bool VLPSVideoMgr::applyRotationToDefaultVideoDevice() {
  return withSelectedController(
      [](ps::IPSVideoConfig& config, ps::IPSVideoDeviceController& controller, const std::string& id) {
        return controller.ApplyRotationAction(config.GetVideoCameraRotationAction(id));
      });
}

// Turns the camera without storing the action, so defaultVideoDeviceRotation and the ratio above
// go on using the stored one.
bool VLPSVideoMgr::forceRotateDefaultVideoDeviceToAction(std::int32_t action) {
  return withSelectedController(
      [action](ps::IPSVideoConfig&, ps::IPSVideoDeviceController& controller, const std::string&) {
        return controller.ApplyRotationAction(validRotation(action));
      });
}

// Sinks

void VLPSVideoMgr::registerSink() {
  // Makes a repeated call start from a clean state, so that no sink of this manager is registered
  // twice.
  unregisterSink();
  auto app = appMgr();
  VLPSAddSink(configSink_, app->ipsVideoConfig());
  // Checked here because registerSharedDeviceMgrSink hands the pointer on to the shared sink as it
  // is.
  if (auto* deviceMgr = videoDeviceMgr()) registerSharedDeviceMgrSink(deviceMgr);
  VLPSAddSink(filterConfigSink_, app->ipsVideoFilterConfig());
  VLPSAddSink(studioEffectConfigSink_, app->ipsVideoStudioEffectConfig());
  VLPSAddSink(photorealisticAvatarConfigSink_, app->ipsVideoPhotorealisticAvatarConfig());
  // These three managers have no separate trigger in this class: they are registered and
  // unregistered together with the video sinks, so a new one belongs in both methods.
  virtualBackgroundMgr()->registerSink();
  wallpaperMgr()->registerSink();
  avatarMgr()->registerSink();
}

void VLPSVideoMgr::unregisterSink() {
  // The interface is passed as a callable, not as a pointer, so VLPSRemoveSink itself asks for the
  // one current at that time.
  VLPSRemoveSink(configSink_, [this] { return appMgr()->ipsVideoConfig(); });
  unregisterSharedDeviceMgrSink();
  VLPSRemoveSink(filterConfigSink_, [this] { return appMgr()->ipsVideoFilterConfig(); });
  VLPSRemoveSink(studioEffectConfigSink_, [this] { return appMgr()->ipsVideoStudioEffectConfig(); });
  VLPSRemoveSink(photorealisticAvatarConfigSink_, [this] { return appMgr()->ipsVideoPhotorealisticAvatarConfig(); });
  virtualBackgroundMgr()->unregisterSink();
  wallpaperMgr()->unregisterSink();
  avatarMgr()->unregisterSink();
}

// The scene and this manager's flag go to both retain and release, which keep the count of
// holders; this class never assigns the flag itself.
void VLPSVideoMgr::registerSharedDeviceMgrSink(ps::IPSVideoDeviceMgr* deviceMgr) {
  sharedSink().retain(scene(), deviceMgr, registeredSharedDeviceMgrSink_);
}

void VLPSVideoMgr::unregisterSharedDeviceMgrSink() { sharedSink().release(scene(), registeredSharedDeviceMgrSink_); }
