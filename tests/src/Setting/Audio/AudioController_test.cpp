/*
 * Checks where the audio settings controller sends its work: to the settings service, to the
 * meeting, or over the event bus when it runs in a stand-alone meeting process. Results are read
 * mainly from the call logs of the panel model, the service, the meeting and the calling module.
 * Reading the model's log through model() empties it, while the other logs keep their entries
 * until cleared. Work posted from another thread takes effect only once env.runUntilIdle() has run
 * the main thread.
 */
#include <string>
#include <thread>
#include <vector>

#include "App/PTAppControls.h"
#include "AudioTestFixture.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Kestrel/VLAlertPanel.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Plover/ProcessType.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "Setting/Audio/VLSelectChannelsViewController.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingAPI/VLSettingTabID.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/VLPlainPanel.h"
#include "Starling/VLUnsharablePanel.h"
#include "Starling/VLUtil.h"
#include "ps/Controls.h"

namespace {
using Calls = std::vector<std::string>;

// The controller is a member with an initializer, so it is built before SetUp runs. State that
// SetUp changes can therefore affect its later calls but not its creation.
class AudioControllerTest : public AudioTest {
 protected:
  // The parameter lives on the stack, so the pointer handed to the controller is good for this
  // call only.
  void event(std::uint32_t id) {
    VUIClientSettingEventParam param;
    param.eventId = id;
    controller->onSettingUIEvent(&param);
  }
  // Reads and empties the log in one step, so each comparison covers just the calls since the last
  // read. Tests also call it without using the result, to discard earlier calls.
  static Calls model() {
    auto calls = CAudioPanelDataModel::GetInstance()->callsForTesting();
    CAudioPanelDataModel::GetInstance()->clearCallsForTesting();
    return calls;
  }
  // Matching at position 0 makes this a "starts with" test: "Start" picks up both StartSpkForIdle
  // and StartMicForIdle. The log is left as it is, so older matches come back until clearEvents().
  static Calls serviceCalls(const char* prefix) {
    Calls out;
    for (const auto& e : ps_controls::events())
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
  static Calls meetingCalls(const char* prefix) {
    Calls out;
    for (const auto& e : egret_controls::calls())
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
  // Turns on one of the two conditions for using the service; the process must also be the main
  // one. Setting the same answer to 0 sends later calls to the meeting instead.
  static void unified() { ps_controls::setAnswer("IsUnifiedAudioSettings", 1); }
  std::shared_ptr<VLAuidoSettingController> controller = VLAuidoSettingController::create();
};
}  // namespace

TEST(AudioModes, MicrophoneAndNoiseSuppressionModesMapBothWays) {
  // Modes 1 to 4 become 0 to 3, and anything outside that range becomes 0.
  const std::pair<int, unsigned> toService[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, 0}, {5, 0}, {7, 0}, {-1, 0}};
  for (auto [mode, service] : toService)
    EXPECT_EQ(VLAuidoSettingController::noiseSuppressModeFromMicrophoneModes(mode), service) << mode;
  // The way back adds one for 0 to 3 and gives 1 for the rest. A valid mode survives the round
  // trip (4 to 3 to 4), but an invalid one does not: 5 becomes 0 and then 1.
  const std::pair<long, int> fromService[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {-3, 1}, {99, 1}};
  for (auto [service, mode] : fromService)
    EXPECT_EQ(VLAuidoSettingController::microphoneModesFromNoiseSuppressMode(service), mode) << service;
}

TEST_F(AudioControllerTest, TheBackendIsTheServiceOnlyInTheMainProcessWithUnifiedSettings) {
  EXPECT_FALSE(controller->isUnifiedAudioSettingBackend());
  unified();
  EXPECT_TRUE(controller->isUnifiedAudioSettingBackend());
  // The unified answer is still on, so the process type alone turns the result to false.
  plover_controls::setProcessType(plover_controls::kMeetingProcessType);
  EXPECT_FALSE(controller->isUnifiedAudioSettingBackend());
}

TEST_F(AudioControllerTest, AMicrophoneModeGoesToTheChosenBackendThenRedrawsAndTellsTheCallingModule) {
  unified();
  // The last number recorded is the mode that was stored: 4 stays 4, 1 stays 1, and the unknown 7
  // is stored as 1.
  for (auto [mode, stored] :
       {std::pair{4, "SetNoiseSuppressMode 1 4"}, {1, "SetNoiseSuppressMode 1 1"}, {7, "SetNoiseSuppressMode 1 1"}}) {
    ps_controls::clearEvents();
    controller->enableAudioProfile(mode);
    EXPECT_EQ(serviceCalls("SetNoiseSuppressMode"), Calls{stored}) << mode;
  }
  // One notice for each of the three modes: the loop clears the service's events but not this log.
  EXPECT_EQ(app_controls::callingModuleCalls(), (Calls(3, "onAudioDeviceUpdated")));
  ps_controls::setAnswer("IsUnifiedAudioSettings", 0);
  app_controls::clearAudioHostRecords();
  // Discards what the loop left in the model's log, so the empty check below speaks for the next
  // call alone.
  model();
  controller->enableAudioProfile(3);  // no meeting audio: nothing at all
  EXPECT_TRUE(model().empty());
  EXPECT_TRUE(app_controls::callingModuleCalls().empty());
  egret_controls::setMeetingPresent(true);
  controller->enableAudioProfile(3);
  EXPECT_EQ(meetingCalls("SetMicMode"), Calls{"SetMicMode 3"});
  EXPECT_EQ(model(), Calls{"RefreshAudioProfileUI"});
}

TEST_F(AudioControllerTest, EventsActByTheirIdAndTheRestDoNothing) {
  // Several of these ids lie between ones that do act, such as 64, 67, 68 and 72, so matching by a
  // range instead of by exact id would show up here.
  for (std::uint32_t id : {0u, 53u, 57u, 64u, 67u, 68u, 72u, 75u}) event(id);
  EXPECT_TRUE(app_controls::callingModuleCalls().empty());
  EXPECT_TRUE(model().empty());

  event(58);
  EXPECT_EQ(app_controls::callingModuleCalls(), (Calls{"onAudioDeviceUpdated", "onAudioDeviceUpdatedForCCI"}));
  app_controls::clearAudioHostRecords();

  // High suppression without the meeting's audio interface still tells the calling module.
  event(59);
  EXPECT_EQ(app_controls::callingModuleCalls(), (Calls{"onAudioDeviceUpdated", "onAudioDeviceUpdatedForCCI"}));
  EXPECT_EQ(model(), Calls{"RefreshAudioProfileUI"});
  unified();
  event(59);
  EXPECT_EQ(serviceCalls("SetBgNoiseSuppress"), Calls{"SetBgNoiseSuppress 1 3"});
  app_controls::clearAudioHostRecords();

  // The headset switch writes back what the host reports.
  app_controls::setHIDControlStates(true, false);
  // The event carries nothing but its id, so the new state has to come from the host: 73 takes the
  // first value (YES) and 74 the second (NO). Each write is followed by its own pair of device
  // notices.
  event(73);
  event(74);
  EXPECT_EQ(app_controls::callingModuleCalls(),
            (Calls{"setEnableHIDControl YES", "onAudioDeviceUpdated", "onAudioDeviceUpdatedForCCI",
                   "setEnableAirpodsHIDControl NO", "onAudioDeviceUpdated", "onAudioDeviceUpdatedForCCI"}));
}

TEST_F(AudioControllerTest, TheChannelDialogBecomesTheWindowsAlertAndItsDismissClearsIt) {
  event(66);
  auto dialog = controller->selectChannelViewCtrl();
  EXPECT_EQ(VLSettingMgr::shared()->alertView(), dialog->view());
  // The event came in through onSettingUIEvent, not the meeting's entry, so the dialog belongs to
  // the Settings window and does not float.
  EXPECT_FALSE(dialog->popupInMeeting());
}

TEST_F(AudioControllerTest, HostEventsFromAnotherThreadReachTheModelOnTheMainThreadInOrder) {
  controller->vlViewWillAppear();
  model();
  // The thread is joined before the check, so all three posts have been made by then. A model that
  // is still empty shows that none of them ran on the posting thread.
  std::thread([] {
    app_controls::postDeviceStatus(24, 1, 7);
    app_controls::postAudioLevel(5, 7, true);
    VLRouterCenter::shared().posterForProtocol<VLMeetingProtocol>().post([](auto& t) { t.onCallStatusChange(2); });
  }).join();
  EXPECT_TRUE(model().empty());
  env.runUntilIdle();
  auto calls = model();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[1], "RefreshAudioSettingUI");
  // The last two entries come from the call status: 2 counts as being in a meeting, and 1, passed
  // directly below, does not.
  EXPECT_EQ(calls[3], "SetIsInMeeting 1");
  EXPECT_EQ(calls[4], "RefreshAudioProfileUI");
  controller->onCallStatusChange(1);
  EXPECT_EQ(model(), (Calls{"SetIsInMeeting 0", "RefreshAudioProfileUI"}));
  // Ends the controller's listening: the device report that reached the model before now leaves no
  // trace, even after the queue has run.
  controller->vlViewWillDisappear();
  app_controls::postDeviceStatus(24, 1, 7);
  env.runUntilIdle();
  EXPECT_TRUE(model().empty());
}

TEST_F(AudioControllerTest, OnlyTheMicrophoneModePoliciesReReadTheMode) {
  unified();
  for (int policy : {422, 279, 421}) {
    // Clearing on each pass keeps the counts apart: 422 and 279 each cause one read, 421 none.
    ps_controls::clearEvents();
    controller->policyUpdate(policy);
    EXPECT_EQ(serviceCalls("GetNoiseSuppressMode").size(), policy == 421 ? 0u : 1u) << policy;
  }
}

TEST_F(AudioControllerTest, ThePageCycleOpensTheIdleDevicesAndTheModel) {
  ps_controls::clearEvents();
  controller->vlViewWillAppear();
  controller->initModule();
  // The whole list is compared, so the order is part of the check: the state observer starts
  // before the panel is selected, and the device lists are filled after that.
  EXPECT_EQ(model(), (Calls{"SetIsInMeeting 0", "SetHideVoiceIsolationTip 1", "RefreshAudioSettingUI",
                            "StartStateObserver", "OnSelect", "InitSpks", "InitMics", "SetAdvancedMode 0"}));
  controller->unInitModele();
  controller->vlViewWillDisappear();
  EXPECT_EQ(model(), (Calls{"StopMic", "StopSpk", "OnUnSelect", "SetAdvancedMode 0"}));
  // The idle devices are opened through the service, so they appear in its log and not in the
  // model's. The order between the two logs is not checked.
  EXPECT_EQ(serviceCalls("Start"), (Calls{"StartSpkForIdle 1", "StartMicForIdle 1"}));
  // Called once with the voice print flag off and once with it on, yet a single microphone test is
  // recorded, so the flag decides whether the test may start.
  controller->startSelectedRecordingMic();
  controller->setIsVoicePrint(true);
  controller->startSelectedRecordingMic();
  EXPECT_EQ(model(), Calls{"TestMic 1"});
}

TEST_F(AudioControllerTest, PersonalVoiceFlagsLiveInTheChosenBackend) {
  unified();
  controller->agreePersonalVoiceDisclaimer();
  EXPECT_TRUE(controller->isAgreePersonalVoiceDiscliamer());
  controller->didLogout();  // makes the disclaimer due again
  EXPECT_FALSE(controller->isAgreePersonalVoiceDiscliamer());
  // True means there is nothing to ask. The result is false only while the feature is offered and
  // its popup has not been accepted, so the three steps read true, false, true.
  EXPECT_TRUE(controller->checkAudioSmartRecognitionDiscalimer());  // not offered
  ps_controls::setAnswer("IsShowSmartRecognitionForVoiceEnabled", 1);
  EXPECT_FALSE(controller->checkAudioSmartRecognitionDiscalimer());
  ps_controls::setAnswer("IsUserAcceptedSmartRecognitionVoicePopup", 1);
  EXPECT_TRUE(controller->checkAudioSmartRecognitionDiscalimer());

  ps_controls::setAnswer("IsUnifiedAudioSettings", 0);
  EXPECT_FALSE(controller->isAgreePersonalVoiceDiscliamer());  // no meeting: every flag reads NO
  egret_controls::setMeetingPresent(true);
  // This value is bit 33 alone. While it is set, the disclaimer still counts as not agreed to;
  // agreeing changes that, and logging out brings the word back to exactly this value.
  egret_controls::setFirstTimeFlags(0x200000000ull);
  EXPECT_FALSE(controller->isAgreePersonalVoiceDiscliamer());
  controller->agreePersonalVoiceDisclaimer();
  EXPECT_TRUE(controller->isAgreePersonalVoiceDiscliamer());
  controller->didLogout();
  EXPECT_EQ(egret_controls::firstTimeFlags(), 0x200000000ull);
}

TEST_F(AudioControllerTest, RecordingAVoicePrintShowsTheDialogUnlessTheRecordingDisclaimerIsDue) {
  unified();
  ps_controls::setAnswer("IsShowSmartRecognitionForVoiceEnabled", 1);
  // The feature is offered but not yet accepted, so this event stops at the disclaimer. Event 60,
  // under the same answers, opens the dialog.
  event(69);
  EXPECT_FALSE(controller->isVoicePrint());
  model();
  event(60);
  EXPECT_TRUE(controller->isVoicePrint());
  EXPECT_EQ(model().front(), "StopMic");  // the panel's own microphone test ends first
  auto dialog = controller->voicePrintVewCtrl();
  EXPECT_EQ(VLSettingMgr::shared()->alertView(), dialog->view());
  EXPECT_EQ(dialog->view()->accessibilityLabel(), "LN_Create_Voiceprint_631613");
  // Cancelling has to clear the voice print flag as well as close the dialog, and the model is
  // told last.
  dialog->cancelAndClose();
  EXPECT_FALSE(controller->isVoicePrint());
  EXPECT_EQ(model().back(), "OnManulRecordedWndClose");
}

TEST_F(AudioControllerTest, DeletingASignatureGoesToTheChosenBackend) {
  unified();
  controller->deletePersonalVoiceSignatureManual(false);
  // The first number is the manual flag, 0 for false here and 1 for true in the meeting's call
  // below; the second is 1 both times.
  EXPECT_EQ(serviceCalls("DeletePersonalizedAudioSignature"), Calls{"DeletePersonalizedAudioSignature 0 1"});
  ps_controls::setAnswer("IsUnifiedAudioSettings", 0);
  egret_controls::setMeetingPresent(true);
  controller->deletePersonalVoiceSignatureManual(true);
  EXPECT_EQ(meetingCalls("DeletePersonalizedAudioSignature"), Calls{"DeletePersonalizedAudioSignature 1 1"});
}

TEST_F(AudioControllerTest, VoiceSignatureReportsFromTheServiceThreadRedrawThePanel) {
  controller->vlViewWillAppear();
  model();
  ps_controls::runOnServiceThread([] {
    VLRouterCenter::shared().posterForProtocol<VLPSAudioStatusProtocol>().post([](auto& t) {
      t.psManualSpkEmbStatusChanged(true);
      t.psSpkEmbInfoChanged(false, true);
    });
  });
  // The order matters: draining lets the reports be posted first, and only then can runUntilIdle()
  // carry out what they queued for the main thread.
  ps_controls::drainServiceThread();
  env.runUntilIdle();
  // One redraw for each report; the two are not merged into one.
  EXPECT_EQ(model(), (Calls{"RefreshAudioSettingUI", "RefreshAudioSettingUI"}));
  controller->vlViewWillDisappear();
}

namespace {
// Keeps what a stand-alone meeting process sends toward the main process.
class SentCalls : public VLXProcTransport {
 public:
  // Keeps the path and the payload as one string, or the path alone when the payload is null. The
  // target name is not recorded, and each send is reported as successful.
  bool send(const std::string&, const std::string& path, const nlohmann::json& payload) override {
    sent.push_back(payload.is_null() ? path : path + " " + payload.dump());
    return true;
  }
  Calls take() { return std::exchange(sent, {}); }
  Calls sent;
};

// Runs the controller as a stand-alone meeting process, with a recording transport on the event
// bus. The bus is set through a static call, so TearDown takes the transport off again before the
// next test.
class StandaloneMeetingTest : public AudioControllerTest {
 protected:
  void SetUp() override {
    AudioControllerTest::SetUp();
    app_controls::ptAppFacts().runAsStandaloneMeeting = true;
    VLXProcEventBus::setTransport(transport);
  }
  void TearDown() override { VLXProcEventBus::setTransport(nullptr); }
  // Same as event(), but through the meeting's entry point, which makes dialogs open in the
  // controller's own floating panel instead of the Settings window.
  void meetingEvent(std::uint32_t id) {
    VUIClientSettingEventParam param;
    param.eventId = id;
    controller->onSettingUIEventFromMeeting(&param);
  }
  std::shared_ptr<SentCalls> transport = std::make_shared<SentCalls>();
};
}  // namespace

TEST_F(StandaloneMeetingTest, WhatOnlyTheMainProcessCanDoIsPublished) {
  becomeMeetingProcess();
  // Event 73 publishes this answer as enableHID true. No answer is set for the other headset
  // switch, and event 74 publishes false.
  egret_controls::setAnswer("IsHeadsetControlEnabled", 1);
  // The four events give 2 + 1 + 3 + 3 = 9 messages: the device pair, the tab request, then each
  // headset switch followed by a device pair of its own.
  for (std::uint32_t id : {58u, 71u, 73u, 74u}) event(id);
  EXPECT_EQ(transport->take(),
            (Calls{"setting/audioDeviceChanged", "setting/audio-device-changed-for-cci",
                   R"(setting/show-with-tab-id {"tabID":14})", R"(pt/vvhost/enable-hid {"enableHID":true})",
                   "setting/audioDeviceChanged", "setting/audio-device-changed-for-cci",
                   R"(pt/vvhost/enable-airpods-hid {"enableHID":false})", "setting/audioDeviceChanged",
                   "setting/audio-device-changed-for-cci"}));
  EXPECT_TRUE(app_controls::callingModuleCalls().empty());

  // With the settings service chosen (never so outside the main process), a
  // deletion is published and also made here.
  unified();
  controller->deletePersonalVoiceSignatureManual(true);
  EXPECT_EQ(transport->take(), Calls{R"(setting/delete-personalized-audio-signature {"manual":true})"});
  EXPECT_EQ(serviceCalls("DeletePersonalizedAudioSignature"), Calls{"DeletePersonalizedAudioSignature 1 1"});
}

TEST_F(StandaloneMeetingTest, AMeetingsPageFloatsTheChannelDialogAndItsDismissClosesThePanel) {
  meetingEvent(66);
  auto& panel = controller->alertPanel();
  auto dialog = controller->selectChannelViewCtrl();
  EXPECT_TRUE(dialog->popupInMeeting());
  EXPECT_EQ(panel->contentView(), dialog->view());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(panel->isCentered());
  // The Settings window's alert place stays empty, so the dialog is shown in one place only.
  EXPECT_FALSE(VLSettingMgr::shared()->alertView());
  EXPECT_EQ(panel->styleMask(), 128u);
  EXPECT_EQ(panel->collectionBehavior(), 258u);
  EXPECT_EQ(panel->level(), VLUtil::getFloatingWindowLevel());
  EXPECT_EQ(panel->minSize().width, 520);
  EXPECT_EQ(panel->minSize().height, 213);
  // The panel must outlive its closing, because it is still read after the dismiss below.
  EXPECT_FALSE(panel->isReleasedWhenClosed());
  EXPECT_TRUE(panel->hasShadow() && panel->responseESC() && panel->isMovableByWindowBackground());
  dialog->dismiss();
  EXPECT_FALSE(panel->isVisible());

  // From the Settings window the same dialog is the window's alert view again.
  event(66);
  // The dialog is the same object as before, so its meeting flag has to be set anew on each
  // opening; left over from the first one, it would still be true here.
  EXPECT_FALSE(dialog->popupInMeeting());
  EXPECT_EQ(VLSettingMgr::shared()->alertView(), dialog->view());
  dialog->dismiss();
  EXPECT_FALSE(VLSettingMgr::shared()->alertView());
}

TEST_F(StandaloneMeetingTest, LeavingIsolationClosesAFloatingVoicePrintDialogUnlessIsolationStays) {
  becomeMeetingProcess();
  meetingEvent(60);
  // Held by reference, so the later checks look at whatever panel the controller has at that
  // moment, even if it has been replaced.
  auto& panel = controller->alertPanel();
  ASSERT_TRUE(panel->isVisible());
  controller->enableAudioProfile(4);  // isolation enabled: the context does not disable it
  controller->onAudioProfileChanged();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(controller->isVoicePrint());
  // The mode is not touched; only this answer changes. The same onAudioProfileChanged() call that
  // kept the panel open now closes it, so the state is read afresh on each call.
  egret_controls::setAnswer("IsPersonalizedAudioIsolationDisabled", 1);
  controller->onAudioProfileChanged();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(controller->isVoicePrint());

  // The page going away takes the floating panel with it.
  meetingEvent(60);
  controller->vlViewWillAppear();
  controller->vlViewWillDisappear();
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(AudioControllerTest, LeavingIsolationTakesTheDialogAndDisclaimerOffTheShownAudioTab) {
  unified();
  VLSettingMgr::shared()->startUp();
  VLSettingMgr::shared()->showWithTabID(VLSettingTabIDAudio);
  event(60);
  auto dialog = controller->voicePrintVewCtrl();
  ASSERT_EQ(VLSettingMgr::shared()->alertView(), dialog->view());
  controller->onAudioProfileChanged();  // mode 1: not isolation
  EXPECT_FALSE(VLSettingMgr::shared()->alertView());
  EXPECT_FALSE(controller->isVoicePrint());

  ps_controls::setAnswer("IsFTUPersonalizedVoiceIsolation", 1);
  // Makes the disclaimer due again, so that event 65 has something to show.
  controller->resetPersonalVoiceDisclaimer();
  event(65);
  auto alert = controller->personalizedVoicePrivicy();
  ASSERT_EQ(VLSettingMgr::shared()->panel()->alertWindow(), alert);
  controller->onAudioProfileChanged();
  // Both checks are needed: the alert must be detached from the Settings panel and also hidden,
  // and neither follows from the other.
  EXPECT_FALSE(VLSettingMgr::shared()->panel()->alertWindow());
  EXPECT_FALSE(alert->isVisible());
}

TEST_F(AudioControllerTest, TheHostsRequestsFromAnotherThreadRunOnTheMainThread) {
  unified();
  ps_controls::setAnswer("IsFTUPersonalizedVoiceIsolation", 1);
  controller->resetPersonalVoiceDisclaimer();
  std::thread([] {
    VLRouterCenter::shared().posterForProtocol<IVLAudioSettingViewProtocol>().post(
        [](auto& t) { t.mt_checkPersonalizedVoiceState(); });
  }).join();
  // The alert object already exists at this point but stays hidden until the main thread has
  // handled the request.
  auto& alert = controller->personalizedVoicePrivicy();
  EXPECT_FALSE(alert->isVisible());
  env.runUntilIdle();
  // Placed as from a meeting: floating and movable, not on the Settings window.
  ASSERT_TRUE(alert->isVisible());
  EXPECT_TRUE(alert->isMovableByWindowBackground());
  EXPECT_TRUE(alert->isCentered());
  // The mark for a meeting request lasts only while that request is handled, although the alert it
  // placed stays on screen.
  EXPECT_FALSE(controller->currentEventFromMeeting());

  model();
  std::thread([] {
    VLRouterCenter::shared().posterForProtocol<IVLAudioSettingViewProtocol>().post([](auto& t) {
      t.refreshAudioSettingUI();
      t.closePersonalVoiceDisclaimerIfNeed();
    });
  }).join();
  // The close request waits for the main thread as well, so the alert is still up until the queue
  // runs.
  EXPECT_TRUE(alert->isVisible());
  env.runUntilIdle();
  EXPECT_FALSE(alert->isVisible());
  // Only the refresh reaches the model; closing the disclaimer adds no call of its own.
  EXPECT_EQ(model(), Calls{"RefreshAudioSettingUI"});
}
