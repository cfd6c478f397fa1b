/*
 * Drives a wizard page through its camera, speaker and microphone steps against two fakes, one
 * standing in for the media backend and one for the host. Both fakes append to ordered call lists,
 * so a test can check what the page asked for and in which order. The fixture wires a new page to
 * them; a test then starts a run, presses Yes or No, and reads back the pop-up entries, the
 * counter, the state and the lists. Time and main-queue work move only when a test advances `env`.
 * The two level meter tests need no page and check the bar arithmetic and the drawing directly.
 */
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSMenuItem.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Heron/DeviceNotifications.h"
#include "Setting/Wizard/VLWizardEnvironmentDelegate.h"
#include "Setting/Wizard/VLWizardLevelIndicator.h"
#include "Setting/Wizard/VLWizardMediaBackend.h"
#include "Setting/Wizard/VLWizardViewController.h"
#include "Starling/AVCaptureDevice+VLAuthorization.h"
#include "Starling/Controls.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLPopUpButton.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/VLVideoSettingProtocol.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {
using Calls = std::vector<std::string>;
using Devices = VLWizardMediaBackend::Devices;

std::shared_ptr<VLWizardDevice> device(const std::string& id, const std::string& name, bool selected = false) {
  return VLWizardDevice::deviceWithID(id, name, selected);
}

// Answers what a test sets, refuses the ids it is told to, and records the calls.
class FakeBackend : public VLWizardMediaBackend {
 public:
  Devices cameras, speakers, mics;
  // The FollowsSystem values are what the queries return and the Flag values are what they report
  // through the pointer. They are separate so that a test can set up the four combinations.
  bool speakerFollowsSystem = false, speakerFlag = false, micFollowsSystem = false, micFlag = false;
  std::optional<std::string> defaultCamera, defaultSpeaker, defaultMic;
  // Holds keys in the form set() builds, so "nil" here would refuse the switch to the system
  // entry, which carries no id.
  std::set<std::string> refused;
  bool recordStarts = true, playbackStarts = true;
  Calls calls;

  bool isCameraAvailable() override { return !cameras.empty(); }
  // The flag is only ever raised, never lowered: with micFlag false the caller's variable keeps
  // the value it had. A null pointer is accepted.
  bool isMicUseSystemDefault(bool* flag) override {
    if (flag && micFlag) *flag = true;
    return micFollowsSystem;
  }
  bool isSpeakerUseSystemDefault(bool* flag) override {
    if (flag && speakerFlag) *flag = true;
    return speakerFollowsSystem;
  }
  Devices cameraDevices() override { return cameras; }
  Devices micDevices() override { return mics; }
  Devices speakerDevices() override { return speakers; }
  std::optional<std::string> defaultCameraDeviceID() override { return defaultCamera; }
  std::optional<std::string> defaultMicDeviceID() override { return defaultMic; }
  std::optional<std::string> defaultSpeakerDeviceID() override { return defaultSpeaker; }
  // The second argument is ignored, so the call list shows ids and not device names: choosing c1
  // is recorded as "camera c1".
  bool setDefaultCameraDeviceID(const std::optional<std::string>& id, const std::optional<std::string>&) override {
    return set("camera", id);
  }
  bool setDefaultMicDeviceID(const std::optional<std::string>& id, const std::optional<std::string>&) override {
    return set("mic", id);
  }
  bool setDefaultSpeakerDeviceID(const std::optional<std::string>& id, const std::optional<std::string>&) override {
    return set("speaker", id);
  }
  // This start cannot be made to fail; only recording and playback of the recording have a switch
  // for that.
  bool startPlaySpeakerTest() override { return note("play", true); }
  void stopPlaySpeakerTest() override { note("stop-play", true); }
  bool startRecordMicTest() override { return note("record", recordStarts); }
  void stopRecordMicTest() override { note("stop-record", true); }
  bool startPlayRecordedMic() override { return note("playback", playbackStarts); }
  void stopPlayRecordedMic() override { note("stop-playback", true); }
  std::uint64_t backendType() override { return 9; }

  // The calls other than the stops, which the page sends freely.
  Calls starts() const {
    Calls out;
    // rfind with position 0 matches only at the start of the string, so {"stop-play", "speaker a",
    // "play"} becomes {"speaker a", "play"}.
    for (const auto& c : calls)
      if (c.rfind("stop", 0) != 0) out.push_back(c);
    return out;
  }

 private:
  // The call is recorded before the refusal is looked up, so a refused switch still appears in the
  // list. A missing id is written as "nil".
  bool set(const std::string& kind, const std::optional<std::string>& id) {
    auto key = id.value_or("nil");
    calls.push_back(kind + " " + key);
    return refused.count(key) == 0;
  }
  // Records the attempt whatever the answer, so a start that fails is listed just like one that
  // succeeds.
  bool note(const std::string& call, bool answer) {
    calls.push_back(call);
    return answer;
  }
};

// Queries are answered without a trace, while the void requests are recorded in order. A
// comparison with the whole list therefore also proves that no other request was made.
class FakeEnvironment : public VLWizardEnvironmentDelegate {
 public:
  // These defaults are the combination in which the telephone button may show; a test changes one
  // of them to hide it.
  bool e2e = false, telephony = true, ready = true;
  std::optional<std::string> systemSpeaker, systemMic;
  Calls calls;

  bool isCameraConnected() override { return true; }
  bool isMyVideoTurnOn() override { return true; }
  void unmuteMyVideo() override { calls.push_back("unmuteMyVideo"); }
  void closeRelatedSettings() override { calls.push_back("closeRelatedSettings"); }
  void addAudioTestFeatures() override { calls.push_back("addAudioTestFeatures"); }
  void releaseAudioTestFeatures() override { calls.push_back("releaseAudioTestFeatures"); }
  void updateOriginalSoundButton() override { calls.push_back("updateOriginalSoundButton"); }
  NSPoint wizardWindowPositionForWindow(const std::shared_ptr<NSWindow>&) override { return {0, 0}; }
  void showAudioInfoWindowWithAvailablePhone() override { calls.push_back("showAudioInfoWindowWithAvailablePhone"); }
  bool isConfReady() override { return ready; }
  bool isE2EEncMeeting() override { return e2e; }
  bool isSupportTelephony() override { return telephony; }
  // Type 1 asks for the microphone and any other value gets the speaker name. While the name is
  // unset, the tests expect the plain title "Same as System".
  std::optional<std::string> getSystemDeviceName(int type) override { return type == 1 ? systemMic : systemSpeaker; }
  void onDeviceSettingChanged() override { calls.push_back("onDeviceSettingChanged"); }
  void showDeviceAuthorizedAlertForMediaType(const std::string& type) override {
    calls.push_back("showDeviceAuthorizedAlertForMediaType " + type);
  }
  void updateToolbarVideoButton() override { calls.push_back("updateToolbarVideoButton"); }
  void updateFitVideo() override { calls.push_back("updateFitVideo"); }
  void updateToolbarAudioButton() override { calls.push_back("updateToolbarAudioButton"); }
  void updateFitAudio() override { calls.push_back("updateFitAudio"); }
};

class WizardPageTest : public VeltModuleTest {
 protected:
  // The backend type is set first and the fake installed after it. The camera test keeps the same
  // order when it changes the type in the middle of a run.
  void SetUp() override {
    VeltModuleTest::SetUp();
    page = VLWizardViewController::create();
    page->setEnvDelegate(environment);
    page->setMediaBackendType(1);
    page->setMediaBackendForTesting(backend);
  }
  // Needs a page to call, so a test that gives up its page must put another in place before it
  // ends.
  void TearDown() override { page->cleanUp(); }

  // Packs titles, order and selection into one comparable value: {"*Front", "Side"} means two
  // entries with the first selected. With no selection no title gets a star.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    auto& popup = *page->itemPopUpButton();
    for (long i = 0; i < popup.numberOfItems(); ++i)
      out.push_back((i == popup.indexOfSelectedItem() ? "*" : "") + popup.itemAtIndex(i)->title());
    return out;
  }
  std::string counter() const { return page->countIndicator()->stringValue(); }
  // Pressing the real button lets its meaning follow the state: during a test it moves on to
  // another device, and once the devices are used up it is Try Again.
  void no() { page->noBtn()->performClick(); }
  // During a test this accepts the current device and goes to the next step. In an all-tried state
  // the same button is Next Test and the kind counts as failed.
  void yes() { page->yesBtn()->performClick(); }

  // Member initialisers run before SetUp, so the fakes exist when the page is wired. The fixture
  // shares ownership with the page, which lets a test change answers during a run.
  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
  std::shared_ptr<FakeEnvironment> environment = std::make_shared<FakeEnvironment>();
  std::shared_ptr<VLWizardViewController> page;
};
}  // namespace

TEST(WizardLevelMeter, GeometryFollowsTheWidthAndLightsOneAndAHalfBarsPerStep) {
  // Fifteen bars and fourteen gaps of one unit each make 29 units, so a width of 290 gives a unit
  // of 10 and leaves no margin.
  auto wide = VLWizardLevelIndicator::geometry(290, 0);
  EXPECT_DOUBLE_EQ(wide.unit, 10);
  EXPECT_DOUBLE_EQ(wide.barWidth, 10);
  EXPECT_DOUBLE_EQ(wide.radius, 4);
  EXPECT_DOUBLE_EQ(wide.firstX, 0);
  // Here the unit is 416 / 29, about 14.345. Bars are rounded down to 14 while the gaps keep the
  // full unit, and the rest is split between both sides: (416 - 15 * 14 - 14 * 14.345) / 2 is
  // about 2.586.
  auto usual = VLWizardLevelIndicator::geometry(416, 0);
  EXPECT_DOUBLE_EQ(usual.barWidth, 14);
  EXPECT_NEAR(usual.firstX, 2.586, 0.001);
  // A unit of 20 / 29 is below one, so the bar width rounds down to zero, and the radius with it.
  auto narrow = VLWizardLevelIndicator::geometry(20, 10);
  EXPECT_DOUBLE_EQ(narrow.barWidth, 0);
  EXPECT_DOUBLE_EQ(narrow.radius, 0);
  // The table is 1.5 times the value, rounded down: 3 gives 4.5 and lights 4, 5 gives 7.5 and
  // lights 7.
  const int lit[] = {0, 1, 3, 4, 6, 7, 9, 10, 12, 13, 15};
  for (int v = 0; v <= 10; ++v) EXPECT_EQ(VLWizardLevelIndicator::geometry(290, v).lit, lit[v]) << v;
  // A value past the scale is capped at the fifteen bars there are; without the cap 30 would ask
  // for 45.
  EXPECT_EQ(VLWizardLevelIndicator::geometry(290, 30).lit, 15);
}

TEST(WizardLevelMeter, DrawsFifteenBarsTwentyApartAndNothingFromItsCell) {
  VLWizardLevelIndicator meter(NSMakeRect(0, 0, 290, 20));
  meter.setDoubleValue(2);
  NSGraphicsContext context;
  // Drawing lands in the context on top of the stack, so this one is pushed before the cell draws
  // and popped before its operations are read.
  NSGraphicsContext::push(&context);
  meter.cell().drawWithFrame(meter.bounds(), meter);
  EXPECT_TRUE(context.operations().empty());
  meter.drawRect(meter.bounds());
  NSGraphicsContext::pop();
  const auto& bars = context.operations();
  ASSERT_EQ(bars.size(), 15u);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_DOUBLE_EQ(bars[i].rect.origin.x, 20.0 * i);
    EXPECT_DOUBLE_EQ(bars[i].rect.size.width, 10);
    EXPECT_DOUBLE_EQ(bars[i].xRadius, 4);
    // The value 2 lights 2 * 1.5 = 3 bars, so only indexes 0 to 2 have the success colour.
    EXPECT_EQ(bars[i].color == StarlingColor::fillSuccess(), i < 3) << i;
  }
}

TEST_F(WizardPageTest, SpeakerRunCountsEveryEntryThenOffersNextTestTryAgainAndThePhone) {
  // Following the system with the flag left false selects the system entry but still lists the
  // devices. It wins over Head, although that device is marked as selected.
  backend->speakerFollowsSystem = true;
  backend->speakers = {device("a", "Desk"), device("b", "Head", true)};
  environment->systemSpeaker = "Built-in";
  page->startAudioWizard();
  EXPECT_EQ(entries(), (std::vector<std::string>{"*Same as System (Built-in)", "Desk", "Head"}));
  EXPECT_EQ(counter(), "LN_Testing_1/3_239942");
  EXPECT_TRUE(page->isPlayingSound());
  page->resetVolumLevel(7);
  no();
  EXPECT_EQ(counter(), "LN_Testing_2/3_239942");
  no();
  EXPECT_EQ(counter(), "LN_Testing_3/3_239942");
  // Devices are remembered by id, but the system entry has none and is remembered by its title
  // without the name in brackets.
  EXPECT_EQ(page->speakerDidTestArray(), (std::vector<std::string>{"Same as System", "a", "b"}));
  // Each switch comes before its sound, so the sound is started for the device just chosen; the
  // system entry is sent as a missing id.
  EXPECT_EQ(backend->starts(), (Calls{"speaker nil", "play", "speaker a", "play", "speaker b", "play"}));
  // Puts a visible level on the meter so that the zero expected below shows the all-tried state
  // clearing it.
  page->resetVolumLevel(7);
  no();
  EXPECT_EQ(page->testState(), VLWizardViewController::AllSpeakersTried);
  EXPECT_EQ(page->levelIndicator()->doubleValue(), 0);
  EXPECT_FALSE(page->isPlayingSound());
  EXPECT_FALSE(page->itemPopUpButton()->isEnabled());
  EXPECT_EQ(page->broadcastLabel()->stringValue(), "LN_All_Speakers_Tested_239942");
  EXPECT_EQ(page->yesBtn()->title(), "LN_Next_Test_239942");
  EXPECT_EQ(page->noBtn()->title(), "LN_Try_Again_196620");
  EXPECT_FALSE(page->otherBtn()->isHidden());

  // The telephone button needs every fact of the meeting.
  for (auto fact : {&FakeEnvironment::ready, &FakeEnvironment::telephony}) {
    (*environment).*fact = false;
    // The fake changes without telling the page, so the page has to be redrawn to read the new
    // answer. Each fact is restored before the next one changes, which proves that each alone
    // hides the button.
    page->updateUI();
    EXPECT_TRUE(page->otherBtn()->isHidden());
    (*environment).*fact = true;
  }
  environment->e2e = true;
  page->updateUI();
  EXPECT_TRUE(page->otherBtn()->isHidden());

  // Try Again starts the kind over with its tried list empty.
  no();
  EXPECT_EQ(page->testState(), VLWizardViewController::TestingSpeaker);
  EXPECT_EQ(page->speakerDidTestArray(), (std::vector<std::string>{"Same as System"}));
  EXPECT_EQ(counter(), "LN_Testing_1/3_239942");
}

TEST_F(WizardPageTest, PopUpFillingFollowsTheSystemAnswerAndItsFlag) {
  // Of these four, only the device with an empty name is left out. A speaker without an id is
  // still listed, unlike a camera.
  backend->speakers = {device("a", "Desk"), device("", "No id"), device("c", ""), device("b", "Head", true)};
  struct Case {
    bool answer, flag;
    std::vector<std::string> entries;
    bool enabled;
  };
  const Case cases[] = {
      {false, false, {"Same as System", "Desk", "No id", "*Head"}, true},
      {true, false, {"*Same as System", "Desk", "No id", "Head"}, true},
      {true, true, {"*Same as System"}, false},
      // Entering the step leaves it disabled; the redraw enables it again, the kind not following the system.
      {false, true, {"Same as System", "Desk", "No id", "*Head"}, true},
  };
  for (const auto& c : cases) {
    backend->speakerFollowsSystem = c.answer;
    backend->speakerFlag = c.flag;
    backend->defaultSpeaker = "b";
    // The same page is started again for each case, so leftovers from the previous list would show
    // up as extra entries.
    page->startAudioWizard();
    EXPECT_EQ(entries(), c.entries) << c.answer << c.flag;
    EXPECT_EQ(page->itemPopUpButton()->isEnabled(), c.enabled) << c.answer << c.flag;
    // This count covers devices only, three here, whereas the counter label also includes the
    // system entry. With both answers true no devices are listed and it is zero.
    EXPECT_EQ(page->speakerCount(), c.answer && c.flag ? 0 : 3);
    auto item = page->itemPopUpButton()->itemAtIndex(0);
    EXPECT_EQ(item->actionName(), "onSelectSpkDeviceChange:");
    EXPECT_EQ(item->target(), page);
    EXPECT_EQ(item->keyEquivalent(), "");
  }
  EXPECT_EQ(page->itemPopUpButton()->accessibilityDescription(), "LN_Select_Speaker_239942");
}

TEST_F(WizardPageTest, CamerasNeedAnIdAndANameAndReachTheCameraSwitcherOnlyOverTheMeeting) {
  // Cameras have no system entry, and both an empty id and an empty name exclude a device, so two
  // of the four remain.
  backend->cameras = {device("c1", "Front", true), device("c2", "Side"), device("", "No id"), device("x", "")};
  backend->defaultCamera = "c1";
  page->startWizard();
  EXPECT_EQ(entries(), (std::vector<std::string>{"*Front", "Side"}));
  EXPECT_EQ(counter(), "LN_Testing_1/2_239942");
  EXPECT_EQ(page->broadcastLabel()->stringValue(), "LN_See_Yourself_239942");
  EXPECT_TRUE(page->levelIndicator()->isHidden());
  EXPECT_TRUE(page->otherBtn()->isHidden());
  // Must be checked before the run with type 0 below, because that run writes this log line.
  EXPECT_FALSE(env.logContains("-[VLVideoSettingMgr changeCameraDeviceId:deviceName:]"));
  no();
  EXPECT_EQ(entries(), (std::vector<std::string>{"Front", "*Side"}));
  no();
  EXPECT_EQ(page->testState(), VLWizardViewController::AllCamerasTried);
  EXPECT_EQ(page->broadcastLabel()->stringValue(), "LN_All_Cameras_Tested_239942");
  EXPECT_TRUE(page->otherBtn()->isHidden());
  // Next Test: the camera counts as failed, under the title shown.
  yes();
  std::string name;
  EXPECT_FALSE(page->cameraResult(&name));
  EXPECT_EQ(name, "Side");
  EXPECT_EQ(page->testState(), VLWizardViewController::TestingSpeaker);

  // The fake is installed again after the type change, so the second run sees the same cameras and
  // differs only in the type.
  page->setMediaBackendType(0);
  page->setMediaBackendForTesting(backend);
  page->startWizard();
  EXPECT_TRUE(
      env.logContains("-[VLVideoSettingMgr changeCameraDeviceId:deviceName:], deviceId = c1, deviceName = Front"));
}

TEST_F(WizardPageTest, ARefusedSwitchIsNotTriedAndStartsNothing) {
  backend->speakers = {device("a", "Desk"), device("b", "Head")};
  backend->defaultSpeaker = "a";
  backend->refused = {"b"};
  page->startAudioWizard();
  // Starting the run has already switched and played once; clearing both lists leaves just the
  // effects of the picks.
  backend->calls.clear();
  environment->calls.clear();
  ASSERT_TRUE(page->itemPopUpButton()->pickItemWithTitle("Head"));
  // The refused attempt is in the list because the fake records before it answers; what matters is
  // that no "play" follows it.
  EXPECT_EQ(backend->starts(), (Calls{"speaker b"}));
  EXPECT_FALSE(page->isPlayingSound());
  EXPECT_EQ(page->speakerDidTestArray(), (std::vector<std::string>{"a"}));
  EXPECT_EQ(page->currentSpeakerNumber(), 2);  // the pick stays shown
  EXPECT_TRUE(environment->calls.empty());
  // An accepted pick is tried, told to the host and played.
  ASSERT_TRUE(page->itemPopUpButton()->pickItemWithTitle("Same as System"));
  EXPECT_EQ(backend->starts(), (Calls{"speaker b", "speaker nil", "play"}));
  EXPECT_EQ(environment->calls, (Calls{"onDeviceSettingChanged"}));
}

TEST_F(WizardPageTest, DevicesSharingAnIdEndTheSearchInTheAllTriedState) {
  environment->systemMic = "Studio";
  backend->micFollowsSystem = true;
  // Tried devices are told apart by id, so after One is tested Two counts as tried too. This
  // checks that the search for an untried entry ends instead of going round forever.
  backend->mics = {device("x", "One"), device("x", "Two")};
  page->startAudioWizard();
  // No speakers are listed, so this accepts the system entry, which is why the speaker result at
  // the end is a pass named "Same as System".
  yes();
  ASSERT_EQ(page->testState(), VLWizardViewController::TestingMic);
  no();  // One
  EXPECT_EQ(page->micDidTestArray(), (std::vector<std::string>{"Same as System", "x"}));
  no();  // Two is x again, then round through the system entry, tried under its named title
  EXPECT_EQ(page->testState(), VLWizardViewController::AllMicsTried);
  EXPECT_EQ(page->testMicStatus(), VLWizardViewController::MicIdle);
  // Next Test ends the run with the microphone failed.
  bool ended = false;
  page->setEndTestBlock([&] { ended = true; });
  yes();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(page->isInTesting());
  EXPECT_FALSE(page->micResult(nullptr));
  // Filled beforehand to show that asking for the result of a skipped step overwrites the caller's
  // string with an empty one.
  std::string name = "stale";
  EXPECT_FALSE(page->cameraResult(&name));
  EXPECT_EQ(name, "");  // the run skipped the camera
  EXPECT_TRUE(page->speakerResult(&name));
  EXPECT_EQ(name, "Same as System");
}

TEST_F(WizardPageTest, ThePhoneButtonAndATestFailureRunThePhoneBlock) {
  int phoned = 0;
  page->setStopAndShowPhoneBlock([&] { ++phoned; });
  // No run has been started: the button and the failure call reach the block from an idle page
  // too, once each.
  page->otherBtn()->performClick();
  page->testFail();
  EXPECT_EQ(phoned, 2);
}

TEST_F(WizardPageTest, MicrophoneLoopRecordsUntilAPauseOrTheSixthTickThenPlaysBack) {
  backend->mics = {device("m", "Mic")};
  backend->defaultMic = "m";
  page->startAudioWizard();
  yes();
  ASSERT_EQ(page->testMicStatus(), VLWizardViewController::MicRecording);
  // Recording has begun, but the clock that limits it waits for the first voice, so silence does
  // not use up the time.
  EXPECT_FALSE(page->isMicTimerRunning());
  page->micHasVoice(0);  // no change: nothing starts
  EXPECT_FALSE(page->isMicTimerRunning());

  // A voice past the sixth tick is cut there; that tick is the playback's first second.
  page->micHasVoice(1);
  ASSERT_TRUE(page->isMicTimerRunning());
  // What the page should report after each further second; status 1 is recording and 2 is playing
  // back.
  struct Tick {
    std::int64_t status, recorded, played;
    bool timer;
  };
  // Five ticks only record. The sixth brings the recorded time to 6, switches to playback and
  // already counts as played second 1. The timer stops at played second 7, yet the status stays at
  // playback until the end callback arrives.
  const Tick ticks[] = {{1, 1, 0, true}, {1, 2, 0, true}, {1, 3, 0, true}, {1, 4, 0, true},
                        {1, 5, 0, true}, {2, 6, 1, true}, {2, 6, 2, true}, {2, 6, 3, true},
                        {2, 6, 4, true}, {2, 6, 5, true}, {2, 6, 6, true}, {2, 6, 7, false}};
  for (const auto& t : ticks) {
    env.fastForwardBySeconds(1.0);
    EXPECT_EQ(page->testMicStatus(), t.status);
    EXPECT_EQ(page->testMicTime(), t.recorded);
    EXPECT_EQ(page->playTime(), t.played);
    EXPECT_EQ(page->isMicTimerRunning(), t.timer);
  }
  page->resetMicLevel(9);
  EXPECT_EQ(page->levelIndicator()->doubleValue(), 0);  // playing back
  // The full list is compared next, stops included, because playback has to be stopped before
  // recording starts again.
  backend->calls.clear();
  page->speakerPlayingFileEndCallback();
  EXPECT_EQ(backend->calls, (Calls{"stop-playback", "record"}));
  page->resetMicLevel(9);
  EXPECT_EQ(page->levelIndicator()->doubleValue(), 9);

  // A pause plays back at once.
  page->micHasVoice(1);
  // Two seconds is well short of the sixth tick, so it is the pause that ends this recording, and
  // the recorded time stays at 2.
  env.fastForwardBySeconds(2.0);
  page->micHasVoice(0);
  EXPECT_EQ(page->testMicStatus(), VLWizardViewController::MicPlaying);
  EXPECT_EQ(page->testMicTime(), 2);
}

TEST_F(WizardPageTest, AFailedRecordingOrPlaybackLeavesTheLoopIdle) {
  backend->mics = {device("m", "Mic")};
  backend->defaultMic = "m";
  // Has to be set before the microphone step is entered, since entering it starts the recording.
  backend->recordStarts = false;
  page->startAudioWizard();
  yes();
  EXPECT_EQ(page->testMicStatus(), VLWizardViewController::MicIdle);
  EXPECT_TRUE(env.logContains("m fail"));
  backend->recordStarts = true;
  backend->playbackStarts = false;
  // Begins the loop again now that recording works, so that the next failure can only come from
  // the playback that the pause starts.
  page->resetMic();
  page->micHasVoice(1);
  page->micHasVoice(0);
  EXPECT_EQ(page->testMicStatus(), VLWizardViewController::MicIdle);
  EXPECT_FALSE(page->isMicTimerRunning());
}

TEST_F(WizardPageTest, AccessChecksAlertOnDenialAndAnswerOnTheMainQueue) {
  // Set before the run because each step checks access as it is entered. The two kinds differ so
  // that one run covers both a denial and an open question.
  starling_controls::setAuthorizationStatus(AVMediaTypeVideo, AVAuthorizationStatusDenied);
  starling_controls::setAuthorizationStatus(AVMediaTypeAudio, AVAuthorizationStatusNotDetermined);
  backend->cameras = {device("c", "Cam")};
  backend->defaultCamera = "c";
  page->startWizard();
  EXPECT_EQ(environment->calls, (Calls{"showDeviceAuthorizedAlertForMediaType vide"}));
  EXPECT_EQ(page->testState(), VLWizardViewController::TestingCamera);  // the step goes on
  // The first press leaves the camera step and the second the speaker step.
  yes();
  yes();
  // The microphone step does not wait for the user's answer.
  EXPECT_EQ(page->testState(), VLWizardViewController::TestingMic);
  EXPECT_EQ(starling_controls::pendingAccessRequests(AVMediaTypeAudio), 1u);
  environment->calls.clear();
  std::weak_ptr<VLWizardViewController> weak = page;
  // The fixture gives up its reference here, so from now on only the unanswered request can keep
  // the page alive.
  page->cleanUp();
  page.reset();
  EXPECT_EQ(starling_controls::answerAccessRequests(AVMediaTypeAudio, true), 1u);
  EXPECT_TRUE(environment->calls.empty());  // handed to the main queue
  EXPECT_FALSE(weak.expired());             // and held until it ran
  env.runUntilIdle();
  EXPECT_EQ(environment->calls, (Calls{"updateToolbarAudioButton", "updateFitAudio"}));
  EXPECT_TRUE(weak.expired());
  // TearDown calls cleanUp() through this pointer, so it must not stay null.
  page = VLWizardViewController::create();
}

TEST_F(WizardPageTest, CameraAccessAnsweredOnAnotherThreadUpdatesTheVideoControls) {
  starling_controls::setAuthorizationStatus(AVMediaTypeVideo, AVAuthorizationStatusNotDetermined);
  page->startWizard();
  // A refusal updates the video controls just as a grant does for audio in the test above, and the
  // exact list shows that no alert is raised for it.
  EXPECT_EQ(starling_controls::answerAccessRequests(AVMediaTypeVideo, false), 1u);
  env.runUntilIdle();
  EXPECT_EQ(environment->calls, (Calls{"updateToolbarVideoButton", "updateFitVideo"}));
  EXPECT_TRUE(env.logContains("Camera isAuthorized = 0"));
}

TEST_F(WizardPageTest, ACameraNoticeFromAnotherThreadRebuildsTheListOnTheMainThreadInTheCameraStepOnly) {
  backend->cameras = {device("c1", "Front", true)};
  backend->defaultCamera = "c1";
  page->startWizard();
  backend->cameras.push_back(device("c2", "Side"));
  // Joining makes sure the notice has been posted before the count is read. A count still at 1
  // then shows that the rebuild waits for the main queue.
  std::thread([] { NSNotificationCenter::defaultCenter().postNotificationName(kNoti_Selected_Camera_Changed); }).join();
  EXPECT_EQ(page->cameraCount(), 1);
  env.runUntilIdle();
  EXPECT_EQ(entries(), (std::vector<std::string>{"*Front", "Side"}));
  EXPECT_EQ(page->cameraDidTestArray(), (std::vector<std::string>{"c1"}));  // kept
  // Leaves the camera step, so the notice below arrives during the speaker step and the third
  // camera must not be picked up.
  yes();
  backend->cameras.push_back(device("c3", "Top"));
  page->cameraChangedWithResult(0);
  EXPECT_EQ(page->cameraCount(), 2);
}

TEST_F(WizardPageTest, HostDeviceChangesActOnlyInTheirOwnStep) {
  backend->speakers = {device("a", "Desk")};
  backend->mics = {device("m", "Mic")};
  page->startAudioWizard();
  backend->calls.clear();
  // The speaker step is active, so a microphone change from the host must neither switch the
  // device nor start a recording.
  page->changeMicByDeviceID("m", "Mic");
  EXPECT_TRUE(backend->starts().empty());
  page->changeSpeakerByDeviceID("a", "Desk");
  EXPECT_EQ(backend->starts(), (Calls{"speaker a", "play"}));
  yes();
  backend->calls.clear();
  page->changeSpeakerByDeviceID("a", "Desk");
  EXPECT_TRUE(backend->starts().empty());
  page->changeMicByDeviceID("m", "Mic");
  EXPECT_EQ(backend->starts(), (Calls{"mic m", "record"}));
  // After this the same change that worked a moment ago is ignored although the state still names
  // the microphone step, so testState() alone cannot tell a running step from a stopped one.
  page->stopWizard();
  backend->calls.clear();
  page->changeMicByDeviceID("m", "Mic");
  EXPECT_TRUE(backend->starts().empty());
  EXPECT_EQ(page->testState(), VLWizardViewController::TestingMic);  // stopping keeps the state
}
