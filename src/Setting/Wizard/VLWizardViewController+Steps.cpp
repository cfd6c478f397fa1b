// The steps: the answer buttons, entering a step with its default device,
// the search for the next untried device, and asking for camera and
// microphone access.

#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/VLThreadCheck.h"
#include "Setting/Wizard/VLWizardEnvironmentDelegate.h"
#include "Setting/Wizard/VLWizardMediaBackend.h"
#include "Setting/Wizard/VLWizardViewController.h"
#include "Starling/AVCaptureDevice+VLAuthorization.h"
#include "Starling/VLPopUpButton.h"

void VLWizardViewController::resetCamera() {
  cameraResult_ = false;
  selectedCameraName_.clear();
  switchToDefaultCamera();
}

// Yes stores the answer and moves on: camera to speaker, speaker to microphone, microphone to the
// end of the run. In an all-tried state it also moves on, but records false.
void VLWizardViewController::onYesBtn(NSControl*) {
  VL_CHECK_MAIN_THREAD();
  if (!itemPopUpButton_) return;
  // Read before the switch below, because entering the next step refills the same pop-up with
  // another kind of device.
  auto title = itemPopUpButton_->titleOfSelectedItem();
  switch (wizardType_) {
    case Camera:
      // Must come before switchToDefaultSpeaker, which overwrites testState_.
      cameraResult_ = testState_ != AllCamerasTried;
      selectedCameraName_ = title;
      VLSettingLog(cameraResult_ ? "%s result: YES" : "%s result: NO", "camera");
      switchToDefaultSpeaker();
      break;
    case Speaker:
      speakerResult_ = testState_ != AllSpeakersTried;
      selectedSpkName_ = title;
      VLSettingLog(speakerResult_ ? "%s result: YES" : "%s result: NO", "speaker");
      stopPlayingSound();
      switchToDefaultMic();
      break;
    default:
      micResult_ = testState_ != AllMicsTried;
      selectedMicName_ = title;
      VLSettingLog(micResult_ ? "%s result: YES" : "%s result: NO", "microphone");
      stopRecrodingMic();
      stopPlayRecordedMic();
      testFinish();
  }
}

// No looks for the next untried device of the current kind. The switchToNext methods call back
// here with a null sender after skipping a tried device, so the end check below runs again before
// each further step. In an all-tried state, No clears the kind's answer and starts its step again
// from the default device.
void VLWizardViewController::onNoBtn(NSControl* sender) {
  VL_CHECK_MAIN_THREAD();
  if (!itemPopUpButton_) return;
  // A press starts a new search; the page's own re-runs continue it.
  if (sender) searchVisited_.clear();
  switch (wizardType_) {
    case Camera:
      if (testState_ == AllCamerasTried) return resetCamera();
      break;
    case Speaker:
      if (testState_ == AllSpeakersTried) {
        stopPlayingSound();
        return resetSpeakers();
      }
      break;
    default:
      if (testState_ == AllMicsTried) {
        stopRecrodingMic();
        stopPlayRecordedMic();
        return resetMic();
      }
  }
  // Checked before moving on, so that a full tried list ends the search without another switch.
  if (checkWhetherFinishRunloopTest()) return enterAllTriedState();
  if (wizardType_ == Camera)
    switchToNextCamera();
  else if (wizardType_ == Speaker)
    switchToNextSpeaker();
  else
    switchToNextMic();
  updateUI();
}

// Stops the media itself, because stopStepMedia acts only in TestingSpeaker and TestingMic and
// would skip it once the state has changed.
void VLWizardViewController::enterAllTriedState() {
  switch (wizardType_) {
    case Camera:
      testState_ = AllCamerasTried;
      break;
    case Speaker:
      stopPlayingSound();
      testState_ = AllSpeakersTried;
      break;
    default:
      stopRecrodingMic();
      stopPlayRecordedMic();
      testState_ = AllMicsTried;
  }
  updateUI();
}

void VLWizardViewController::onOtherBtn(NSControl*) {
  VL_CHECK_MAIN_THREAD();
  if (stopAndShowPhoneBlock_) stopAndShowPhoneBlock_();
}

bool VLWizardViewController::checkWhetherFinishRunloopTest() const {
  switch (testState_) {
    case TestingCamera:
      return cameraCount_ <= static_cast<std::int64_t>(cameraDidTestArray_.size());
    case TestingSpeaker:
      // The extra entry in the tried list is the system default, which is tried under its title.
      // With speakerCount_ 2, the step ends at 3 tried entries. The cast comes before the
      // subtraction, so an empty list gives -1 and not a huge unsigned number.
      return speakerCount_ <= static_cast<std::int64_t>(speakerDidTestArray_.size()) - 1;
    case TestingMic:
      return micCount_ <= static_cast<std::int64_t>(micDidTestArray_.size()) - 1;
    default:
      return false;
  }
}

// ---- Entering a step

void VLWizardViewController::switchToDefaultCamera() {
  // The step does not wait for the user's answer to an access request; it goes on at once and the
  // answer is handled later.
  p_checkCameraAuthorization();
  currentCameraNumber_ = 0;
  testState_ = TestingCamera;
  initCamera();
  auto id = mediaBackend()->defaultCameraDeviceID();
  auto name = id ? getDeviceNameByID(*id, Camera) : std::nullopt;
  if (onChangeCameraByDeviceId(id, name)) startVideo();
  // Set before updateUI; from here the Yes and No buttons act on this kind.
  wizardType_ = Camera;
  updateUI();
}

void VLWizardViewController::switchToDefaultSpeaker() {
  systemSpkName_.clear();
  currentSpeakerNumber_ = 0;
  testState_ = TestingSpeaker;
  initSpeakers();
  // Both stay empty when the speaker follows the system, or when the back end names no default. An
  // empty id stands for the system entry.
  std::optional<std::string> id, name;
  if (!mediaBackend()->isSpeakerUseSystemDefault(nullptr)) {
    id = mediaBackend()->defaultSpeakerDeviceID();
    if (id) name = getDeviceNameByID(*id, Speaker);
  }
  if (onChangeSpeakerByDeviceId(id, name)) startPlayingSound();
  wizardType_ = Speaker;
  updateUI();
}

void VLWizardViewController::switchToDefaultMic() {
  checkMicAuthorization();
  systemMicName_.clear();
  // startRecordingMic clears this too, but it is skipped when the switch below fails.
  hasVoice_ = 0;
  currentMicNumber_ = 0;
  testState_ = TestingMic;
  initMic();
  std::optional<std::string> id, name;
  if (!mediaBackend()->isMicUseSystemDefault(nullptr)) {
    id = mediaBackend()->defaultMicDeviceID();
    if (id) name = getDeviceNameByID(*id, Microphone);
  }
  if (onChangeMicByDeviceId(id, name)) startRecordingMic();
  wizardType_ = Microphone;
  updateUI();
}

// ---- The next device

bool VLWizardViewController::visitSearchPosition(std::int64_t position) {
  // Devices sharing an id would send the search round for ever.
  if (!searchVisited_.insert(position).second) {
    // With two cameras a search may visit 0 and 1 and wrap to 0; the second insert of 0 fails and
    // the step ends as all tried.
    enterAllTriedState();
    return false;
  }
  return true;
}

void VLWizardViewController::switchToNextCamera() {
  // Camera numbers index the device list directly, as this pop-up has no system entry; one past
  // the last entry wraps to the first.
  if (currentCameraNumber_ == itemPopUpButton_->numberOfItems()) currentCameraNumber_ = 0;
  auto devices = mediaBackend()->cameraDevices();
  // The pop-up may be older than the back end's list, so the number is checked against the fresh
  // one. A negative number turns huge in the cast and returns here too.
  if (devices.size() <= static_cast<std::uint64_t>(currentCameraNumber_)) return;
  auto device = devices[static_cast<std::size_t>(currentCameraNumber_)];
  if (device->deviceName.empty() || device->deviceID.empty()) return;
  if (!visitSearchPosition(currentCameraNumber_)) return;
  if (checkCameraDeviceDidTest(device->deviceID)) {
    // The number moves on before the call, so the repeated search looks at the next camera.
    ++currentCameraNumber_;
    return onNoBtn(nullptr);
  }
  if (onChangeCameraByDeviceId(device->deviceID, device->deviceName)) {
    startVideo();
    updateCountUI();
  }
}

void VLWizardViewController::switchToNextSpeaker() { switchToNextAudioDevice(Speaker); }

void VLWizardViewController::switchToNextMic() { switchToNextAudioDevice(Microphone); }

// Speaker and microphone share this search. The old device's media stops first, and the new test
// starts only if the switch succeeds; a refused switch leaves the step silent.
void VLWizardViewController::switchToNextAudioDevice(WizardType kind) {
  bool speaker = kind == Speaker;
  if (speaker) {
    stopPlayingSound();
  } else {
    stopPlayRecordedMic();
    stopRecrodingMic();
  }
  // A reference to the member, so that a change made here is seen when onNoBtn enters this method
  // again.
  auto& current = speaker ? currentSpeakerNumber_ : currentMicNumber_;
  auto change = [&](const std::optional<std::string>& id, const std::optional<std::string>& name) {
    if (!(speaker ? onChangeSpeakerByDeviceId(id, name) : onChangeMicByDeviceId(id, name))) return false;
    if (speaker)
      startPlayingSound();
    else
      startRecordingMic();
    return true;
  };
  // With two devices the pop-up has three entries: current 0 and 1 lead to devices[0] and
  // devices[1], while 2, the last entry, leads round to the system entry below.
  if (current != itemPopUpButton_->numberOfItems() - 1) {
    auto devices = speaker ? mediaBackend()->speakerDevices() : mediaBackend()->micDevices();
    if (devices.size() <= static_cast<std::uint64_t>(current)) return;
    // The pop-up starts with the system entry, so this is the device after the current entry.
    auto device = devices[static_cast<std::size_t>(current)];
    if (device->deviceName.empty() || device->deviceID.empty()) return;
    if (!visitSearchPosition(current)) return;
    if (speaker ? checkSpeakerDeviceDidTest(device->deviceID) : checkMicDeviceDidTest(device->deviceID)) {
      ++current;
      return onNoBtn(nullptr);
    }
    if (change(device->deviceID, device->deviceName)) updateCountUI();
    return;
  }
  if (!visitSearchPosition(current)) return;
  auto systemTitle = speaker ? theSameAsSystemSpkName() : theSameAsSystemMicName();
  itemPopUpButton_->selectItemWithTitle(systemTitle);
  // Moves the position to the system entry, so if that was tried as well, the search goes on from
  // there through the devices.
  current = itemPopUpButton_->indexOfSelectedItem();
  // Devices are looked up by id, but the system entry by its title, since it has no id of its own.
  if (speaker ? checkSpeakerDeviceDidTest(systemTitle) : checkMicDeviceDidTest(systemTitle)) return onNoBtn(nullptr);
  change(std::nullopt, std::nullopt);
}
void VLWizardViewController::p_checkCameraAuthorization() {
  auto status = vl_authorizationStatusForMediaType(AVMediaTypeVideo);
  VLSettingLog("Camera Authorization status = %ld", static_cast<long>(status));
  // Denied access shows the host's alert and undetermined access asks the user; with any other
  // status nothing is done.
  if (status == AVAuthorizationStatusDenied) {
    if (auto delegate = envDelegate()) delegate->showDeviceAuthorizedAlertForMediaType(AVMediaTypeVideo);
  } else if (status == AVAuthorizationStatusNotDetermined) {
    // The answer may come on any thread; the page stays until it has been handled.
    auto self = strongSelf(this);
    vl_requestAccessForMediaType(AVMediaTypeVideo, [self](bool granted) {
      dispatch_async(dispatch_get_main_queue(), [self, granted] {
        VLSettingLog("Camera isAuthorized = %d", granted ? 1 : 0);
        // Fetched when the answer arrives, as the delegate is held weakly and may have gone by
        // then. The host's button and video are refreshed whether or not access was granted.
        if (auto delegate = self->envDelegate()) {
          delegate->updateToolbarVideoButton();
          delegate->updateFitVideo();
        }
      });
    });
  }
}

void VLWizardViewController::checkMicAuthorization() {
  auto status = vl_authorizationStatusForMediaType(AVMediaTypeAudio);
  if (status == AVAuthorizationStatusDenied) {
    if (auto delegate = envDelegate()) delegate->showDeviceAuthorizedAlertForMediaType(AVMediaTypeAudio);
  } else if (status == AVAuthorizationStatusNotDetermined) {
    // Held strongly, as for the camera, so the page outlives the wait for the user's answer.
    auto self = strongSelf(this);
    vl_requestAccessForMediaType(AVMediaTypeAudio, [self](bool) {
      dispatch_async(dispatch_get_main_queue(), [self] {
        if (auto delegate = self->envDelegate()) {
          delegate->updateToolbarAudioButton();
          delegate->updateFitAudio();
        }
      });
    });
  }
}
