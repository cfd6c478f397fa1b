/*
 * Runs the device test wizard against a simulated service, a simulated meeting and a recording
 * host environment. The wizard picks the audio run, the camera question or the camera run, passes
 * device events on to its page, and ends on a result page that reports and closes. Service events
 * arrive on another thread and are handled on the main queue, so tests drain the service thread
 * first and then run the main queue before they look at the page. The result page is also tested
 * alone, without the wizard around it.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AppKit/NSImageView.h"
#include "AppKit/NSLayoutConstraint.h"
#include "AppKit/NSWorkspace.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Egret/Controls.h"
#include "Setting/Wizard/VLWizardAlertViewController.h"
#include "Setting/Wizard/VLWizardController.h"
#include "Setting/Wizard/VLWizardEnvironmentDelegate.h"
#include "Setting/Wizard/VLWizardLevelIndicator.h"
#include "Setting/Wizard/VLWizardResultViewController.h"
#include "Setting/Wizard/VLWizardViewController.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/Controls.h"
#include "Starling/NSImage+VLTint.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLButton.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLInvisiblePlainWindow.h"
#include "Starling/VLLabel.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextLabel.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {
using Calls = std::vector<std::string>;

// Records every call of the host's environment in order.
class RecordingEnvironment : public VLWizardEnvironmentDelegate {
 public:
  // When this is false the wizard has no preference to ask for and uses back end 0, the meeting's.
  bool implementsBackendType = true;
  // Type 1 stands for the settings service and 0 for the meeting, the same numbers the back ends
  // return as their own type.
  std::uint64_t backend = 1;
  // Together these choose the run: no camera leads to the audio run, a camera with the video off
  // to the alert.
  bool camera = true, videoOn = true;
  Calls calls;

  bool respondsToPreferredWizardMediaBackendType() const override { return implementsBackendType; }
  std::uint64_t preferredWizardMediaBackendType() override { return backend; }
  bool isCameraConnected() override { return camera; }
  bool isMyVideoTurnOn() override { return videoOn; }
  void unmuteMyVideo() override { calls.push_back("unmuteMyVideo"); }
  void closeRelatedSettings() override { calls.push_back("closeRelatedSettings"); }
  void addAudioTestFeatures() override { calls.push_back("addAudioTestFeatures"); }
  void releaseAudioTestFeatures() override { calls.push_back("releaseAudioTestFeatures"); }
  void updateOriginalSoundButton() override { calls.push_back("updateOriginalSoundButton"); }
  NSPoint wizardWindowPositionForWindow(const std::shared_ptr<NSWindow>&) override {
    calls.push_back("wizardWindowPositionForWindow");
    return {40, 60};
  }
  void showAudioInfoWindowWithAvailablePhone() override { calls.push_back("showAudioInfoWindowWithAvailablePhone"); }
  // The answers and empty methods from here on leave no entry in the list, so exact comparisons in
  // the tests do not show when they were called.
  bool isConfReady() override { return true; }
  bool isE2EEncMeeting() override { return false; }
  bool isSupportTelephony() override { return true; }
  std::optional<std::string> getSystemDeviceName(int) override { return std::nullopt; }
  void onDeviceSettingChanged() override {}
  void showDeviceAuthorizedAlertForMediaType(const std::string&) override {}
  void updateToolbarVideoButton() override {}
  void updateFitVideo() override {}
  void updateToolbarAudioButton() override {}
  void updateFitAudio() override {}
};

class WizardControllerTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    device_catalogue::load({{"cameras", {{{"id", "cam"}, {"name", "Cam"}}}},
                            {"microphones", {{{"id", "mic"}, {"name", "Mic"}}}},
                            {"speakers", {{{"id", "spk"}, {"name", "Spk"}}}}});
    ps_controls::installSimulatedService();
    ps_controls::useDeviceCatalogue();
    // The environment is set before any start, because the wizard asks it for the back end, the
    // camera and the window position.
    wizard->setDelegate(environment);
  }
  void TearDown() override { wizard->cleanUp(); }
  VLWizardViewController& page() { return *wizard->wizardViewController(); }
  std::string tab() const { return wizard->selectedTabIdentifier(); }
  // Posts the event from the service's thread and waits until that thread has finished. The page
  // has not necessarily seen it by then: the caller still has to run the main queue.
  static void onServiceThread(std::function<void(VLPSAudioStatusProtocol&)> event) {
    ps_controls::runOnServiceThread(
        [event] { VLRouterCenter::shared().posterForProtocol<VLPSAudioStatusProtocol>().post(event); });
    ps_controls::drainServiceThread();
  }
  // Posts directly on the calling thread, with the last argument fixed at 0.
  static void hostEvent(std::int32_t cmd, std::uint32_t param) {
    VLRouterCenter::shared().posterForProtocol<IVLDeviceProtocol>().post(
        [&](IVLDeviceProtocol& t) { t.onDeviceStatusChanged(cmd, param, 0); });
  }
  // The microphone step cannot be entered directly: it follows a "yes" to the speaker question.
  // The check at the end stops only this helper, not the test that called it.
  void startAtStep(std::int64_t state) {
    wizard->startAudioWizard();
    if (state == VLWizardViewController::TestingMic) page().yesBtn()->performClick();
    ASSERT_EQ(page().testState(), state);
  }

  // Declared before the wizard, so the environment is destroyed after it.
  std::shared_ptr<RecordingEnvironment> environment = std::make_shared<RecordingEnvironment>();
  std::shared_ptr<VLWizardController> wizard = std::make_shared<VLWizardController>();
};
}  // namespace

TEST_F(WizardControllerTest, StartWizardPicksTheAudioRunTheAlertOrTheCameraRun) {
  EXPECT_FALSE(wizard->isVisible());
  EXPECT_FALSE(wizard->hasWindow());  // asking does not make the window

  environment->camera = false;
  wizard->startWizard(false);
  EXPECT_EQ(tab(), VLWizardController::kTestTab);
  EXPECT_EQ(page().testState(), VLWizardViewController::TestingSpeaker);
  // The order matters to the host: related settings are closed and the audio features added before
  // it is asked for a position.
  EXPECT_EQ(environment->calls, (Calls{"closeRelatedSettings", "addAudioTestFeatures", "wizardWindowPositionForWindow",
                                       "updateOriginalSoundButton"}));
  auto& window = *wizard->window();
  // The x value is the one the recording environment returned, so the window really was moved to
  // the host's position.
  EXPECT_EQ(window.frame().origin.x, 40);
  EXPECT_EQ(window.title(), "LN_Do_You_Hear_A_Ringtone_38961");
  EXPECT_EQ(window.accessibilityLabel(), window.title());
  EXPECT_EQ(window.collectionBehavior(), 0x102u);
  EXPECT_FALSE(window.isReleasedWhenClosed());
  EXPECT_TRUE(window.responseESC());

  environment->calls.clear();
  // Now there is a camera but the video is off, so the wizard has to ask before it can test the
  // camera.
  environment->camera = true;
  environment->videoOn = false;
  wizard->startWizard(false);
  EXPECT_EQ(tab(), VLWizardController::kAlertTab);
  EXPECT_EQ(window.title(), "LN_Start_Video_250352");
  // The user's video goes on while the question shows: the camera run starts.
  environment->videoOn = true;
  wizard->onMyVideoStateDidChanged();
  EXPECT_EQ(tab(), VLWizardController::kTestTab);
  EXPECT_EQ(page().testState(), VLWizardViewController::TestingCamera);
  // The first position request belongs to the alert and the second to the camera run, which also
  // unmutes the video and adds the audio features. Related settings are not closed a second time
  // while the window is already open.
  EXPECT_EQ(environment->calls, (Calls{"wizardWindowPositionForWindow", "unmuteMyVideo", "addAudioTestFeatures",
                                       "wizardWindowPositionForWindow"}));
  environment->calls.clear();
  wizard->onMyVideoStateDidChanged();  // not on the alert: nothing
  EXPECT_TRUE(environment->calls.empty());
}

TEST_F(WizardControllerTest, TheAlertsButtonsStartEitherRunAndDoNothingWithoutBlocks) {
  environment->videoOn = false;
  wizard->startWizard(false);
  wizard->wizardAlertViewController()->cancelBtn()->performClick();  // Skip Test
  EXPECT_EQ(page().testState(), VLWizardViewController::TestingSpeaker);
  // The fake's video is still off, so a new start brings the alert back instead of the camera run.
  wizard->startWizard(false);
  wizard->wizardAlertViewController()->confirmBtn()->performClick();  // Start Video
  EXPECT_EQ(page().testState(), VLWizardViewController::TestingCamera);

  // This alert is created without a wizard, so neither button has a block. The clicks must pass
  // without a crash.
  auto alert = VLWizardAlertViewController::create();
  alert->confirmBtn()->performClick();
  alert->cancelBtn()->performClick();
  EXPECT_EQ(alert->accessibilityLabel(), "LN_Start_Video_250352");
}

TEST_F(WizardControllerTest, EventsReachThePageOnlyFromTheBackEndsSourceForTheRunningStep) {
  // Each case starts a run at the given step, sends one event and reads the page. The first word
  // of the expected text selects what is measured and the number is the expected value.
  struct Case {
    std::uint64_t backend;
    std::int64_t step;
    std::function<void()> event;
    const char* expect;  // what the page shows afterwards
  };
  // Cases come in pairs that differ in one detail. A stopped sound reported with 1 and 15 is
  // played again, while 2 in the first place or type 13 is ignored. Host events count for back end
  // 0 and service events for back end 1, and a level or voice event that belongs to the other step
  // changes nothing.
  const Case cases[] = {
      {1, VLWizardViewController::TestingSpeaker,
       [] { onServiceThread([](auto& t) { t.psSpeakerAudioLevelChanged(6); }); }, "level 6"},
      {1, VLWizardViewController::TestingMic, [] { onServiceThread([](auto& t) { t.psSpeakerAudioLevelChanged(6); }); },
       "level 0"},
      {0, VLWizardViewController::TestingSpeaker,
       [] { onServiceThread([](auto& t) { t.psSpeakerAudioLevelChanged(6); }); }, "level 0"},
      {1, VLWizardViewController::TestingSpeaker, [] { hostEvent(0, 1); }, "sounds 1"},
      {0, VLWizardViewController::TestingSpeaker, [] { hostEvent(0, 1); }, "sounds 2"},
      {0, VLWizardViewController::TestingSpeaker, [] { hostEvent(0, 2); }, "sounds 1"},
      {1, VLWizardViewController::TestingSpeaker,
       [] { onServiceThread([](auto& t) { t.psPlayFileSeriallyStoppedSoundType(2, 15); }); }, "sounds 1"},
      {1, VLWizardViewController::TestingSpeaker,
       [] { onServiceThread([](auto& t) { t.psPlayFileSeriallyStoppedSoundType(1, 13); }); }, "sounds 1"},
      {1, VLWizardViewController::TestingSpeaker,
       [] { onServiceThread([](auto& t) { t.psPlayFileSeriallyStoppedSoundType(1, 15); }); }, "sounds 2"},
      {0, VLWizardViewController::TestingMic, [] { hostEvent(16, 1); }, "voice 1"},
      {1, VLWizardViewController::TestingMic,
       [] { onServiceThread([](auto& t) { t.psMicRecordVoiceDetection(true); }); }, "voice 1"},
      {0, VLWizardViewController::TestingSpeaker, [] { hostEvent(16, 1); }, "voice 0"},
      {0, VLWizardViewController::TestingMic, [] { hostEvent(1, 2); }, "mic starts 1"},
      {0, VLWizardViewController::TestingMic, [] { hostEvent(1, 3); }, "mic starts 2"},
      {1, VLWizardViewController::TestingMic, [] { onServiceThread([](auto& t) { t.psMicDeviceChanged(); }); },
       "mic starts 1"},
      {1, VLWizardViewController::TestingMic,
       [] {
         // The same event without a new device leaves the recording alone, as the case before
         // shows. Here the device list really changes first, so the microphone step starts again.
         ps_controls::plugAudioDevice({Bsk::CStringT<char>("usb"), Bsk::CStringT<char>("USB"), {}, 0}, true);
         onServiceThread([](auto& t) { t.psMicDeviceChanged(); });
       },
       "mic starts 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expect);
    // The simulated meeting exists only for the cases that use its back end.
    egret_controls::setMeetingPresent(c.backend == 0);
    environment->backend = c.backend;
    startAtStep(c.step);
    // Sets the level to 0 after the start, so a value read later can come only from the event.
    page().resetVolumLevel(0);
    auto sounds = [] {
      int n = 0;
      // The comparison gives 1 for a line that begins with the name and 0 for others, so the sum
      // counts the started sounds. Both call lists are searched, because the active back end
      // decides which one is filled.
      for (const auto& e : ps_controls::events()) n += e.rfind("StartPlayFileSerially", 0) == 0;
      for (const auto& e : egret_controls::calls()) n += e.rfind("PlayTestSound", 0) == 0;
      return n;
    };
    // The start of the step has already played or recorded once. Those calls are cleared here and
    // added back as the "1 +" in the comparisons, so "sounds 2" means the event caused one more.
    ps_controls::clearEvents();
    egret_controls::clearCalls();
    auto recordings = [] {
      int n = 0;
      for (const auto& e : ps_controls::events()) n += e.rfind("StartMicRecord", 0) == 0;
      for (const auto& e : egret_controls::calls()) n += e.rfind("StartRecording", 0) == 0;
      return n;
    };
    c.event();
    // Service events wait on the main queue, so without this run the page would still show its old
    // state.
    env.runUntilIdle();
    std::string shown = c.expect;
    if (shown.rfind("level", 0) == 0)
      EXPECT_EQ("level " + std::to_string(static_cast<int>(page().levelIndicator()->doubleValue())), shown);
    else if (shown.rfind("sounds", 0) == 0)
      EXPECT_EQ("sounds " + std::to_string(1 + sounds()), shown);
    else if (shown.rfind("voice", 0) == 0)  // a voice starts the microphone timer
      EXPECT_EQ(std::string("voice ") + (page().isMicTimerRunning() ? "1" : "0"), shown);
    else
      EXPECT_EQ("mic starts " + std::to_string(1 + recordings()), shown);
    // Ends the run, so the next case begins again with the speaker step.
    wizard->stopWizard();
  }
}

TEST_F(WizardControllerTest, TheServicesEchoOfThePagesOwnSwitchDoesNotRestartTheStep) {
  startAtStep(VLWizardViewController::TestingSpeaker);
  // "No" makes the page switch to another speaker, which puts a second entry into the list of
  // those tried. The service then reports that very switch as a change of device.
  page().noBtn()->performClick();
  ASSERT_EQ(page().speakerDidTestArray().size(), 2u);
  onServiceThread([](auto& t) { t.psSpeakerDeviceChanged(); });
  env.runUntilIdle();
  // A restarted step would have begun a new list. As the count stays at 2, the next "no" can reach
  // the end of the speakers; with a restart at each echo the user would never get there.
  EXPECT_EQ(page().speakerDidTestArray().size(), 2u);
  page().noBtn()->performClick();
  EXPECT_EQ(page().testState(), VLWizardViewController::AllSpeakersTried);
}

TEST_F(WizardControllerTest, AnEventFromAnotherThreadIsJudgedOnTheMainThreadAfterTheRunStopped) {
  startAtStep(VLWizardViewController::TestingSpeaker);
  // The event is posted while the run is still active, and the main queue is left waiting until
  // after the stop.
  ps_controls::runOnServiceThread([] {
    VLRouterCenter::shared().posterForProtocol<VLPSAudioStatusProtocol>().post(
        [](auto& t) { t.psSpeakerAudioLevelChanged(8); });
  });
  ps_controls::drainServiceThread();
  wizard->stopWizard();  // before the main queue runs
  env.runUntilIdle();
  // The level stays at 0 and not 8: whether a run is active is decided when the event is handled,
  // not when it was sent.
  EXPECT_EQ(page().levelIndicator()->doubleValue(), 0);
}

TEST_F(WizardControllerTest, ClosingStopsTheTestAndUndoesTheHostsFeaturesOnEveryRoad) {
  environment->implementsBackendType = false;  // the meeting's back end
  // The three ways are the wizard's own stop, the window's close button and a key press with code
  // 53. Each has to end in the same clean-up.
  const std::function<void()> roads[] = {
      [&] { wizard->stopWizard(); },
      [&] { wizard->window()->clickCloseWidget(); },
      [&] { wizard->window()->sendKeyDown(53); },
  };
  for (const auto& close : roads) {
    wizard->startWizard(true);
    EXPECT_EQ(wizard->activeBackendType(), 0u);
    ASSERT_TRUE(wizard->isInTesting());
    // The calls made by the start are dropped, so the list compared below holds just what closing
    // does.
    environment->calls.clear();
    close();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_FALSE(wizard->isInTesting());
    // An exact list also shows that each call is made once, even where closing the window and
    // stopping the run lead to each other.
    EXPECT_EQ(environment->calls, (Calls{"updateOriginalSoundButton", "releaseAudioTestFeatures"}));
  }
  // Host device changes while hidden are dropped; a second stop changes nothing.
  wizard->changeSpeakerByDeviceID("spk", "Spk");
  wizard->stopWizard();
  // Clean-up has to bear being repeated: it runs twice here and once more when the fixture is torn
  // down.
  wizard->cleanUp();
  wizard->cleanUp();
  EXPECT_FALSE(wizard->hasWindow());
}

TEST_F(WizardControllerTest, TheFinishedRunShowsTheResultPageInPlaceAndEndTestReportsAndCloses) {
  // The support link and the final report both go through the meeting, so it is present although
  // the devices are tested through the service.
  egret_controls::setMeetingPresent(true);
  egret_controls::setSupportLink("https://support.example/help");
  // The placeholder in the first text is filled with the second, which gives "Trouble? Contact
  // support for help." and makes the inserted part the link.
  starling_controls::loadStringTable(
      {{"LN_Contact_Support_Help_239942", "Trouble? %@ for help."}, {"LN_Contact_Support_239942", "Contact support"}});
  environment->camera = false;
  wizard->startWizard(true);
  page().yesBtn()->performClick();  // speaker
  environment->calls.clear();
  page().noBtn()->performClick();   // the only microphone
  page().noBtn()->performClick();   // all tried
  page().yesBtn()->performClick();  // Next Test: the microphone failed
  EXPECT_EQ(tab(), VLWizardController::kResultTab);
  // The result page replaces the test page in the open window. Asking for a position again would
  // make the window jump, perhaps away from where the user had moved it.
  EXPECT_EQ(environment->calls, Calls{});  // not moved
  auto& result = *wizard->wizardResultViewController();
  EXPECT_EQ(result.mainTitle()->stringValue(), "LN_Device_Not_Working_239942");
  EXPECT_EQ(wizard->window()->title(), "LN_Device_Not_Working_239942");
  EXPECT_TRUE(result.cameraTitle()->isHidden());
  EXPECT_FALSE(result.subTitle()->isHidden());
  EXPECT_EQ(result.subTitle()->stringValue(), "Trouble? Contact support for help.");
  // Just the inserted words react to a click; the text around them does not.
  EXPECT_TRUE(result.subTitle()->clickOnText("Contact support"));
  EXPECT_FALSE(result.subTitle()->clickOnText("Trouble"));
  EXPECT_EQ(NSWorkspace::sharedWorkspace().openedURLsForTesting().back(), "https://support.example/help");
  egret_controls::clearCalls();
  result.endBtn()->performClick();
  // In each pair the first number is the device and the second its result: 0 not tested, 1 failed,
  // 2 passed. With no camera, a good speaker and a failed microphone this gives 1:0 2:2 3:1. The
  // mark before it carries the value true that the wizard was started with.
  EXPECT_EQ(egret_controls::calls(),
            (Calls{"SetEndTestIsTestMeeting 1", "IsTestResultReportWanted", "ReportTestResult 1:0 2:2 3:1"}));
  EXPECT_FALSE(wizard->isVisible());
  // The next start shows the test page at the host's position again.
  environment->calls.clear();
  wizard->startAudioWizard();
  EXPECT_EQ(tab(), VLWizardController::kTestTab);
  // Index 2 is the third call of a fresh start, after the settings are closed and the features
  // added.
  EXPECT_EQ(environment->calls[2], "wizardWindowPositionForWindow");
}

namespace {
// Shows the result page by itself, with names and results set by hand, so that combinations can be
// tested which a full run would reach only through many steps.
class ResultPageTest : public VeltModuleTest {
 protected:
  // Old data is cleared first, so nothing is left from the previous case, and the rows are brought
  // up to date last, once all names and results are set.
  void show(const std::string& camera, bool cameraOK, const std::string& speaker, bool speakerOK,
            const std::string& mic, bool micOK) {
    page->resetData();
    page->setCameraName(camera);
    page->setCameraResult(cameraOK);
    page->setSpkName(speaker);
    page->setSpeakerResult(speakerOK);
    page->setMicName(mic);
    page->setMicResult(micOK);
    page->updateUI();
  }
  // Finds the constraint that holds the top of the speaker's title and returns its distance. The
  // result is -1 if there is none, which matches neither expected value.
  double speakerGap() const {
    for (const auto& c : page->view()->constraints())
      if (c.firstItem.lock() == page->speakerTitle() && c.firstAttribute == NSLayoutConstraint::Attribute::Top)
        return c.constant;
    return -1;
  }
  std::shared_ptr<VLWizardResultViewController> page = VLWizardResultViewController::create();
};
}  // namespace

TEST_F(ResultPageTest, RowsVerdictAndReportFollowTheNamesAndResults) {
  egret_controls::setMeetingPresent(true);
  struct Case {
    std::string camera;
    bool cameraOK;
    std::string speaker;
    bool speakerOK;
    bool micOK;
    const char* title;
    const char* report;
  };
  // An empty name means the device was not tested and is reported as 0, whatever its result says.
  // A missing camera does not spoil the verdict: with the other two passed the title still says
  // the devices work.
  const Case cases[] = {
      {"Cam", true, "Spk", true, true, "LN_Device_Working_239942", "ReportTestResult 1:2 2:2 3:2"},
      {"Cam", true, "Spk", true, false, "LN_Device_Not_Working_239942", "ReportTestResult 1:2 2:2 3:1"},
      {"", true, "Spk", true, true, "LN_Device_Working_239942", "ReportTestResult 1:0 2:2 3:2"},
      {"Cam", false, "Spk", true, true, "LN_Device_Not_Working_239942", "ReportTestResult 1:1 2:2 3:2"},
      // Shown failed, reported as not tested.
      {"Cam", true, "", false, true, "LN_Device_Not_Working_239942", "ReportTestResult 1:2 2:0 3:2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    show(c.camera, c.cameraOK, c.speaker, c.speakerOK, "Mic", c.micOK);
    EXPECT_EQ(page->mainTitle()->stringValue(), c.title);
    EXPECT_EQ(page->cameraTitle()->isHidden(), c.camera.empty());
    // When the camera row is hidden the distance of 20 above the speaker row goes too, so no gap
    // is left at the top.
    EXPECT_EQ(speakerGap(), c.camera.empty() ? 0 : 20);
    EXPECT_FALSE(page->speakerTitle()->isHidden());
    egret_controls::clearCalls();
    page->onEndBtn(nullptr);
    auto calls = egret_controls::calls();
    // The report is the last call of the button, so the calls before it need not be listed here.
    EXPECT_EQ(calls.back(), c.report);
  }
}

TEST_F(ResultPageTest, SpeakerAndMicrophoneMarksFollowTheAppearanceWhileTheCameraKeepsFixedColours) {
  show("Cam", false, "Spk", true, "Mic", false);
  // The camera's mark has one colour value, while the speaker's and the microphone's below are
  // built from two, one for each appearance.
  EXPECT_EQ(page->cameraLabel()->textColor(), NSColorFromHex(0xDE2828));
  EXPECT_EQ(page->cameraState()->image()->name(), "wizard_fail");
  EXPECT_EQ(page->speakerLabel()->textColor(), VLHexColor(0x268543, 0x23D959));
  EXPECT_EQ(page->micLabel()->textColor(), VLHexColor(0xDE2828, 0xFF5C5C));
  // The cast succeeds only for a tinted image. The check after it ends the test on null, because
  // the tint is read through the pointer next.
  auto tint = std::dynamic_pointer_cast<VLTintedImage>(page->micState()->image());
  ASSERT_TRUE(tint);
  EXPECT_EQ(tint->name(), "wizard_fail");
  EXPECT_EQ(tint->tint(), VLHexColor(0xDE2828, 0xFF5C5C));
  EXPECT_EQ(page->speakerState()->accessibilityDescription(), "LN_Spk_Test_Passed_239942");
  // Without a conference interface: no support line, no report, the block still runs.
  EXPECT_TRUE(page->subTitle()->isHidden());
  bool ended = false;
  page->setEndTstBlock([&] { ended = true; });
  // Even a test meeting sends nothing here, because the end mark needs the conference interface as
  // well.
  page->setIsTestMeeting(true);
  page->onEndBtn(nullptr);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(egret_controls::calls().empty());
}

TEST_F(ResultPageTest, ATestMeetingWithoutAWantedReportSendsOnlyTheEndMark) {
  egret_controls::setMeetingPresent(true);
  // The page asks whether a report is wanted before it sends one. With the answer 0 the question
  // itself is the last call.
  egret_controls::setAnswer("IsTestResultReportWanted", 0);
  show("Cam", true, "Spk", true, "Mic", true);
  page->setIsTestMeeting(true);
  egret_controls::clearCalls();
  page->onEndBtn(nullptr);
  EXPECT_EQ(egret_controls::calls(), (Calls{"SetEndTestIsTestMeeting 1", "IsTestResultReportWanted"}));
  EXPECT_TRUE(page->subTitle()->isHidden());  // no support link given
}
