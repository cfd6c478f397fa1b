// The device pop-up: filling it per kind, the look-ups between its titles
// and the back end's devices, and making a picked device active.

#include <algorithm>

#include "AppKit/NSMenuItem.h"
#include "Base/VLSettingLog.h"
#include "Foundation/VLThreadCheck.h"
#include "Setting/Wizard/VLWizardEnvironmentDelegate.h"
#include "Setting/Wizard/VLWizardMediaBackend.h"
#include "Setting/Wizard/VLWizardViewController+Internal.h"
#include "Setting/Wizard/VLWizardViewController.h"
#include "Starling/VLPopUpButton.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLVideoSettingProtocol.h"

using vl_wizard::forLog;

namespace {
// Serves two purposes: it is the key that gets translated for the menu title, and, untranslated,
// the key that stands for the system entry in the lists of tried devices.
constexpr const char* kSameAsSystem = "Same as System";
// These two are the arguments that getSystemDeviceName takes to tell input from output.
constexpr int kSystemMicrophone = 1;
constexpr int kSystemSpeaker = 0;

// With a start position of 0, rfind can match only at the very beginning, so this is a prefix test
// and not a search.
bool beginsWithSameAsSystem(const std::string& key) { return key.rfind(kSameAsSystem, 0) == 0; }

bool containsKey(const std::vector<std::string>& keys, const std::string& key) {
  if (keys.empty()) return false;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// An unknown kind gives an empty list, so the look-ups by name and by ID then find nothing and
// return null.
VLWizardMediaBackend::Devices listOf(VLWizardMediaBackend& backend, std::uint64_t mediaType) {
  switch (mediaType) {
    case VLWizardViewController::Camera:
      return backend.cameraDevices();
    case VLWizardViewController::Speaker:
      return backend.speakerDevices();
    case VLWizardViewController::Microphone:
      return backend.micDevices();
    default:
      return {};
  }
}
}  // namespace

// Builds one entry whose handler goes to the method for its kind. The handler captures the page
// weakly because the page owns the pop-up and the pop-up its items; a strong capture would close a
// cycle. kActions is indexed by the enum's value, so its order must follow the enum.
std::shared_ptr<NSMenuItem> VLWizardViewController::menuItem(const std::string& title, WizardType kind) {
  std::weak_ptr<VLWizardViewController> weak = weakSelf(this);
  static constexpr const char* kActions[] = {
      "onSelectCameraDeviceChange:", "onSelectSpkDeviceChange:", "onSelectMicDeviceChange:"};
  auto item = std::make_shared<NSMenuItem>(
      title, kActions[kind],
      [weak, kind](NSMenuItem& sender) {
        // The locked pointer also keeps the page alive until the handler has returned.
        auto self = weak.lock();
        if (!self) return;
        if (kind == Camera)
          self->onSelectCameraDeviceChange(sender);
        else if (kind == Speaker)
          self->onSelectSpkDeviceChange(sender);
        else
          self->onSelectMicDeviceChange(sender);
      },
      "");
  item->setTarget(weak);
  return item;
}

// Starts the camera step afresh by forgetting which cameras were tried. onCameraSelectedChanged
// refills the same menu but keeps that list.
void VLWizardViewController::initCamera() {
  cameraCount_ = 0;
  cameraDidTestArray_.clear();
  fillCameras("initCamera");
}

// All three steps share one pop-up, so a camera change that arrives during another step must not
// refill it; cameras would replace the speakers or microphones listed there.
void VLWizardViewController::onCameraSelectedChanged() {
  VL_CHECK_MAIN_THREAD();
  if (testState_ != TestingCamera || !itemPopUpButton_) return;
  fillCameras("onCameraSelectedChanged");
  updateUI();
}

// Rebuilds the menu from the back end's list and counts only what it adds: three cameras, one of
// them without a name, give a count of 2. A camera without an ID is left out because
// onChangeCameraByDeviceId could not switch to it.
void VLWizardViewController::fillCameras(const char* logPrefix) {
  if (!itemPopUpButton_) return;
  cameraCount_ = 0;
  itemPopUpButton_->setEnabled(true);
  itemPopUpButton_->removeAllItems();
  for (const auto& device : mediaBackend()->cameraDevices()) {
    if (device->deviceID.empty() || device->deviceName.empty()) continue;
    itemPopUpButton_->addItem(menuItem(device->deviceName, Camera));
    ++cameraCount_;
    if (device->selected) {
      itemPopUpButton_->selectItemWithTitle(device->deviceName);
      // The zero-based position is read back from the pop-up after selecting; updateCountUI adds
      // one for display.
      currentCameraNumber_ = itemPopUpButton_->indexOfSelectedItem();
      VLSettingLog("%s selectItemWithTitle : %s currentCameraNumber : %ld", logPrefix, device->deviceName.c_str(),
                   static_cast<long>(currentCameraNumber_));
    }
  }
}

void VLWizardViewController::initSpeakers() {
  speakerCount_ = 0;
  speakerDidTestArray_.clear();
  fillAudioDevices(Speaker);
}

// Besides the tried list and the count, the microphone step has a recording state that must return
// to idle.
void VLWizardViewController::initMic() {
  testMicStatus_ = MicIdle;
  micCount_ = 0;
  micDidTestArray_.clear();
  fillAudioDevices(Microphone);
}

// Fills the menu for speakers or microphones. The system entry always goes in first, at index 0,
// and is not part of the count: two named devices give three entries and a count of 2. The callers
// set the count to zero beforehand, since this method only adds to it.
void VLWizardViewController::fillAudioDevices(WizardType kind) {
  if (!itemPopUpButton_) return;
  bool speaker = kind == Speaker;
  auto& count = speaker ? speakerCount_ : micCount_;
  auto& current = speaker ? currentSpeakerNumber_ : currentMicNumber_;
  auto backend = mediaBackend();
  itemPopUpButton_->setEnabled(true);
  itemPopUpButton_->removeAllItems();
  // The back end sets this through the pointer. When it is set the user may not choose, so the
  // pop-up is disabled; if the system's device is followed as well, the devices are not even
  // listed.
  bool flag = false;
  bool followsSystem = speaker ? backend->isSpeakerUseSystemDefault(&flag) : backend->isMicUseSystemDefault(&flag);
  auto systemTitle = speaker ? theSameAsSystemSpkName() : theSameAsSystemMicName();
  itemPopUpButton_->addItem(menuItem(systemTitle, kind));
  itemPopUpButton_->setEnabled(!flag);
  if (followsSystem) {
    itemPopUpButton_->selectItemWithTitle(systemTitle);
    current = itemPopUpButton_->indexOfSelectedItem();
  }
  // The list is remembered before the early return below, so isOwnDeviceChange has a current list
  // to compare with even when the menu shows the system entry alone.
  auto devices = speaker ? backend->speakerDevices() : backend->micDevices();
  (speaker ? switchedSpeaker_ : switchedMic_).listed = idsOf(devices);
  if (followsSystem && flag) return;
  for (const auto& device : devices) {
    if (device->deviceName.empty()) continue;
    itemPopUpButton_->addItem(menuItem(device->deviceName, kind));
    ++count;
    // While the system's device is followed, a device may still be marked as selected; the
    // selection must then stay on the system entry.
    if (!followsSystem && device->selected) {
      itemPopUpButton_->selectItemWithTitle(device->deviceName);
      current = itemPopUpButton_->indexOfSelectedItem();
      if (speaker)
        VLSettingLog("selectItemWithTitle : %s, currentSpeakerNumber : %ld", device->deviceName.c_str(),
                     static_cast<long>(current));
      else
        VLSettingLog("initMic selectItemWithTitle : %s currentMicNumber : %ld", device->deviceName.c_str(),
                     static_cast<long>(current));
    }
  }
}

// Builds the title anew on each call, since the system's device can change. With a device named
// Headset the English title is "Same as System (Headset)"; without a delegate or a name the
// bracket is left out.
std::string VLWizardViewController::theSameAsSystemSpkName() {
  VL_CHECK_MAIN_THREAD();
  auto delegate = envDelegate();
  auto name = delegate ? delegate->getSystemDeviceName(kSystemSpeaker) : std::nullopt;
  systemSpkName_ = localizedString(kSameAsSystem) + (IsEmptyString(name) ? "" : " (" + *name + ")");
  return systemSpkName_;
}

std::string VLWizardViewController::theSameAsSystemMicName() {
  VL_CHECK_MAIN_THREAD();
  auto delegate = envDelegate();
  auto name = delegate ? delegate->getSystemDeviceName(kSystemMicrophone) : std::nullopt;
  systemMicName_ = localizedString(kSameAsSystem) + (IsEmptyString(name) ? "" : " (" + *name + ")");
  return systemMicName_;
}

// The first device with that name decides, and if its ID is empty the result is null. The title of
// the system entry normally matches no device, and the audio handlers read the resulting null as a
// choice of the system's default.
std::optional<std::string> VLWizardViewController::getDeviceIDByName(const std::string& name, std::uint64_t mediaType) {
  VL_CHECK_MAIN_THREAD();
  for (const auto& device : listOf(*mediaBackend(), mediaType))
    if (!device->deviceName.empty() && device->deviceName == name)
      return device->deviceID.empty() ? std::nullopt : std::optional<std::string>(device->deviceID);
  return std::nullopt;
}

// The reverse look-up, with the same rule: the first match decides, and an empty name is returned
// as null.
std::optional<std::string> VLWizardViewController::getDeviceNameByID(const std::string& deviceID,
                                                                     std::uint64_t mediaType) {
  VL_CHECK_MAIN_THREAD();
  for (const auto& device : listOf(*mediaBackend(), mediaType))
    if (!device->deviceID.empty() && device->deviceID == deviceID)
      return device->deviceName.empty() ? std::nullopt : std::optional<std::string>(device->deviceName);
  return std::nullopt;
}

// If the camera has gone since the menu was filled, the look-up gives null and
// onChangeCameraByDeviceId returns without asking the back end to switch.
void VLWizardViewController::onSelectCameraDeviceChange(NSMenuItem& sender) {
  auto title = sender.title();
  VLSettingLog("%s", title.c_str());
  onChangeCameraByDeviceId(getDeviceIDByName(title, Camera), title);
  updateUI();
}

// The sound stops before the switch and starts again only if the switch worked, so the ringtone is
// never restarted after a refused change. The pop-up has already moved its selection by now, so
// the index is the new one.
void VLWizardViewController::onSelectSpkDeviceChange(NSMenuItem& sender) {
  stopPlayingSound();
  currentSpeakerNumber_ = itemPopUpButton_->indexOfSelectedItem();
  auto id = getDeviceIDByName(sender.title(), Speaker);
  std::optional<std::string> name;
  if (id) name = sender.title();  // no id: the system's default
  VLSettingLog("deviceName = %s, deviceId = %s", forLog(name), forLog(id));
  if (onChangeSpeakerByDeviceId(id, name)) startPlayingSound();
  updateUI();
}

// The test may be recording or replaying at this point, so both are ended before the device
// changes. Recording begins again only after a successful switch.
void VLWizardViewController::onSelectMicDeviceChange(NSMenuItem& sender) {
  stopPlayRecordedMic();
  stopRecrodingMic();
  currentMicNumber_ = itemPopUpButton_->indexOfSelectedItem();
  auto id = getDeviceIDByName(sender.title(), Microphone);
  std::optional<std::string> name;
  if (id) name = sender.title();
  VLSettingLog("deviceName = %s, deviceId = %s", forLog(name), forLog(id));
  if (onChangeMicByDeviceId(id, name)) startRecordingMic();
  updateUI();
}

// ---- Making a device active

bool VLWizardViewController::onChangeCameraByDeviceId(const std::optional<std::string>& deviceID,
                                                      const std::optional<std::string>& deviceName) {
  VLSettingLog("DeviceId: %s deviceName: %s", forLog(deviceID), forLog(deviceName));
  // Unlike the audio kinds, cameras have no system entry, so a missing ID or name is a refusal
  // here and not a request for the default.
  if (!deviceID || !deviceName || !itemPopUpButton_) return false;
  // The back end goes first: if it refuses, the tried list, the menu and the current number all
  // stay as they were.
  if (!mediaBackend()->setDefaultCameraDeviceID(deviceID, deviceName)) return false;
  if (mediaBackendType_ == 0)
    if (auto switcher = VLRouterCenter::shared().singletonForProtocol<VLVideoSettingProtocol>())
      switcher->changeCameraDeviceId(deviceID, deviceName);
  // Each ID is kept once, however often the user returns to the same camera.
  if (!checkCameraDeviceDidTest(*deviceID)) cameraDidTestArray_.push_back(*deviceID);
  // A camera that is not in the menu yet is added and counted first, so that the selection below
  // has an entry to find and the count keeps up with the menu.
  if (!itemPopUpButton_->itemWithTitle(*deviceName)) {
    itemPopUpButton_->addItem(menuItem(*deviceName, Camera));
    ++cameraCount_;
  }
  itemPopUpButton_->selectItemWithTitle(*deviceName);
  currentCameraNumber_ = itemPopUpButton_->indexOfSelectedItem();
  return true;
}

// A null ID asks for the system's default. The switch is recorded only after the back end has
// accepted it, so a refusal leaves the page's record of the active speaker unchanged.
bool VLWizardViewController::onChangeSpeakerByDeviceId(const std::optional<std::string>& deviceID,
                                                       const std::optional<std::string>& deviceName) {
  VLSettingLog("DeviceId:%s deviceName:%s", forLog(deviceID), forLog(deviceName));
  if (!itemPopUpButton_) return false;
  if (isPlayingSound_) stopPlayingSound();
  if (!mediaBackend()->setDefaultSpeakerDeviceID(deviceID, deviceName)) return false;
  recordAudioSwitch(Speaker, deviceID, deviceName);
  return true;
}

bool VLWizardViewController::onChangeMicByDeviceId(const std::optional<std::string>& deviceID,
                                                   const std::optional<std::string>& deviceName) {
  VLSettingLog("SetDefaultMic : %s", forLog(deviceID));
  if (!itemPopUpButton_) return false;
  // The status says which half of the test is running, recording or replay, and only that half is
  // stopped. In other states there is nothing to end.
  if (testMicStatus_ == MicRecording)
    stopRecrodingMic();
  else if (testMicStatus_ == MicPlaying)
    stopPlayRecordedMic();
  if (!mediaBackend()->setDefaultMicDeviceID(deviceID, deviceName)) return false;
  recordAudioSwitch(Microphone, deviceID, deviceName);
  return true;
}

// Joins ID and name with a line break, as in "id7", break, "Headset", so a renamed device makes
// the list differ too. The order counts as well, because the lists are compared entry by entry.
std::vector<std::string> VLWizardViewController::idsOf(const VLWizardMediaBackend::Devices& devices) {
  std::vector<std::string> ids;
  for (const auto& d : devices) ids.push_back(d->deviceID + "\n" + d->deviceName);
  return ids;
}

// Tells whether the back end still stands as this page last left it. Both the active device and
// the list must match: if the page switched to device A and A is still active, but a headset has
// been plugged in since, the lists differ and the answer is false.
bool VLWizardViewController::isOwnDeviceChange(WizardType kind) {
  VL_CHECK_MAIN_THREAD();
  auto backend = mediaBackend();
  bool speaker = kind == Speaker;
  const auto& switched = speaker ? switchedSpeaker_ : switchedMic_;
  auto active = speaker ? backend->defaultSpeakerDeviceID() : backend->defaultMicDeviceID();
  bool followsSystem = speaker ? backend->isSpeakerUseSystemDefault(nullptr) : backend->isMicUseSystemDefault(nullptr);
  // With no recorded ID the page last chose the system's default, which matches if the system is
  // followed or no device is active.
  bool sameDevice = switched.deviceID ? active == switched.deviceID : followsSystem || !active;
  return sameDevice && idsOf(speaker ? backend->speakerDevices() : backend->micDevices()) == switched.listed;
}

// Brings the page into line with a switch the back end has accepted. The ID is stored before the
// delegate is told, so a check by isOwnDeviceChange made during that call already compares with
// the new device.
void VLWizardViewController::recordAudioSwitch(WizardType kind, const std::optional<std::string>& deviceID,
                                               const std::optional<std::string>& deviceName) {
  bool speaker = kind == Speaker;
  (speaker ? switchedSpeaker_ : switchedMic_).deviceID = deviceID;
  // The system's default has no ID, so it is entered in the tried list under the fixed text.
  auto key = deviceID.value_or(kSameAsSystem);
  auto& tried = speaker ? speakerDidTestArray_ : micDidTestArray_;
  if (!(speaker ? checkSpeakerDeviceDidTest(key) : checkMicDeviceDidTest(key))) tried.push_back(key);
  onDeviceSelectedChanged();
  // A null name stands for the system entry, whose title is built again here.
  auto title = deviceName ? *deviceName : (speaker ? theSameAsSystemSpkName() : theSameAsSystemMicName());
  if (!itemPopUpButton_->itemWithTitle(title)) {
    itemPopUpButton_->addItem(menuItem(title, kind));
    ++(speaker ? speakerCount_ : micCount_);
  }
  itemPopUpButton_->selectItemWithTitle(title);
  (speaker ? currentSpeakerNumber_ : currentMicNumber_) = itemPopUpButton_->indexOfSelectedItem();
}

void VLWizardViewController::onDeviceSelectedChanged() {
  if (auto delegate = envDelegate()) delegate->onDeviceSettingChanged();
}

bool VLWizardViewController::checkCameraDeviceDidTest(const std::string& deviceID) const {
  return containsKey(cameraDidTestArray_, deviceID);
}

// The system entry's title varies with the device in brackets, so any key that begins with the
// fixed text is reduced to it. "Same as System (Headset)" thus counts as tried once "Same as
// System" is in the list.
bool VLWizardViewController::checkSpeakerDeviceDidTest(const std::string& key) const {
  return containsKey(speakerDidTestArray_, beginsWithSameAsSystem(key) ? kSameAsSystem : key);
}

bool VLWizardViewController::checkMicDeviceDidTest(const std::string& key) const {
  return containsKey(micDidTestArray_, beginsWithSameAsSystem(key) ? kSameAsSystem : key);
}
