/*
 * Answers the wizard's media calls by passing them to the settings service's audio and video
 * objects. Each call walks from the scene's manager to an agent and on to its config or device
 * manager, and a null along the way from the agent becomes false, an empty list or nil. Config
 * objects read and store the default devices, and device managers list devices and run the sound
 * and recording tests. The one thing kept between calls is the type of the test sound, which
 * stopping it requires.
 */
#include "Setting/Wizard/VLWizardPSMediaBackend.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSAudioAgent.h"
#include "ps/IPSAudioConfig.h"
#include "ps/IPSAudioDeviceMgr.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceMgr.h"

namespace {
// Settings and tests all go through this one scene, so that a stop reaches what a start began and
// a default is read back where it was stored.
constexpr ps::PSScene kScene = 1;
constexpr std::int32_t kSoundTypeTest = 1;
// Both sound types differ from 0, which playingSoundType_ uses for no sound.
constexpr std::int32_t kSoundTypeChosen = 15;

// A nil id becomes an empty string, which for a speaker or microphone selects the system's
// default.
Bsk::CStringT<char> text(const std::optional<std::string>& value) { return Bsk::CStringT<char>(value.value_or("")); }
// The service gives an empty id for no device, while the wizard's interface promises nil.
std::optional<std::string> nilIfEmpty(const Bsk::CStringT<char>& id) {
  return id.IsEmpty() ? std::nullopt : std::optional<std::string>(id.str());
}

// The service's records in order, the default one selected (compared byte
// for byte); a record without a name is skipped, and cameras need an id.
template <class Record>
VLWizardMediaBackend::Devices devicesOf(const std::vector<Record>& list, const Bsk::CStringT<char>& defaultID,
                                        bool needsID) {
  VLWizardMediaBackend::Devices devices;
  for (const auto& record : list) {
    // A speaker or microphone with a name but an empty id stays in the list. If the default id is
    // empty too, the comparison below marks that entry as selected. A camera with an empty id is
    // dropped, so an empty default selects no camera.
    if (record.name.IsEmpty() || (needsID && record.deviceID.IsEmpty())) continue;
    devices.push_back(
        VLWizardDevice::deviceWithID(record.deviceID.str(), record.name.str(), record.deviceID == defaultID));
  }
  return devices;
}
}  // namespace

ps::IPSAudioAgent* VLWizardPSMediaBackend::audioAgent() { return VLPSMgr::appMgrForScene(kScene)->ipsAudioAgent(); }
// Null when the scene has no audio agent, so callers test the result before each use.
ps::IPSAudioConfig* VLWizardPSMediaBackend::audioConfig() {
  auto* agent = audioAgent();
  return agent ? agent->GetAudioConfig() : nullptr;
}
ps::IPSAudioDeviceMgr* VLWizardPSMediaBackend::audioDeviceMgr() {
  auto* agent = audioAgent();
  return agent ? agent->GetAudioDeviceMgr() : nullptr;
}
ps::IPSVideoAgent* VLWizardPSMediaBackend::videoAgent() { return VLPSMgr::appMgrForScene(kScene)->ipsVideoAgent(); }
ps::IPSVideoConfig* VLWizardPSMediaBackend::videoConfig() {
  auto* agent = videoAgent();
  return agent ? agent->GetVideoConfig() : nullptr;
}
ps::IPSVideoDeviceMgr* VLWizardPSMediaBackend::videoDeviceMgr() {
  auto* agent = videoAgent();
  return agent ? agent->GetVideoDeviceMgr() : nullptr;
}

// Empty both when there is no config and when the service itself returns an empty id; callers
// cannot tell the two apart.
Bsk::CStringT<char> VLWizardPSMediaBackend::psDefaultCameraDeviceID() {
  auto* config = videoConfig();
  return config ? config->GetVideoDefaultDeviceId(kScene, nullptr) : Bsk::CStringT<char>();
}
Bsk::CStringT<char> VLWizardPSMediaBackend::psDefaultMicDeviceID() {
  auto* config = audioConfig();
  return config ? config->GetDefaultMicId(kScene) : Bsk::CStringT<char>();
}
Bsk::CStringT<char> VLWizardPSMediaBackend::psDefaultSpeakerDeviceID() {
  auto* config = audioConfig();
  return config ? config->GetDefaultSpkId(kScene) : Bsk::CStringT<char>();
}

// Without a config the answer is false and mandatory is left untouched, so a caller that passes a
// pointer should set its value beforehand.
bool VLWizardPSMediaBackend::isMicUseSystemDefault(bool* mandatory) {
  auto* config = audioConfig();
  return config && config->IsMicUseSystemDefault(kScene, mandatory) != 0;
}

bool VLWizardPSMediaBackend::isSpeakerUseSystemDefault(bool* mandatory) {
  auto* config = audioConfig();
  return config && config->IsSpkUseSystemDefault(kScene, mandatory) != 0;
}

VLWizardMediaBackend::Devices VLWizardPSMediaBackend::cameraDevices() {
  auto* mgr = videoDeviceMgr();
  // Without a manager the list is empty, which isCameraAvailable reports as no camera.
  if (!mgr) return {};
  auto defaultID = psDefaultCameraDeviceID();
  std::vector<ps::PSVideoDevice> list;
  mgr->GetDeviceList(list);
  return devicesOf(list, defaultID, true);
}

VLWizardMediaBackend::Devices VLWizardPSMediaBackend::micDevices() {
  auto* mgr = audioDeviceMgr();
  if (!mgr) return {};
  auto defaultID = psDefaultMicDeviceID();
  std::vector<ps::PSAudioDevice> list;
  mgr->GetMicList(list);
  return devicesOf(list, defaultID, false);
}

VLWizardMediaBackend::Devices VLWizardPSMediaBackend::speakerDevices() {
  auto* mgr = audioDeviceMgr();
  if (!mgr) return {};
  auto defaultID = psDefaultSpeakerDeviceID();
  std::vector<ps::PSAudioDevice> list;
  mgr->GetSpeakerList(list);
  return devicesOf(list, defaultID, false);
}

std::optional<std::string> VLWizardPSMediaBackend::defaultCameraDeviceID() {
  return nilIfEmpty(psDefaultCameraDeviceID());
}
std::optional<std::string> VLWizardPSMediaBackend::defaultMicDeviceID() { return nilIfEmpty(psDefaultMicDeviceID()); }
std::optional<std::string> VLWizardPSMediaBackend::defaultSpeakerDeviceID() {
  return nilIfEmpty(psDefaultSpeakerDeviceID());
}

// YES only when the service stored it: a camera that did not switch must
// not count as tried.
bool VLWizardPSMediaBackend::setDefaultCameraDeviceID(const std::optional<std::string>& deviceID,
                                                      const std::optional<std::string>& deviceName) {
  auto* config = videoConfig();
  // Unlike the speaker and microphone setters, this one refuses an empty id, because a camera has
  // no system default to fall back on here. The name is required as well, since the service is
  // given both.
  if (!config || !deviceID || deviceID->empty() || !deviceName || deviceName->empty()) return false;
  return config->SetDefaultVideoDevice(kScene, *deviceID, *deviceName, Bsk::CStringT<char>()) == 1;
}

// The name is ignored because the service finds a microphone by id alone. A result other than 1
// counts as failure.
bool VLWizardPSMediaBackend::setDefaultMicDeviceID(const std::optional<std::string>& deviceID,
                                                   const std::optional<std::string>&) {
  auto* config = audioConfig();
  return config && config->SetDefaultMicId(kScene, text(deviceID)) == 1;
}

bool VLWizardPSMediaBackend::setDefaultSpeakerDeviceID(const std::optional<std::string>& deviceID,
                                                       const std::optional<std::string>&) {
  auto* config = audioConfig();
  return config && config->SetDefaultSpkId(kScene, text(deviceID)) == 1;
}

bool VLWizardPSMediaBackend::startPlaySpeakerTest() {
  // The old sound must be stopped first, while playingSoundType_ still holds its type; a
  // successful start overwrites it.
  stopPlaySpeakerTest();
  auto* mgr = audioDeviceMgr();
  auto* config = audioConfig();
  if (!mgr || !config) return false;
  // Type 15 needs the choice to be on and the device manager to support it. With the choice on but
  // no support, type 1 is played.
  bool chosen = config->IsSoundChoiceOn(kScene, 0) != 0 && mgr->IsSoundChoiceSupported() != 0;
  auto soundType = chosen ? kSoundTypeChosen : kSoundTypeTest;
  if (mgr->StartPlayFileSerially(kScene, soundType, 0, nullptr) != 1) return false;
  // Stored only after the service accepted the start, so a refused start leaves nothing for a
  // later stop to act on.
  playingSoundType_ = soundType;
  return true;
}

void VLWizardPSMediaBackend::stopPlaySpeakerTest() {
  auto* mgr = audioDeviceMgr();
  // Does nothing when no sound was started, so repeated stops are harmless. If the manager is
  // missing the type is kept, and a later call can still stop that sound.
  if (!mgr || playingSoundType_ == 0) return;
  mgr->StopPlayFileSerially(kScene, playingSoundType_);
  playingSoundType_ = 0;
}

bool VLWizardPSMediaBackend::startRecordMicTest() {
  auto* mgr = audioDeviceMgr();
  return mgr && mgr->StartMicRecord(kScene, 0, 0) == 1;
}

// Unlike the test sound, recording has no state here, so each stop is passed on whether or not a
// recording is running.
void VLWizardPSMediaBackend::stopRecordMicTest() {
  if (auto* mgr = audioDeviceMgr()) mgr->StopMicRecord(kScene);
}

bool VLWizardPSMediaBackend::startPlayRecordedMic() {
  auto* mgr = audioDeviceMgr();
  return mgr && mgr->StartPlayRecordSerially(kScene, 0) == 1;
}

void VLWizardPSMediaBackend::stopPlayRecordedMic() {
  if (auto* mgr = audioDeviceMgr()) mgr->StopPlayRecordSerially(kScene);
}
