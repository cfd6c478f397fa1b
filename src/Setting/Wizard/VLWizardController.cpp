/*
 * Runs the device test in one window whose tabs hold a question, a test and a result page.
 * startWizard picks the question or a run from the camera's state; startRun prepares the delegate,
 * registers for events and starts the test page; testFinish copies the results over; closing the
 * window ends the run. Events come from one of two sources, chosen by activeBackendType_, and go
 * through deliver, which drops those that don't fit the current source and step. Window and pages
 * are built on first use and kept until cleanUp.
 */
#include "Setting/Wizard/VLWizardController.h"

#include "AppKit/NSTabView.h"
#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Egret/IVLMTRouterCenter.h"
#include "Setting/Audio/VLAudioSettingProtocol.h"
#include "Setting/Wizard/VLWizardAlertViewController.h"
#include "Setting/Wizard/VLWizardEnvironmentDelegate.h"
#include "Setting/Wizard/VLWizardResultViewController.h"
#include "Setting/Wizard/VLWizardViewController.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLInvisiblePlainWindow.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

namespace {
// The one backend type treated as the service; any other value means the meeting's own device
// events.
constexpr std::uint64_t kServiceBackend = 1;
constexpr std::int32_t kCommandPlayback = 0, kCommandMicDevice = 1, kCommandSpeakerDevice = 2, kCommandVoice = 16;
constexpr std::uint32_t kPlaybackFinished = 1;
constexpr std::uint32_t kDeviceTypeMic = 1, kDeviceTypeSpeaker = 0;
constexpr unsigned long kScene = 1;
constexpr long kSoundTypeRing = 1, kSoundTypeSoundChoice = 15;
constexpr NSRect kWindowRect{{0, 0}, {480, 310}};

// Also false when no switcher is registered; the callers then leave the running step as it is.
bool refreshDevice(std::uint32_t param, std::uint32_t deviceType) {
  auto switcher = VLRouterCenter::shared().singletonForProtocol<VLAudioSettingProtocol>();
  return switcher && switcher->refreshDevice(param, deviceType);
}
}  // namespace

VLWizardController::~VLWizardController() {
  VLSettingLog("self = %p", static_cast<void*>(this));
  cleanUp();
}

// ---- The window

const std::shared_ptr<VLInvisiblePlainWindow>& VLWizardController::window() {
  // A closed window is kept and shown again, so everything below runs once until cleanUp drops the
  // window.
  if (window_) return window_;
  window_ = VLInvisiblePlainWindow::initWithContentRect(kWindowRect, true, false, false, true);
  // Each lookup may yield nothing, and the window then keeps its default appearance.
  if (activeBackendType_ != kServiceBackend)
    if (auto meeting = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>())
      if (auto theme = meeting->themeMgr()) window_->setVlAppearance(theme->drawingAppearance());
  window_->setCollectionBehavior(NSWindowCollectionBehaviorMoveToActiveSpace |
                                 NSWindowCollectionBehaviorFullScreenAuxiliary);
  window_->setAnimationBehavior(NSWindowAnimationBehaviorNone);
  window_->setAutorecalculatesKeyViewLoop(true);
  window_->setResponseESC(true);
  // The shared pointer owns the window. A release on close would leave window_ dangling for the
  // next run.
  window_->setReleasedWhenClosed(false);
  // This link brings windowWillClose here, where a run is wound up. It is weak so that the window
  // does not keep its owner alive.
  window_->setDelegate(std::weak_ptr<VLWizardController>(weakSelf(this)));
  window_->setLevel(VLUtil::getFloatingWindowLevel());

  tabView_ = std::make_shared<NSTabView>(kWindowRect);
  tabView_->setTabViewType(NSNoTabsNoBorder);
  // Switched off so that no constraints made from the frame compete with the edge constraints set
  // below.
  tabView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  std::weak_ptr<VLWizardController> weak = weakSelf(this);
  // Wraps a method as a block for a page. The controller owns the pages, so the block holds it
  // weakly to avoid a cycle, and a call after the controller's end does nothing.
  auto weakly = [weak](void (VLWizardController::*method)()) {
    return [weak, method] {
      if (auto self = weak.lock()) ((*self).*method)();
    };
  };

  wizardViewController_ = std::make_shared<VLWizardViewController>();
  // Delegate, backend type and blocks are set before the page's view is taken, so they are in
  // place when it loads.
  wizardViewController_->setEnvDelegate(delegate_);
  wizardViewController_->setMediaBackendType(activeBackendType_);
  wizardViewController_->setEndTestBlock(weakly(&VLWizardController::testFinish));
  wizardViewController_->setStopAndShowPhoneBlock([weak] {
    auto self = weak.lock();
    if (!self) return;
    // The wizard's window is closed before the delegate is asked to show the phone information.
    self->stopWizard();
    if (auto delegate = self->delegate()) delegate->showAudioInfoWindowWithAvailablePhone();
  });
  auto addTab = [this](const char* identifier, const std::shared_ptr<NSView>& view) {
    auto item = std::make_shared<NSTabViewItem>(identifier);
    item->setView(view);
    tabView_->addTabViewItem(item);
  };
  // Taking a page's view loads it.
  addTab(kTestTab, wizardViewController_->view());

  wizardResultViewController_ = std::make_shared<VLWizardResultViewController>();
  wizardResultViewController_->setEnvDelegate(delegate_);
  wizardResultViewController_->setEndTstBlock(weakly(&VLWizardController::endTest));
  addTab(kResultTab, wizardResultViewController_->view());

  wizardAlertViewController_ = std::make_shared<VLWizardAlertViewController>();
  wizardAlertViewController_->setConfirmBlock(weakly(&VLWizardController::startVideoWizard));
  wizardAlertViewController_->setCancelBlock(weakly(&VLWizardController::startAudioWizard));
  addTab(kAlertTab, wizardAlertViewController_->view());

  auto content = window_->contentView();
  // The tab view fills the whole content area, so it goes below the window's own widgets, which it
  // would otherwise cover.
  content->addSubview(tabView_, NSView::NSWindowBelow, window_->widgets());
  vl_makeConstraints(tabView_, [&](VLConstraintMaker& make) {
    make.top().equalTo(content);
    make.bottom().equalTo(content);
    make.leading().equalTo(content);
    make.trailing().equalTo(content);
  });
  return window_;
}

// Gives an empty string before the window is built or while no tab is selected.
std::string VLWizardController::selectedTabIdentifier() const {
  auto item = tabView_ ? tabView_->selectedTabViewItem() : nullptr;
  return item ? item->identifier() : std::string();
}

void VLWizardController::showWindow(const std::string& identifier) {
  // Must come first, since it creates the tab view used below. The position is asked for at each
  // showing, so a reused window is placed anew.
  auto& w = window();
  if (auto d = delegate()) w->setFrameOrigin(d->wizardWindowPositionForWindow(w));
  w->makeKeyAndOrderFront();
  tabView_->selectTabViewItemWithIdentifier(identifier);
}

// Uses window_ unchecked, so it may be called only after showWindow has built the window.
void VLWizardController::setWindowTitle(const std::string& title) {
  window_->setTitle(title);
  window_->setAccessibilityLabel(title);
}

// ---- Starting and stopping

void VLWizardController::updateActiveBackendType() {
  auto d = delegate();
  // The delegate need not offer a preference. Without one, or without a delegate, type 0 selects
  // the meeting's own events.
  activeBackendType_ = d && d->respondsToPreferredWizardMediaBackendType() ? d->preferredWizardMediaBackendType() : 0;
  // Before the window exists there is no page; the window hands the type over when it makes one.
  if (wizardViewController_) wizardViewController_->setMediaBackendType(activeBackendType_);
}

void VLWizardController::startWizard(bool isTestMeeting) {
  // Kept for the result page and cleared when the window closes.
  isTestMeeting_ = isTestMeeting;
  updateActiveBackendType();
  auto d = delegate();
  bool cameraAvailable = d && d->isCameraConnected();
  VLSettingLog("cameraAvailable = %d", cameraAvailable);
  // No camera leads straight to an audio run. With a camera, running video starts the video run,
  // and video that is off brings up the question, whose two answers start either run. Past this
  // line d is known to be set.
  if (!cameraAvailable) return startAudioWizard();
  bool videoOn = d->isMyVideoTurnOn();
  VLSettingLog("isMyVideoTurnOn = %d", videoOn);
  if (videoOn)
    startVideoWizard();
  else
    showWizardCameraAlert();
}

void VLWizardController::startVideoWizard() { startRun(true); }

void VLWizardController::startAudioWizard() { startRun(false); }

void VLWizardController::startRun(bool withCamera) {
  // A run can also begin from the question page, some time after startWizard, so the type is read
  // again before the registration below depends on it.
  updateActiveBackendType();
  if (auto d = delegate()) {
    if (withCamera)
      d->unmuteMyVideo();
    else
      d->closeRelatedSettings();
    d->addAudioTestFeatures();
  }
  registerWizardCallbacks();
  // On the first run this builds the window and pages; wizardViewController_ is null until then.
  showWizard();
  if (withCamera) {
    wizardViewController_->startWizard();
  } else {
    wizardViewController_->startAudioWizard();
    if (auto d = delegate()) d->updateOriginalSoundButton();
  }
  setWindowTitle(wizardViewController_->accessibilityLabel());
}

void VLWizardController::showWizard() {
  showWindow(kTestTab);
  wizardViewController_->updateUI();
}

void VLWizardController::showWizardCameraAlert() {
  VLSettingLogEmpty();
  showWindow(kAlertTab);
  wizardAlertViewController_->updateUI();
  setWindowTitle(wizardAlertViewController_->accessibilityLabel());
}

void VLWizardController::stopWizard() {
  // Closing the window leads to windowWillClose, which stops the page again, so the page's
  // stopWizard has to bear a second call.
  if (wizardViewController_) wizardViewController_->stopWizard();
  if (window_) window_->close();
}

void VLWizardController::changeSpeakerByDeviceID(const std::optional<std::string>& deviceID,
                                                 const std::optional<std::string>& deviceName) {
  // A visible window implies that the test page exists, because window() builds both and cleanUp
  // closes the window before it drops the page. The two methods below rely on this too.
  if (isVisible()) wizardViewController_->changeSpeakerByDeviceID(deviceID, deviceName);
}

void VLWizardController::changeMicByDeviceID(const std::optional<std::string>& deviceID,
                                             const std::optional<std::string>& deviceName) {
  if (isVisible()) wizardViewController_->changeMicByDeviceID(deviceID, deviceName);
}

void VLWizardController::cameraChangedWithResult(int result) {
  if (isVisible()) wizardViewController_->cameraChangedWithResult(result);
}

bool VLWizardController::isVisible() const { return window_ && window_->isVisible(); }

bool VLWizardController::isInTesting() const { return wizardViewController_ && wizardViewController_->isInTesting(); }

bool VLWizardController::isTestingMic() const {
  return wizardViewController_ && wizardViewController_->testState() == VLWizardViewController::TestingMic;
}

bool VLWizardController::isTestingSpeaker() const {
  return wizardViewController_ && wizardViewController_->testState() == VLWizardViewController::TestingSpeaker;
}

void VLWizardController::onMyVideoStateDidChanged() {
  if (!isVisible()) return;
  auto tab = selectedTabIdentifier();
  // Only the question page reacts, as turning the video on answers its question. On the test page
  // a restart would throw away the running test.
  if (tab != kAlertTab) {
    VLSettingLog("%s", tab.c_str());
    return;
  }
  auto d = delegate();
  bool videoOn = d && d->isMyVideoTurnOn();
  VLSettingLog("isMyVideoTurnOn = %d", videoOn);
  if (videoOn) startVideoWizard();
}

// ---- Finishing

void VLWizardController::testFinish() {
  // Runs as the test page's end block, so window() has already built the pages and tab view used
  // here without checks.
  auto& result = *wizardResultViewController_;
  // The result page is reused between runs, so the previous results are cleared before new ones go
  // in.
  result.resetData();
  tabView_->selectTabViewItemWithIdentifier(kResultTab);
  result.setIsTestMeeting(isTestMeeting_);
  std::string name;
  result.setCameraResult(wizardViewController_->cameraResult(&name));
  result.setCameraName(name);
  // Emptied before the next query, so that a device without a name can't inherit the one read
  // before it.
  name.clear();
  result.setSpeakerResult(wizardViewController_->speakerResult(&name));
  result.setSpkName(name);
  name.clear();
  result.setMicResult(wizardViewController_->micResult(&name));
  result.setMicName(name);
  result.updateUI();
  setWindowTitle(result.accessibilityLabel());
}

void VLWizardController::endTest() {
  VLSettingLogEmpty();
  // The rest of the ending, such as stopping the page and unregistering, happens in
  // windowWillClose.
  if (window_) window_->close();
}

// The common end of a run: stopWizard and endTest get here through the window's delegate call,
// while cleanUp calls it directly.
void VLWizardController::windowWillClose(const NSNotification&) {
  isTestMeeting_ = false;
  if (wizardViewController_) wizardViewController_->stopWizard();
  if (auto d = delegate()) {
    d->updateOriginalSoundButton();
    // Gives back what startRun requested with addAudioTestFeatures.
    d->releaseAudioTestFeatures();
  }
  unregisterWizardCallbacks();
}

// Can run repeatedly: a second call finds the pointers empty and merely unregisters again. A later
// call of window() would build everything anew.
void VLWizardController::cleanUp() {
  VLSettingLogEmpty();
  unregisterWizardCallbacks();
  if (window_) {
    // Closed by hand: from the destructor the window could no longer reach its delegate.
    window_->setDelegate({});
    window_->close();
    windowWillClose({"NSWindowWillCloseNotification", window_.get(), {}});
  }
  // The pages are dropped only now because windowWillClose above still needs the test page in
  // order to stop it.
  if (wizardViewController_) wizardViewController_->cleanUp();
  wizardViewController_.reset();
  if (wizardResultViewController_) wizardResultViewController_->cleanUp();
  wizardResultViewController_.reset();
  if (wizardAlertViewController_) wizardAlertViewController_->cleanUp();
  wizardAlertViewController_.reset();
  tabView_.reset();
  if (window_) window_->cleanUp();
  window_.reset();
}

// ---- Events

void VLWizardController::registerWizardCallbacks() {
  // A new run may start without the window closing in between. Removing first avoids a double
  // registration and, if the type went from 0 to 1, drops the device events of the earlier run.
  unregisterWizardCallbacks();
  auto& router = VLRouterCenter::shared();
  auto self = strongSelf(this);
  // Scene 1's device changes are posted for its context.
  if (activeBackendType_ == kServiceBackend)
    router.registerTartget<VLPSAudioStatusProtocol>(self, VLPSMgr::sceneContextForScene(VLPSSceneDefault).get());
  else
    router.registerTartget<IVLDeviceProtocol>(self);
}

// Drops both protocols, since the backend type may have changed after registration. It passes the
// bare pointer because cleanUp also runs from the destructor, where no shared pointer can be had
// any more.
void VLWizardController::unregisterWizardCallbacks() {
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<IVLDeviceProtocol>(this);
  router.unregisterTartget<VLPSAudioStatusProtocol>(this);
}

// Decides whether an event still concerns the current run. With type 1, for instance, a Device
// event is refused, and a Service event for the speaker passes only while the window is visible
// and the speaker is being tested. Step::Any asks for no particular step, just a running test.
bool VLWizardController::accepts(Source source, Step step) const {
  bool backendMatches =
      source == Source::Service ? activeBackendType_ == kServiceBackend : activeBackendType_ != kServiceBackend;
  if (!backendMatches || !isVisible() || !isInTesting()) return false;
  if (step == Step::Speaker) return isTestingSpeaker();
  if (step == Step::Microphone) return isTestingMic();
  return true;
}

// The handler receives the controller as an argument and must not capture it, so a waiting event
// does not prolong its life. Since accepts requires a visible window and a running test, handlers
// can use wizardViewController_ without a check.
void VLWizardController::deliver(Source source, Step step, std::function<void(VLWizardController&)> call) {
  std::weak_ptr<VLWizardController> weak = weakSelf(this);
  // Off the main thread the event waits its turn on the main queue; the run is judged there.
  VLDispatchMainAsyncSafe([weak, source, step, call = std::move(call)] {
    auto self = weak.lock();
    if (self && self->accepts(source, step)) call(*self);
  });
}

// What param holds depends on cmd: a voice value, an argument for refreshDevice or a playback
// state.
void VLWizardController::onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t) {
  switch (cmd) {
    case kCommandVoice:
      return deliver(Source::Device, Step::Microphone,
                     [param](auto& self) { self.wizardViewController_->micHasVoice(static_cast<int>(param)); });
    case kCommandMicDevice:
      return deliver(Source::Device, Step::Microphone, [param](auto& self) {
        // The step restarts only if refreshDevice reports true; otherwise the test goes on
        // undisturbed.
        if (refreshDevice(param, kDeviceTypeMic)) self.wizardViewController_->resetMic();
      });
    case kCommandSpeakerDevice:
      return deliver(Source::Device, Step::Speaker, [param](auto& self) {
        if (refreshDevice(param, kDeviceTypeSpeaker)) self.wizardViewController_->resetSpeakers();
      });
    case kCommandPlayback:
      // Other playback states are dropped before anything is queued.
      if (param != kPlaybackFinished) return;
      // This one command does not tell which sound ended, so it is accepted in any step. The
      // service has a separate callback for the speaker's sound and for the recording.
      return deliver(Source::Device, Step::Any,
                     [](auto& self) { self.wizardViewController_->speakerPlayingFileEndCallback(); });
    default:
      return;
  }
}

// Each level is tied to its own step, so a microphone level that arrives after the test has moved
// on to the speaker is dropped.
void VLWizardController::onAudioLevelChanged(std::uint32_t level, std::uint32_t, bool isMic) {
  if (isMic)
    deliver(Source::Device, Step::Microphone,
            [level](auto& self) { self.wizardViewController_->resetMicLevel(level); });
  else
    deliver(Source::Device, Step::Speaker, [level](auto& self) { self.wizardViewController_->resetVolumLevel(level); });
}

// The page takes 32-bit levels, as the device events supply them, so the service's wider value is
// narrowed here and in the speaker callback.
void VLWizardController::psMicAudioLevelChanged(unsigned long level) {
  deliver(Source::Service, Step::Microphone,
          [level](auto& self) { self.wizardViewController_->resetMicLevel(static_cast<std::uint32_t>(level)); });
}

void VLWizardController::psSpeakerAudioLevelChanged(unsigned long level) {
  deliver(Source::Service, Step::Speaker,
          [level](auto& self) { self.wizardViewController_->resetVolumLevel(static_cast<std::uint32_t>(level)); });
}

// Turned into 1 or 0 because the page's method takes the integer form used by the device events.
void VLWizardController::psMicRecordVoiceDetection(bool detected) {
  deliver(Source::Service, Step::Microphone,
          [detected](auto& self) { self.wizardViewController_->micHasVoice(detected ? 1 : 0); });
}

void VLWizardController::psPlayFileSeriallyStoppedSoundType(unsigned long scene, long soundType) {
  // Sounds of other scenes or types are ignored: scene 1 with type 15 passes, scene 1 with type 2
  // does not.
  if (scene != kScene || (soundType != kSoundTypeRing && soundType != kSoundTypeSoundChoice)) return;
  deliver(Source::Service, Step::Speaker,
          [](auto& self) { self.wizardViewController_->speakerPlayingFileEndCallback(); });
}

// The recording is played back during the microphone step, so its end counts there, though it
// reaches the same page method as the end of the speaker's sound.
void VLWizardController::psPlayRecordSeriallyStopped(unsigned long scene) {
  if (scene != kScene) return;
  deliver(Source::Service, Step::Microphone,
          [](auto& self) { self.wizardViewController_->speakerPlayingFileEndCallback(); });
}

// The service also reports the page's own switches; only a change from elsewhere restarts the step.
void VLWizardController::psMicDeviceChanged() {
  // The page is asked inside the handler, so its state is read on the main queue and only once the
  // event has been accepted.
  deliver(Source::Service, Step::Microphone, [](auto& self) {
    if (!self.wizardViewController_->isOwnDeviceChange(VLWizardViewController::Microphone))
      self.wizardViewController_->resetMic();
  });
}

void VLWizardController::psSpeakerDeviceChanged() {
  deliver(Source::Service, Step::Speaker, [](auto& self) {
    if (!self.wizardViewController_->isOwnDeviceChange(VLWizardViewController::Speaker))
      self.wizardViewController_->resetSpeakers();
  });
}
