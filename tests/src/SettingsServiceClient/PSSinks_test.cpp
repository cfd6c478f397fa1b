/*
 * Checks what the audio, app and context sinks do with service callbacks: which targets hear them,
 * in what order, under which scene and with which values. Listeners register with the router,
 * either under a scene's context or without one, and note each call as a line of text. A test
 * fires callbacks at the registered sinks and compares the lines, sometimes together with the log
 * or the calls made back to the service. The reference count behind the shared audio device sink
 * is followed as well.
 */
#include <thread>

#include "App/VLMicrophoneUsageInfo.h"
#include "Egret/IVQConfUIMgr.h"
#include "PSServiceFixture.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"
#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticTab.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAppStatusProtocol.h"
#include "SettingsServiceClient/VLPSAudioDevice.h"
#include "SettingsServiceClient/VLPSAudioMgr.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "SettingsServiceClient/VLPSAvatarStatusProtocol.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundStatusProtocol.h"
#include "Starling/Controls.h"
#include "ps/IPSAppSink.h"
#include "ps/IPSAudioConfigSink.h"
#include "ps/IPSAudioDeviceMgrSink.h"
#include "ps/IPSContextSink.h"
#include "ps/PSTypes.h"

namespace {

// Is both the router target and its own record, so each listener can be compared separately.
class AudioListener : public VLPSAudioStatusProtocol, public CallRecord {
 public:
  void psAudioDeviceSpecialInfoChange(unsigned long kind) override { add("special " + std::to_string(kind)); }
  void psMicAudioLevelChanged(unsigned long level) override { add("mic level " + std::to_string(level)); }
  void psPlayFileSeriallyStoppedSoundType(unsigned long scene, long soundType) override {
    add("file stopped " + std::to_string(scene) + " sound " + std::to_string(soundType));
  }
  void psPlayRingToneSeriallyStopped(unsigned long scene, const std::string& path) override {
    add("ringtone stopped " + std::to_string(scene) + " " + path);
  }
  void psMicDeviceChanged() override { add("mic changed"); }
  void psSpeakerDeviceChanged() override { add("speaker changed"); }
  // A device without an id is noted as "nil", which keeps a failed lookup apart from an empty id.
  void psMicDeviceAdded(const std::shared_ptr<VLPSAudioDevice>& device) override {
    add("mic added " + device->deviceID().value_or("nil"));
  }
  void psMicDeviceRemovedForCurrentDevice(bool active) override {
    add(std::string("mic removed ") + (active ? "1" : "0"));
  }
  void psMicAccessChanged(bool granted) override { add(std::string("mic access ") + (granted ? "1" : "0")); }
  void psStereoMicRecordingChanged() override { add("stereo changed"); }
  // Joins names and totals into one line: one app called Recorder with a total of 2 and usage set
  // gives "apps Recorder total 2 usage 1".
  void psUseMicDeviceAppsChange(const std::shared_ptr<VLMicrophoneUsageInfo>& info) override {
    std::string line = "apps";
    for (const auto& name : info->appNames()) line += " " + name;
    add(line + " total " + std::to_string(info->appsTotalNum()) + " usage " + (info->usageType() ? "1" : "0"));
  }
  void psPersonalizedAudioIsolationEnableChanged() override { add("isolation changed"); }
};

class AppListener : public VLPSAppStatusProtocol, public CallRecord {
 public:
  void psOnPTRequestActiveApp(std::uint32_t type) override { add("active " + std::to_string(type)); }
  void psRequestToTermWithReason(std::int32_t reason) override { add("term " + std::to_string(reason)); }
  void psAllSceneConfigReady() override { add("ready"); }
  void psOnUserLoginChanged() override { add("login"); }
  void psOnIPCDisconnected() override { add("disconnected"); }
};

// Registers for up to three protocols with one object; a test picks which of them to listen to.
class EffectsListener : public VLPSAvatarStatusProtocol,
                        public VLPSVirtualBackgroundStatusProtocol,
                        public VLPSVideoStatusProtocol,
                        public CallRecord {
 public:
  void psNotify3DAvatarEnableChanged() override { add("3d avatar"); }
  void psNotifyVirtualBackgroundEnableChangedForScene(unsigned long scene) override {
    add("vb scene " + std::to_string(scene));
  }
  // Required overrides that leave no line, so calls to them go unnoticed here.
  void psOnVBConfigChanged() override {}
  void psOnVBItemsChanged() override {}
  void psVBGreenScreenColorChanged(const NSColor&) override {}
  void psVBDownloadResult(const std::string&, long) override {}
  void psVappStudioPublishingChanged() override { add("publishing"); }
};

// An adapter that notes each call into the same record as the listeners, so
// the order of adapter and broadcast shows.
class RecordingAdapter : public VLSTVideoEffectsSinkAdapter {
 public:
  // The record belongs to the test and must outlive any call to the adapter.
  explicit RecordingAdapter(CallRecord& record) : record_(record) {}
  void On3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t enable) override {
    record_.add("adapter 3d avatar " + std::to_string(scene) + " " + std::to_string(enable));
  }
  void OnVideoVirtualBkgndEnabledChanged(ps::PSScene scene, std::int32_t enable) override {
    record_.add("adapter vb " + std::to_string(scene) + " " + std::to_string(enable));
  }
  void OnVideoEffectsDisabledForDeepfakeChanged(bool disabled) override {
    record_.add(std::string("adapter deepfake ") + (disabled ? "1" : "0"));
  }

 private:
  CallRecord& record_;
};

// Lets a test switch visibility by hand and counts the refreshes that get through.
class FakeMeetingTab : public VLSettingMeetingTab {
 public:
  bool isShowing() override { return showing; }
  void allowUnmuteAudioListChange() override { ++refreshes; }
  bool showing = false;
  int refreshes = 0;
};

class FakeStatisticTab : public VLSettingStatisticTab {
 public:
  // The thread is noted during the call itself, since afterwards the test is back on its own
  // thread.
  void eventBandWidthLimitChanged() override {
    ++changes;
    onServiceThread = ps_controls::isServiceThread();
  }
  int changes = 0;
  bool onServiceThread = false;
};

// Registers one target for each protocol named, by folding over the pack. The target's type is
// deduced, so callers write only the protocols. Leaving out the object registers without a
// context, which hears unfiltered posts but not filtered ones.
template <class... Ps, class T>
void listen(const std::shared_ptr<T>& target, const void* object = nullptr) {
  (VLRouterCenter::shared().registerTartget<Ps>(target, object), ...);
}

}  // namespace

using SinksTest = PSServiceTest;

TEST_F(SinksTest, MicAddedFansOutToEveryScenesAudioManagerAndContext) {
  // The service must know "usb" before the callback fires, because the sink passes on a device
  // that the audio manager looked up by id.
  ps_controls::setAudioDevices({{"usb", "USB Mic", "", 0}}, {});
  setUpScenes({1, 2});
  auto scene1 = std::make_shared<AudioListener>(), scene2 = std::make_shared<AudioListener>();
  auto everyone = std::make_shared<AudioListener>();
  listen<VLPSAudioStatusProtocol>(scene1, contextOf(1));
  listen<VLPSAudioStatusProtocol>(scene2, contextOf(2));
  listen<VLPSAudioStatusProtocol>(everyone);

  // One callback on the one shared device sink has to fan out to both scenes.
  ps_controls::fireSinks<ps::IPSAudioDeviceMgrSink>([](auto& sink) { sink.OnMicDeviceAdded("usb"); });
  // Each scene's page hears its own scene once; the audio manager's lookup finds the device.
  EXPECT_EQ(scene1->calls(), (std::vector<std::string>{"mic added usb", "mic changed"}));
  EXPECT_EQ(scene2->calls(), scene1->calls());
  // A target registered without a context hears no filtered post.
  EXPECT_TRUE(everyone->calls().empty());

  // The removal asks whether the microphone follows the system for the clips
  // scene: once scene 2 picked a device, both scenes hear it.
  auto clips = VLPSMgr::appMgrForScene(2)->audioMgr();
  // Picking a device by hand stops scene 2 from following the system, and that is what lets the
  // removal be reported as more than a changed list.
  clips->setMicrophoneDevice(clips->micDeviceWithDeviceID(std::string("usb")));
  // Waits for the pick to be carried out on the service thread, so that the removal is judged by
  // the new setting.
  ps_controls::drainServiceThread();
  // Leaves out anything heard up to now, including lines the pick itself may have caused.
  auto before = scene1->calls().size();
  // The 1 passed here comes out as the active flag in "mic removed 1".
  ps_controls::fireSinks<ps::IPSAudioDeviceMgrSink>([](auto& sink) { sink.OnMicDeviceRemoved("usb", 1); });
  auto after = scene1->calls();
  EXPECT_EQ(std::vector<std::string>(after.begin() + before, after.end()),
            (std::vector<std::string>{"mic removed 1", "mic changed"}));
}

TEST_F(SinksTest, MicRemovedWhileFollowingTheSystemOnlySaysTheListChanged) {
  // No device is picked in this test, so the microphone still follows the system and the "mic
  // removed" line must be missing.
  setUpScenes({1});
  auto page = std::make_shared<AudioListener>();
  listen<VLPSAudioStatusProtocol>(page, contextOf(1));
  ps_controls::fireSinks<ps::IPSAudioDeviceMgrSink>([](auto& sink) { sink.OnMicDeviceRemoved("usb", 1); });
  EXPECT_EQ(page->calls(), (std::vector<std::string>{"mic changed"}));
}

TEST_F(SinksTest, SharedDeviceSinkIsAddedOnceAndCountedPerScene) {
  // The managers are kept here so that each scene's hold can be released by hand later on.
  auto audio1 = VLPSMgr::appMgrForScene(1)->audioMgr();
  auto audio2 = VLPSMgr::appMgrForScene(2)->audioMgr();
  setUpScenes({1, 2});
  EXPECT_EQ(ps_controls::sinkCount("IPSAudioDeviceMgr"), 1u);
  // Two holders but a single registered sink: the count goes up per scene, the registration does
  // not.
  EXPECT_EQ(VLPSAudioMgr::sharedDeviceMgrSinkRefCount(), 2);
  EXPECT_TRUE(env_.logContains("audio deviceMgrSink created, scene:1"));
  EXPECT_TRUE(env_.logContains("audio deviceMgrSink retain, scene:2, refCount:2"));
  EXPECT_TRUE(env_.logContains("VeltSetting_Clips"));

  // The count falls from 2 to 1 and the sink has to stay, because scene 2 still uses it.
  audio1->unregisterSharedDeviceMgrSink();
  EXPECT_EQ(VLPSAudioMgr::sharedDeviceMgrSinkRefCount(), 1);
  EXPECT_EQ(ps_controls::sinkCount("IPSAudioDeviceMgr"), 1u);
  // With the last hold gone the count is 0 and the sink is taken off the service.
  audio2->unregisterSharedDeviceMgrSink();
  EXPECT_EQ(VLPSAudioMgr::sharedDeviceMgrSinkRefCount(), 0);
  EXPECT_EQ(ps_controls::sinkCount("IPSAudioDeviceMgr"), 0u);
  EXPECT_TRUE(env_.logContains("audio deviceMgrSink destroyed, scene:2"));

  // A second release of a scene that let go changes nothing.
  auto releases = env_.logCount("deviceMgrSink release");
  // Must return early: a second decrement would take the count below zero or drop a hold that
  // belongs to another scene.
  audio2->unregisterSharedDeviceMgrSink();
  EXPECT_EQ(env_.logCount("deviceMgrSink release"), releases);
  EXPECT_EQ(VLPSAudioMgr::sharedDeviceMgrSinkRefCount(), 0);

  // A scene that registers twice is counted once, and the sink comes back.
  audio1->registerSink();
  // The same scene asks again straight after registerSink; the count must stay at 1, or one later
  // release would not free the sink.
  audio1->registerSharedDeviceMgrSink(audio1->audioDeviceMgr());
  EXPECT_EQ(VLPSAudioMgr::sharedDeviceMgrSinkRefCount(), 1);
  EXPECT_EQ(ps_controls::sinkCount("IPSAudioDeviceMgr"), 1u);
}

TEST_F(SinksTest, DeviceEventsReachEveryTargetWithTheirRules) {
  setUpScenes({1});
  auto listener = std::make_shared<AudioListener>();
  // Registered without a context, so what is heard here was posted without a scene filter.
  listen<VLPSAudioStatusProtocol>(listener);
  struct Case {
    std::function<void(ps::IPSAudioDeviceMgrSink&)> fire;
    std::vector<std::string> heard;
  };
  // Each entry fires one callback and lists the lines it must cause; an empty list means the event
  // is dropped. Special info is passed on just for matching pairs: 21 with 5 gives kind 0, 31 with
  // 10 gives 1 and 62 with 11 gives 2, while 21 with 10 and 62 with 5 give nothing. A level of 40
  // is heard when the last argument is 1 and not when it is 0. Microphone error 0 reports access,
  // 6 reports none, and 2 is ignored.
  const std::vector<Case> cases = {
      {[](auto& s) {
         s.OnAudioDeviceSpecialInfoChange(21, {"", 5});
       },
       {"special 0"}},
      {[](auto& s) {
         s.OnAudioDeviceSpecialInfoChange(31, {"", 10});
       },
       {"special 1"}},
      {[](auto& s) {
         s.OnAudioDeviceSpecialInfoChange(62, {"", 11});
       },
       {"special 2"}},
      {[](auto& s) {
         s.OnAudioDeviceSpecialInfoChange(21, {"", 10});
       },
       {}},
      {[](auto& s) {
         s.OnAudioDeviceSpecialInfoChange(62, {"", 5});
       },
       {}},
      {[](auto& s) { s.OnAudioLevelChange(40, 0, 0); }, {}},
      {[](auto& s) { s.OnAudioLevelChange(40, 0, 1); }, {"mic level 40"}},
      {[](auto& s) { s.OnMicDeviceError("usb", 0, 3); }, {"mic access 1"}},
      {[](auto& s) { s.OnMicDeviceError("usb", 6, 3); }, {"mic access 0"}},
      {[](auto& s) { s.OnMicDeviceError("usb", 2, 3); }, {}},
      {[](auto& s) { s.OnPlayFileSeriallyStopped(9, 13, 1, 0); }, {"file stopped 0 sound 13"}},
      {[](auto& s) { s.OnPlayFileSeriallyStopped(3, 7, 1, 0); }, {"file stopped 3 sound 7"}},
      {[](auto& s) { s.OnPlayRingToneSeriallyStopped(1, "/tmp/ring.mp3", 1, 0, 2); }, {}},
      {[](auto& s) { s.OnPlayRingToneSeriallyStopped(1, "/tmp/ring.mp3", 1, 1, 2); },
       {"ringtone stopped 1 /tmp/ring.mp3"}},
      {[](auto& s) {
         // The second name is not valid UTF-8 and is left out of the list, but the total stays at
         // the 2 the service reported.
         s.OnUseMicrophoneAppsChange({{"Recorder", "\xff\xfe"}, {}, {}, 2, 1, 1});
       },
       {"apps Recorder total 2 usage 1"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each case is compared from where the record stood before it fired, so one failing case does
    // not upset the next.
    auto before = listener->calls().size();
    ps_controls::fireSinks<ps::IPSAudioDeviceMgrSink>(cases[i].fire);
    auto calls = listener->calls();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + before, calls.end()), cases[i].heard) << "case " << i;
  }
  // This pair caused no broadcast above, yet it must still be logged.
  EXPECT_TRUE(env_.logContains("info: 21, device status: 10"));
  EXPECT_TRUE(env_.logContains("scene: 1, stop_reason: 2, main_play: 0"));
  // The log line holds the method's full signature, so renaming the class or the method changes
  // this text.
  EXPECT_TRUE(env_.logContains("virtual void VLPSAudioDeviceMgrSink::OnPlayRingToneSeriallyStopped("));
}

TEST_F(SinksTest, AudioConfigChangesStayInTheirScene) {
  setUpScenes({1});
  auto scene1 = std::make_shared<AudioListener>();
  listen<VLPSAudioStatusProtocol>(scene1, contextOf(1));
  // The first change is for scene 2 and must not be heard on scene 1's page. The other two arrive
  // in the order they were fired.
  ps_controls::fireSinks<ps::IPSAudioConfigSink>([](auto& s) {
    s.OnEnableStereoMicRecordingChanged(2, 1, false);
    s.OnDefaultSpkIdChanged(1, "spk");
    s.OnMicUseSystemDefaultChanged(1, 1, false);
  });
  EXPECT_EQ(scene1->calls(), (std::vector<std::string>{"speaker changed", "mic changed"}));
}

TEST_F(SinksTest, ContextSinkCallsTheAdapterFirstThenBroadcasts) {
  setUpScenes({1});
  CallRecord record;
  VLSTVideoEffectsSinkAdapter::setSharedForTesting(std::make_shared<RecordingAdapter>(record));
  // Overrides the two calls so that they go into the adapter's record instead of the listener's
  // own. With separate records the order between adapter and broadcast could not be seen.
  struct Listener : EffectsListener {
    explicit Listener(CallRecord& r) : shared(r) {}
    void psNotify3DAvatarEnableChanged() override { shared.add("3d avatar"); }
    void psNotifyVirtualBackgroundEnableChangedForScene(unsigned long scene) override {
      shared.add("vb scene " + std::to_string(scene));
    }
    CallRecord& shared;
  };
  auto page = std::make_shared<Listener>(record);
  listen<VLPSAvatarStatusProtocol>(page, contextOf(1));
  listen<VLPSVirtualBackgroundStatusProtocol>(page, contextOf(1));

  // The avatar change for scene 2 reaches the adapter but not this page, which is registered under
  // scene 1. The virtual background change for scene 2 does reach it, with the scene passed as a
  // value. The deepfake change goes to the adapter alone.
  ps_controls::fireSinks<ps::IPSContextSink>([](auto& s) {
    s.On3DAvatarEnabledChanged(1, 1);
    s.On3DAvatarEnabledChanged(2, 0);  // another scene's page
    s.OnVideoVirtualBkgndEnabledChanged(2, 1);
    s.OnIsVideoEffectsDisabledForDeepfakeChanged(true);
  });
  EXPECT_EQ(record.calls(), (std::vector<std::string>{"adapter 3d avatar 1 1", "3d avatar", "adapter 3d avatar 2 0",
                                                      "adapter vb 2 1", "vb scene 2", "adapter deepfake 1"}));
  EXPECT_TRUE(env_.logContains("is_video_effects_disabled_for_deepfake 1"));
}

TEST_F(SinksTest, MeetingProcessHasNoAdapterButStillBroadcasts) {
  setUpScenes({1});
  CallRecord record;
  VLSTVideoEffectsSinkAdapter::setSharedForTesting(std::make_shared<RecordingAdapter>(record));
  // An empty type is enough: having a singleton registered for this protocol is what makes the
  // shared adapter come back null, even though one was set just above.
  struct ConfUIMgr : IVQConfUIMgr {};
  VLRouterCenter::shared().registerSingletonForProtocol<IVQConfUIMgr>(std::make_shared<ConfUIMgr>());
  EXPECT_EQ(VLSTVideoEffectsSinkAdapter::shared(), nullptr);
  auto page = std::make_shared<EffectsListener>();
  listen<VLPSAvatarStatusProtocol>(page, contextOf(1));
  // The sink has to cope with a null adapter and still go on to the broadcast.
  ps_controls::fireSinks<ps::IPSContextSink>([](auto& s) { s.On3DAvatarEnabledChanged(1, 1); });
  EXPECT_TRUE(record.calls().empty());
  EXPECT_EQ(page->calls(), (std::vector<std::string>{"3d avatar"}));
}

TEST_F(SinksTest, ContextSinkReachesTabsOnlyWhenTheyCanTakeIt) {
  setUpScenes({1});
  auto meeting = std::make_shared<FakeMeetingTab>();
  auto statistic = std::make_shared<FakeStatisticTab>();
  VLRouterCenter::shared().registerSingletonForProtocol<IVLSettingMeetingTab>(meeting);
  VLRouterCenter::shared().registerSingletonForProtocol<IVLSettingStatisticTab>(statistic);

  ps_controls::fireSinks<ps::IPSContextSink>([](auto& s) { s.OnAllowUnmuteAudioListChanged(); });
  // The tab is registered but not showing, so the refresh is skipped.
  EXPECT_EQ(meeting->refreshes, 0);
  meeting->showing = true;
  ps_controls::fireSinks<ps::IPSContextSink>([](auto& s) { s.OnAllowUnmuteAudioListChanged(); });
  EXPECT_EQ(meeting->refreshes, 1);

  // Unlike the meeting tab, the statistic tab is called without being asked whether it shows.
  ps_controls::fireSinks<ps::IPSContextSink>([](auto& s) { s.OnMyBandwidthLimitInfoChanged({100, 200}); });
  EXPECT_EQ(statistic->changes, 1);
  // The tab is called directly on the service thread, not moved to the main queue, so a tab that
  // touches its views has to switch threads itself.
  EXPECT_TRUE(statistic->onServiceThread);

  // With no tabs at all the calls are dropped.
  VLRouterCenter::shared().removeSingletonForProtocol<IVLSettingMeetingTab>();
  // There is nothing to compare here; the test passes if the sink copes with a missing tab and
  // returns.
  ps_controls::fireSinks<ps::IPSContextSink>([](auto& s) { s.OnAllowUnmuteAudioListChanged(); });
}

TEST_F(SinksTest, ContextFlagsAndSceneOneOnlyBroadcasts) {
  setUpScenes({1});
  auto audio = std::make_shared<AudioListener>();
  auto video = std::make_shared<EffectsListener>();
  auto otherScene = std::make_shared<EffectsListener>();
  // The isolation change is heard without a context, whereas the publishing change below is posted
  // under scene 1's context.
  listen<VLPSAudioStatusProtocol>(audio);
  listen<VLPSVideoStatusProtocol>(video, contextOf(1));
  // Scene 2 is not set up in this test; its context serves just as a key that the publishing post
  // must not match.
  listen<VLPSVideoStatusProtocol>(otherScene, contextOf(2));
  ps_controls::fireSinks<ps::IPSContextSink>([](auto& s) {
    s.OnPersonalizedAudioIsolationEnableChanged(4);
    s.OnIsVappStudioPublishingChanged(true);
  });
  EXPECT_EQ(audio->calls(), (std::vector<std::string>{"isolation changed"}));
  EXPECT_EQ(video->calls(), (std::vector<std::string>{"publishing"}));
  EXPECT_TRUE(otherScene->calls().empty());
  EXPECT_TRUE(env_.logContains("changed_flags 4"));
  EXPECT_TRUE(env_.logContains("is_vapp_studio_publishing 1"));
}

TEST_F(SinksTest, AppSinkSetsTheWebLanguageThenBroadcastsToEveryTarget) {
  // Set before anything fires, because the sink reads the language when it handles the ready
  // callback.
  starling_controls::setLanguageCode("de-DE");
  setUpScenes({1});
  auto app = std::make_shared<AppListener>();
  listen<VLPSAppStatusProtocol>(app, contextOf(1));  // an object does not filter these
  // Drops the set-up calls, so the exact comparison below sees just what the callbacks caused.
  ps_controls::clearEvents();
  ps_controls::fireSinks<ps::IPSAppSink>([](auto& s) {
    s.OnAllSceneConfigReady();
    // This form carries no type and is passed on as 1, while the Ex form hands over its own value,
    // here 7.
    s.OnPTRequestActiveApp();
    s.OnPTRequestActiveAppEx(7);
    s.OnPTRequestToTerm(3);
    s.OnUserLoginChanged(1, "old", "new");
    s.OnIPCDisconnected();
  });
  // Of the six callbacks, the ready one alone leads to a call back to the service.
  EXPECT_EQ(ps_controls::events(), (std::vector<std::string>{"SetLanguageID \"de-DE\""}));
  EXPECT_EQ(app->calls(),
            (std::vector<std::string>{"ready", "active 1", "active 7", "term 3", "login", "disconnected"}));
  EXPECT_TRUE(env_.logContains("ActionType 7"));
  EXPECT_TRUE(env_.logContains("virtual void VLPSAppSink::OnIPCDisconnected()"));
  // The fixture's TearDown does not restore the language, so it is put back here for the tests
  // that follow. The checks above are EXPECTs, which let the test run on to this line after a
  // failure.
  starling_controls::setLanguageCode("en-US");
}
