#include "Setting/Wizard/VLWizardViewController.h"

#include <algorithm>

#include "AppKit/NSMenuItem.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSString.h"
#include "Foundation/NSTimer.h"
#include "Helper/VLSettingLog.h"
#include "Helper/VLTextPlaceholder.h"
#include "Heron/DeviceNotifications.h"
#include "Setting/Wizard/VLWizardBskMediaBackend.h"
#include "Setting/Wizard/VLWizardEnvironmentDelegate.h"
#include "Setting/Wizard/VLWizardLevelIndicator.h"
#include "Setting/Wizard/VLWizardPSMediaBackend.h"
#include "Starling/AVCaptureDevice+VLAuthorization.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLLabel.h"
#include "Starling/VLPopUpButton.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/View/VLVideoSettingProtocol.h"

namespace {
constexpr const char* kSameAsSystem = "Same as System";
constexpr double kMicTimerInterval = 1.0;
constexpr std::int64_t kMaxRecordingTicks = 6;
constexpr int kSystemMicrophone = 1;
constexpr int kSystemSpeaker = 0;

const char* forLog(const std::optional<std::string>& text) { return text ? text->c_str() : "(null)"; }

std::shared_ptr<VLLabel> makeLabel(NSSize size, NSFont font, NSColor color, int alignment) {
  auto label = VLLabel::label();
  label->setFrame(NSMakeRect(0, 0, size.width, size.height));
  label->setFont(font);
  label->setTextColor(std::move(color));
  label->setAlignment(alignment);
  label->setDrawsBackground(true);
  return label;
}

// The answer buttons: a kit button sized to its title.
std::shared_ptr<VLButton> makeButton(int colorStyle, const std::string& titleKey) {
  auto button = VLButton::createButtonByStyle(1);
  button->setFrame(NSMakeRect(0, 0, 50, 32));
  button->setColorStyle(colorStyle);
  button->setTitle(localizedString(titleKey));
  button->setFont(NSFont::systemFontOfSize(13));
  button->sizeToFit();
  return button;
}

bool beginsWithSameAsSystem(const std::string& key) { return key.rfind(kSameAsSystem, 0) == 0; }

bool containsKey(const std::vector<std::string>& keys, const std::string& key) {
  if (keys.empty()) return false;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

struct StepTexts {
  const char* broadcast;
  const char* yes;
  const char* no;
  const char* media;
  const char* level;  // null: hidden
};

StepTexts textsFor(std::uint64_t kind, bool allTried) {
  const char* nextTest = "LN_Next_Test_239942";
  const char* tryAgain = "LN_Try_Again_196620";
  switch (kind) {
    case VLWizardViewController::Camera:
      return allTried ? StepTexts{"LN_All_Cameras_Tested_239942", nextTest, tryAgain, "LN_Select_Camera_239942", nullptr}
                      : StepTexts{"LN_See_Yourself_239942", "Yes", "LN_Another_Camera_239942", "LN_Select_Camera_239942",
                                  nullptr};
    case VLWizardViewController::Speaker:
      return allTried ? StepTexts{"LN_All_Speakers_Tested_239942", nextTest, tryAgain, "LN_Select_Speaker_239942",
                                  "Output level:"}
                      : StepTexts{"LN_Do_You_Hear_A_Ringtone_38961", "Yes", "LN_Another_Speaker_239942",
                                  "LN_Select_Speaker_239942", "Output level:"};
    default:
      return allTried ? StepTexts{"LN_ALL_Mic_Tested_239942", nextTest, tryAgain, "LN_Select_Microphone_239942",
                                  "Input level:"}
                      : StepTexts{"LN_Speak_And_Pause_Do_You_Hear_Replay_38961", "Yes", "LN_Another_Mic_239942",
                                  "LN_Select_Microphone_239942", "Input level:"};
  }
}
}  // namespace

std::shared_ptr<VLWizardViewController> VLWizardViewController::create() {
  auto page = std::make_shared<VLWizardViewController>();
  page->view();
  return page;
}

VLWizardViewController::~VLWizardViewController() {
  VLSettingLog("self = %p", static_cast<void*>(this));
  cleanUp();
}

void VLWizardViewController::loadView() {
  // Built in code: no nib.
  VLBaseViewController::loadView();
  view()->setFrame(NSMakeRect(0, 0, 480, 310));
}

void VLWizardViewController::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(view())) base->setVlBackgroundColor(StarlingColor::vlBackground());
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

void VLWizardViewController::buildControls() {
  auto root = view();
  std::weak_ptr<VLWizardViewController> weak = weakSelf(this);
  auto background = StarlingColor::vlBackground();
  broadcastLabel_ = makeLabel({100, 24}, NSFont::boldSystemFontOfSize(20), StarlingColor::vlPriTextColor(), 0);
  mediaIndicator_ = makeLabel({100, 16}, NSFont::systemFontOfSize(13), StarlingColor::vlPlaceholderStringColor(), 0);
  countIndicator_ = makeLabel({100, 16}, NSFont::systemFontOfSize(13), StarlingColor::vlPlaceholderStringColor(), 2);
  itemPopUpButton_ = std::make_shared<VLPopUpButton>();
  itemPopUpButton_->setPullsDown(false);
  itemPopUpButton_->setArrowPosition(NSPopUpArrowAtBottom);
  itemPopUpButton_->setBezelStyle(NSBezelStyle::TexturedSquare);
  itemPopUpButton_->setFont(NSFont::systemFontOfSize(13));
  itemPopUpButton_->sizeToFit();
  levelLabel_ = makeLabel({100, 16}, NSFont::systemFontOfSize(13), StarlingColor::vlPlaceholderStringColor(), 0);
  levelLabel_->setStringValue(localizedString("LN_Output_Level_239942"));
  levelIndicator_ = std::make_shared<VLWizardLevelIndicator>(NSMakeRect(0, 0, 260, 20));
  levelIndicator_->minValue = 0;
  levelIndicator_->maxValue = 10;
  yesBtn_ = makeButton(0, "Yes");
  noBtn_ = makeButton(1, "No");
  otherBtn_ = makeButton(1, "LN_Join_by_Phone_239942");
  yesBtn_->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onYesBtn(&sender);
  });
  noBtn_->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onNoBtn(&sender);
  });
  otherBtn_->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onOtherBtn(&sender);
  });
  for (const std::shared_ptr<NSView>& v : std::initializer_list<std::shared_ptr<NSView>>{
           broadcastLabel_, mediaIndicator_, countIndicator_, itemPopUpButton_, levelLabel_, levelIndicator_, yesBtn_,
           noBtn_, otherBtn_})
    root->addSubview(v);
  for (auto* label : {&broadcastLabel_, &mediaIndicator_, &countIndicator_, &levelLabel_})
    (*label)->setBackgroundColor(background);

  using A = VLConstraintMaker::Attribute;
  vl_makeConstraints(broadcastLabel_, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(32);
    make.leading().equalTo(root).offset(32);
    make.trailing().equalTo(root).offset(-32);
    make.width().equalTo(416);
  });
  vl_makeConstraints(mediaIndicator_, [&](VLConstraintMaker& make) {
    make.top().equalTo(broadcastLabel_, A::Bottom).offset(32);
    make.leading().equalTo(root).offset(32);
  });
  vl_makeConstraints(countIndicator_, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(mediaIndicator_);
    make.leading().greaterThanOrEqualTo(mediaIndicator_, A::Trailing).offset(8);
    make.trailing().equalTo(root).offset(-32);
  });
  vl_makeConstraints(itemPopUpButton_, [&](VLConstraintMaker& make) {
    make.top().equalTo(mediaIndicator_, A::Bottom).offset(4);
    make.leading().equalTo(root).offset(32);
    make.trailing().equalTo(root).offset(-32);
    make.height().equalTo(32);
  });
  vl_makeConstraints(levelLabel_, [&](VLConstraintMaker& make) {
    make.top().equalTo(itemPopUpButton_, A::Bottom).offset(20);
    make.leading().equalTo(root).offset(32);
    make.trailing().equalTo(root).offset(-32);
  });
  vl_makeConstraints(levelIndicator_, [&](VLConstraintMaker& make) {
    make.top().equalTo(levelLabel_, A::Bottom).offset(8);
    make.leading().equalTo(root).offset(32);
    make.trailing().equalTo(root).offset(-32);
    make.height().equalTo(20);
  });
  vl_makeConstraints(yesBtn_, [&](VLConstraintMaker& make) {
    make.trailing().equalTo(root).offset(-32);
    make.bottom().equalTo(root).offset(-24);
    make.width().greaterThanOrEqualTo(64);
  });
  vl_makeConstraints(noBtn_, [&](VLConstraintMaker& make) {
    make.trailing().equalTo(yesBtn_, A::Leading).offset(-8);
    make.centerY().equalTo(yesBtn_);
    make.width().greaterThanOrEqualTo(64);
  });
  vl_makeConstraints(otherBtn_, [&](VLConstraintMaker& make) {
    make.trailing().equalTo(noBtn_, A::Leading).offset(-8);
    make.centerY().equalTo(noBtn_);
    make.leading().greaterThanOrEqualTo(root, A::Leading).offset(32);
  });
}

std::shared_ptr<VLWizardMediaBackend> VLWizardViewController::mediaBackend() {
  if (!mediaBackend_) {
    if (mediaBackendType_ == 1)
      mediaBackend_ = std::make_shared<VLWizardPSMediaBackend>();
    else
      mediaBackend_ = std::make_shared<VLWizardBskMediaBackend>();
  }
  return mediaBackend_;
}

void VLWizardViewController::setMediaBackendType(std::uint64_t type) {
  if (type != mediaBackendType_ || !mediaBackend_) mediaBackend_.reset();
  mediaBackendType_ = type;
}

void VLWizardViewController::cleanUp() {
  VLSettingLogEmpty();
  if (observing_) NSNotificationCenter::defaultCenter().removeObserver(this);
  observing_ = false;
  if (micRecordTimer_) micRecordTimer_->invalidate();
  micRecordTimer_.reset();
  if (testState_ == TestingMic) {
    stopRecrodingMic();
    stopPlayRecordedMic();
  } else if (testState_ == TestingSpeaker) {
    stopPlayingSound();
  }
  cameraDidTestArray_.clear();
  speakerDidTestArray_.clear();
  micDidTestArray_.clear();
  selectedCameraName_.clear();
  selectedSpkName_.clear();
  selectedMicName_.clear();
  endTestBlock_ = nullptr;
  stopAndShowPhoneBlock_ = nullptr;
  auto drop = [](auto& control) {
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

void VLWizardViewController::resetData() {
  if (micRecordTimer_) micRecordTimer_->invalidate();
  micRecordTimer_.reset();
  if (testState_ == TestingMic) {
    stopRecrodingMic();
    stopPlayRecordedMic();
  } else if (testState_ == TestingSpeaker) {
    stopPlayingSound();
  }
  cameraResult_ = false;
  selectedCameraName_.clear();
  micResult_ = false;
  selectedMicName_.clear();
  speakerResult_ = false;
  selectedSpkName_.clear();
  makeFirstResponderIfPossible(broadcastLabel_);
}

void VLWizardViewController::startWizard() {
  VLSettingLogEmpty();
  beginTestingAt(TestingCamera);
}

void VLWizardViewController::startAudioWizard() {
  VLSettingLogEmpty();
  beginTestingAt(TestingSpeaker);
}

void VLWizardViewController::beginTestingAt(std::int64_t firstState) {
  if (!itemPopUpButton_) return;
  resetData();
  isInTesting_ = true;
  testState_ = firstState;
  updateUIForTesting();
  if (firstState == TestingCamera)
    switchToDefaultCamera();
  else
    switchToDefaultSpeaker();
}

void VLWizardViewController::stopWizard() {
  VLSettingLogEmpty();
  isInTesting_ = false;
  stopRecrodingMic();
  stopPlayRecordedMic();
  stopPlayingSound();
}

std::string VLWizardViewController::accessibilityLabel() const {
  return broadcastLabel_ ? broadcastLabel_->stringValue() : std::string();
}

void VLWizardViewController::updateUI() {
  if (!itemPopUpButton_) return;
  updateUIForTesting();
  updateCountUI();
}

void VLWizardViewController::cameraChangedWithResult(int result) {
  VLSettingLog("result:%d", result);
  onCameraSelectedChanged();
}

// Host-driven switches belong to their own step: elsewhere the entry would
// land in another kind's pop-up, or a recording would start under the result page.
void VLWizardViewController::changeMicByDeviceID(const std::optional<std::string>& deviceID,
                                                 const std::optional<std::string>& deviceName) {
  VLSettingLog("changeMicByDeviceID:%s deviceName:%s", forLog(deviceID), forLog(deviceName));
  if (!isInTesting_ || (testState_ != TestingMic && testState_ != AllMicsTried) || !itemPopUpButton_) return;
  stopPlayRecordedMic();
  stopRecrodingMic();
  if (onChangeMicByDeviceId(deviceID, deviceName)) startRecordingMic();
  updateUI();
}

void VLWizardViewController::changeSpeakerByDeviceID(const std::optional<std::string>& deviceID,
                                                     const std::optional<std::string>& deviceName) {
  VLSettingLog("changeSpeakerByDeviceID:%s deviceName:%s", forLog(deviceID), forLog(deviceName));
  if (!isInTesting_ || (testState_ != TestingSpeaker && testState_ != AllSpeakersTried) || !itemPopUpButton_) return;
  stopPlayingSound();
  if (onChangeSpeakerByDeviceId(deviceID, deviceName)) startPlayingSound();
  updateUI();
}

void VLWizardViewController::resetMic() {
  VLSettingLogEmpty();
  if (!itemPopUpButton_) return;
  micResult_ = false;
  selectedMicName_.clear();
  if (testMicStatus_ == MicRecording) stopRecrodingMic();
  if (testMicStatus_ == MicPlaying) stopPlayRecordedMic();
  switchToDefaultMic();
}

void VLWizardViewController::resetSpeakers() {
  VLSettingLogEmpty();
  if (!itemPopUpButton_) return;
  speakerResult_ = false;
  selectedSpkName_.clear();
  stopPlayingSound();
  switchToDefaultSpeaker();
}

void VLWizardViewController::testFail() {
  if (stopAndShowPhoneBlock_) stopAndShowPhoneBlock_();
}

bool VLWizardViewController::cameraResult(std::string* name) const {
  if (name) *name = selectedCameraName_;
  return cameraResult_;
}

bool VLWizardViewController::speakerResult(std::string* name) const {
  if (name) *name = selectedSpkName_;
  return speakerResult_;
}

bool VLWizardViewController::micResult(std::string* name) const {
  if (name) *name = selectedMicName_;
  return micResult_;
}

void VLWizardViewController::speakerPlayingFileEndCallback() {
  VLSettingLog("testState = %ld", static_cast<long>(testState_));
  if (testState_ == TestingSpeaker) {
    if (isPlayingSound_) stopPlayingSound();
    startPlayingSound();
  } else if (testState_ == TestingMic) {
    stopPlayRecordedMic();
    startRecordingMic();
  }
}

void VLWizardViewController::resetVolumLevel(std::uint32_t level) { setLevel(level); }

void VLWizardViewController::resetMicLevel(std::uint32_t level) {
  // The recording's own playback is not the user's voice.
  setLevel(testMicStatus_ == MicPlaying ? 0 : level);
}

void VLWizardViewController::setLevel(double level) {
  if (!levelIndicator_) return;
  levelIndicator_->setDoubleValue(level);
  levelIndicator_->setNeedsDisplay(true);
}

// ---- Texts and the counter

void VLWizardViewController::updateUIForTesting() {
  VLSettingLog("wizardType = %lu", static_cast<unsigned long>(wizardType_));
  if (!itemPopUpButton_) return;
  bool allTried = (wizardType_ == Camera && testState_ == AllCamerasTried) ||
                  (wizardType_ == Speaker && testState_ == AllSpeakersTried) ||
                  (wizardType_ == Microphone && testState_ == AllMicsTried);
  auto texts = textsFor(wizardType_, allTried);
  broadcastLabel_->setStringValue(localizedString(texts.broadcast));
  yesBtn_->setTitle(localizedString(texts.yes));
  noBtn_->setTitle(localizedString(texts.no));
  mediaIndicator_->setStringValue(localizedString(texts.media));
  if (texts.level) levelLabel_->setStringValue(localizedString(texts.level));
  bool camera = wizardType_ == Camera;
  levelLabel_->setHidden(camera);
  levelIndicator_->setHidden(camera);

  auto delegate = envDelegate();
  bool phone = !camera && allTried && delegate && !delegate->isE2EEncMeeting() && delegate->isSupportTelephony() &&
               delegate->isConfReady();
  otherBtn_->setHidden(!phone);

  bool enabled = !allTried;
  if (enabled && !camera) {
    bool flag = false;
    bool followsSystem = wizardType_ == Speaker ? mediaBackend()->isSpeakerUseSystemDefault(&flag)
                                                : mediaBackend()->isMicUseSystemDefault(&flag);
    if (followsSystem && flag) enabled = false;
  }
  itemPopUpButton_->setEnabled(enabled);
  itemPopUpButton_->setAccessibilityDescription(mediaIndicator_->stringValue());
  if (allTried) setLevel(0);
  if (!broadcastLabel_->stringValue().empty()) VLSpeecher::speakString(broadcastLabel_->stringValue());
}

void VLWizardViewController::updateCountUI() {
  if (!countIndicator_) return;
  std::int64_t n = 0, m = 0;
  switch (wizardType_) {
    case Camera:
      n = currentCameraNumber_, m = cameraCount_;
      break;
    case Speaker:
      n = currentSpeakerNumber_, m = speakerCount_ + 1;
      break;
    default:
      n = currentMicNumber_, m = micCount_ + 1;
  }
  auto text = VLReplaceFirstPlaceholder(localizedString("LN_Testing_%d/%d_239942"), {"%d"}, std::to_string(n + 1));
  countIndicator_->setStringValue(VLReplaceFirstPlaceholder(text, {"%d"}, std::to_string(m)));
  countIndicator_->setHidden(false);
}

// ---- The pop-up

std::shared_ptr<NSMenuItem> VLWizardViewController::menuItem(const std::string& title, WizardType kind) {
  std::weak_ptr<VLWizardViewController> weak = weakSelf(this);
  static constexpr const char* kActions[] = {"onSelectCameraDeviceChange:", "onSelectSpkDeviceChange:",
                                             "onSelectMicDeviceChange:"};
  auto item = std::make_shared<NSMenuItem>(title, kActions[kind],
                                           [weak, kind](NSMenuItem& sender) {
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

void VLWizardViewController::initCamera() {
  cameraCount_ = 0;
  cameraDidTestArray_.clear();
  fillCameras("initCamera");
}

void VLWizardViewController::onCameraSelectedChanged() {
  if (testState_ != TestingCamera || !itemPopUpButton_) return;
  fillCameras("onCameraSelectedChanged");
  updateUI();
}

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

void VLWizardViewController::initMic() {
  testMicStatus_ = MicIdle;
  micCount_ = 0;
  micDidTestArray_.clear();
  fillAudioDevices(Microphone);
}

void VLWizardViewController::fillAudioDevices(WizardType kind) {
  if (!itemPopUpButton_) return;
  bool speaker = kind == Speaker;
  auto& count = speaker ? speakerCount_ : micCount_;
  auto& current = speaker ? currentSpeakerNumber_ : currentMicNumber_;
  auto backend = mediaBackend();
  itemPopUpButton_->setEnabled(true);
  itemPopUpButton_->removeAllItems();
  bool flag = false;
  bool followsSystem = speaker ? backend->isSpeakerUseSystemDefault(&flag) : backend->isMicUseSystemDefault(&flag);
  auto systemTitle = speaker ? theSameAsSystemSpkName() : theSameAsSystemMicName();
  itemPopUpButton_->addItem(menuItem(systemTitle, kind));
  itemPopUpButton_->setEnabled(!flag);
  if (followsSystem) {
    itemPopUpButton_->selectItemWithTitle(systemTitle);
    current = itemPopUpButton_->indexOfSelectedItem();
  }
  auto devices = speaker ? backend->speakerDevices() : backend->micDevices();
  (speaker ? switchedSpeaker_ : switchedMic_).listed = idsOf(devices);
  if (followsSystem && flag) return;
  for (const auto& device : devices) {
    if (device->deviceName.empty()) continue;
    itemPopUpButton_->addItem(menuItem(device->deviceName, kind));
    ++count;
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

std::string VLWizardViewController::theSameAsSystemSpkName() {
  auto delegate = envDelegate();
  auto name = delegate ? delegate->getSystemDeviceName(kSystemSpeaker) : std::nullopt;
  systemSpkName_ = localizedString(kSameAsSystem) + (IsEmptyString(name) ? "" : " (" + *name + ")");
  return systemSpkName_;
}

std::string VLWizardViewController::theSameAsSystemMicName() {
  auto delegate = envDelegate();
  auto name = delegate ? delegate->getSystemDeviceName(kSystemMicrophone) : std::nullopt;
  systemMicName_ = localizedString(kSameAsSystem) + (IsEmptyString(name) ? "" : " (" + *name + ")");
  return systemMicName_;
}

namespace {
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

std::optional<std::string> VLWizardViewController::getDeviceIDByName(const std::string& name,
                                                                     std::uint64_t mediaType) {
  for (const auto& device : listOf(*mediaBackend(), mediaType))
    if (!device->deviceName.empty() && device->deviceName == name)
      return device->deviceID.empty() ? std::nullopt : std::optional<std::string>(device->deviceID);
  return std::nullopt;
}

std::optional<std::string> VLWizardViewController::getDeviceNameByID(const std::string& deviceID,
                                                                     std::uint64_t mediaType) {
  for (const auto& device : listOf(*mediaBackend(), mediaType))
    if (!device->deviceID.empty() && device->deviceID == deviceID)
      return device->deviceName.empty() ? std::nullopt : std::optional<std::string>(device->deviceName);
  return std::nullopt;
}

void VLWizardViewController::onSelectCameraDeviceChange(NSMenuItem& sender) {
  auto title = sender.title();
  VLSettingLog("%s", title.c_str());
  onChangeCameraByDeviceId(getDeviceIDByName(title, Camera), title);
  updateUI();
}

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
  if (!deviceID || !deviceName || !itemPopUpButton_) return false;
  if (!mediaBackend()->setDefaultCameraDeviceID(deviceID, deviceName)) return false;
  if (mediaBackendType_ == 0)
    if (auto switcher = VLRouterCenter::shared().singletonForProtocol<VLVideoSettingProtocol>())
      switcher->changeCameraDeviceId(deviceID, deviceName);
  if (!checkCameraDeviceDidTest(*deviceID)) cameraDidTestArray_.push_back(*deviceID);
  if (!itemPopUpButton_->itemWithTitle(*deviceName)) {
    itemPopUpButton_->addItem(menuItem(*deviceName, Camera));
    ++cameraCount_;
  }
  itemPopUpButton_->selectItemWithTitle(*deviceName);
  currentCameraNumber_ = itemPopUpButton_->indexOfSelectedItem();
  return true;
}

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
  if (testMicStatus_ == MicRecording)
    stopRecrodingMic();
  else if (testMicStatus_ == MicPlaying)
    stopPlayRecordedMic();
  if (!mediaBackend()->setDefaultMicDeviceID(deviceID, deviceName)) return false;
  recordAudioSwitch(Microphone, deviceID, deviceName);
  return true;
}

std::vector<std::string> VLWizardViewController::idsOf(const VLWizardMediaBackend::Devices& devices) {
  std::vector<std::string> ids;
  for (const auto& d : devices) ids.push_back(d->deviceID + "\n" + d->deviceName);
  return ids;
}

bool VLWizardViewController::isOwnDeviceChange(WizardType kind) {
  auto backend = mediaBackend();
  bool speaker = kind == Speaker;
  const auto& switched = speaker ? switchedSpeaker_ : switchedMic_;
  auto active = speaker ? backend->defaultSpeakerDeviceID() : backend->defaultMicDeviceID();
  bool followsSystem = speaker ? backend->isSpeakerUseSystemDefault(nullptr) : backend->isMicUseSystemDefault(nullptr);
  bool sameDevice = switched.deviceID ? active == switched.deviceID : followsSystem || !active;
  return sameDevice && idsOf(speaker ? backend->speakerDevices() : backend->micDevices()) == switched.listed;
}

void VLWizardViewController::recordAudioSwitch(WizardType kind, const std::optional<std::string>& deviceID,
                                               const std::optional<std::string>& deviceName) {
  bool speaker = kind == Speaker;
  (speaker ? switchedSpeaker_ : switchedMic_).deviceID = deviceID;
  auto key = deviceID.value_or(kSameAsSystem);
  auto& tried = speaker ? speakerDidTestArray_ : micDidTestArray_;
  if (!(speaker ? checkSpeakerDeviceDidTest(key) : checkMicDeviceDidTest(key))) tried.push_back(key);
  onDeviceSelectedChanged();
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

bool VLWizardViewController::checkSpeakerDeviceDidTest(const std::string& key) const {
  return containsKey(speakerDidTestArray_, beginsWithSameAsSystem(key) ? kSameAsSystem : key);
}

bool VLWizardViewController::checkMicDeviceDidTest(const std::string& key) const {
  return containsKey(micDidTestArray_, beginsWithSameAsSystem(key) ? kSameAsSystem : key);
}

// ---- The answer buttons

void VLWizardViewController::resetCamera() {
  cameraResult_ = false;
  selectedCameraName_.clear();
  switchToDefaultCamera();
}

void VLWizardViewController::onYesBtn(NSControl*) {
  if (!itemPopUpButton_) return;
  auto title = itemPopUpButton_->titleOfSelectedItem();
  switch (wizardType_) {
    case Camera:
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

void VLWizardViewController::onNoBtn(NSControl* sender) {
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
  if (checkWhetherFinishRunloopTest()) return enterAllTriedState();
  if (wizardType_ == Camera)
    switchToNextCamera();
  else if (wizardType_ == Speaker)
    switchToNextSpeaker();
  else
    switchToNextMic();
  updateUI();
}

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
  if (stopAndShowPhoneBlock_) stopAndShowPhoneBlock_();
}

bool VLWizardViewController::checkWhetherFinishRunloopTest() const {
  switch (testState_) {
    case TestingCamera:
      return cameraCount_ <= static_cast<std::int64_t>(cameraDidTestArray_.size());
    case TestingSpeaker:
      return speakerCount_ <= static_cast<std::int64_t>(speakerDidTestArray_.size()) - 1;
    case TestingMic:
      return micCount_ <= static_cast<std::int64_t>(micDidTestArray_.size()) - 1;
    default:
      return false;
  }
}

// ---- Entering a step

void VLWizardViewController::switchToDefaultCamera() {
  p_checkCameraAuthorization();
  currentCameraNumber_ = 0;
  testState_ = TestingCamera;
  initCamera();
  auto id = mediaBackend()->defaultCameraDeviceID();
  auto name = id ? getDeviceNameByID(*id, Camera) : std::nullopt;
  if (onChangeCameraByDeviceId(id, name)) startVideo();
  wizardType_ = Camera;
  updateUI();
}

void VLWizardViewController::switchToDefaultSpeaker() {
  systemSpkName_.clear();
  currentSpeakerNumber_ = 0;
  testState_ = TestingSpeaker;
  initSpeakers();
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
    enterAllTriedState();
    return false;
  }
  return true;
}

void VLWizardViewController::switchToNextCamera() {
  if (currentCameraNumber_ == itemPopUpButton_->numberOfItems()) currentCameraNumber_ = 0;
  auto devices = mediaBackend()->cameraDevices();
  if (devices.size() <= static_cast<std::uint64_t>(currentCameraNumber_)) return;
  auto device = devices[static_cast<std::size_t>(currentCameraNumber_)];
  if (device->deviceName.empty() || device->deviceID.empty()) return;
  if (!visitSearchPosition(currentCameraNumber_)) return;
  if (checkCameraDeviceDidTest(device->deviceID)) {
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

void VLWizardViewController::switchToNextAudioDevice(WizardType kind) {
  bool speaker = kind == Speaker;
  if (speaker) {
    stopPlayingSound();
  } else {
    stopPlayRecordedMic();
    stopRecrodingMic();
  }
  auto& current = speaker ? currentSpeakerNumber_ : currentMicNumber_;
  auto change = [&](const std::optional<std::string>& id, const std::optional<std::string>& name) {
    if (!(speaker ? onChangeSpeakerByDeviceId(id, name) : onChangeMicByDeviceId(id, name))) return false;
    if (speaker)
      startPlayingSound();
    else
      startRecordingMic();
    return true;
  };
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
  current = itemPopUpButton_->indexOfSelectedItem();
  if (speaker ? checkSpeakerDeviceDidTest(systemTitle) : checkMicDeviceDidTest(systemTitle))
    return onNoBtn(nullptr);
  change(std::nullopt, std::nullopt);
}

// ---- The test sound

void VLWizardViewController::startPlayingSound() {
  if (isPlayingSound_) stopPlayingSound();
  isPlayingSound_ = mediaBackend()->startPlaySpeakerTest();
}

void VLWizardViewController::stopPlayingSound() {
  mediaBackend()->stopPlaySpeakerTest();
  isPlayingSound_ = false;
  setLevel(0);
}

// ---- The microphone loop

void VLWizardViewController::micHasVoice(int value) {
  VLSettingLog("%d", value);
  if (value == hasVoice_) return;
  hasVoice_ = value;
  if (!micRecordTimer_) startTimer();
  if (value == 0) {
    stopRecrodingMic();
    playRecordedMic();
  }
}

void VLWizardViewController::startTimer() {
  std::weak_ptr<VLWizardViewController> weak = weakSelf(this);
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
    hasVoice_ = 0;
  } else {
    testMicStatus_ = MicIdle;
    VLSettingLog("%s fail", forLog(id));
  }
}

void VLWizardViewController::stopRecrodingMic() {
  stopTimer();
  testMicStatus_ = MicIdle;
  mediaBackend()->stopRecordMicTest();
}

void VLWizardViewController::playRecordedMic() {
  stopTimer();
  if (!mediaBackend()->startPlayRecordedMic()) {
    testMicStatus_ = MicIdle;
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

// ---- Access

void VLWizardViewController::p_checkCameraAuthorization() {
  auto status = vl_authorizationStatusForMediaType(AVMediaTypeVideo);
  VLSettingLog("Camera Authorization status = %ld", static_cast<long>(status));
  if (status == AVAuthorizationStatusDenied) {
    if (auto delegate = envDelegate()) delegate->showDeviceAuthorizedAlertForMediaType(AVMediaTypeVideo);
  } else if (status == AVAuthorizationStatusNotDetermined) {
    // The answer may come on any thread; the page stays until it has been handled.
    auto self = strongSelf(this);
    vl_requestAccessForMediaType(AVMediaTypeVideo, [self](bool granted) {
      dispatch_async(dispatch_get_main_queue(), [self, granted] {
        VLSettingLog("Camera isAuthorized = %d", granted ? 1 : 0);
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

void VLWizardViewController::testFinish() {
  VLSettingLogEmpty();
  stopWizard();
  if (endTestBlock_) endTestBlock_();
}

void VLWizardViewController::startVideo() { VLSettingLogEmpty(); }
