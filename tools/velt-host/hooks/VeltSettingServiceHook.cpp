#include "VeltSettingServiceHook.h"
#include "VeltSettingAudioHook.h"

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Foundation/NSJSONSerialization.h"
#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Heron/DeviceNotifications.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSTextField.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Setting/Audio/VLAudioChannelModel.h"
#include "Setting/Audio/VLAudioSettingProtocol.h"
#include "Setting/Audio/VLSelectChannelTableView.h"
#include "Setting/Audio/VLSelectChannelsViewController.h"
#include "Setting/Audio/VLVoicePrintTextView.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "Starling/VLBaseView.h"
#include "SettingDialog/Widgets/VLErrorInfoCell.h"
#include "AppKit/NSLevelIndicator.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingDialog/EventBridge/VLVUISettingMgr.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "Starling/VLButton.h"
#include "Starling/VLPlainPanel.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAudioDevice.h"
#include "SettingsServiceClient/VLPSAudioMgr.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "Starling/VLRouterCenter.h"
#include "ps/IPSAudioAgent.h"
#include "ps/IPSAudioConfig.h"
#include "ps/IPSVideoConfig.h"

namespace {

// Stands where the Audio page would: registered with scene 1's context, it
// notes the broadcasts the page would redraw on (from the service's thread).
class AudioPageListener : public VLPSAudioStatusProtocol {
 public:
  void psMicDeviceChanged() override { add("psMicDeviceChanged"); }
  void psSpeakerDeviceChanged() override { add("psSpeakerDeviceChanged"); }
  void psMicDeviceRemovedForCurrentDevice(bool active) override {
    add(std::string("psMicDeviceRemovedForCurrentDevice ") + (active ? "YES" : "NO"));
  }
  void psMicDeviceAdded(const std::shared_ptr<VLPSAudioDevice>& device) override {
    add("psMicDeviceAdded " + device->deviceID().value_or(""));
  }
  void psOriginalSoundChanged() override { add("psOriginalSoundChanged"); }
  std::vector<std::string> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(heard_, {});
  }

 private:
  void add(std::string line) {
    std::lock_guard lock(mutex_);
    heard_.push_back(std::move(line));
  }
  std::mutex mutex_;
  std::vector<std::string> heard_;
};

class CameraListener;
std::shared_ptr<CameraListener>* cameraListenerSlot();

// Stands where the camera listeners would: the relay's notifications and
// VLVideoEventProtocol posts, from whatever thread they come on.
class CameraListener : public NSObject, public VLVideoEventProtocol {
 public:
  void onCameraStatusChanged(long status) override { add("onCameraStatusChanged " + std::to_string(status)); }
  void onCameraSelectedChanged() override { add("onCameraSelectedChanged"); }
  void add(std::string line) {
    std::lock_guard lock(mutex_);
    heard_.push_back(std::move(line));
  }
  std::vector<std::string> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(heard_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> heard_;
};

std::shared_ptr<CameraListener>* cameraListenerSlot() {
  static auto* listener = new std::shared_ptr<CameraListener>(std::make_shared<CameraListener>());
  return listener;
}

std::shared_ptr<CameraListener> cameraListener() {
  auto* listener = cameraListenerSlot();
  auto& center = NSNotificationCenter::defaultCenter();
  // Again on every request: a router or centre reset forgets them.
  VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(*listener);
  center.removeObserver(listener->get());
  for (const char* name : {kNoti_Device_cam, kNoti_Selected_Camera_Changed})
    center.addObserver(listener->get(), name, nullptr, [](const NSNotification& note) {
      (*cameraListenerSlot())
          ->add("notification " + note.name + (note.userInfo.is_null() ? std::string() : " " + note.userInfo.dump()));
    });
  return *listener;
}

// The service's scene-1 selections, as the switcher and the relay leave them.
nlohmann::json serviceSelections() {
  auto appMgr = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  auto* agent = appMgr->ipsAudioAgent();
  auto* config = agent ? agent->GetAudioConfig() : nullptr;
  auto* video = appMgr->ipsVideoConfig();
  nlohmann::json out = nlohmann::json::object();
  if (config) {
    out["microphone"] = config->GetDefaultMicId(VLPSSceneDefault).str();
    out["speaker"] = config->GetDefaultSpkId(VLPSSceneDefault).str();
  }
  if (video) out["camera"] = video->GetVideoDefaultDeviceId(VLPSSceneDefault, nullptr).str();
  return out;
}

// The Audio page's dialogs, as its controller made them (nil before).
std::shared_ptr<VLSelectChannelsViewController> channelsDialog() {
  auto controller = VLVUISettingMgr::shared()->audioController();
  return controller ? controller->selectChannelViewCtrl() : nullptr;
}

std::shared_ptr<VLVoicePrintViewController> voicePrintDialog() {
  // The one on the Settings window first: the My Account page opens its own.
  if (auto shown = std::dynamic_pointer_cast<VLBaseView>(VLSettingMgr::shared()->alertView()))
    if (auto dialog = std::dynamic_pointer_cast<VLVoicePrintViewController>(shown->controller())) return dialog;
  auto controller = VLVUISettingMgr::shared()->audioController();
  return controller ? controller->voicePrintVewCtrl() : nullptr;
}

// On the Settings window, or on the floating panel of a meeting's page.
bool dialogShown(const std::shared_ptr<NSView>& view) {
  if (!view) return false;
  if (VLSettingMgr::shared()->alertView() == view) return true;
  auto controller = VLVUISettingMgr::shared()->audioController();
  if (!controller) return false;
  const auto& floating = controller->alertPanel();
  return floating->isVisible() && floating->contentView() == view;
}

nlohmann::json describeChannelsDialog() {
  auto dialog = channelsDialog();
  if (!dialog || !dialogShown(dialog->view())) return {{"error", "no dialog is shown"}};
  auto rows = nlohmann::json::array();
  for (std::int64_t row = 0; row < dialog->tableView()->numberOfRows(); ++row) {
    auto cell = std::dynamic_pointer_cast<VLSelectChannelsCellView>(dialog->tableView()->viewAtColumnRow(0, row, true));
    if (cell) rows.push_back((cell->channelButton()->state() == NSControlStateValueOn ? "[x] " : "[ ] ") +
                             cell->channelButton()->title());
  }
  auto banner = dialog->saveChannelBanner();
  return {{"device", dialog->selectField()->stringValue()},
          {"channels", rows},
          {"counter", dialog->channelSelectButton()->title()},
          {"selectAll", dialog->selectButton()->title()},
          {"saveEnabled", dialog->saveButton()->isEnabled()},
          {"banner", banner->isHidden() ? nlohmann::json(nullptr) : nlohmann::json(banner->cannotSaveText()->stringValue())}};
}

bool voicePrintShown();

nlohmann::json actOnChannelsDialog(const std::string& action, long row) {
  // Cancel is the one button the two dialogs share.
  if (action == "cancel" && voicePrintShown()) {
    voicePrintDialog()->cancelBtn()->performClick();
    return {{"done", action}};
  }
  auto dialog = channelsDialog();
  if (!dialog || !dialogShown(dialog->view())) return {{"error", "no dialog is shown"}};
  if (action == "tick") {
    auto cell = std::dynamic_pointer_cast<VLSelectChannelsCellView>(dialog->tableView()->viewAtColumnRow(0, row - 1, true));
    if (!cell) return {{"error", "no such channel"}};
    cell->channelButton()->performClick();
  } else if (action == "select-all") {
    dialog->selectButton()->performClick();
  } else if (action == "save") {
    if (!dialog->saveButton()->isEnabled()) return {{"error", "Save is disabled"}};
    dialog->saveButton()->performClick();
  } else if (action == "cancel") {
    dialog->cancelButton()->performClick();
  } else if (action == "tab" || action == "shift-tab") {
    dialog->tableView()->keyDown(NSEvent::keyDown(48, action == "tab" ? 0 : 0x20000));
  } else {
    return {{"error", "unknown action"}};
  }
  return {{"done", action}};
}

nlohmann::json describeVoicePrintDialog() {
  auto dialog = voicePrintDialog();
  auto tip = dialog->documentView()->tip();
  return {{"dialog", "voiceprint"},
          {"state", dialog->voicePrintState()},
          {"record", dialog->recordBtn()->title()},
          {"tip", tip ? nlohmann::json(tip->titleString().value_or("") + " / " + tip->infoString().value_or(""))
                      : nlohmann::json(nullptr)},
          {"meter", dialog->microphoneIndeicator()->intValue()}};
}

bool voicePrintShown() {
  auto dialog = voicePrintDialog();
  return dialog && dialog->isViewLoaded() && dialogShown(dialog->view());
}

std::shared_ptr<AudioPageListener> listener() {
  static auto* page = new std::shared_ptr<AudioPageListener>(std::make_shared<AudioPageListener>());
  // Again on every request: a router reset forgets targets.
  VLRouterCenter::shared().registerTartget<VLPSAudioStatusProtocol>(
      *page, static_cast<const void*>(VLPSMgr::sceneContextForScene(VLPSSceneDefault).get()));
  return *page;
}

nlohmann::json describeDevices(const std::vector<std::shared_ptr<VLPSAudioDevice>>& devices,
                               const std::shared_ptr<VLPSAudioDevice>& selected) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& d : devices)
    list.push_back({{"id", d->deviceID().value_or("")},
                    {"name", d->name().value_or("")},
                    {"sameAsSystem", d->isSameAsSystem()},
                    {"selected", selected && d->isEqual(selected.get())}});
  return list;
}

nlohmann::json handle(const nlohmann::json& request) {
  auto audio = VLPSMgr::appMgrForScene(VLPSSceneDefault)->audioMgr();
  auto op = request.value("op", std::string());
  auto id = request.contains("id") && request["id"].is_string() ? request["id"].get<std::string>() : std::string();
  if (op == "microphones") return describeDevices(audio->microphoneDevices(), audio->microphoneDevice());
  if (op == "speakers") return describeDevices(audio->speakerDevices(), audio->speakerDevice());
  if (op == "pick-microphone") {
    auto device = id.empty() ? audio->sameAsSystemDevice() : audio->micDeviceWithDeviceID(id);
    if (!device) return {{"error", "no such microphone"}};
    audio->setMicrophoneDevice(device->isSameAsSystem() ? nullptr : device);
    return {{"picked", device->name().value_or("")}};
  }
  if (op == "pick-speaker") {
    for (const auto& device : audio->speakerDevices()) {
      if (device->deviceID() != id) continue;
      audio->setSpeakerDevice(device);
      return {{"picked", device->name().value_or("")}};
    }
    return {{"error", "no such speaker"}};
  }
  if (op == "set-noise-suppression") {
    if (!request.contains("mode") || !request["mode"].is_number_integer()) return {{"error", "no mode"}};
    audio->setNoiseSuppressMode(request["mode"].get<std::int32_t>());
  }
  if (op == "set-noise-suppression" || op == "noise-suppression")
    return {{"noiseSuppressMode", audio->noiseSuppressMode()}};
  if (op == "switch") {
    auto kind = request.value("kind", std::string());
    auto switcher = VLRouterCenter::shared().singletonForProtocol<VLAudioSettingProtocol>();
    if (!switcher || (kind != "mic" && kind != "speaker")) return {{"error", "no such device kind"}};
    std::optional<std::string> name;
    if (request.contains("name") && request["name"].is_string()) name = request["name"].get<std::string>();
    if (kind == "mic")
      switcher->changeMicDeviceId(id, name);
    else
      switcher->changeSpeakerDeviceId(id, name);
    return {{"switched", kind}};
  }
  if (op == "selections") return serviceSelections();
  if (op == "channels-dialog") return voicePrintShown() ? describeVoicePrintDialog() : describeChannelsDialog();
  if (op == "record") {
    if (!voicePrintShown()) return {{"error", "no voice-print dialog is shown"}};
    voicePrintDialog()->recordBtn()->performClick();
    return {{"done", "record"}};
  }
  if (op == "channels-act") return actOnChannelsDialog(request.value("action", std::string()), request.value("row", 0L));
  if (auto answer = VeltAudioControllerRequest(request)) return *answer;
  if (op == "camera-heard") return {{"heard", cameraListener()->take()}};
  if (op == "listen") {
    // As the settings pages of both scenes would: the service set up, its sinks on.
    for (auto scene : {VLPSSceneDefault, VLPSScene{2}}) VLPSMgr::appMgrForScene(scene)->ensurePSApp();
    cameraListener()->take();
    return {{"listening", true}};
  }
  if (op == "heard") {
    auto selected = audio->microphoneDevice();
    nlohmann::json microphone = nullptr;
    if (selected) microphone = selected->name().value_or("");
    return {{"heard", listener()->take()},
            {"microphone", microphone},
            {"defaultMicDeviceNotExisted", audio->isDefaultMicDeviceNotExisted()}};
  }
  return {{"error", "unknown request"}};
}

}  // namespace

const char* VeltSettingServiceRequest(const char* requestJSON) {
  static std::string text;
  listener();
  cameraListener();
  auto request = NSJSONSerialization::JSONObjectWithData(requestJSON ? requestJSON : "");
  text = (request && request->is_object() ? handle(*request) : nlohmann::json{{"error", "not a JSON object"}}).dump();
  return text.c_str();
}
