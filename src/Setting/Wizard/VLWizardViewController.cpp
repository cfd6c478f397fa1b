/*
 * Builds the test page, starts and stops its runs, and takes the host's calls while a run is on.
 * Both starts go through beginTestingAt, which clears the old answers and enters the camera or
 * speaker step; the answer buttons then drive the run until testFinish stops the media and calls
 * endTestBlock_. testState_ is the shared guide: it decides which host-driven device changes are
 * accepted, what restarts when a sound ends and what stopStepMedia stops. After cleanUp the
 * controls are null, and the entries that need them return early.
 */
#include "Setting/Wizard/VLWizardViewController.h"

#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSTimer.h"
#include "Foundation/VLThreadCheck.h"
#include "Heron/DeviceNotifications.h"
#include "Setting/Wizard/VLWizardBskMediaBackend.h"
#include "Setting/Wizard/VLWizardLevelIndicator.h"
#include "Setting/Wizard/VLWizardPSMediaBackend.h"
#include "Setting/Wizard/VLWizardViewController+Internal.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLPopUpButton.h"

// The page's life and its entries for the wizard controller; the layout, the
// device pop-up, the steps and the sound and microphone loop have files of
// their own (VLWizardViewController+<Concern>.cpp).

using vl_wizard::forLog;

std::shared_ptr<VLWizardViewController> VLWizardViewController::create() {
  VL_CHECK_MAIN_THREAD();
  auto page = std::make_shared<VLWizardViewController>();
  // Asking for the view runs loadView and viewDidLoad. This has to wait until a shared_ptr owns
  // the page, because setup takes a weak reference to it.
  page->view();
  return page;
}

VLWizardViewController::~VLWizardViewController() {
  VLSettingLog("self = %p", static_cast<void*>(this));
  // Checks for the main thread, so the last reference to the page must be dropped there. An
  // earlier cleanUp by the host does no harm: dropped controls and a removed observer are skipped.
  cleanUp();
}

void VLWizardViewController::loadView() {
  VL_CHECK_MAIN_THREAD();
  // Built in code: no nib.
  VLBaseViewController::loadView();
  view()->setFrame(NSMakeRect(0, 0, 480, 310));
}

void VLWizardViewController::viewDidLoad() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidLoad();
  // A view of another class keeps its own background.
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(view()))
    base->setVlBackgroundColor(StarlingColor::vlBackground());
  setup();
  buildControls();
}

void VLWizardViewController::setup() {
  isPlayingSound_ = false;
  isInTesting_ = false;
  testState_ = Idle;
  testMicStatus_ = MicIdle;
  cameraResult_ = speakerResult_ = micResult_ = false;
  selectedCameraName_.clear();
  selectedSpkName_.clear();
  selectedMicName_.clear();
  // A strong capture would let the notification center keep the page alive, and the destructor
  // could not remove the observer.
  std::weak_ptr<VLWizardViewController> weak = weakSelf(this);
  // The relay posts on the service's thread; the page is touched on the main thread only, in arrival order.
  NSNotificationCenter::defaultCenter().addObserver(this, kNoti_Selected_Camera_Changed, nullptr,
                                                    [weak](const NSNotification&) {
                                                      dispatch_async(dispatch_get_main_queue(), [weak] {
                                                        if (auto self = weak.lock()) self->onCameraSelectedChanged();
                                                      });
                                                    });
  observing_ = true;
}

std::shared_ptr<VLWizardMediaBackend> VLWizardViewController::mediaBackend() {
  VL_CHECK_MAIN_THREAD();
  if (!mediaBackend_) {
    // Type 1 picks the PS back end, any other value the Bsk one. The object is then kept, so the
    // start and stop calls of a test reach the same back end.
    if (mediaBackendType_ == 1)
      mediaBackend_ = std::make_shared<VLWizardPSMediaBackend>();
    else
      mediaBackend_ = std::make_shared<VLWizardBskMediaBackend>();
  }
  return mediaBackend_;
}

void VLWizardViewController::setMediaBackendType(std::uint64_t type) {
  VL_CHECK_MAIN_THREAD();
  // The same type keeps the present back end; a new one drops it, and the next mediaBackend() call
  // makes its successor. Stops go to whatever mediaBackend() returns, so a running test has to be
  // stopped before the type changes.
  if (type != mediaBackendType_ || !mediaBackend_) mediaBackend_.reset();
  mediaBackendType_ = type;
}

void VLWizardViewController::cleanUp() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogEmpty();
  if (observing_) NSNotificationCenter::defaultCenter().removeObserver(this);
  observing_ = false;
  // Runs while testState_ still names the step, and before the level indicator is dropped.
  stopStepMedia();
  cameraDidTestArray_.clear();
  speakerDidTestArray_.clear();
  micDidTestArray_.clear();
  selectedCameraName_.clear();
  selectedSpkName_.clear();
  selectedMicName_.clear();
  // Dropping the blocks releases what they captured, and testFinish, testFail and the other button
  // then call nothing.
  endTestBlock_ = nullptr;
  stopAndShowPhoneBlock_ = nullptr;
  auto drop = [](auto& control) {
    // The superview holds the control too, so resetting the pointer alone would leave it on
    // screen.
    if (control) control->removeFromSuperview();
    control.reset();
  };
  drop(broadcastLabel_);
  drop(mediaIndicator_);
  drop(countIndicator_);
  drop(levelLabel_);
  drop(itemPopUpButton_);
  drop(levelIndicator_);
  drop(yesBtn_);
  drop(noBtn_);
  drop(otherBtn_);
  systemSpkName_.clear();
  systemMicName_.clear();
}

// Relies on testState_ to know what is running, so it must be called before a new state is set. In
// the camera, idle and all-tried states it leaves the back end alone, and so does not create one
// just to stop it.
void VLWizardViewController::stopStepMedia() {
  if (micRecordTimer_) micRecordTimer_->invalidate();
  micRecordTimer_.reset();
  if (testState_ == TestingMic) {
    stopRecrodingMic();
    stopPlayRecordedMic();
  } else if (testState_ == TestingSpeaker) {
    stopPlayingSound();
  }
}

void VLWizardViewController::resetData() {
  stopStepMedia();
  cameraResult_ = false;
  selectedCameraName_.clear();
  micResult_ = false;
  selectedMicName_.clear();
  speakerResult_ = false;
  selectedSpkName_.clear();
  makeFirstResponderIfPossible(broadcastLabel_);
}

void VLWizardViewController::startWizard() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogEmpty();
  beginTestingAt(TestingCamera);
}

void VLWizardViewController::startAudioWizard() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogEmpty();
  beginTestingAt(TestingSpeaker);
}

void VLWizardViewController::beginTestingAt(std::int64_t firstState) {
  // No pop-up means the controls are not built or cleanUp has run; there is nothing to test with.
  if (!itemPopUpButton_) return;
  // Comes before the new testState_, because it stops the media of the step that testState_ still
  // names.
  resetData();
  isInTesting_ = true;
  testState_ = firstState;
  updateUIForTesting();
  // The switch starts the step's media and refreshes the page; any state other than TestingCamera
  // starts at the speaker.
  if (firstState == TestingCamera)
    switchToDefaultCamera();
  else
    switchToDefaultSpeaker();
}

// Stops both kinds of audio whatever the step, unlike stopStepMedia. The answers are kept, so the
// host can still read them after the run.
void VLWizardViewController::stopWizard() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogEmpty();
  isInTesting_ = false;
  stopRecrodingMic();
  stopPlayRecordedMic();
  stopPlayingSound();
}

std::string VLWizardViewController::accessibilityLabel() const {
  VL_CHECK_MAIN_THREAD();
  // Gives the page's current message, or an empty string once cleanUp has dropped the label.
  return broadcastLabel_ ? broadcastLabel_->stringValue() : std::string();
}

void VLWizardViewController::updateUI() {
  VL_CHECK_MAIN_THREAD();
  if (!itemPopUpButton_) return;
  updateUIForTesting();
  updateCountUI();
}

void VLWizardViewController::cameraChangedWithResult(int result) {
  VL_CHECK_MAIN_THREAD();
  // The result is logged and nothing more; the selection is handled the same way for any value.
  VLSettingLog("result:%d", result);
  onCameraSelectedChanged();
}

// Host-driven switches belong to their own step: elsewhere the entry would
// land in another kind's pop-up, or a recording would start under the result page.
void VLWizardViewController::changeMicByDeviceID(const std::optional<std::string>& deviceID,
                                                 const std::optional<std::string>& deviceName) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("changeMicByDeviceID:%s deviceName:%s", forLog(deviceID), forLog(deviceName));
  // The all-tried state is accepted as well, so the host can still pick a device after the search
  // has run out.
  if (!isInTesting_ || (testState_ != TestingMic && testState_ != AllMicsTried) || !itemPopUpButton_) return;
  // The loop may be recording or playing back, so both are stopped. If the switch then fails, the
  // microphone stays stopped.
  stopPlayRecordedMic();
  stopRecrodingMic();
  if (onChangeMicByDeviceId(deviceID, deviceName)) startRecordingMic();
  updateUI();
}

void VLWizardViewController::changeSpeakerByDeviceID(const std::optional<std::string>& deviceID,
                                                     const std::optional<std::string>& deviceName) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("changeSpeakerByDeviceID:%s deviceName:%s", forLog(deviceID), forLog(deviceName));
  if (!isInTesting_ || (testState_ != TestingSpeaker && testState_ != AllSpeakersTried) || !itemPopUpButton_) return;
  stopPlayingSound();
  if (onChangeSpeakerByDeviceId(deviceID, deviceName)) startPlayingSound();
  updateUI();
}

void VLWizardViewController::resetMic() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogEmpty();
  if (!itemPopUpButton_) return;
  micResult_ = false;
  selectedMicName_.clear();
  // At most one of these two stops runs, since the first sets the status to MicIdle.
  if (testMicStatus_ == MicRecording) stopRecrodingMic();
  if (testMicStatus_ == MicPlaying) stopPlayRecordedMic();
  switchToDefaultMic();
}

void VLWizardViewController::resetSpeakers() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogEmpty();
  if (!itemPopUpButton_) return;
  speakerResult_ = false;
  selectedSpkName_.clear();
  // The sound stops on the old device before the step starts again on the default one.
  stopPlayingSound();
  switchToDefaultSpeaker();
}

void VLWizardViewController::testFail() {
  VL_CHECK_MAIN_THREAD();
  if (stopAndShowPhoneBlock_) stopAndShowPhoneBlock_();
}

// The name may be null when the caller wants just the answer. A name can come with a false answer:
// Yes in AllCamerasTried stores the title but records false.
bool VLWizardViewController::cameraResult(std::string* name) const {
  VL_CHECK_MAIN_THREAD();
  if (name) *name = selectedCameraName_;
  return cameraResult_;
}

bool VLWizardViewController::speakerResult(std::string* name) const {
  VL_CHECK_MAIN_THREAD();
  if (name) *name = selectedSpkName_;
  return speakerResult_;
}

bool VLWizardViewController::micResult(std::string* name) const {
  VL_CHECK_MAIN_THREAD();
  if (name) *name = selectedMicName_;
  return micResult_;
}

// Keeps the tests going round when a sound ends. The speaker sound starts again until the user
// answers, and the end of the microphone's playback starts the next recording. In the all-tried
// states nothing restarts.
void VLWizardViewController::speakerPlayingFileEndCallback() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("testState = %ld", static_cast<long>(testState_));
  if (testState_ == TestingSpeaker) {
    if (isPlayingSound_) stopPlayingSound();
    startPlayingSound();
  } else if (testState_ == TestingMic) {
    stopPlayRecordedMic();
    startRecordingMic();
  }
}

void VLWizardViewController::resetVolumLevel(std::uint32_t level) {
  VL_CHECK_MAIN_THREAD();
  setLevel(level);
}

void VLWizardViewController::resetMicLevel(std::uint32_t level) {
  VL_CHECK_MAIN_THREAD();
  // The recording's own playback is not the user's voice.
  setLevel(testMicStatus_ == MicPlaying ? 0 : level);
}

void VLWizardViewController::setLevel(double level) {
  // The indicator is null after cleanUp, yet stopping the test sound still comes through here.
  if (!levelIndicator_) return;
  levelIndicator_->setDoubleValue(level);
  levelIndicator_->setNeedsDisplay(true);
}

void VLWizardViewController::testFinish() {
  VLSettingLogEmpty();
  // The media is stopped before the host hears of the end, so its block can read the answers or
  // start another run.
  stopWizard();
  if (endTestBlock_) endTestBlock_();
}

void VLWizardViewController::startVideo() { VLSettingLogEmpty(); }
