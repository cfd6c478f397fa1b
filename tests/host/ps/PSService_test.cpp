/*
 * Drives a simulated ps service through its client interfaces, while ps_controls seeds state,
 * triggers device, playback and avatar events, and reads back what was set. Calls go from the root
 * app down through the media agent to an audio or video object, whose sinks note callbacks as text
 * lines. Callbacks are delivered through a service thread, so tests drain it before comparing
 * those lines. State and registrations outlive a test body, so the fixture resets the service
 * afterwards and each test removes its sinks before they go out of scope.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Heron/Controls.h"
#include "Heron/IBskMQModule.h"
#include "Heron/IBskMQService.h"
#include "ps/Controls.h"
#include "ps/IPSApp.h"
#include "ps/IPSAudioAgent.h"
#include "ps/IPSAudioConfig.h"
#include "ps/IPSAudioDeviceMgr.h"
#include "ps/IPSMediaAgent.h"
#include "ps/IPSMediaClient.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/SimApp.h"
#include "ps/SimulatedService.h"
#include "support/TaskEnvironment.h"

namespace {
class CountingSink : public ps::IPSAppSink {};

// The list has no lock: the test reads it only after drainServiceThread has let pending callbacks
// finish.
class DeviceSink : public ps::IPSAudioDeviceMgrSink {
 public:
  void OnMicDeviceAdded(const Bsk::CStringT<char>& id) override { heard.push_back("added " + id.str()); }
  void OnMicDeviceRemoved(const Bsk::CStringT<char>& id, std::int32_t active) override {
    heard.push_back("removed " + id.str() + " " + std::to_string(active));
  }
  std::vector<std::string> heard;
};

// The service is process-wide: every test leaves it as it found it.
class PSServiceTest : public ::testing::Test {
 protected:
  // Runs after the body's locals are gone, and also when a failed ASSERT ends the body early, so
  // the next test does not inherit seeded state or a missing service.
  void TearDown() override {
    ps_controls::resetForTesting();
    heron_controls::setServiceAvailable(true);
  }
};
}  // namespace

TEST_F(PSServiceTest, RegistryFindsTheRootByModuleAndInterfaceName) {
  TaskEnvironment env;
  ASSERT_NE(BskMQ_GetService(), nullptr);
  // Before installation the module may be absent, or present without the interface; both count as
  // not found.
  IBskMQModule* before = BskMQ_GetService()->GetModule(ps_controls::kModuleID);
  EXPECT_EQ(before ? before->GetInterface(ps_controls::kAppInterfaceID) : nullptr, nullptr);
  ps_controls::installSimulatedService();
  // Spelled out instead of using the constants, so a changed kModuleID or kAppInterfaceID makes
  // the lookup fail here.
  IBskMQModule* module = BskMQ_GetService()->GetModule("com.Nimbrel.module.ps.app");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(static_cast<ps::IPSApp*>(module->GetInterface("veltus.class.IPSApp")), ps_controls::simulatedApp());
  EXPECT_EQ(module->GetInterface("veltus.class.Other"), nullptr);

  heron_controls::setServiceAvailable(false);
  EXPECT_EQ(BskMQ_GetService(), nullptr);
  // Must come back before the last lookup, which dereferences BskMQ_GetService().
  heron_controls::setServiceAvailable(true);
  ps_controls::uninstallSimulatedService();
  // Uninstalling takes away the interface, while the module itself can still be looked up.
  EXPECT_EQ(BskMQ_GetService()->GetModule(ps_controls::kModuleID)->GetInterface(ps_controls::kAppInterfaceID), nullptr);
}

TEST_F(PSServiceTest, SeedFileMakesInterfacesMissingAndRefusesUnknownNames) {
  TaskEnvironment env;
  auto path = env.tempDirectory() / "ps.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // loaded.
  std::ofstream(path) << R"({"unavailable": ["IPSVideoConfig"], "reuseSntImage": 0, "userFlags": 64})";
  std::string error;
  ASSERT_TRUE(ps_controls::loadStateFromFile(path, &error)) << error;
  ps::IPSApp* app = ps_controls::simulatedApp();
  ps::IPSVideoAgent* video = app->GetMediaAgent()->GetVideoAgent();
  ASSERT_NE(video, nullptr);
  // Only the named interface turns null; the agents on the way to it stay reachable.
  EXPECT_EQ(video->GetVideoConfig(), nullptr);
  EXPECT_EQ(app->RequestReuseSntImage(), 0);
  // The seeded user flags are the context's, and what it clears reads back.
  EXPECT_EQ(app->GetContext()->TestUserFlag(64), 1);
  // 64 is a single bit (1 << 6) and the only one seeded, so clearing it leaves 0.
  app->GetContext()->SetUserFlag(64, false);
  EXPECT_EQ(ps_controls::userFlags(), 0u);

  // In order: an unknown interface, an unknown key, a string for a number, a negative flag value,
  // a string for the flags, a top level that is no object, and cut-off JSON.
  for (const char* bad : {R"({"unavailable": ["IPSNoSuch"]})", R"({"colour": 1})", R"({"reuseSntImage": "1"})",
                          R"({"userFlags": -1})", R"({"userFlags": "64"})", "[1]", "{"}) {
    std::ofstream(path) << bad;
    EXPECT_FALSE(ps_controls::loadStateFromFile(path, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_FALSE(ps_controls::loadStateFromFile(env.tempDirectory() / "missing.json"));
}

TEST_F(PSServiceTest, SinkCallbacksRunOnTheServiceThreadAndRemovalIsHonoured) {
  TaskEnvironment env;
  auto& app = ps::SimulatedService::shared().app();
  CountingSink first, second;
  app.AddSink(&first);
  app.AddSink(&second);
  EXPECT_EQ(ps_controls::sinkCount("IPSApp"), 2u);

  std::vector<ps::IPSAppSink*> called;
  // Starts true and turns false for good at the first call off the service thread; the check of
  // the called list proves that at least one call was made.
  bool onServiceThread = true;
  // The lambda writes to locals that are read right afterwards, so this has to return only once it
  // has run.
  ps_controls::runOnServiceThread([&] {
    app.sinks().forEach([&](ps::IPSAppSink* sink) {
      onServiceThread = onServiceThread && ps_controls::isServiceThread();
      called.push_back(sink);
      // A callback that removes a later sink: that one is not called.
      if (sink == &first) app.RemoveSink(&second);
    });
  });
  EXPECT_TRUE(onServiceThread);
  EXPECT_FALSE(ps_controls::isServiceThread());
  EXPECT_EQ(called, (std::vector<ps::IPSAppSink*>{&first}));
  app.RemoveSink(&first);
  EXPECT_EQ(ps_controls::sinkCount("IPSApp"), 0u);
  // The log must start empty for this to match. The third entry is the removal made from inside
  // the callback.
  EXPECT_EQ(ps_controls::events(),
            (std::vector<std::string>{"AddSink IPSApp", "AddSink IPSApp", "RemoveSink IPSApp", "RemoveSink IPSApp"}));
}

TEST_F(PSServiceTest, SeededDevicesAndAnswersReadBackAndUnplugTellsTheSinks) {
  TaskEnvironment env;
  std::string error;
  ASSERT_TRUE(ps_controls::loadState(nlohmann::json::parse(R"({"answers": {"IsSupportWallView": 1},
      "microphones": [{"id": "built-in", "name": "Built-in"}, {"id": "usb", "name": "USB", "alias": "Headset"}]})"),
                                     &error))
      << error;
  // A numeric id is refused, and the refused load leaves the earlier state alone: two microphones
  // are still counted below.
  EXPECT_FALSE(ps_controls::loadState(nlohmann::json::parse(R"({"microphones": [{"id": 1}]})")));
  auto* media = ps_controls::simulatedApp()->GetMediaAgent();
  EXPECT_EQ(media->GetMediaClient()->IsSupportWallView(), 1);
  auto* devices = media->GetAudioAgent()->GetAudioDeviceMgr();
  EXPECT_EQ(devices->GetMicDeviceCount(), 2);
  EXPECT_EQ(devices->GetWorkingMicID().str(), "built-in");

  DeviceSink sink;
  devices->AddSink(&sink);
  ps_controls::plugAudioDevice({"dock", "Dock", "", 0}, true);
  // The list is now built-in, usb, dock. Removing built-in reports active 1 and makes usb the
  // working one, so dock then goes with 0; the unknown id returns false and tells the sink
  // nothing.
  EXPECT_TRUE(ps_controls::unplugAudioDevice("built-in", true));
  EXPECT_TRUE(ps_controls::unplugAudioDevice("dock", true));
  EXPECT_FALSE(ps_controls::unplugAudioDevice("nothing", true));
  ps_controls::drainServiceThread();
  // The working microphone was the first listed one; once it is gone, the next one works.
  EXPECT_EQ(sink.heard, (std::vector<std::string>{"added dock", "removed built-in 1", "removed dock 0"}));
  devices->RemoveSink(&sink);

  auto* config = media->GetAudioAgent()->GetAudioConfig();
  // The mode is kept per first argument: 1 now reads 3, while 2 still reads its default of 1.
  config->SetNoiseSuppressMode(1, 3);
  EXPECT_EQ(config->GetNoiseSuppressMode(1, nullptr), 3);
  EXPECT_EQ(config->GetNoiseSuppressMode(2, nullptr), 1);
}

namespace {
// Pushes are locked because callbacks arrive on the service thread; the test reads the list after
// draining that thread.
class PlaySink : public ps::IPSAudioDeviceMgrSink {
 public:
  void OnPlayFileSeriallyStopped(ps::PSScene scene, std::int32_t soundType, std::int32_t, std::int32_t) override {
    add("file " + std::to_string(scene) + " " + std::to_string(soundType));
  }
  void OnPlayRecordSeriallyStopped(ps::PSScene scene, std::int32_t, std::int32_t) override {
    add("record " + std::to_string(scene));
  }
  void add(std::string line) {
    std::lock_guard lock(mutex);
    heard.push_back(std::move(line));
  }
  std::mutex mutex;
  std::vector<std::string> heard;
};
}  // namespace

TEST_F(PSServiceTest, SerialPlaysEndOnTheServiceThreadUnlessStopped) {
  TaskEnvironment env;
  auto* devices = ps_controls::simulatedApp()->GetMediaAgent()->GetAudioAgent()->GetAudioDeviceMgr();
  PlaySink sink;
  devices->AddSink(&sink);
  // In milliseconds: the one second of fast-forward below just reaches the end of the plays.
  ps_controls::setPlaybackDuration(1000);
  EXPECT_EQ(devices->StartPlayFileSerially(1, 15, 0, nullptr), 1);
  EXPECT_EQ(devices->StartPlayFileSerially(1, 1, 0, nullptr), 1);
  EXPECT_EQ(devices->StartPlayRecordSerially(1, 0), 1);
  // Stops sound type 1 of scene 1 alone, so its end is never told, while type 15 and the record
  // play run out.
  devices->StopPlayFileSerially(1, 1);
  // Moving the clock makes the ends due; the drain after it lets their callbacks finish before the
  // list is read.
  env.fastForwardBySeconds(1.0);
  ps_controls::drainServiceThread();
  EXPECT_EQ(sink.heard, (std::vector<std::string>{"file 1 15", "record 1"}));
  devices->RemoveSink(&sink);
}

TEST_F(PSServiceTest, InputChannelsAreKeptPerMicrophoneWithTheWorkingOneForAnEmptyId) {
  device_catalogue::load(
      {{"microphones", {{{"id", "a"}, {"name", "A"}, {"channels", 4}}, {{"id", "b"}, {"name", "B"}}}}});
  ps_controls::useDeviceCatalogue();
  auto* devices = ps_controls::simulatedApp()->GetMediaAgent()->GetAudioAgent()->GetAudioDeviceMgr();
  // A value no call here sets, so the first read shows that the mask was really written.
  std::uint32_t mask = 99;
  // The empty id means the working microphone, here the first listed, "a". Its mask 0b0101 then
  // reads back with its 4 channels, while "b", listed without channels, returns 0 and overwrites
  // the mask with 0.
  EXPECT_EQ(devices->SetInputChannels(0b0101, ""), 1);
  EXPECT_EQ(devices->GetInputChannels(&mask, "a"), 4);
  EXPECT_EQ(mask, 0b0101u);
  EXPECT_EQ(devices->GetInputChannels(&mask, "b"), 0);
  EXPECT_EQ(mask, 0u);
  // TearDown does not reset the catalogue itself, so it is done here.
  device_catalogue::reset();
}

namespace {
class AvatarSink : public ps::IPSVideo3dAvatarConfigSink {
 public:
  void On3dAvatarDownloaded(const ps::AvatarId& id, std::int32_t isCustom, std::int32_t status) override {
    heard.push_back(std::to_string(id.type) + "/" + std::to_string(id.index) + " " + std::to_string(isCustom) + " " +
                    std::to_string(status));
  }
  void OnCustom3dAvatarDefaultComponentDownloaded(std::int32_t status) override {
    heard.push_back("parts " + std::to_string(status));
  }
  std::vector<std::string> heard;
};
}  // namespace

TEST_F(PSServiceTest, AvatarDownloadsEndThroughTheSinksAndTheKeepFlagReadsBack) {
  TaskEnvironment env;
  // Each getter's result is dereferenced unchecked, so an interface that an earlier test made
  // unavailable must be back by now.
  auto* config =
      ps_controls::simulatedApp()->GetMediaAgent()->GetVideoAgent()->GetVideoConfig()->GetVideo3dAvatarConfig();
  AvatarSink sink;
  config->AddSink(&sink);
  config->Download3dAvatar({1, 2});
  EXPECT_EQ(config->IsDownloading3dAvatar({1, 2}), 1);
  // Status 0 ends the download without making the data ready; the later status 1 does. The state
  // is read before any drain, so it has to change within this call, and only the callbacks may
  // come later.
  ps_controls::finishAvatarDownload({1, 2}, 1, 0);
  EXPECT_EQ(config->IsDownloading3dAvatar({1, 2}), 0);
  EXPECT_EQ(config->Is3dAvatarDataReady({1, 2}), 0);
  ps_controls::finishAvatarDownload({1, 2}, 1, 1);
  ps_controls::finishDefaultComponentDownload(1);
  ps_controls::drainServiceThread();
  EXPECT_EQ(config->Is3dAvatarDataReady({1, 2}), 1);
  EXPECT_EQ(config->IsDefaultComponentReady(), 1);
  EXPECT_EQ(sink.heard, (std::vector<std::string>{"1/2 1 0", "1/2 1 1", "parts 1"}));
  config->RemoveSink(&sink);

  EXPECT_FALSE(ps_controls::avatarSettingPersist());
  config->Set3dAvatarSettingPersist(1, true);
  EXPECT_TRUE(ps_controls::avatarSettingPersist());
  // Type 2, index 3: the index is read through the config, the type through the controls.
  ps_controls::setCurrentAvatar({2, 3});
  EXPECT_EQ(config->Get3dAvatarConfig(1, nullptr).avatarId.index, 3);
  EXPECT_EQ(ps_controls::currentAvatar().type, 2);
}
