// The speaker's test sound and the microphone's loop: record while the user
// speaks, play it back, record again.

#include "Base/VLSettingLog.h"
#include "Foundation/NSTimer.h"
#include "Foundation/VLThreadCheck.h"
#include "Setting/Wizard/VLWizardMediaBackend.h"
#include "Setting/Wizard/VLWizardViewController+Internal.h"
#include "Setting/Wizard/VLWizardViewController.h"

using vl_wizard::forLog;

namespace {
// One tick is one second, so testMicTime_ and playTime_ count seconds.
constexpr double kMicTimerInterval = 1.0;
constexpr std::int64_t kMaxRecordingTicks = 6;
}  // namespace

void VLWizardViewController::startPlayingSound() {
  if (isPlayingSound_) stopPlayingSound();
  // Takes the back end's answer, so a failed start leaves the flag false.
  isPlayingSound_ = mediaBackend()->startPlaySpeakerTest();
}

void VLWizardViewController::stopPlayingSound() {
  mediaBackend()->stopPlaySpeakerTest();
  isPlayingSound_ = false;
  setLevel(0);
}

// ---- The microphone loop

void VLWizardViewController::micHasVoice(int value) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("%d", value);
  if (value == hasVoice_) return;
  hasVoice_ = value;
  // startRecordingMic leaves the timer off, so silence before the first word uses up none of the
  // recording ticks.
  if (!micRecordTimer_) startTimer();
  if (value == 0) {
    stopRecrodingMic();
    playRecordedMic();
  }
}

void VLWizardViewController::startTimer() {
  std::weak_ptr<VLWizardViewController> weak = weakSelf(this);
  // The timer holds the page weakly: a tick after the page has gone does nothing.
  micRecordTimer_ = NSTimer::scheduledTimerWithTimeInterval(kMicTimerInterval, true, [weak](NSTimer&) {
    if (auto self = weak.lock()) self->onTimer();
  });
}

void VLWizardViewController::onTimer() {
  if (testMicStatus_ == MicRecording) {
    ++testMicTime_;
    if (testMicTime_ >= kMaxRecordingTicks) {
      stopRecrodingMic();
      playRecordedMic();
    }
  }
  // The tick that started the playback is its first second.
  if (testMicStatus_ == MicPlaying) {
    ++playTime_;
    // After 6 recorded ticks, the new timer's sixth tick brings playTime_ to 7 and the timer
    // stops. The status stays MicPlaying until speakerPlayingFileEndCallback ends the playback.
    if (playTime_ > testMicTime_) stopTimer();
  }
}

void VLWizardViewController::stopTimer() {
  if (!micRecordTimer_) return;
  micRecordTimer_->invalidate();
  micRecordTimer_.reset();
}

void VLWizardViewController::startRecordingMic() {
  stopTimer();
  auto id = mediaBackend()->defaultMicDeviceID();
  VLSettingLog("microphoneID = %s", forLog(id));
  if (mediaBackend()->startRecordMicTest()) {
    testMicStatus_ = MicRecording;
    testMicTime_ = 0;
    // Cleared so that the next nonzero report counts as a change and starts the timer.
    hasVoice_ = 0;
  } else {
    testMicStatus_ = MicIdle;
    VLSettingLog("%s fail", forLog(id));
  }
}

// testMicTime_ is kept, because onTimer measures the playback against it.
void VLWizardViewController::stopRecrodingMic() {
  stopTimer();
  testMicStatus_ = MicIdle;
  mediaBackend()->stopRecordMicTest();
}

void VLWizardViewController::playRecordedMic() {
  stopTimer();
  if (!mediaBackend()->startPlayRecordedMic()) {
    testMicStatus_ = MicIdle;
    // A failed playback still tells the back end to stop, and the loop rests idle with no timer.
    stopPlayRecordedMic();
    return;
  }
  testMicStatus_ = MicPlaying;
  playTime_ = 0;
  startTimer();
}

void VLWizardViewController::stopPlayRecordedMic() {
  testMicStatus_ = MicIdle;
  stopTimer();
  mediaBackend()->stopPlayRecordedMic();
}
