/*
 * Drives the audio manager of scene 1 against a settings service that the tests steer through
 * ps_controls: they set its devices and answers, call the manager, then compare the recorded
 * requests, the values read back and the log. The fixture seeds the device lists before it fetches
 * the manager. Requests pile up in one shared event list, so a test that compares requests exactly
 * has to clear it after set-up and before the calls it measures. Scene 2 is the clips scene, and
 * some reads made through scene 1 depend on what scene 2 holds.
 */
#include "App/PTAppControls.h"
#include "PSServiceFixture.h"
#include "SettingsServiceClient/VLPSAudioDevice.h"
#include "SettingsServiceClient/VLPSAudioMgr.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/Controls.h"
#include "ps/IPSAudioConfig.h"
#include "ps/IPSAudioDeviceMgr.h"
#include "ps/PSTypes.h"

namespace {

// Turns a device list into strings, so that order and content compare in one step. The pseudo
// device is tested first because it has no id and would otherwise print as "nil".
std::vector<std::string> ids(const std::vector<std::shared_ptr<VLPSAudioDevice>>& devices) {
  std::vector<std::string> out;
  for (const auto& d : devices) out.push_back(d->isSameAsSystem() ? "same-as-system" : d->deviceID().value_or("nil"));
  return out;
}

// Adds one entry per callback, so the number of calls equals the number of notifications.
class SoundListener : public VLPSAudioStatusProtocol, public CallRecord {
 public:
  void psOriginalSoundChanged() override { add("original sound"); }
};

}  // namespace

class AudioMgrTest : public PSServiceTest {
 protected:
  void SetUp() override {
    PSServiceTest::SetUp();
    // The second microphone has an empty id on purpose: the list test expects it to vanish. An
    // empty third text, as on the built-in microphone, later reads as no alias.
    ps_controls::setAudioDevices(
        {{"built-in", "Built-in Microphone", "", 0}, {"", "No id", "", 0}, {"usb", "USB", "Headset", 0}},
        {{"spk", "Speakers", "", 0}});
    audio_ = VLPSMgr::appMgrForScene(1)->audioMgr();
  }
  std::shared_ptr<VLPSAudioMgr> audio_;
};

TEST_F(AudioMgrTest, NoiseSuppressionMapsBothWaysAndTellsTheScene) {
  auto listener = std::make_shared<SoundListener>();
  VLRouterCenter::shared().registerTartget<VLPSAudioStatusProtocol>(listener, contextOf(1));
  // Module level → what the service is sent → what reads back.
  const std::vector<std::tuple<int, int, int>> cases = {{0, 1, 0}, {1, 2, 1}, {2, 3, 2},
                                                        {3, 4, 3}, {4, 1, 0}, {-1, 1, 0}};
  // Modes 0 to 3 go out one higher, and anything else goes out as 1. Mode 3 is sent as 4 and reads
  // back as 3; mode 4 is out of range, so it is sent as 1 and reads back as 0.
  for (auto [mode, sent, readBack] : cases) {
    ps_controls::clearEvents();
    audio_->setNoiseSuppressMode(mode);
    EXPECT_EQ(eventsStartingWith("SetNoiseSuppressMode"),
              (std::vector<std::string>{"SetNoiseSuppressMode 1 " + std::to_string(sent)}))
        << mode;
    EXPECT_EQ(audio_->noiseSuppressMode(), readBack) << mode;
  }
  // One notification per call, even without a change: modes 4 and -1 both send 1, yet they count
  // as two of the six.
  EXPECT_EQ(listener->calls().size(), cases.size());
  EXPECT_TRUE(env_.logContains("noiseSuppressMode: 4"));
  // Service values outside 2..4 read as automatic.
  for (int value : {1, 5}) {
    // Written straight to the service, because the manager's own setter does not produce 5 for any
    // mode tried above.
    audio_->audioConfig()->SetNoiseSuppressMode(1, value);
    EXPECT_EQ(audio_->noiseSuppressMode(), 0) << value;
  }
}

TEST_F(AudioMgrTest, BackgroundSuppressionKeepsOnlyItsThreeLevels) {
  const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 1}, {3, 3}, {4, 0}, {-2, 0}};
  // Levels travel without an offset here, unlike the noise modes: 3 is sent as 3, while 4 and -2
  // fall back to 0.
  for (auto [level, sent] : cases) {
    audio_->setBgNoiseSuppress(level);
    EXPECT_EQ(audio_->audioConfig()->GetBgNoiseSuppress(1, nullptr), sent) << level;
    EXPECT_EQ(audio_->bgNoiseSuppress(), sent) << level;
  }
}

TEST_F(AudioMgrTest, MicrophoneListStartsWithSameAsSystemAndDropsDevicesWithoutId) {
  starling_controls::loadStringTable({{"LN_Same_as_System_421409", "Same as System"}});
  auto mics = audio_->microphoneDevices();
  EXPECT_EQ(ids(mics), (std::vector<std::string>{"same-as-system", "built-in", "usb"}));
  EXPECT_EQ(mics[0]->name(), "Same as System");
  EXPECT_EQ(mics[0]->deviceID(), std::nullopt);
  // Comparing shared pointers compares addresses, so the list must hold the manager's own pseudo
  // device and not an equal copy.
  EXPECT_EQ(mics[0], audio_->sameAsSystemDevice());
  // The headset is third in the result as in the service's list, but for another reason: the
  // pseudo device adds a place at the front and the device without an id gives one up.
  EXPECT_EQ(mics[2]->alias(), "Headset");
  EXPECT_EQ(mics[1]->alias(), std::nullopt);
  EXPECT_EQ(ids(audio_->speakerDevices()), (std::vector<std::string>{"spk"}));

  // The pseudo device is in the list but has no id to be found by.
  EXPECT_EQ(audio_->micDeviceWithDeviceID(std::string()), nullptr);
  EXPECT_EQ(audio_->micDeviceWithDeviceID(std::nullopt), nullptr);
  EXPECT_EQ(audio_->micDeviceWithDeviceID(std::string("usb"))->name(), "USB");
  EXPECT_EQ(audio_->micDeviceWithDeviceID(std::string("gone")), nullptr);
  // The string table is set globally, so it is emptied again instead of being left for the next
  // test.
  starling_controls::loadStringTable({});
}

TEST_F(AudioMgrTest, SelectionWritesTheOwnSceneButReadsTheDefaultMicrophoneOfTheClipsScene) {
  // Nothing picked: the microphone follows the system.
  EXPECT_EQ(audio_->microphoneDevice(), audio_->sameAsSystemDevice());
  EXPECT_FALSE(audio_->isDefaultMicDeviceNotExisted());

  audio_->setMicrophoneDevice(audio_->micDeviceWithDeviceID(std::string("usb")));
  // The write carries scene 1, the manager's own scene.
  EXPECT_EQ(eventsStartingWith("SetDefaultMicId"), (std::vector<std::string>{"SetDefaultMicId 1 \"usb\""}));
  // Scene 1 no longer follows the system, and its device is read from scene 2, which has none.
  EXPECT_EQ(audio_->defaultMicDeviceStr(), std::nullopt);
  EXPECT_EQ(audio_->microphoneDevice(), nullptr);

  auto clips = VLPSMgr::appMgrForScene(2)->audioMgr();
  clips->setMicrophoneDevice(clips->micDeviceWithDeviceID(std::string("usb")));
  // With "usb" stored for scene 2, scene 1 finds an id and can match it to a device in its list.
  EXPECT_EQ(audio_->defaultMicDeviceStr(), "usb");
  EXPECT_EQ(audio_->microphoneDevice()->deviceID(), "usb");
  // The stored id outlives the device, and an id without a device is what this flag reports. While
  // the microphone followed the system, the flag was false.
  ps_controls::unplugAudioDevice("usb", true);
  EXPECT_TRUE(audio_->isDefaultMicDeviceNotExisted());

  // A nil device selects the system default again.
  audio_->setMicrophoneDevice(nullptr);
  // Scene 2 still holds "usb" at this point, so following the system takes precedence over the id
  // read from there.
  EXPECT_EQ(audio_->microphoneDevice(), audio_->sameAsSystemDevice());

  // Speakers have no pseudo device: an unknown or empty id reads as nil.
  EXPECT_EQ(audio_->speakerDevice(), nullptr);
  audio_->setSpeakerDevice(audio_->speakerDevices().front());
  EXPECT_EQ(audio_->speakerDevice()->deviceID(), "spk");
}

TEST_F(AudioMgrTest, DevicesEqualByIdOrPseudoKindAndHashAlike) {
  // Builds a device from just the fields that matter for equality. The scene comes last with a
  // default, since one case alone needs two different scenes.
  auto device = [](std::optional<std::string> id, bool video, bool same, bool none, VLPSScene scene = 1) {
    auto d = std::make_shared<VLPSAudioDevice>(scene);
    d->setDeviceID(std::move(id));
    d->setIsVideo(video);
    d->setIsSameAsSystem(same);
    d->setIsNone(none);
    return d;
  };
  auto usb = device("usb", false, false, false);
  auto renamed = device("usb", false, false, false);
  renamed->setName("Other name");
  struct Case {
    std::shared_ptr<VLPSDevice> a, b;
    bool equal;
  };
  auto noId = device(std::nullopt, false, false, false);
  // With an id, both the id and the video flag must match, and the name does not count. Without
  // one, two devices are equal if they are the same pseudo kind, even across scenes 1 and 2. Two
  // plain devices without an id differ unless they are the same object, as the last two cases
  // show.
  const std::vector<Case> cases = {
      {usb, renamed, true},
      {usb, device("usb", true, false, false), false},
      {usb, device("dock", false, false, false), false},
      {device(std::nullopt, false, true, false, 1), device(std::nullopt, false, true, false, 2), true},
      {device(std::nullopt, true, false, true), device(std::nullopt, true, false, true), true},
      {device(std::nullopt, false, true, false), device(std::nullopt, false, false, true), false},
      {noId, device(std::nullopt, false, false, false), false},
      {noId, noId, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].a->isEqual(cases[i].b.get()), cases[i].equal) << i;
    // Equal devices must hash alike for hashed containers to work. Unequal ones may collide, so
    // nothing is asserted about them.
    if (cases[i].equal) {
      EXPECT_EQ(cases[i].a->hash(), cases[i].b->hash()) << i;
    }
  }
  EXPECT_FALSE(usb->isEqual(nullptr));
  // Pins the exact formula for a device with all three flags off. The constants share no bits, so
  // together they flip the bits of 42 in the id's hash.
  EXPECT_EQ(usb->hash(), std::hash<std::string>{}("usb") ^ 2 ^ 8 ^ 32);

  ps::PSAudioDevice record{"", "Nameless", "", 0};
  // A record without an id yields no device at all, in line with the list test, where "No id" is
  // missing.
  EXPECT_EQ(VLPSAudioDevice::initWithAudioDevice(&record, 1), nullptr);
}

TEST_F(AudioMgrTest, IdleAndShareGuardsReachTheServiceOncePerChange) {
  // Member function pointers let one script run over three start, stop and flag triples. The
  // request name doubles as the suffix of the service's "Start" and "Stop" events.
  struct Case {
    std::string request;
    void (VLPSAudioMgr::*start)();
    void (VLPSAudioMgr::*stop)();
    bool (VLPSAudioMgr::*flag)() const;
  };
  const std::vector<Case> cases = {
      {"MicForIdle", &VLPSAudioMgr::startMicForIdle, &VLPSAudioMgr::stopMicForIdle,
       &VLPSAudioMgr::hasStartedMicForIdle},
      {"SpkForIdle", &VLPSAudioMgr::startSpkForIdle, &VLPSAudioMgr::stopSpkForIdle,
       &VLPSAudioMgr::hasStartedSpkForIdle},
      {"ComputerAudioShare", &VLPSAudioMgr::startComputerAudioShare, &VLPSAudioMgr::stopComputerAudioShare,
       &VLPSAudioMgr::isSharingComputerAudio},
  };
  for (const auto& c : cases) {
    auto& audio = *audio_;
    ps_controls::clearEvents();
    (audio.*c.stop)();  // not started: skipped
    ps_controls::setAnswer("Start" + c.request, 0);
    (audio.*c.start)();  // refused: may be retried
    EXPECT_FALSE((audio.*c.flag)()) << c.request;
    ps_controls::setAnswer("Start" + c.request, 1);
    (audio.*c.start)();
    (audio.*c.start)();  // skipped
    EXPECT_TRUE((audio.*c.flag)()) << c.request;
    ps_controls::setAnswer("Stop" + c.request, 0);
    (audio.*c.stop)();  // a failed stop leaves it on
    EXPECT_TRUE((audio.*c.flag)()) << c.request;
    ps_controls::setAnswer("Stop" + c.request, 1);
    (audio.*c.stop)();
    EXPECT_FALSE((audio.*c.flag)()) << c.request;
    // Of the six calls, two are skipped: the first stop and the repeated start. That leaves a
    // refused start, a good start, a failed stop and a good stop, which makes 4 requests.
    EXPECT_EQ(eventsStartingWith("Start" + c.request).size() + eventsStartingWith("Stop" + c.request).size(), 4u)
        << c.request;
  }
  EXPECT_EQ(env_.logCount("] skip"), 0u);
  // Two skipped calls in each of three rounds give 6.
  EXPECT_EQ(env_.logCount("skip"), 6u);
  EXPECT_TRUE(env_.logContains("hasStartedMicForIdle: 1"));
  EXPECT_TRUE(env_.logContains("isSharingComputerAudio: 0"));
}

TEST_F(AudioMgrTest, MissingInterfacesAnswerNothingAndSendNothing) {
  ps_controls::setInterfaceAvailable("IPSAudioDeviceMgr", false);
  ps_controls::setInterfaceAvailable("IPSAudioConfig", false);
  setUpScenes({1});
  // Setting up the scene may itself send requests, so the list is emptied afterwards; the final
  // check then covers just the calls below.
  ps_controls::clearEvents();
  EXPECT_TRUE(audio_->microphoneDevices().empty());
  EXPECT_EQ(audio_->microphoneDevice(), nullptr);
  EXPECT_EQ(audio_->noiseSuppressMode(), 0);
  EXPECT_FALSE(audio_->isStereoMicRecordingMandatory());
  EXPECT_EQ(audio_->stopVoiceDurationTracking(), 0u);
  // Non-empty starting texts show whether a failed call writes to its out parameters.
  std::string host = "kept", name = "kept";
  EXPECT_FALSE(audio_->getMicInfoForVvHostID(&host, &name));
  EXPECT_EQ(host, "kept");
  audio_->startMicForIdle();
  EXPECT_FALSE(audio_->hasStartedMicForIdle());
  audio_->setNoiseSuppressMode(2);
  audio_->micDeviceRemovedWithDeviceID("usb", true);
  EXPECT_TRUE(ps_controls::events().empty());
}

TEST_F(AudioMgrTest, HeadsetHostInfoStoresOnlyWhatIsThere) {
  // One of the two texts is enough for success. The empty host id is not stored, so "kept"
  // survives, while the name is written.
  ps_controls::setVvHostMicInfo("", "Desk phone");
  std::string host = "kept", name;
  EXPECT_TRUE(audio_->getMicInfoForVvHostID(&host, &name));
  EXPECT_EQ(host, "kept");
  EXPECT_EQ(name, "Desk phone");
  // Null out parameters are allowed, which lets a caller ask merely whether there is any
  // information.
  EXPECT_TRUE(audio_->getMicInfoForVvHostID(nullptr, nullptr));
  ps_controls::setVvHostMicInfo("", "");
  EXPECT_FALSE(audio_->getMicInfoForVvHostID(&host, &name));
}

TEST_F(AudioMgrTest, LoopbackOnTheClipsSceneFollowsTheClipsRule) {
  ps_controls::setAnswer("IsSupportLoopbackSystemAudio", 1);
  auto clips = VLPSMgr::appMgrForScene(2)->audioMgr();
  // Clips are allowed in meetings in this build, so the service is asked.
  EXPECT_TRUE(clips->isSupportLoopbackSystemAudio());
  // Being non-zero is not enough: an answer of 2 reads as false.
  ps_controls::setAnswer("IsSupportLoopbackSystemAudio", 2);
  EXPECT_FALSE(audio_->isSupportLoopbackSystemAudio());
}

TEST_F(AudioMgrTest, VoicePrintAndRecordingRequestsPassTheirArguments) {
  ps_controls::clearEvents();
  audio_->startRecord();
  EXPECT_TRUE(audio_->startRecordMicDummy());
  audio_->startPlayFileSerially();
  audio_->stopPlayFileSerially();
  EXPECT_FALSE(audio_->isVoicePrintDataExistForManual(true));
  ps_controls::setAnswer("QueryVoiceDuration", 42);
  EXPECT_EQ(audio_->stopVoiceDurationTracking(), 42u);
  EXPECT_TRUE(audio_->deletePersonlizeAudioSignatureManual(true, false));
  auto events = ps_controls::events();
  // Looks for each request anywhere in the list, so neither their order nor extra requests in
  // between matter. The two recording calls differ in their last two numbers: 0 0 for the normal
  // one, 1 1 for the dummy.
  for (const char* expected : {"StartMicRecord 1 0 0", "StartMicRecord 1 1 1", "StartPlayFileSerially 1 13 0 null",
                               "StopPlayFileSerially 1 13", "IsVoicePrintDataExist 1", "StopVoiceDurationTracking 1",
                               "DeletePersonalizedAudioSignature 1 0"})
    EXPECT_NE(std::find(events.begin(), events.end(), expected), events.end()) << expected;
  EXPECT_TRUE(env_.logContains("VeltSetting_Clips"));
}
