#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Starling/VLBaseViewController.h"

class NSControl;
class NSTimer;
class VLButton;
class VLLabel;
class VLPopUpButton;
class VLWizardEnvironmentDelegate;
class VLWizardLevelIndicator;
class VLWizardMediaBackend;
class NSMenuItem;

// The wizard's test page: camera, speaker and microphone in turn, each over
// the media back end of the host's choice. Main thread only.
class VLWizardViewController : public VLBaseViewController {
 public:
  enum WizardType : std::uint64_t { Camera = 0, Speaker = 1, Microphone = 2 };
  enum TestState : std::int64_t {
    Idle = 0,
    TestingCamera = 1,
    TestingSpeaker = 2,
    TestingMic = 3,
    AllCamerasTried = 4,
    AllSpeakersTried = 5,
    AllMicsTried = 6,
  };
  enum MicStatus : std::int64_t { MicIdle = 0, MicRecording = 1, MicPlaying = 2 };

  // Builds the view, which runs setup.
  static std::shared_ptr<VLWizardViewController> create();
  ~VLWizardViewController() override;

  void loadView() override;
  void viewDidLoad() override;

  // Called by the wizard controller.
  void setEnvDelegate(std::weak_ptr<VLWizardEnvironmentDelegate> delegate) { envDelegate_ = std::move(delegate); }
  std::shared_ptr<VLWizardEnvironmentDelegate> envDelegate() const { return envDelegate_.lock(); }
  void setMediaBackendType(std::uint64_t type);
  std::uint64_t mediaBackendType() const { return mediaBackendType_; }
  void setEndTestBlock(std::function<void()> block) { endTestBlock_ = std::move(block); }
  void setStopAndShowPhoneBlock(std::function<void()> block) { stopAndShowPhoneBlock_ = std::move(block); }
  void cleanUp();
  void startWizard();
  void startAudioWizard();
  void stopWizard();
  std::string accessibilityLabel() const;
  void updateUI();
  void cameraChangedWithResult(int result);
  void changeMicByDeviceID(const std::optional<std::string>& deviceID, const std::optional<std::string>& deviceName);
  void changeSpeakerByDeviceID(const std::optional<std::string>& deviceID,
                               const std::optional<std::string>& deviceName);
  void resetMic();
  void resetSpeakers();
  void testFail();
  bool cameraResult(std::string* name) const;
  bool speakerResult(std::string* name) const;
  bool micResult(std::string* name) const;
  void speakerPlayingFileEndCallback();
  void resetVolumLevel(std::uint32_t level);
  void resetMicLevel(std::uint32_t level);
  void micHasVoice(int value);
  bool isInTesting() const { return isInTesting_; }
  std::int64_t testState() const { return testState_; }
  // YES when the back end's list and active device of the kind are as the
  // page left them: a device-change notice is then the echo of its own switch.
  bool isOwnDeviceChange(WizardType kind);

  // The back end, made on first use from the type.
  std::shared_ptr<VLWizardMediaBackend> mediaBackend();
  void setMediaBackendForTesting(std::shared_ptr<VLWizardMediaBackend> backend) { mediaBackend_ = std::move(backend); }

  // The pop-up lookups; media type 0 camera, 1 speaker, 2 microphone.
  std::optional<std::string> getDeviceIDByName(const std::string& name, std::uint64_t mediaType);
  std::optional<std::string> getDeviceNameByID(const std::string& deviceID, std::uint64_t mediaType);
  std::string theSameAsSystemSpkName();
  std::string theSameAsSystemMicName();
  void onCameraSelectedChanged();

  // The buttons' actions; a null sender is the page's own next-device search.
  void onYesBtn(NSControl* sender);
  void onNoBtn(NSControl* sender);
  void onOtherBtn(NSControl* sender);

  std::uint64_t wizardType() const { return wizardType_; }
  std::int64_t testMicStatus() const { return testMicStatus_; }
  std::int64_t testMicTime() const { return testMicTime_; }
  std::int64_t playTime() const { return playTime_; }
  bool isMicTimerRunning() const { return micRecordTimer_ != nullptr; }
  bool isPlayingSound() const { return isPlayingSound_; }
  std::int64_t hasVoice() const { return hasVoice_; }
  std::int64_t cameraCount() const { return cameraCount_; }
  std::int64_t speakerCount() const { return speakerCount_; }
  std::int64_t micCount() const { return micCount_; }
  std::int64_t currentCameraNumber() const { return currentCameraNumber_; }
  std::int64_t currentSpeakerNumber() const { return currentSpeakerNumber_; }
  std::int64_t currentMicNumber() const { return currentMicNumber_; }
  const std::vector<std::string>& cameraDidTestArray() const { return cameraDidTestArray_; }
  const std::vector<std::string>& speakerDidTestArray() const { return speakerDidTestArray_; }
  const std::vector<std::string>& micDidTestArray() const { return micDidTestArray_; }
  const std::shared_ptr<VLLabel>& broadcastLabel() const { return broadcastLabel_; }
  const std::shared_ptr<VLLabel>& mediaIndicator() const { return mediaIndicator_; }
  const std::shared_ptr<VLLabel>& countIndicator() const { return countIndicator_; }
  const std::shared_ptr<VLLabel>& levelLabel() const { return levelLabel_; }
  const std::shared_ptr<VLPopUpButton>& itemPopUpButton() const { return itemPopUpButton_; }
  const std::shared_ptr<VLWizardLevelIndicator>& levelIndicator() const { return levelIndicator_; }
  const std::shared_ptr<VLButton>& yesBtn() const { return yesBtn_; }
  const std::shared_ptr<VLButton>& noBtn() const { return noBtn_; }
  const std::shared_ptr<VLButton>& otherBtn() const { return otherBtn_; }

 private:
  void setup();
  void buildControls();
  void resetData();
  // The step's microphone loop or test sound stops, with the loop's timer.
  void stopStepMedia();
  // A run from its first step: the camera's, or the speaker's when audio only.
  void beginTestingAt(std::int64_t firstState);
  void updateUIForTesting();
  void updateCountUI();
  void initCamera();
  void fillCameras(const char* logPrefix);
  void initSpeakers();
  void initMic();
  // The speaker or microphone pop-up; NO when the kind follows the system without choice.
  void fillAudioDevices(WizardType kind);
  std::shared_ptr<NSMenuItem> menuItem(const std::string& title, WizardType kind);

  void onSelectCameraDeviceChange(NSMenuItem& sender);
  void onSelectMicDeviceChange(NSMenuItem& sender);
  void onSelectSpkDeviceChange(NSMenuItem& sender);
  bool onChangeCameraByDeviceId(const std::optional<std::string>& deviceID,
                                const std::optional<std::string>& deviceName);
  bool onChangeMicByDeviceId(const std::optional<std::string>& deviceID, const std::optional<std::string>& deviceName);
  bool onChangeSpeakerByDeviceId(const std::optional<std::string>& deviceID,
                                 const std::optional<std::string>& deviceName);
  // Marks the key tried and selects (or adds) the entry of the title.
  void recordAudioSwitch(WizardType kind, const std::optional<std::string>& deviceID,
                         const std::optional<std::string>& deviceName);
  void onDeviceSelectedChanged();
  bool checkCameraDeviceDidTest(const std::string& deviceID) const;
  bool checkSpeakerDeviceDidTest(const std::string& key) const;
  bool checkMicDeviceDidTest(const std::string& key) const;

  void resetCamera();
  bool checkWhetherFinishRunloopTest() const;
  // No found every device of the step's kind tried.
  void enterAllTriedState();
  void switchToDefaultSpeaker();
  void switchToDefaultMic();
  void switchToDefaultCamera();
  void switchToNextSpeaker();
  void switchToNextMic();
  void switchToNextCamera();
  void switchToNextAudioDevice(WizardType kind);
  // NO when this press of No has examined the position already.
  bool visitSearchPosition(std::int64_t position);

  void startPlayingSound();
  void stopPlayingSound();
  void onTimer();
  void startTimer();
  void stopTimer();
  void startRecordingMic();
  void stopRecrodingMic();
  void playRecordedMic();
  void stopPlayRecordedMic();
  void p_checkCameraAuthorization();
  void checkMicAuthorization();
  void testFinish();
  void startVideo();
  void setLevel(double level);

  std::shared_ptr<VLLabel> broadcastLabel_;
  std::shared_ptr<VLLabel> mediaIndicator_;
  std::shared_ptr<VLLabel> countIndicator_;
  std::shared_ptr<VLLabel> levelLabel_;
  std::shared_ptr<VLPopUpButton> itemPopUpButton_;
  std::shared_ptr<VLWizardLevelIndicator> levelIndicator_;
  std::shared_ptr<VLButton> yesBtn_, noBtn_, otherBtn_;
  std::uint64_t wizardType_ = Camera;
  std::shared_ptr<VLWizardMediaBackend> mediaBackend_;
  bool isPlayingSound_ = false;
  std::int64_t hasVoice_ = 0;
  std::int64_t currentSpeakerNumber_ = 0, currentMicNumber_ = 0, currentCameraNumber_ = 0;
  std::int64_t cameraCount_ = 0, speakerCount_ = 0, micCount_ = 0;
  std::int64_t testMicStatus_ = MicIdle;
  std::int64_t testMicTime_ = 0;
  std::int64_t playTime_ = 0;
  std::shared_ptr<NSTimer> micRecordTimer_;
  std::vector<std::string> speakerDidTestArray_, micDidTestArray_, cameraDidTestArray_;
  bool cameraResult_ = false, speakerResult_ = false, micResult_ = false;
  std::string selectedSpkName_, selectedMicName_, selectedCameraName_;
  std::string systemSpkName_, systemMicName_;
  std::weak_ptr<VLWizardEnvironmentDelegate> envDelegate_;
  std::uint64_t mediaBackendType_ = 0;
  bool isInTesting_ = false;
  std::int64_t testState_ = Idle;
  std::function<void()> endTestBlock_;
  std::function<void()> stopAndShowPhoneBlock_;
  // What the page last listed and switched to, per kind (speaker, microphone); nil id: the system's default.
  struct Switched {
    std::vector<std::string> listed;
    std::optional<std::string> deviceID;
  };
  Switched switchedSpeaker_, switchedMic_;
  static std::vector<std::string> idsOf(const std::vector<std::shared_ptr<class VLWizardDevice>>& devices);
  // Pop-up positions the current press of No has examined.
  std::set<std::int64_t> searchVisited_;
  bool observing_ = false;
};
