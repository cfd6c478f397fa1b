/*
 * Takes a voice-print recording from the button press to its result. A press starts the real
 * recording and a countdown; a second press or the last tick stops both, starts the analysis and
 * restarts the microphone in dummy mode. The result arrives later as a router event, is handled on
 * the main thread, and either closes the dialog or shows a failure tip. These steps share state_
 * and isRecording_: stopping clears only isRecording_, so the state set by the analysis survives
 * the microphone restart.
 */
#include "Setting/Audio/VLVoicePrintViewController.h"

#include "AppKit/NSLevelIndicator.h"
#include "AppKit/NSTextField.h"
#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSString.h"
#include "Setting/Audio/VLAudioServiceBackend.h"
#include "Setting/Audio/VLAudioText.h"
#include "Setting/Audio/VLVoicePrintTextView.h"
#include "Starling/NSView+VLShowing.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLTimer.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {
constexpr const char* kTimerName = "kVLTimerVoicePrint";
// Both the timer's repeat count and the last tick in onTimerTick, so the two end together.
constexpr std::uint64_t kCountdownTicks = 60;
constexpr std::int32_t kDeviceStatusVoicePrintResult = 26;
constexpr const char* kStartRecording = "LN_Start_Recording_608899";

std::shared_ptr<NSTextField> label(const std::string& key, NSFont font, NSColor color) {
  auto field = NSTextField::labelWithString(localizedString(key));
  field->setFont(font);
  field->setTextColor(std::move(color));
  return field;
}
}  // namespace

std::shared_ptr<VLVoicePrintViewController> VLVoicePrintViewController::create() {
  auto dialog = std::make_shared<VLVoicePrintViewController>();
  // Not done in the constructor: setupSubviews takes a weak pointer to the dialog, and no shared
  // owner exists until make_shared has returned.
  dialog->setupSubviews();
  return dialog;
}

void VLVoicePrintViewController::setupSubviews() {
  auto root = view();
  root->setFrame(NSMakeRect(0, 0, 474, 504));
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(root))
    base->setVlBackgroundColor(StarlingColor::vlBackground());
  root->setWantsLayer(true);
  root->layer().cornerRadius = 16;
  // The dialog owns the buttons and the buttons keep their actions, so a strong pointer in an
  // action would keep the dialog alive for ever.
  std::weak_ptr<VLVoicePrintViewController> weak = weakSelf(this);

  titleLabel_ = label("LN_Create_Voiceprint_631613", NSFont::boldSystemFontOfSize(16), StarlingColor::vlPriTextColor());
  infoLabel_ = label("LN_Create_Voice_Print_Info_631613", fontWithTypograph(6, false), StarlingColor::vlPriTextColor());
  documentView_ = std::make_shared<VLVoicePrintTextView>(NSMakeRect(0, 0, 424, 353));
  inputLevel_ =
      label("LN_Input_Level_631613", NSFont::systemFontOfSize(13), StarlingColor::colorWithTokenName("vlSecTextColor"));
  microphoneIndeicator_ = std::make_shared<NSLevelIndicator>();
  microphoneIndeicator_->minValue = 0;
  microphoneIndeicator_->maxValue = 10;
  // With the critical value below the warning value, the indicator treats low readings as the bad
  // end of its scale, so a weak input stands out rather than a loud one.
  microphoneIndeicator_->warningValue = 3;
  microphoneIndeicator_->criticalValue = 1;
  microphoneIndeicator_->levelIndicatorStyle = NSLevelIndicatorStyle::DiscreteCapacity;
  recordBtn_ = VLButton::createButtonByStyle(0);
  recordBtn_->setTitle(localizedString(kStartRecording));
  recordBtn_->setImage(resourceImage("voice_print_record"));
  recordBtn_->setKeyEquivalent("\r");
  recordBtn_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onReconding();
  });
  cancelBtn_ = VLButton::createCancelButton();
  cancelBtn_->setRadius(12);
  cancelBtn_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onCancel();
  });
  // Constraints between views need a common ancestor, so the views join the root before any
  // constraint is made. The list's type is spelled out because the members' pointer types differ.
  for (const std::shared_ptr<NSView>& v : std::initializer_list<std::shared_ptr<NSView>>{
           titleLabel_, infoLabel_, documentView_, inputLevel_, microphoneIndeicator_, recordBtn_, cancelBtn_})
    root->addSubview(v);

  using A = VLConstraintMaker::Attribute;
  vl_makeConstraints(titleLabel_, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(24);
    make.leading().equalTo(root).offset(24);
    make.trailing().equalTo(root).offset(-24);
    make.width().equalTo(424);
  });
  vl_makeConstraints(infoLabel_, [&](VLConstraintMaker& make) {
    make.top().equalTo(titleLabel_, A::Bottom).offset(8);
    make.leading().equalTo(root).offset(24);
    make.trailing().equalTo(root).offset(-24);
    make.width().equalTo(424);
  });
  vl_makeConstraints(documentView_, [&](VLConstraintMaker& make) {
    make.top().equalTo(infoLabel_, A::Bottom).offset(5);
    // The document view draws its outline 6 points inside its bounds, so 18 + 6 = 24 lines the
    // outline up with the labels.
    make.leading().equalTo(root).offset(18);
    make.trailing().equalTo(root).offset(-18);
  });
  vl_makeConstraints(inputLevel_, [&](VLConstraintMaker& make) {
    make.top().equalTo(documentView_, A::Bottom).offset(5);
    make.left().equalTo(root).offset(24);
    make.right().equalTo(root).offset(-24);
    make.height().equalTo(20);
  });
  vl_makeConstraints(microphoneIndeicator_, [&](VLConstraintMaker& make) {
    make.top().equalTo(inputLevel_, A::Bottom);
    make.leading().equalTo(root).offset(24);
    make.trailing().equalTo(root).offset(-124);
    make.height().equalTo(20);
  });
  vl_makeConstraints(recordBtn_, [&](VLConstraintMaker& make) {
    make.top().equalTo(microphoneIndeicator_, A::Bottom).offset(12);
    make.bottom().equalTo(root).offset(-24);
    make.right().equalTo(root).offset(-24);
    make.height().equalTo(32);
  });
  vl_makeConstraints(cancelBtn_, [&](VLConstraintMaker& make) {
    make.right().equalTo(recordBtn_, A::Left).offset(-8);
    make.bottom().equalTo(root).offset(-24);
    make.height().equalTo(32);
  });
  updateDocument();
}

void VLVoicePrintViewController::viewWillAppear() {
  VLBaseViewController::viewWillAppear();
  auto& router = VLRouterCenter::shared();
  auto self = strongSelf(this);
  router.registerTartget<IVLDeviceProtocol>(self);
  // Scene 1's device changes are posted for its context.
  router.registerTartget<VLPSAudioStatusProtocol>(self, VLAudioSettingBackend::service().eventSender());
  // Reset before updateUI, which would otherwise show the tip of a state left over from an earlier
  // appearance.
  state_ = Idle;
  updateUI();
  startRecordingMic(true);
}

void VLVoicePrintViewController::viewWillDisappear() {
  VLBaseViewController::viewWillDisappear();
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<IVLDeviceProtocol>(this);
  router.unregisterTartget<VLPSAudioStatusProtocol>(this);
  stopRecrodingMic();
}

void VLVoicePrintViewController::relayoutUI() {
  auto frame = documentView_->frame();
  // fittingHeight counts the tip as well as the text, so this has to run again after each showTip.
  frame.size.height = documentView_->fittingHeight();
  documentView_->setFrame(frame);
  documentView_->setNeedsDisplay(true);
}

void VLVoicePrintViewController::updateUI() {
  isRecording_ = false;
  updateDocument();
  updateMicVolume(0);
  updateRecordingState();
}

void VLVoicePrintViewController::updateDocument() {
  documentView_->updateContent(localizedString("LN_Create_Voice_Print_Text_631613"));
  relayoutUI();
}

void VLVoicePrintViewController::updateVoicePrintState() {
  if (state_ == Failed) {
    updateDocument();
    documentView_->showTip(localizedString("LN_New_Voiceprint_Needed_631613"),
                           localizedString("LN_Voiceprint_Failed_631613"), Failed);
    relayoutUI();
    // A failure is shown once: with the state back at Idle, later calls of updateRecordingState
    // don't bring the tip back. Off screen the state stays Failed.
    if (isShowing()) state_ = Idle;
  } else if (state_ == Analysing) {
    updateDocument();
    documentView_->showTip(localizedString("LN_Voice_Print_Record_Analyse_631613"),
                           localizedString("LN_Voice_Print_Record_Analyse_Info_631613"), Analysing);
    relayoutUI();
  }
}

void VLVoicePrintViewController::updateMicVolume(std::int32_t volume) {
  VLSettingLog("volume = %d", volume);
  microphoneIndeicator_->setIntValue(volume);
}

bool VLVoicePrintViewController::isShowing() { return isViewLoaded() && vl_isShowing(*view()); }

void VLVoicePrintViewController::updateRecordingState() {
  if (!isShowing()) return;
  if (isRecording_) {
    recordBtn_->setColorStyle(3);
    recordBtn_->setTitle(localizedString("Stop Recording"));
    recordBtn_->setImage(resourceImage("voice_print_stop"));
    VLSpeecher::speakString("Recording is started, alert");
  } else {
    recordBtn_->setColorStyle(0);
    recordBtn_->setTitle(localizedString(kStartRecording));
    recordBtn_->setImage(resourceImage("voice_print_record"));
    VLSpeecher::speakString("Recording is stopped, alert");
  }
  if (state_ == Analysing || state_ == Failed) updateVoicePrintState();
}

void VLVoicePrintViewController::dismiss(bool showResult) {
  stopRecrodingMic();
  VLSettingLog("self.state = %lu, showResult = %d", static_cast<unsigned long>(state_), showResult ? 1 : 0);
  // The alert slot to empty may belong to another window. If the dialog's own window is an alert
  // host that names a host window, that one is used, otherwise the dialog's window itself. With no
  // window this step is skipped, but the dismiss block still runs.
  if (auto window = isViewLoaded() ? view()->window() : nullptr) {
    auto* slot = dynamic_cast<VLAlertWindowHost*>(window.get());
    auto host = slot ? slot->hostWindow() : nullptr;
    auto* hostSlot = dynamic_cast<VLAlertWindowHost*>(host ? host.get() : window.get());
    if (hostSlot) hostSlot->setAlertView(nullptr);
  }
  if (dismissBlock_) dismissBlock_(showResult);
}

void VLVoicePrintViewController::onReconding() {
  if (isRecording_) {
    // The recording is stopped before its analysis starts. The dummy start stops the microphone
    // once more but leaves state_ alone, so the Analysing or Failed set by startAnalyse is still
    // there for updateRecordingState to show.
    stopRecrodingMic();
    startAnalyse();
    startRecordingMic(true);
    updateRecordingState();
    return;
  }
  updateDocument();
  startRecordingMic(false);
  // If the start failed in a visible dialog, startRecordingMic has already shown the tip and set
  // the state to Idle, so this does nothing. Off screen the state is still Failed and the tip is
  // set here.
  if (!isRecording_) updateVoicePrintState();
  updateRecordingState();
}

void VLVoicePrintViewController::voicePrintAnalyseCallback(bool result) {
  VLSettingLog("result = %d, self.isRecording = %d, state = %lu", result ? 1 : 0, isRecording_ ? 1 : 0,
               static_cast<unsigned long>(state_));
  // Two router events can deliver a result. The first one moves the state out of Analysing, so a
  // failure reported twice, or a result that comes while nothing is being analysed, doesn't change
  // the state.
  if (state_ == Analysing) state_ = result ? Success : Failed;
  if (state_ == Success)
    dismiss(true);
  else
    updateRecordingState();
}

void VLVoicePrintViewController::startRecordingMic(bool bDummy) {
  VLSettingLog(" bDummy = %d", bDummy ? 1 : 0);
  // Each start begins with a full stop, which also clears isRecording_ and the countdown. A dummy
  // start therefore leaves isRecording_ false and state_ as it was.
  stopRecrodingMic();
  auto& audio = VLAudioSettingBackend::service();
  if (bDummy) {
    bool ret = audio.startRecordMicDummy();
    VLSettingLog("bDummy = %d, ret = %d", 1, ret ? 1 : 0);
    return;
  }
  isRecording_ = audio.recordVoicePrint();
  state_ = isRecording_ ? Recording : Failed;
  VLSettingLog("bDummy = %d, self.isRecording = %d", 0, isRecording_ ? 1 : 0);
  updateRecordingState();
  if (!isRecording_) return;
  auto& timer = voicePrintTimer();
  if (timer.isExistTimer(this, kTimerName)) timer.removeTimer(this, kTimerName);
  std::weak_ptr<VLVoicePrintViewController> weak = weakSelf(this);
  timer.addTimer(this, kTimerName, 1.0, kCountdownTicks, [weak](std::uint64_t tick) {
    if (auto self = weak.lock()) self->onTimerTick(tick);
  });
}

void VLVoicePrintViewController::onTimerTick(std::uint64_t tick) {
  VLSettingLog("timer out, repeatCount = %lu", static_cast<unsigned long>(tick));
  // Tick 12 shows 48 and tick 60 shows 0. Both values are made signed first, so a tick past 60
  // would give a negative number instead of wrapping to a huge one.
  recordBtn_->setTitle(VLAudioLocalizedFormat("LN_Stop_Recording_CountDown_%d_631613",
                                              static_cast<long long>(kCountdownTicks) - static_cast<long long>(tick)));
  if (tick < kCountdownTicks) return;
  stopRecrodingMic();
  startAnalyse();
  updateRecordingState();
  startRecordingMic(true);
}

void VLVoicePrintViewController::stopRecrodingMic() {
  isRecording_ = false;
  // Tests the member instead of calling voicePrintTimer(), which would create a timer only to
  // remove nothing from it.
  if (voicePrintTimer_) voicePrintTimer_->removeTimer(this, kTimerName);
  auto& audio = VLAudioSettingBackend::service();
  // The stop calls run as arguments of the log calls, so deleting either log line would also
  // delete its stop.
  VLSettingLog("StopRecordMic = %d", audio.stopRecordMic() ? 1 : 0);
  VLSettingLog("StopRecordVoicePrint = %d", audio.stopRecordVoicePrint() ? 1 : 0);
}

void VLVoicePrintViewController::startAnalyse() {
  bool ret = VLAudioSettingBackend::service().playVoicePrint();
  VLSettingLog("ret = %d", ret ? 1 : 0);
  // Success here only means that the analysis has begun; the verdict comes later through
  // voicePrintAnalyseCallback. A Failed state becomes visible when the caller runs
  // updateRecordingState.
  state_ = ret ? Analysing : Failed;
}

VLTimer& VLVoicePrintViewController::voicePrintTimer() {
  if (!voicePrintTimer_) voicePrintTimer_ = std::make_unique<VLTimer>(1.0);
  return *voicePrintTimer_;
}

void VLVoicePrintViewController::onMain(std::function<void(VLVoicePrintViewController&)> event) {
  // An event posted to the main thread can outlive the dialog; the weak pointer lets it lapse
  // then.
  std::weak_ptr<VLVoicePrintViewController> weak = weakSelf(this);
  VLDispatchMainAsyncSafe([weak, event = std::move(event)] {
    if (auto self = weak.lock()) event(*self);
  });
}

void VLVoicePrintViewController::onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t) {
  if (cmd != kDeviceStatusVoicePrintResult) return;
  onMain([param](auto& self) { self.voicePrintAnalyseCallback(param != 0); });
}

void VLVoicePrintViewController::psMicDeviceChanged() {
  // Restarts in the mode that was running: a real recording starts over with a fresh countdown,
  // anything else gets the dummy start. The flag is read before the call because startRecordingMic
  // clears it at once.
  onMain([](auto& self) { self.startRecordingMic(!self.isRecording_); });
}

void VLVoicePrintViewController::psMicAudioLevelChanged(unsigned long level) {
  onMain([level](auto& self) { self.updateMicVolume(static_cast<std::int32_t>(level)); });
}

void VLVoicePrintViewController::psManualSpkEmbStatusChanged(bool status) {
  onMain([status](auto& self) { self.voicePrintAnalyseCallback(status); });
}
