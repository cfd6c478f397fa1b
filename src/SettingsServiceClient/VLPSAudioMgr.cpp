/*
 * Gives one scene typed access to the audio settings and devices held by the settings service.
 * Setting calls go through audioConfig and device calls through audioDeviceMgr; the pointers are
 * fetched anew for each call and tested, so a missing service becomes a neutral answer. Device
 * objects are built from service records on demand, except the same-as-system entry, which is made
 * once under a mutex. Three flags remember what this manager keeps running and filter repeated
 * starts and stops. registerSink connects the scene's configuration sink and the process-wide
 * device sink, and the destructor disconnects both.
 */
#include "SettingsServiceClient/VLPSAudioMgr.h"

#include "App/IPTPhoneService.h"
#include "Base/VLClipsConfig.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAudioConfigSink.h"
#include "SettingsServiceClient/VLPSAudioDevice.h"
#include "SettingsServiceClient/VLPSAudioDeviceMgrSink.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSharedDeviceSink.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "Starling/VLUtil.h"
#include "ps/IPSAudioAgent.h"
#include "ps/IPSAudioConfig.h"
#include "ps/IPSAudioDeviceMgr.h"

namespace {

constexpr ps::PSScene kDefaultMicScene = 2;  // the default microphone is read for the clips scene
// Start and stop pass the same number, so a stop names the sound that was started.
constexpr std::int32_t kSerialSoundType = 13;
constexpr const char* kSameAsSystemKey = "LN_Same_as_System_421409";

VLPSSharedDeviceSink<VLPSAudioDeviceMgrSink, ps::IPSAudioDeviceMgr>& sharedSink() {
  // Built on the first call and never deleted, so a manager destroyed during process exit can
  // still release its hold. The language makes the initialisation of a local static happen once
  // even when threads race for it.
  static auto* sink = new VLPSSharedDeviceSink<VLPSAudioDeviceMgrSink, ps::IPSAudioDeviceMgr>("audio");
  return *sink;
}

// Level 1 to 3 are the service's 2 to 4; everything else is automatic (1).
std::int32_t psNoiseSuppressMode(std::int32_t mode) { return mode >= 1 && mode <= 3 ? mode + 1 : 1; }
// The inverse of the mapping above: mode 2 is stored as 3 and reads back as 2. A mode out of
// range, such as 7, is stored as 1 and reads back as 0, and so does any service value outside 2 to
// 4.
std::int32_t vlNoiseSuppressMode(std::int32_t value) { return value >= 2 && value <= 4 ? value - 1 : 0; }
// Background levels are not shifted, so one function serves both directions: 3 stays 3, while 4 or
// -1 becomes 0.
std::int32_t bgLevel(std::int32_t level) { return level >= 1 && level <= 3 ? level : 0; }

}  // namespace

VLPSAudioMgr::VLPSAudioMgr(VLPSScene scene) : VLPSObject(scene) {}

// sink_ belongs to this object, so it has to be taken out of the configuration before the members
// are destroyed.
VLPSAudioMgr::~VLPSAudioMgr() { unregisterSink(); }

std::shared_ptr<VLPSAudioMgr> VLPSAudioMgr::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->audioMgr();
}

std::shared_ptr<VLPSAudioMgr> VLPSAudioMgr::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->audioMgr();
}

// Any missing step of the look-up ends the call silently.
void VLPSAudioMgr::notifyDeletePersonalizedAudioSignatureToPhoneAndCCI(bool manual) {
  if (auto* phone = VLSettingHelper::PBXModule()) phone->NotifyPersonalizedAudioSignatureDeleted(manual);
}

long VLPSAudioMgr::sharedDeviceMgrSinkRefCount() { return sharedSink().refCount(); }

// Not cached: the pointer may be null on one call and set on the next, so callers test it each
// time.
ps::IPSAudioDeviceMgr* VLPSAudioMgr::audioDeviceMgr() const { return appMgr()->ipsAudioDeviceMgr(); }

ps::IPSAudioConfig* VLPSAudioMgr::audioConfig() const {
  // The configuration is reached through the agent, so either of the two can be the missing one;
  // callers see null in both cases.
  auto* agent = appMgr()->ipsAudioAgent();
  return agent ? agent->GetAudioConfig() : nullptr;
}

// Settings

bool VLPSAudioMgr::isConfigReady() {
  auto* config = audioConfig();
  // Only the answer 1 counts as ready. A missing configuration gives the same false, so a caller
  // can simply ask again later.
  return config && config->IsConfigReady(psScene()) == 1;
}

void VLPSAudioMgr::setNoiseSuppressMode(std::int32_t mode) {
  VLSettingLog("noiseSuppressMode: %d", mode);
  auto* config = audioConfig();
  if (!config) return;
  // Written before the post, so that a target which reads the mode back asks after the change.
  // Without a configuration the method has already returned and nothing is posted.
  config->SetNoiseSuppressMode(psScene(), psNoiseSuppressMode(mode));
  VLPSPostToContext<VLPSAudioStatusProtocol>(sceneContext(), [](auto& t) { t.psOriginalSoundChanged(); });
}

std::int32_t VLPSAudioMgr::noiseSuppressMode() {
  auto* config = audioConfig();
  // 0 stands for automatic as well as for a missing configuration.
  return config ? vlNoiseSuppressMode(config->GetNoiseSuppressMode(psScene(), nullptr)) : 0;
}

void VLPSAudioMgr::setBgNoiseSuppress(std::int32_t level) {
  // The level is limited before it is stored, and again by the getter, so callers see 0 to 3 even
  // if the service holds another number.
  if (auto* config = audioConfig()) config->SetBgNoiseSuppress(psScene(), bgLevel(level));
}

std::int32_t VLPSAudioMgr::bgNoiseSuppress() {
  auto* config = audioConfig();
  return config ? bgLevel(config->GetBgNoiseSuppress(psScene(), nullptr)) : 0;
}

void VLPSAudioMgr::setEnableAGCMode(bool enable) {
  if (auto* config = audioConfig()) config->EnableAGCMode(psScene(), enable);
}

bool VLPSAudioMgr::enableAGCMode() {
  auto* config = audioConfig();
  // False means either switched off or no configuration; the other switches below answer in the
  // same way.
  return config && config->IsAGCModeEnabled(psScene(), nullptr) == 1;
}

void VLPSAudioMgr::setEnableHighFideMusicMode(bool enable) {
  if (auto* config = audioConfig()) config->EnableHighFideMusicMode(psScene(), enable);
}

bool VLPSAudioMgr::enableHighFideMusicMode() {
  auto* config = audioConfig();
  return config && config->IsHighFideMusicModeEnabled(psScene(), nullptr) == 1;
}

void VLPSAudioMgr::setEnableEchoCancellation(bool enable) {
  if (auto* config = audioConfig()) config->EnableEchoCancellation(psScene(), enable);
}

bool VLPSAudioMgr::enableEchoCancellation() {
  auto* config = audioConfig();
  return config && config->IsEchoCancellationEnabled(psScene(), nullptr) == 1;
}

void VLPSAudioMgr::setEnableStereo(bool enable) {
  if (auto* config = audioConfig()) config->EnableStereo(psScene(), enable);
}

bool VLPSAudioMgr::enableStereo() {
  auto* config = audioConfig();
  return config && config->IsStereoEnabled(psScene(), nullptr) == 1;
}

void VLPSAudioMgr::setStereoMicRecording(bool enable) {
  if (auto* config = audioConfig()) config->EnableStereoMicRecording(psScene(), enable);
}

bool VLPSAudioMgr::isStereoMicRecordingEnabled() {
  auto* config = audioConfig();
  return config && config->IsStereoMicRecordingEnabled(psScene(), nullptr) == 1;
}

bool VLPSAudioMgr::isStereoMicRecordingMandatory() {
  auto* config = audioConfig();
  if (!config) return false;
  // Starts as false so that the answer is defined even if the service does not write it. The
  // call's own result, whether recording is enabled, is dropped here.
  bool mandatory = false;
  config->IsStereoMicRecordingEnabled(psScene(), &mandatory);
  return mandatory;
}

bool VLPSAudioMgr::isFTUPersonalizedVoiceIsolation() {
  auto* config = audioConfig();
  // Asked without a scene, unlike the switches above, so managers of different scenes put the same
  // question.
  return config && config->IsFTUPersonalizedVoiceIsolation() == 1;
}

void VLPSAudioMgr::setMicrophoneDevice(const std::shared_ptr<VLPSAudioDevice>& device) {
  auto* config = audioConfig();
  if (!config) return;
  // A null device and one without an id both send an empty text. The same-as-system entry is built
  // without setting an id.
  config->SetDefaultMicId(psScene(), Bsk::CStringT<char>(device ? device->deviceID().value_or("") : ""));
}

std::shared_ptr<VLPSAudioDevice> VLPSAudioMgr::microphoneDevice() {
  auto* config = audioConfig();
  if (!config) return nullptr;
  // Asked before any look-up, because the same-as-system entry cannot be found by id. Any non-zero
  // answer counts as yes.
  if (config->IsMicUseSystemDefault(psScene(), nullptr)) return sameAsSystemDevice();
  return micDeviceWithDeviceID(defaultMicDeviceStr());
}

void VLPSAudioMgr::setSpeakerDevice(const std::shared_ptr<VLPSAudioDevice>& device) {
  auto* config = audioConfig();
  if (!config) return;
  config->SetDefaultSpkId(psScene(), Bsk::CStringT<char>(device ? device->deviceID().value_or("") : ""));
}

std::shared_ptr<VLPSAudioDevice> VLPSAudioMgr::speakerDevice() {
  auto* config = audioConfig();
  if (!config) return nullptr;
  auto id = vlOptionalString(config->GetDefaultSpkId(psScene()));
  // Stops here when no speaker id is stored, before the list is fetched. A device without an id
  // could otherwise compare equal to the empty optional.
  if (!id) return nullptr;
  // The list is read fresh, so a stored speaker that is no longer listed gives null and not a
  // stale object.
  for (const auto& device : speakerDevices())
    if (device->deviceID() == id) return device;
  return nullptr;
}

std::optional<std::string> VLPSAudioMgr::defaultMicDeviceStr() {
  auto* config = audioConfig();
  return config ? vlOptionalString(config->GetDefaultMicId(kDefaultMicScene)) : std::nullopt;
}

bool VLPSAudioMgr::isDefaultMicDeviceNotExisted() {
  auto id = defaultMicDeviceStr();
  // True needs a stored id that the list lacks; no stored id gives false. When the device manager
  // is missing the list is empty, so a stored id then counts as not existing.
  return id && !micDeviceWithDeviceID(id);
}

// Devices

std::vector<std::shared_ptr<VLPSAudioDevice>> VLPSAudioMgr::microphoneDevices() {
  auto* deviceMgr = audioDeviceMgr();
  // Returns before the same-as-system entry is added, so the list is truly empty without a device
  // manager.
  if (!deviceMgr) return {};
  std::vector<ps::PSAudioDevice> list;
  deviceMgr->GetMicList(list);
  // The same-as-system entry takes index 0 and the service's records follow in their order. Three
  // records of which one has no id give three entries: this one and two devices.
  std::vector<std::shared_ptr<VLPSAudioDevice>> devices{sameAsSystemDevice()};
  for (const auto& record : list)
    if (auto device = VLPSAudioDevice::initWithAudioDevice(&record, scene())) devices.push_back(device);
  return devices;
}

std::vector<std::shared_ptr<VLPSAudioDevice>> VLPSAudioMgr::speakerDevices() {
  auto* deviceMgr = audioDeviceMgr();
  if (!deviceMgr) return {};
  std::vector<ps::PSAudioDevice> list;
  deviceMgr->GetSpeakerList(list);
  // Speakers get no same-as-system entry, so an empty result can also mean that the service listed
  // no usable speaker.
  std::vector<std::shared_ptr<VLPSAudioDevice>> devices;
  for (const auto& record : list)
    if (auto device = VLPSAudioDevice::initWithAudioDevice(&record, scene())) devices.push_back(device);
  return devices;
}

std::shared_ptr<VLPSAudioDevice> VLPSAudioMgr::micDeviceWithDeviceID(const std::optional<std::string>& deviceID) {
  // Keeps a blank request from matching the same-as-system entry, which is in the searched list
  // without an id of its own.
  if (!deviceID || deviceID->empty()) return nullptr;
  for (const auto& device : microphoneDevices())
    if (device->deviceID() == deviceID) return device;
  return nullptr;
}

std::optional<std::string> VLPSAudioMgr::workingMicName() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr ? vlOptionalString(deviceMgr->GetWorkingMicName()) : std::nullopt;
}

std::optional<std::string> VLPSAudioMgr::workingMicID() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr ? vlOptionalString(deviceMgr->GetWorkingMicID()) : std::nullopt;
}

std::optional<std::string> VLPSAudioMgr::workingSpkName() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr ? vlOptionalString(deviceMgr->GetWorkingSpkName()) : std::nullopt;
}

std::optional<std::string> VLPSAudioMgr::workingSpkID() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr ? vlOptionalString(deviceMgr->GetWorkingSpkID()) : std::nullopt;
}

std::optional<std::string> VLPSAudioMgr::sysDefMicName() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr ? vlOptionalString(deviceMgr->GetSysDefMicName()) : std::nullopt;
}

std::optional<std::string> VLPSAudioMgr::sysDefSpkName() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr ? vlOptionalString(deviceMgr->GetSysDefSpkName()) : std::nullopt;
}

bool VLPSAudioMgr::getMicInfoForVvHostID(std::string* hostID, std::string* name) {
  auto* deviceMgr = audioDeviceMgr();
  if (!deviceMgr) return false;
  Bsk::CStringT<char> host, hostName;
  deviceMgr->GetVvHostMicInfo(psScene(), host, hostName);
  // Tested separately: with an empty host and the name "Room", hostID keeps what the caller had,
  // name becomes "Room" and the result is true. Passing null for either pointer does not change
  // the result.
  if (hostID && !host.IsEmpty()) *hostID = host.str();
  if (name && !hostName.IsEmpty()) *name = hostName.str();
  return !host.IsEmpty() || !hostName.IsEmpty();
}

bool VLPSAudioMgr::hasMicDeviceAvailable() {
  auto* deviceMgr = audioDeviceMgr();
  // Uses the service's count and not microphoneDevices, whose same-as-system entry would make the
  // list non-empty even with no microphone.
  return deviceMgr && deviceMgr->GetMicDeviceCount() != 0;
}

std::shared_ptr<VLPSAudioDevice> VLPSAudioMgr::sameAsSystemDevice() {
  // Held over the test and the creation, since settings calls and the sink's thread can arrive
  // together; without it two callers could each build an entry. The text is looked up once and
  // kept, and callers share the one object.
  std::lock_guard lock(sameAsSystemMutex_);
  if (!sameAsSystemDevice_) {
    sameAsSystemDevice_ = std::make_shared<VLPSAudioDevice>(scene());
    sameAsSystemDevice_->setName(localizedString(kSameAsSystemKey));
    sameAsSystemDevice_->setIsSameAsSystem(true);
  }
  return sameAsSystemDevice_;
}

void VLPSAudioMgr::micDeviceAddedWithDeviceID(const std::string& deviceID) {
  auto device = micDeviceWithDeviceID(deviceID);
  // The look-up reads the service's current list, so an id that is not in it, or is empty, posts
  // nothing.
  if (!device) return;
  VLPSPostToContext<VLPSAudioStatusProtocol>(sceneContext(), [&device](auto& t) { t.psMicDeviceAdded(device); });
}

// A microphone that follows the system cannot lose its selected device; the
// question is asked for the clips scene, as the default microphone is read.
void VLPSAudioMgr::micDeviceRemovedWithDeviceID(const std::string&, bool isActive) {
  auto* config = audioConfig();
  if (!config) return;
  if (config->IsMicUseSystemDefault(kDefaultMicScene, nullptr)) return;
  // Posts whether or not the removed device was the active one; the flag tells the target which.
  // The removed id is not passed on.
  VLPSPostToContext<VLPSAudioStatusProtocol>(sceneContext(),
                                             [isActive](auto& t) { t.psMicDeviceRemovedForCurrentDevice(isActive); });
}

// Tests, voice print and devices kept open

void VLPSAudioMgr::startRecord() {
  // Differs from startRecordMicDummy in the last two arguments, 0 and 0 against 1 and 1, and in
  // dropping the service's answer.
  if (auto* deviceMgr = audioDeviceMgr()) deviceMgr->StartMicRecord(psScene(), 0, 0);
}

void VLPSAudioMgr::stopRecord() {
  if (auto* deviceMgr = audioDeviceMgr()) deviceMgr->StopMicRecord(psScene());
}

bool VLPSAudioMgr::startRecordMicDummy() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr && deviceMgr->StartMicRecord(psScene(), 1, 1) == 1;
}

// Makes the same service call as stopRecord but reports whether the service answered 1.
bool VLPSAudioMgr::stopRecordMic() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr && deviceMgr->StopMicRecord(psScene()) == 1;
}

bool VLPSAudioMgr::recordVoicePrint() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr && deviceMgr->StartRecordVoicePrint(psScene()) == 1;
}

bool VLPSAudioMgr::stopRecordVoicePrint() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr && deviceMgr->StopRecordVoicePrint(psScene()) == 1;
}

bool VLPSAudioMgr::playVoicePrint() {
  auto* deviceMgr = audioDeviceMgr();
  // Recording is started and stopped for a scene, while playback is asked for without one.
  return deviceMgr && deviceMgr->PlayVoicePrint() == 1;
}

bool VLPSAudioMgr::isVoicePrintDataExistForManual(bool manual) {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr && deviceMgr->IsVoicePrintDataExist(manual) == 1;
}

bool VLPSAudioMgr::deletePersonlizeAudioSignatureManual(bool manual, bool withoutRequest) {
  auto* deviceMgr = audioDeviceMgr();
  // Leaves before the phone side is told, so without a device manager nothing is announced. The
  // result reports the service's answer alone.
  if (!deviceMgr) return false;
  notifyDeletePersonalizedAudioSignatureToPhoneAndCCI(manual);
  return deviceMgr->DeletePersonalizedAudioSignature(manual, withoutRequest) == 1;
}

void VLPSAudioMgr::startPlayFileSerially() {
  if (auto* deviceMgr = audioDeviceMgr()) deviceMgr->StartPlayFileSerially(psScene(), kSerialSoundType, 0, nullptr);
}

void VLPSAudioMgr::stopPlayFileSerially() {
  if (auto* deviceMgr = audioDeviceMgr()) deviceMgr->StopPlayFileSerially(psScene(), kSerialSoundType);
}

namespace {
// Repeated starts reach the service once; a failed start may be retried and a
// failed stop leaves the flag set.
template <class Request>
void startGuarded(bool& flag, ps::IPSAudioDeviceMgr* deviceMgr, Request request, const char* flagName) {
  if (flag) {
    VLSettingLog("skip");
    return;
  }
  // The flag stays false, so a later start tries again once there is a device manager.
  if (!deviceMgr) return;
  // An answer of 1 sets the flag and the next start is skipped; an answer of 0 leaves it false and
  // the next start asks the service again.
  flag = request(*deviceMgr) == 1;
  VLSettingLog("%s: %d", flagName, flag ? 1 : 0);
}
template <class Request>
void stopGuarded(bool& flag, ps::IPSAudioDeviceMgr* deviceMgr, Request request, const char* flagName) {
  // A stop without a successful start before it never reaches the service.
  if (!flag) {
    VLSettingLog("skip");
    return;
  }
  if (!deviceMgr) return;
  // The comparison is the reverse of the one in startGuarded: the answer 1 clears the flag, while
  // 0 keeps it true so that the next stop is sent again.
  flag = request(*deviceMgr) != 1;
  VLSettingLog("%s: %d", flagName, flag ? 1 : 0);
}
}  // namespace

void VLPSAudioMgr::startMicForIdle() {
  // Copied into the lambda by value, so the request does not need this object. The flag goes in by
  // reference, as the helper updates the member itself; start and stop must name the same one.
  auto scene = psScene();
  startGuarded(
      hasStartedMicForIdle_, audioDeviceMgr(), [scene](auto& m) { return m.StartMicForIdle(scene); },
      "hasStartedMicForIdle");
}

void VLPSAudioMgr::stopMicForIdle() {
  auto scene = psScene();
  stopGuarded(
      hasStartedMicForIdle_, audioDeviceMgr(), [scene](auto& m) { return m.StopMicForIdle(scene); },
      "hasStartedMicForIdle");
}

void VLPSAudioMgr::startSpkForIdle() {
  auto scene = psScene();
  startGuarded(
      hasStartedSpkForIdle_, audioDeviceMgr(), [scene](auto& m) { return m.StartSpkForIdle(scene); },
      "hasStartedSpkForIdle");
}

void VLPSAudioMgr::stopSpkForIdle() {
  auto scene = psScene();
  stopGuarded(
      hasStartedSpkForIdle_, audioDeviceMgr(), [scene](auto& m) { return m.StopSpkForIdle(scene); },
      "hasStartedSpkForIdle");
}

void VLPSAudioMgr::startComputerAudioShare() {
  // The flag belongs to this manager, so it filters repeated starts from this scene only; another
  // scene's manager sends its own request.
  auto scene = psScene();
  startGuarded(
      isSharingComputerAudio_, audioDeviceMgr(), [scene](auto& m) { return m.StartComputerAudioShare(scene); },
      "isSharingComputerAudio");
}

void VLPSAudioMgr::stopComputerAudioShare() {
  auto scene = psScene();
  stopGuarded(
      isSharingComputerAudio_, audioDeviceMgr(), [scene](auto& m) { return m.StopComputerAudioShare(scene); },
      "isSharingComputerAudio");
}

void VLPSAudioMgr::notifyShareAudioDriverInstalled() {
  if (auto* deviceMgr = audioDeviceMgr()) deviceMgr->NotifyShareAudioDriverInstalled(psScene());
}

bool VLPSAudioMgr::isAudioDeviceInstalled() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr && deviceMgr->IsAudioDeviceInstalled() == 1;
}

bool VLPSAudioMgr::isSupportLoopbackSystemAudio() {
  // The clips scene is refused first, before the service is asked, unless clips are allowed in
  // meetings. Other scenes go straight to the service's answer.
  if (scene() == VLPSSceneClips && !VLClipsConfig::allowClipsInMeeting()) return false;
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr && deviceMgr->IsSupportLoopbackSystemAudio() == 1;
}

void VLPSAudioMgr::startVoiceDurationTracking() {
  VLSettingClipsLogEmpty();
  if (auto* deviceMgr = audioDeviceMgr()) deviceMgr->StartVoiceDurationTracking(psScene());
}

std::uint32_t VLPSAudioMgr::stopVoiceDurationTracking() {
  VLSettingClipsLogEmpty();
  auto* deviceMgr = audioDeviceMgr();
  if (!deviceMgr) return 0;
  // Starts at 0 in case the service leaves it unwritten. A result of 0 therefore does not tell an
  // empty tracking from a missing device manager.
  std::uint32_t duration = 0;
  deviceMgr->StopVoiceDurationTracking(psScene(), &duration);
  return duration;
}

std::uint32_t VLPSAudioMgr::queryVoiceDuration() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr ? deviceMgr->QueryVoiceDuration(psScene()) : 0;
}

long VLPSAudioMgr::getSystemAudioPermissionStatus() {
  auto* deviceMgr = audioDeviceMgr();
  // The service's number is returned unchanged, and 0 also stands for a missing device manager, so
  // a caller that must tell them apart has to test audioDeviceMgr itself.
  return deviceMgr ? deviceMgr->GetSystemAudioPermissionStatus() : 0;
}

long VLPSAudioMgr::getMicrophonePermissionStatus() {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr ? deviceMgr->GetMicrophonePermissionStatus() : 0;
}

void VLPSAudioMgr::requestSystemAudioPermission() {
  if (auto* deviceMgr = audioDeviceMgr()) deviceMgr->RequestSystemAudioPermission();
}

void VLPSAudioMgr::requestMicrophonePermission() {
  if (auto* deviceMgr = audioDeviceMgr()) deviceMgr->RequestMicrophonePermission();
}

bool VLPSAudioMgr::configureSystemAudioCapture(bool enable) {
  auto* deviceMgr = audioDeviceMgr();
  return deviceMgr && deviceMgr->ConfigureSystemAudioCapture(enable) == 1;
}

// Sinks

void VLPSAudioMgr::registerSink() {
  // Makes a repeated call start from a clean state, so that the manager does not hold either sink
  // twice.
  unregisterSink();
  VLPSAddSink(sink_, audioConfig(), psScene());
  // The shared sink is skipped when there is no device manager yet; registerSink has to be called
  // again to join it later.
  if (auto* deviceMgr = audioDeviceMgr()) registerSharedDeviceMgrSink(deviceMgr);
}

void VLPSAudioMgr::unregisterSink() {
  // The configuration is passed as a function and not as a pointer, so it is looked up only when
  // the helper calls it.
  VLPSRemoveSink(sink_, [this] { return audioConfig(); });
  unregisterSharedDeviceMgrSink();
}

void VLPSAudioMgr::registerSharedDeviceMgrSink(ps::IPSAudioDeviceMgr* deviceMgr) {
  // The flag is handed over and not assigned here, so its upkeep lies with the shared sink. Retain
  // and release must be given the same scene and flag for a hold to be matched.
  sharedSink().retain(scene(), deviceMgr, registeredSharedDeviceMgrSink_);
}

// Also reached when nothing was registered, as on the first registerSink or from the destructor,
// so release has to accept a false flag.
void VLPSAudioMgr::unregisterSharedDeviceMgrSink() { sharedSink().release(scene(), registeredSharedDeviceMgrSink_); }
