// The Audio page's devices through the settings service, and its dialogs
// through their test APIs.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "IVeltHostAudioHooks.h"
#include "Setting/Audio/VLAudioSettingProtocol.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAudioDevice.h"
#include "SettingsServiceClient/VLPSAudioMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingAudioListeners.h"
#include "ps/IPSAudioAgent.h"
#include "ps/IPSAudioConfig.h"
#include "ps/IPSVideoConfig.h"
#include "testing/Audio/AudioPageTestApi.h"
#include "testing/Keys.h"

namespace {

using velt_testing::AudioDevice;
using velt_testing::AudioPageTestApi;
using velt_testing::Result;

constexpr const char kNoDialog[] = "no dialog is shown";

// Fetches the audio manager of the default scene on each call, so callers in this file read and
// change that scene's devices.
std::shared_ptr<VLPSAudioMgr> audio() { return VLPSMgr::appMgrForScene(VLPSSceneDefault)->audioMgr(); }

// Turns service devices into plain records. A missing id or name becomes an empty string, and with
// no selected device none is marked as selected.
std::vector<AudioDevice> devices(const std::vector<std::shared_ptr<VLPSAudioDevice>>& list,
                                 const std::shared_ptr<VLPSAudioDevice>& selected) {
  std::vector<AudioDevice> out;
  for (const auto& d : list)
    out.push_back({d->deviceID().value_or(""), d->name().value_or(""), d->isSameAsSystem(),
                   selected && d->isEqual(selected.get())});
  return out;
}

// Each public method calls VeltSettingAudioListen() first, so the listeners are in place before
// the method's own work causes events that heard() or cameraHeard() should report. A new method
// should do the same; listening again reuses the same listeners.
class AudioHooks final : public IVeltHostAudioHooks {
 public:
  std::vector<AudioDevice> microphones() override {
    VeltSettingAudioListen();
    auto mgr = audio();
    return devices(mgr->microphoneDevices(), mgr->microphoneDevice());
  }

  std::vector<AudioDevice> speakers() override {
    VeltSettingAudioListen();
    auto mgr = audio();
    return devices(mgr->speakerDevices(), mgr->speakerDevice());
  }

  Result<std::string> pickMicrophone(const std::string& id) override {
    VeltSettingAudioListen();
    auto mgr = audio();
    // An empty id asks for the same-as-system entry, which is not looked up by id.
    auto device = id.empty() ? mgr->sameAsSystemDevice() : mgr->micDeviceWithDeviceID(id);
    if (!device) return Result<std::string>::refused("no such microphone");
    // The manager takes null for "same as system", so that device object is not passed on. It is
    // still the one whose name is returned.
    mgr->setMicrophoneDevice(device->isSameAsSystem() ? nullptr : device);
    return device->name().value_or("");
  }

  Result<std::string> pickSpeaker(const std::string& id) override {
    VeltSettingAudioListen();
    auto mgr = audio();
    for (const auto& device : mgr->speakerDevices()) {
      // Speakers have no shortcut for an empty id. A device without an id compares unequal to any
      // string, so it cannot be picked this way, although speakers() lists it with an empty id.
      if (device->deviceID() != id) continue;
      mgr->setSpeakerDevice(device);
      return device->name().value_or("");
    }
    return Result<std::string>::refused("no such speaker");
  }

  Result<> switchDevice(VeltHostAudioDeviceKind kind, const std::string& id, const std::string& name) override {
    VeltSettingAudioListen();
    // Takes the router's path instead of the manager's, and passes the id and name on unchecked.
    // Done means that the call was made, not that such a device exists.
    auto switcher = VLRouterCenter::shared().singletonForProtocol<VLAudioSettingProtocol>();
    if (!switcher) return Result<>::refused("no such device kind");
    if (kind == VeltHostAudioDeviceKind::Microphone)
      switcher->changeMicDeviceId(id, name);
    else
      switcher->changeSpeakerDeviceId(id, name);
    return Result<>::done();
  }

  velt_testing::AudioSelections selections() override {
    VeltSettingAudioListen();
    auto appMgr = VLPSMgr::appMgrForScene(VLPSSceneDefault);
    // The agent, its config and the video config may each be null. The matching fields then keep
    // their defaults, so a missing camera config does not cost the microphone and speaker answers.
    auto* agent = appMgr->ipsAudioAgent();
    auto* config = agent ? agent->GetAudioConfig() : nullptr;
    auto* video = appMgr->ipsVideoConfig();
    velt_testing::AudioSelections out;
    if (config) {
      out.microphone = config->GetDefaultMicId(VLPSSceneDefault).str();
      out.speaker = config->GetDefaultSpkId(VLPSSceneDefault).str();
    }
    if (video) out.camera = video->GetVideoDefaultDeviceId(VLPSSceneDefault, nullptr).str();
    return out;
  }

  Result<velt_testing::AudioDialogState> channelsDialog() override {
    VeltSettingAudioListen();
    auto page = AudioPageTestApi::current();
    // The voice-print dialog is asked for first, so its state is answered if both dialogs are
    // present. The refusal comes only when neither is.
    if (auto voicePrint = page.voicePrintDialog()) return velt_testing::AudioDialogState(voicePrint->state());
    auto channels = page.channelsDialog();
    if (!channels) return Result<velt_testing::AudioDialogState>::refused(kNoDialog);
    return velt_testing::AudioDialogState(channels->state());
  }

  Result<> actOnChannels(VeltHostChannelsAction action, long row) override {
    VeltSettingAudioListen();
    auto page = AudioPageTestApi::current();
    // Cancel is the one button the two dialogs share.
    if (action == VeltHostChannelsAction::Cancel)
      if (auto voicePrint = page.voicePrintDialog()) {
        voicePrint->cancel();
        return Result<>::done();
      }
    // Every action except a Cancel already handled above needs the channels dialog, so Save or Tab
    // with only the voice-print dialog up is refused.
    auto dialog = page.channelsDialog();
    if (!dialog) return Result<>::refused(kNoDialog);
    switch (action) {
      case VeltHostChannelsAction::Tick:
        // Rows are counted from 1 by the caller and from 0 by the dialog: row 1 ticks index 0.
        // Tick and Save return the dialog's own result, while the other actions fall through to
        // done().
        return dialog->tick(row - 1);
      case VeltHostChannelsAction::SelectAll:
        dialog->selectAll();
        break;
      case VeltHostChannelsAction::Save:
        return dialog->save();
      case VeltHostChannelsAction::Cancel:
        dialog->cancel();
        break;
      case VeltHostChannelsAction::Tab:
        dialog->key(velt_testing::kKeyTab);
        break;
      case VeltHostChannelsAction::ShiftTab:
        dialog->key(velt_testing::kKeyTab, velt_testing::kModifierShift);
        break;
    }
    return Result<>::done();
  }

  Result<> record() override {
    VeltSettingAudioListen();
    auto voicePrint = AudioPageTestApi::current().voicePrintDialog();
    if (!voicePrint) return Result<>::refused("no voice-print dialog is shown");
    voicePrint->record();
    return Result<>::done();
  }

  velt_testing::AudioHeard heard() override {
    VeltSettingAudioListen();
    auto mgr = audio();
    auto selected = mgr->microphoneDevice();
    // Reading empties the page listener's lines, so a second call returns only what came in since.
    // The microphone starts as nullopt, meaning none selected; a selected one without a name
    // becomes an empty string instead.
    velt_testing::AudioHeard out{VeltSettingAudioPageHeard(), std::nullopt, mgr->isDefaultMicDeviceNotExisted()};
    if (selected) out.microphone = selected->name().value_or("");
    return out;
  }

  std::vector<std::string> cameraHeard() override {
    VeltSettingAudioListen();
    return VeltSettingCameraHeard();
  }

  void listen() override {
    VeltSettingAudioListen();
    // Both scenes are brought up after listening starts, so events raised on the way are caught.
    // The camera's lines gathered so far are then thrown away, giving cameraHeard() a clean start.
    // The audio page's lines are kept for heard().
    for (auto scene : {VLPSSceneDefault, VLPSScene{2}}) VLPSMgr::appMgrForScene(scene)->ensurePSApp();
    VeltSettingCameraHeard();
  }

  std::int32_t noiseSuppression() override {
    VeltSettingAudioListen();
    return audio()->noiseSuppressMode();
  }

  std::int32_t setNoiseSuppression(std::int32_t mode) override {
    VeltSettingAudioListen();
    auto mgr = audio();
    // The mode is read back instead of echoing the argument, so the caller sees what the manager
    // holds after the change.
    mgr->setNoiseSuppressMode(mode);
    return mgr->noiseSuppressMode();
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostAudioHooks>(std::make_unique<AudioHooks>());

}  // namespace
