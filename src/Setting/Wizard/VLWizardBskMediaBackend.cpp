/*
 * Answers the wizard's device questions and runs its sound tests through the meeting's audio and
 * video interfaces. Each method fetches its interface first and reports false, nothing or an empty
 * list when there is none. Device lists pass through one filter, and the default microphone and
 * speaker are derived from those filtered lists. Both kinds of playback store their handle in
 * ringHandle_, which stopPlaySpeakerTest uses to end them.
 */
#include "Setting/Wizard/VLWizardBskMediaBackend.h"

#include "Egret/IBskAudioAPI.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"

namespace {
// An absent value is passed on as an empty string, so the interface gets an empty id when no
// default device was found.
Bsk::CStringT<char> text(const std::optional<std::string>& value) { return Bsk::CStringT<char>(value.value_or("")); }

// The meeting's records in order: those without a name are skipped, and
// cameras also need an id.
VLWizardMediaBackend::Devices devicesOf(const std::vector<BskDeviceInfo*>& list, bool needsID) {
  VLWizardMediaBackend::Devices devices;
  for (const auto* record : list) {
    // For example, a named microphone without an id is kept, while a camera in the same state is
    // dropped.
    if (!record || record->deviceName.IsEmpty() || (needsID && record->deviceID.IsEmpty())) continue;
    devices.push_back(
        VLWizardDevice::deviceWithID(record->deviceID.str(), record->deviceName.str(), record->selected != 0));
  }
  return devices;
}

// Microphones and speakers may be listed without an id, so a selected device with an empty one is
// passed over and the search goes on.
std::optional<std::string> firstSelectedID(const VLWizardMediaBackend::Devices& devices) {
  for (const auto& d : devices)
    if (d->selected && !d->deviceID.empty()) return d->deviceID;
  return std::nullopt;
}
}  // namespace

bool VLWizardBskMediaBackend::isCameraAvailable() {
  auto* video = VLConfHelper::getVideoApi();
  if (!video) return false;
  std::vector<BskDeviceInfo*> list;
  video->GetCameraList(list);
  // Looks at the raw list, before the name and id filter that cameraDevices applies.
  return !list.empty();
}

// Without an audio interface the answer is false and mandatory is not written, so callers set it
// beforehand. The speaker query below works the same way.
bool VLWizardBskMediaBackend::isMicUseSystemDefault(bool* mandatory) {
  auto* audio = VLConfHelper::getAudioApi();
  return audio && audio->IsMicUseSystemDefault(mandatory) != 0;
}

bool VLWizardBskMediaBackend::isSpeakerUseSystemDefault(bool* mandatory) {
  auto* audio = VLConfHelper::getAudioApi();
  return audio && audio->IsSpeakerUseSystemDefault(mandatory) != 0;
}

VLWizardMediaBackend::Devices VLWizardBskMediaBackend::cameraDevices() {
  auto* video = VLConfHelper::getVideoApi();
  if (!video) return {};
  std::vector<BskDeviceInfo*> list;
  video->GetCameraList(list);
  return devicesOf(list, true);
}

VLWizardMediaBackend::Devices VLWizardBskMediaBackend::micDevices() {
  auto* audio = VLConfHelper::getAudioApi();
  if (!audio) return {};
  std::vector<BskDeviceInfo*> list;
  audio->GetMicList(list);
  return devicesOf(list, false);
}

VLWizardMediaBackend::Devices VLWizardBskMediaBackend::speakerDevices() {
  auto* audio = VLConfHelper::getAudioApi();
  if (!audio) return {};
  std::vector<BskDeviceInfo*> list;
  audio->GetSpeakerList(list);
  return devicesOf(list, false);
}

// The video interface names its default camera directly, whereas the microphone and speaker
// defaults are found by the selected mark in their lists.
std::optional<std::string> VLWizardBskMediaBackend::defaultCameraDeviceID() {
  auto* video = VLConfHelper::getVideoApi();
  if (!video) return std::nullopt;
  Bsk::CStringT<char> id;
  video->GetDefaultCameraId(id);
  return id.IsEmpty() ? std::nullopt : std::optional<std::string>(id.str());
}

std::optional<std::string> VLWizardBskMediaBackend::defaultMicDeviceID() { return firstSelectedID(micDevices()); }

std::optional<std::string> VLWizardBskMediaBackend::defaultSpeakerDeviceID() {
  return firstSelectedID(speakerDevices());
}

// The test page switches the meeting's camera itself; this only checks the arguments.
bool VLWizardBskMediaBackend::setDefaultCameraDeviceID(const std::optional<std::string>& deviceID,
                                                       const std::optional<std::string>& deviceName) {
  return deviceID && !deviceID->empty() && deviceName && !deviceName->empty();
}

bool VLWizardBskMediaBackend::setDefaultMicDeviceID(const std::optional<std::string>& deviceID,
                                                    const std::optional<std::string>& deviceName) {
  auto* audio = VLConfHelper::getAudioApi();
  // Only a result of 1 counts as success; the speaker setter follows the same rule.
  return audio && audio->SelectMic(text(deviceID), text(deviceName)) == 1;
}

bool VLWizardBskMediaBackend::setDefaultSpeakerDeviceID(const std::optional<std::string>& deviceID,
                                                        const std::optional<std::string>& deviceName) {
  auto* audio = VLConfHelper::getAudioApi();
  return audio && audio->SelectSpeaker(text(deviceID), text(deviceName)) == 1;
}

bool VLWizardBskMediaBackend::startPlaySpeakerTest() {
  // PlayTestSound writes a new handle over the old one, after which an earlier sound could no
  // longer be stopped from here.
  stopPlaySpeakerTest();
  auto* audio = VLConfHelper::getAudioApi();
  if (!audio) return false;
  auto speakerID = text(defaultSpeakerDeviceID());
  // The option is passed only when it is both switched on and supported.
  bool option = audio->IsSoundChoiceOn() != 0 && static_cast<IBskAudioSoundAPI*>(audio)->IsSoundChoiceSupported() != 0;
  return audio->PlayTestSound(speakerID, &ringHandle_, option, 1.0f) == 1;
}

void VLWizardBskMediaBackend::stopPlaySpeakerTest() {
  auto* audio = VLConfHelper::getAudioApi();
  // A handle is stopped once and then forgotten, so repeated calls do nothing.
  if (!audio || ringHandle_ == kNoHandle) return;
  audio->StopSound(ringHandle_);
  ringHandle_ = kNoHandle;
}

bool VLWizardBskMediaBackend::startRecordMicTest() {
  auto* audio = VLConfHelper::getAudioApi();
  if (!audio) return false;
  // The switch stays at 0 until stopRecordMicTest sets it back to 1, so a start has to be followed
  // by that call.
  audio->SetRecordingSwitch(0);
  return audio->StartRecording(text(defaultMicDeviceID()), 0) == 1;
}

void VLWizardBskMediaBackend::stopRecordMicTest() {
  auto* audio = VLConfHelper::getAudioApi();
  if (!audio) return;
  audio->StopRecording();
  audio->SetRecordingSwitch(1);
}

bool VLWizardBskMediaBackend::startPlayRecordedMic() {
  auto* audio = VLConfHelper::getAudioApi();
  if (!audio) return false;
  ringHandle_ = kNoHandle;
  return audio->PlayRecording(&ringHandle_) == 1;
}
