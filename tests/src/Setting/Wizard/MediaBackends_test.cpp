/*
 * Runs the wizard's two media back ends, one over the meeting interfaces and one over the settings
 * service, against the same simulated devices. It checks which devices they list, which one counts
 * as the default, and the exact calls behind playing and recording. Both are used through the same
 * set of methods, so the last test can put one set of checks to either of them. The simulated
 * service and the device catalogue are set up anew before each test.
 */
#include <memory>
#include <string>
#include <vector>

#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Egret/Controls.h"
#include "Setting/Wizard/VLWizardBskMediaBackend.h"
#include "Setting/Wizard/VLWizardPSMediaBackend.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/Controls.h"
#include "ps/IPSAudioAgent.h"
#include "ps/IPSAudioConfig.h"
#include "support/VeltModuleTest.h"

namespace {
using Calls = std::vector<std::string>;

// Joins the ids with commas and puts a star after a selected one: "s1,S1*" means the second is
// selected. A selected device with an empty id shows as a bare star.
std::string listed(const VLWizardMediaBackend::Devices& devices) {
  std::string out;
  for (const auto& d : devices) out += (out.empty() ? "" : ",") + d->deviceID + (d->selected ? "*" : "");
  return out;
}

class BackendTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // The records are uneven on purpose: some lack an id, one camera lacks a name, and two speaker
    // ids differ only in case.
    device_catalogue::load(
        {{"cameras", {{{"id", ""}, {"name", "No id"}}, {{"id", "cam"}, {"name", "Cam"}}, {{"id", "x"}, {"name", ""}}}},
         {"microphones", {{{"id", ""}, {"name", "System"}}, {{"id", "m1"}, {"name", "One"}}}},
         {"speakers", {{{"id", "s1"}, {"name", "One"}}, {{"id", "S1"}, {"name", "Upper"}}}}});
    ps_controls::installSimulatedService();
    ps_controls::useDeviceCatalogue();
  }
  // Keeps the events that begin with one of the prefixes, in their original order. An event is
  // added once per matching prefix, so prefixes that overlap would list it twice.
  static Calls serviceCallsStarting(std::initializer_list<const char*> prefixes) {
    Calls out;
    for (auto& e : ps_controls::events())
      for (const char* p : prefixes)
        if (e.rfind(p, 0) == 0) out.push_back(e);
    return out;
  }
};
}  // namespace

TEST_F(BackendTest, MeetingListsSkipNamelessRecordsAndCamerasWithoutAnId) {
  egret_controls::setMeetingPresent(true);
  egret_controls::setNullListEntries(true);
  VLWizardBskMediaBackend meeting;
  EXPECT_EQ(listed(meeting.cameraDevices()), "cam");
  // Unlike a camera, a microphone without an id stays in the list. It is the selected one here,
  // hence the star with nothing before it.
  EXPECT_EQ(listed(meeting.micDevices()), "*,m1");
  EXPECT_EQ(meeting.defaultMicDeviceID(), std::nullopt);  // the selected one has no id
  egret_controls::setSelectedDevice("microphone", "m1");
  EXPECT_EQ(meeting.defaultMicDeviceID(), "m1");
  EXPECT_TRUE(meeting.isCameraAvailable());
  EXPECT_EQ(meeting.backendType(), 0u);
  // The camera is switched by the page itself; only the arguments count.
  EXPECT_TRUE(meeting.setDefaultCameraDeviceID("cam", "Cam"));
  // The id alone is not enough: a missing name makes the call fail.
  EXPECT_FALSE(meeting.setDefaultCameraDeviceID("cam", std::nullopt));
}

TEST_F(BackendTest, TheServiceListMarksTheDefaultByExactId) {
  VLWizardPSMediaBackend service;
  auto* config = VLPSMgr::appMgrForScene(1)->ipsAudioAgent()->GetAudioConfig();
  config->SetDefaultSpkId(1, "S1");
  // Only "S1" gets the star. A comparison that ignored case would mark "s1" as well.
  EXPECT_EQ(listed(service.speakerDevices()), "s1,S1*");
  EXPECT_EQ(listed(service.cameraDevices()), "cam");
  EXPECT_EQ(service.defaultMicDeviceID(), std::nullopt);
  EXPECT_EQ(service.backendType(), 1u);
  EXPECT_TRUE(service.setDefaultCameraDeviceID("cam", "Cam"));
  EXPECT_EQ(service.defaultCameraDeviceID(), "cam");
  EXPECT_FALSE(service.setDefaultCameraDeviceID("", "Cam"));
  // A missing id is accepted and sent to the service as an empty one; the name given with it is
  // not passed on.
  EXPECT_TRUE(service.setDefaultMicDeviceID(std::nullopt, "ignored"));
  // The refused camera call with the empty id left no entry, so it was turned down before it
  // reached the service.
  EXPECT_EQ(serviceCallsStarting({"SetDefaultMicId", "SetDefaultVideoDevice"}),
            (Calls{"SetDefaultVideoDevice 1 \"cam\" \"Cam\" \"\"", "SetDefaultMicId 1 \"\""}));
}

TEST_F(BackendTest, TheMeetingHoldsOneSoundAtATime) {
  egret_controls::setMeetingPresent(true);
  egret_controls::setAnswer("IsSoundChoiceOn", 1);
  egret_controls::setAnswer("IsSoundChoiceSupported", 1);
  VLWizardBskMediaBackend meeting;
  ASSERT_TRUE(meeting.startPlaySpeakerTest());
  // The first handle is kept because the second start replaces it, and the stop call has to name
  // the old one.
  auto first = meeting.ringHandle();
  ASSERT_TRUE(meeting.startPlaySpeakerTest());
  EXPECT_NE(meeting.ringHandle(), first);
  auto calls = egret_controls::calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "StopSound " + std::to_string(first)), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "PlayTestSound \"s1\" 1 1.000000"), calls.end());
  // Stopping the recorded playback also clears the handle of the speaker test, since both kinds of
  // sound share the one handle.
  meeting.stopPlayRecordedMic();
  EXPECT_EQ(meeting.ringHandle(), VLWizardBskMediaBackend::kNoHandle);
  egret_controls::clearCalls();
  ASSERT_TRUE(meeting.startRecordMicTest());
  meeting.stopRecordMicTest();
  // The recording switch goes off before the recording and on again after it stops. The empty id
  // comes from the selected microphone, which has none.
  EXPECT_EQ(egret_controls::calls(), (Calls{"SetRecordingSwitch 0", "GetMicList", "StartRecording \"\" 0",
                                            "StopRecording", "SetRecordingSwitch 1"}));
}

TEST_F(BackendTest, TheServicePlaysTheChosenSoundTypeAndStopsOnlyWhatItStarted) {
  VLWizardPSMediaBackend service;
  service.stopPlaySpeakerTest();
  EXPECT_TRUE(serviceCallsStarting({"StopPlayFileSerially"}).empty());
  struct Case {
    std::int64_t configChoice, managerChoice;
    std::int32_t soundType;
  };
  // Sound type 15 needs both answers to be 1; with either of them 0 the type falls back to 1.
  for (const Case& c : {Case{1, 1, 15}, Case{1, 0, 1}, Case{0, 1, 1}}) {
    ps_controls::setAnswer("IsSoundChoiceOn", c.configChoice);
    ps_controls::setAnswer("IsSoundChoiceSupported", c.managerChoice);
    ASSERT_TRUE(service.startPlaySpeakerTest());
    EXPECT_EQ(service.playingSoundType(), c.soundType);
  }
  ps_controls::setAnswer("StartPlayFileSerially", 0);
  EXPECT_FALSE(service.startPlaySpeakerTest());
  EXPECT_EQ(service.playingSoundType(), 0);
  // Each start first stops the sound before it, and so does the start that fails. Four starts
  // therefore give three stops, for types 15, 1 and 1.
  EXPECT_EQ(serviceCallsStarting({"StopPlayFileSerially"}),
            (Calls{"StopPlayFileSerially 1 15", "StopPlayFileSerially 1 1", "StopPlayFileSerially 1 1"}));
}

TEST_F(BackendTest, WithoutTheirInterfacesBothAnswerNothing) {
  ps_controls::setInterfaceAvailable("IPSAudioAgent", false);
  ps_controls::setInterfaceAvailable("IPSVideoAgent", false);
  VLWizardBskMediaBackend meeting;
  VLWizardPSMediaBackend service;
  // Both back ends are asked through their common base, so neither may crash or report success
  // without its interfaces.
  for (VLWizardMediaBackend* backend : std::initializer_list<VLWizardMediaBackend*>{&meeting, &service}) {
    EXPECT_TRUE(backend->micDevices().empty());
    EXPECT_TRUE(backend->cameraDevices().empty());
    EXPECT_EQ(backend->defaultSpeakerDeviceID(), std::nullopt);
    EXPECT_FALSE(backend->startRecordMicTest());
    EXPECT_FALSE(backend->startPlaySpeakerTest());
    EXPECT_FALSE(backend->setDefaultMicDeviceID("m1", "One"));
    EXPECT_FALSE(backend->isMicUseSystemDefault(nullptr));
  }
  EXPECT_TRUE(egret_controls::calls().empty());
}
