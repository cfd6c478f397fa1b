/*
 * Turns the audio-device manager's callbacks into messages for the app's status targets. A
 * microphone's arrival or removal goes first to each scene's audio manager, which may post a
 * message of its own, and then a general change message goes to that scene's context; speaker
 * changes send just the general one. Other events go out through VLPSPostUnfiltered, with integer
 * flags made bool and service scenes converted. Unknown codes, unvoiced microphone levels and ring
 * tones not marked as main play are dropped before posting.
 */
#include "SettingsServiceClient/VLPSAudioDeviceMgrSink.h"

#include <optional>

#include "App/VLMicrophoneUsageInfo.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSString.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAudioMgr.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSConversions.h"

namespace {

// The three device conditions the audio page knows, by the service's info
// code and device status.
std::optional<unsigned long> specialInfoKind(std::int32_t info, std::int32_t status) {
  struct Row {
    std::int32_t info, status;
    unsigned long kind;
  };
  // Both numbers must match in the same row: info 31 with status 10 gives kind 1, while info 31
  // with status 5 gives no kind at all.
  static constexpr Row kRows[] = {{21, 5, 0}, {31, 10, 1}, {62, 11, 2}};
  for (const auto& row : kRows)
    if (row.info == info && row.status == status) return row.kind;
  return std::nullopt;
}

// Access granted (error 0) or refused (error 6); other errors say nothing about it.
std::optional<bool> accessFromError(std::int32_t error) {
  if (error == 0) return true;
  if (error == 6) return false;
  return std::nullopt;
}

template <class F>
void forEachAppMgr(F&& call) {
  // The block's bool pointer is ignored, so a callback has no way to end the walk early. Each
  // manager is dereferenced untested and must not be null.
  VLPSMgr::enumerateAppMgrsUsingBlock([&](const std::shared_ptr<VLPSAppMgr>& appMgr, bool*) { call(*appMgr); });
}

// Takes no device id: targets learn that something changed and have to read the speaker list again
// to see what.
void postSpeakerChangedToEveryScene() {
  forEachAppMgr([](VLPSAppMgr& appMgr) {
    VLPSPostToContext<VLPSAudioStatusProtocol>(appMgr.sceneContext(), [](auto& t) { t.psSpeakerDeviceChanged(); });
  });
}

// Keeps the order but leaves out texts that are not valid UTF-8, so the result can be shorter than
// the input: three texts with a bad second one give two, and the third moves to index 1.
std::vector<std::string> decoded(const std::vector<Bsk::CStringT<char>>& texts) {
  std::vector<std::string> out;
  for (const auto& text : texts)
    if (NSStringIsValidUTF8(text.str())) out.push_back(text.str());
  return out;
}

}  // namespace

void VLPSAudioDeviceMgrSink::OnAudioDeviceSpecialInfoChange(std::int32_t info,
                                                            const ps::PSAudioDeviceBriefInfo& brief) {
  VLSettingSinkLog("info: %d, device status: %d", info, brief.deviceStatus);
  // A pair without a row has been logged above but reaches no target.
  if (auto kind = specialInfoKind(info, brief.deviceStatus))
    VLPSPostUnfiltered<VLPSAudioStatusProtocol>([kind](auto& t) { t.psAudioDeviceSpecialInfoChange(*kind); });
}

void VLPSAudioDeviceMgrSink::OnManualSpkEmbStatusChanged(std::int32_t value) {
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>([value](auto& t) { t.psManualSpkEmbStatusChanged(value == 1); });
}

void VLPSAudioDeviceMgrSink::OnPoorQualityAlert() {
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>([](auto& t) { t.psPoorQualityAlert(); });
}

void VLPSAudioDeviceMgrSink::OnMicRecordVoiceDetection(std::int32_t value) {
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>([value](auto& t) { t.psMicRecordVoiceDetection(value == 1); });
}

void VLPSAudioDeviceMgrSink::OnMicDeviceAdded(const Bsk::CStringT<char>& deviceID) {
  // Converted once, before the walk, and shared by reference with every scene's call.
  const std::string id = deviceID.str();
  forEachAppMgr([&](VLPSAppMgr& appMgr) {
    // The manager looks the id up in its own list and posts psMicDeviceAdded only if it finds it.
    // The general message below follows in either case, so a target must not count on getting
    // both.
    appMgr.audioMgr()->micDeviceAddedWithDeviceID(id);
    VLPSPostToContext<VLPSAudioStatusProtocol>(appMgr.sceneContext(), [](auto& t) { t.psMicDeviceChanged(); });
  });
}

void VLPSAudioDeviceMgrSink::OnMicDeviceRemoved(const Bsk::CStringT<char>& deviceID, std::int32_t active) {
  const std::string id = deviceID.str();
  forEachAppMgr([&](VLPSAppMgr& appMgr) {
    // The manager stays silent when the default microphone follows the system; the general message
    // is still posted. An active value other than 1 is passed on as false.
    appMgr.audioMgr()->micDeviceRemovedWithDeviceID(id, active == 1);
    VLPSPostToContext<VLPSAudioStatusProtocol>(appMgr.sceneContext(), [](auto& t) { t.psMicDeviceChanged(); });
  });
}

void VLPSAudioDeviceMgrSink::OnSpkDeviceAdded(const Bsk::CStringT<char>&) { postSpeakerChangedToEveryScene(); }

void VLPSAudioDeviceMgrSink::OnSpkDeviceRemoved(const Bsk::CStringT<char>&, std::int32_t) {
  postSpeakerChangedToEveryScene();
}

void VLPSAudioDeviceMgrSink::OnMicDeviceError(const Bsk::CStringT<char>&, std::int32_t error, std::int32_t) {
  // Error 0 posts true and error 6 posts false. With error 3, for example, the optional is empty
  // and nothing is posted, so targets keep the last access state they were told.
  if (auto granted = accessFromError(error))
    VLPSPostUnfiltered<VLPSAudioStatusProtocol>([granted](auto& t) { t.psMicAccessChanged(*granted); });
}

void VLPSAudioDeviceMgrSink::OnSpkDeviceError(const Bsk::CStringT<char>&, std::int32_t error, std::int32_t) {
  if (auto granted = accessFromError(error))
    VLPSPostUnfiltered<VLPSAudioStatusProtocol>([granted](auto& t) { t.psSpkAccessChanged(*granted); });
}

void VLPSAudioDeviceMgrSink::OnAudioLevelChange(std::uint32_t level, std::int32_t, std::int32_t voiced) {
  // The gate is the voiced value, not the level: a voiced call with level 0 is still posted, an
  // unvoiced one with a high level is not.
  if (voiced == 0) return;
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>([level](auto& t) { t.psMicAudioLevelChanged(level); });
}

// Speaker levels have no voiced value to test, so each call is posted.
void VLPSAudioDeviceMgrSink::OnSpkLevelChange(std::uint32_t level, std::int32_t) {
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>([level](auto& t) { t.psSpeakerAudioLevelChanged(level); });
}

void VLPSAudioDeviceMgrSink::OnPlayFileSeriallyStopped(ps::PSScene scene, std::int32_t soundType, std::int32_t,
                                                       std::int32_t stopReason) {
  // The stop reason ends here in the log; targets receive the scene and sound type only.
  VLSettingSinkLog("scene: %d, sound_type: %d, stop_reason: %d", scene, soundType, stopReason);
  VLPSScene converted = vlSceneFromPSScene(scene);
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>(
      [converted, soundType](auto& t) { t.psPlayFileSeriallyStoppedSoundType(converted, soundType); });
}

void VLPSAudioDeviceMgrSink::OnPlayFileSeriallyStopped(ps::PSScene scene, const Bsk::CStringT<char>& path, std::int32_t,
                                                       std::int32_t stopReason) {
  VLSettingSinkLog("scene: %d, stop_reason: %d", scene, stopReason);
  VLPSScene converted = vlSceneFromPSScene(scene);
  // The lambda below refers to this local, so it may run only until the method returns. A post
  // that kept the call for later would need its own copy.
  std::string file = path.str();
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>(
      [converted, &file](auto& t) { t.psPlayFileSeriallyStoppedFilePath(converted, file); });
}

void VLPSAudioDeviceMgrSink::OnPlayRingToneSeriallyStopped(ps::PSScene scene, const Bsk::CStringT<char>& path,
                                                           std::int32_t, std::int32_t mainPlay,
                                                           std::int32_t stopReason) {
  VLSettingSinkLog("scene: %d, stop_reason: %d, main_play: %d", scene, stopReason, mainPlay);
  // Tested after the log line, so a stop with another main_play value still leaves a trace
  // although no target hears of it.
  if (mainPlay != 1) return;
  VLPSScene converted = vlSceneFromPSScene(scene);
  std::string file = path.str();
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>(
      [converted, &file](auto& t) { t.psPlayRingToneSeriallyStopped(converted, file); });
}

void VLPSAudioDeviceMgrSink::OnPlayMp3SeriallyStopped(ps::PSScene scene, const Bsk::CStringT<char>& path, std::int32_t,
                                                      std::int32_t stopReason) {
  VLSettingSinkLog("scene: %d, stop_reason: %d", scene, stopReason);
  VLPSScene converted = vlSceneFromPSScene(scene);
  std::string file = path.str();
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>(
      [converted, &file](auto& t) { t.psPlayMp3SeriallyStopped(converted, file); });
}

void VLPSAudioDeviceMgrSink::OnPlayRecordSeriallyStopped(ps::PSScene scene, std::int32_t, std::int32_t stopReason) {
  VLSettingSinkLog("scene: %d, stop_reason: %d", scene, stopReason);
  VLPSScene converted = vlSceneFromPSScene(scene);
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>([converted](auto& t) { t.psPlayRecordSeriallyStopped(converted); });
}

void VLPSAudioDeviceMgrSink::OnUseMicrophoneAppsChange(const ps::PSMicrophoneUsageInfo& info) {
  // One object is filled completely before the post and its pointer is offered to all targets, so
  // a target that changed it would change what the others see.
  auto usage = std::make_shared<VLMicrophoneUsageInfo>();
  usage->setAppNames(decoded(info.appNames));
  usage->setAppIdentifiers(decoded(info.appIdentifiers));
  usage->setAllActiveApps(decoded(info.allActiveApps));
  // The totals are copied from the service and not recounted, so they can differ from the list
  // sizes when decoded left out a text.
  usage->setAppsTotalNum(info.appsTotalNum);
  usage->setAppsChangeNum(info.appsChangeNum);
  usage->setUsageType(info.usageType == 1);
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>([&usage](auto& t) { t.psUseMicDeviceAppsChange(usage); });
}

void VLPSAudioDeviceMgrSink::OnSpkEmbInfoChanged(std::int32_t manual, std::int32_t exist) {
  VLSettingSinkLog("manual: %d, exist: %d", manual, exist);
  // Each number is compared with 1 on its own, so manual 1 with exist 0 gives true and false.
  VLPSPostUnfiltered<VLPSAudioStatusProtocol>(
      [manual, exist](auto& t) { t.psSpkEmbInfoChanged(manual == 1, exist == 1); });
}
