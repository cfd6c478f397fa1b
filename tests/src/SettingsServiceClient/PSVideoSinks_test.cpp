/*
 * Fires the service's callbacks by hand and checks who hears them, in which order and for which
 * scene. A callback goes from fireSinks to the registered sinks, which pass it to the shared
 * effects adapter, post it through VLRouterCenter, or do both. The recording adapter and the
 * listeners write into one CallRecord, so the order between them can be compared as well. A test
 * registers its listeners first, fires, and then reads the new entries with heard().
 */
#include <thread>

#include "Foundation/NSRunLoop.h"
#include "PSServiceFixture.h"
#include "SettingsServiceClient/VLPSAnnotationStatusProtocol.h"
#include "SettingsServiceClient/VLPSAvatarItem.h"
#include "SettingsServiceClient/VLPSAvatarStatusProtocol.h"
#include "SettingsServiceClient/VLPSBioInfoVerifyStatus.h"
#include "SettingsServiceClient/VLPSRenderStatusProtocol.h"
#include "SettingsServiceClient/VLPSShareStatusProtocol.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundStatusProtocol.h"
#include "SettingsServiceClient/VLPSWallpaperStatusProtocol.h"
#include "ps/IPSRenderMgrSink.h"
#include "ps/IPSShareAnnoMgrSink.h"
#include "ps/IPSShareCaptureMgrSink.h"
#include "ps/IPSVideo3dAvatarConfigSink.h"
#include "ps/IPSVideoBkgndConfigSink.h"
#include "ps/IPSVideoConfigSink.h"
#include "ps/IPSVideoDeviceMgrSink.h"
#include "ps/IPSVideoWallpaperConfigSink.h"

namespace {

// One listener for every protocol these sinks post, noting each call.
class Listener : public VLPSVideoStatusProtocol,
                 public VLPSAvatarStatusProtocol,
                 public VLPSVirtualBackgroundStatusProtocol,
                 public VLPSWallpaperStatusProtocol,
                 public VLPSShareStatusProtocol,
                 public VLPSRenderStatusProtocol,
                 public VLPSAnnotationStatusProtocol {
 public:
  explicit Listener(CallRecord& record) : record_(record) {}
  void psBioInfoVerifyStatusChanged(const std::shared_ptr<VLPSBioInfoVerifyStatus>& s) override {
    record_.add("verify " + s->deviceID() + " status " + std::to_string(s->verifyStatus()) + " warnings " +
                std::to_string(s->warningTypes()) + " errors " + std::to_string(s->errorTypes()));
  }
  void psBioInfoVerifyInternalError(long code, const std::string& id) override {
    record_.add("verify error " + std::to_string(code) + " " + id);
  }
  void psVideoCameraRotationConfigChanged() override { record_.add("rotation"); }
  void psDeviceHDEnabledStatusChanged() override { record_.add("hd"); }
  void psFaceBeautyEnabledStatusChanged() override { record_.add("face beauty"); }
  void psOnAvatarsConfigChanged() override { record_.add("avatar config"); }
  void psOnAvatarsItemsChanged() override { record_.add("avatar items"); }
  void psOnAvatarDownloaded(const std::shared_ptr<VLPSAvatarItem>& item, bool success) override {
    record_.add("avatar downloaded " + std::to_string(item->type()) + "/" + std::to_string(item->index()) + " scene " +
                std::to_string(item->scene()) + (success ? " yes" : " no"));
  }
  void psOnAvatarUpdated(const std::shared_ptr<VLPSAvatarItem>& item) override {
    record_.add("avatar updated scene " + std::to_string(item->scene()));
  }
  // Overridden without a note, so a post of this kind goes unseen by the comparisons below.
  void psNotifyVirtualBackgroundEnableChangedForScene(unsigned long) override {}
  void psOnVBConfigChanged() override { record_.add("vb config"); }
  void psOnVBItemsChanged() override { record_.add("vb items"); }
  void psVBGreenScreenColorChanged(const NSColor&) override {}
  // The quotes keep an empty id visible in the recorded line.
  void psVBDownloadResult(const std::string& id, long result) override {
    record_.add("vb download \"" + id + "\" " + std::to_string(result));
  }
  void psWallpaperDownloaded(const std::string& id, bool success) override {
    record_.add("wallpaper " + id + (success ? " yes" : " no"));
  }
  void psOnShareCapturerStatusChanged(long message, long reason) override {
    record_.add("capturer " + std::to_string(message) + " " + std::to_string(reason));
  }
  void psOnMacOverlayEnabled(bool enabled) override { record_.add(std::string("overlay ") + (enabled ? "1" : "0")); }
  void psOnWindowOutOfDeviceWithWindowID(std::uint32_t window, bool active) override {
    record_.add("window " + std::to_string(window) + (active ? " active" : " inactive"));
  }
  // The thread is looked up during the call, so the entry shows where the notification was
  // delivered, not where it was fired.
  void psRenderFrameSizeChanged() override {
    record_.add(std::string("frame size") + (NSThread::isMainThread() ? " on main" : " off main"));
  }
  void onShareAnnotationStatusChanged(std::int32_t message) override {
    record_.add("annotation " + std::to_string(message));
  }

 private:
  // Not owned: the record has to outlive the listener.
  CallRecord& record_;
};

// Takes the place of the shared effects adapter. The word "adapter" at the start of its lines
// tells them apart from the listeners' lines in the common record. Callbacks it does not override
// leave no line, so a missing one proves nothing about them.
class RecordingAdapter : public VLSTVideoEffectsSinkAdapter {
 public:
  explicit RecordingAdapter(CallRecord& record) : record_(record) {}
  void OnBioInfoVerifyStatusChanged(const Bsk::CStringT<char>& id, const ps::PSBioInfoVerifyStatusInfo*) override {
    record_.add("adapter verify " + id.str());
  }
  void OnDeviceHDEnabledStatusChanged(ps::PSScene scene, std::int32_t enable, bool mandatory) override {
    record_.add("adapter hd " + std::to_string(scene) + " " + std::to_string(enable) + " " + (mandatory ? "1" : "0"));
  }
  void OnPoseCorrectionEnabledStatusChanged(ps::PSScene, std::int32_t, bool) override { record_.add("adapter pose"); }
  void OnVirtualBkgndDownloadResult(const Bsk::CStringT<char>& id, std::int32_t) override {
    record_.add("adapter vb download \"" + id.str() + "\"");
  }
  void On3dAvatarDownloaded(const ps::AvatarId* id, std::int32_t, std::int32_t status) override {
    record_.add("adapter avatar " + std::to_string(id->type) + " " + std::to_string(status));
  }

 private:
  CallRecord& record_;
};

// Registers the listener once for each protocol named, converting the pointer to that base.
// Without an object it hears posts for every scene; with contextOf(n) it hears those posted for
// that scene.
template <class... Ps>
void listen(const std::shared_ptr<Listener>& listener, const void* object = nullptr) {
  (VLRouterCenter::shared().registerTartget<Ps>(std::shared_ptr<Ps>(listener), object), ...);
}

}  // namespace

class VideoSinksTest : public PSServiceTest {
 protected:
  void SetUp() override {
    PSServiceTest::SetUp();
    VLSTVideoEffectsSinkAdapter::setSharedForTesting(std::make_shared<RecordingAdapter>(record_));
    // Only scene 1 is set up. Tests that need scene 2 just ask for its context or its manager,
    // which shows that this is enough to be reached.
    setUpScenes({1});
    listener_ = std::make_shared<Listener>(record_);
  }
  // What was heard since the last call.
  std::vector<std::string> heard() {
    // Returns the tail of the record from seen_ on and moves seen_ to the end. After a check that
    // read two entries, the next one starts at index 2, so each step is compared alone.
    auto calls = record_.calls();
    std::vector<std::string> fresh(calls.begin() + static_cast<long>(seen_), calls.end());
    seen_ = calls.size();
    return fresh;
  }
  // Declared before listener_ and so destroyed after it, because members go in reverse order and
  // the listener holds a reference to the record.
  CallRecord record_;
  std::size_t seen_ = 0;
  std::shared_ptr<Listener> listener_;
};

TEST_F(VideoSinksTest, VerifyStatusTurnsFaceChecksIntoWarningAndErrorBits) {
  listen<VLPSVideoStatusProtocol>(listener_);
  auto info = [](std::int32_t status, std::initializer_list<int> set) {
    ps::PSBioInfoVerifyStatusInfo record;
    record.verifyStatus = status;
    // The lists count the checks from 1 and the array from 0, so a 2 in a list sets faceStatus[1].
    for (int i : set) record.faceStatus[i - 1] = true;
    return record;
  };
  struct Case {
    ps::PSBioInfoVerifyStatusInfo info;
    std::string heard;
  };
  // Checks 2 to 5 raise a warning bit when they are false, checks 6 to 9 an error bit when they
  // are true. Row four lacks 2, which gives warning 1, and has 7, which gives error 8. Row five
  // lacks 4 (warning 2) and has 9 (error 4). With no check set the four warnings add up to 15, and
  // with all nine set the four errors do. Status 3 is passed on as 0.
  const std::vector<Case> cases = {
      {info(1, {2, 3, 4, 5}), "verify cam status 1 warnings 0 errors 0"},
      {info(2, {}), "verify cam status 2 warnings 15 errors 0"},
      {info(3, {1, 2, 3, 4, 5, 6, 7, 8, 9}), "verify cam status 0 warnings 0 errors 15"},
      {info(0, {1, 3, 4, 5, 7}), "verify cam status 0 warnings 1 errors 8"},  // the first check is not read
      {info(1, {2, 3, 5, 9}), "verify cam status 1 warnings 2 errors 4"},
  };
  for (const auto& c : cases) {
    ps_controls::fireSinks<ps::IPSVideoDeviceMgrSink>([&](auto& s) { s.OnBioInfoVerifyStatusChanged("cam", c.info); });
    EXPECT_EQ(heard(), (std::vector<std::string>{"adapter verify cam", c.heard}));
  }
  ps_controls::fireSinks<ps::IPSVideoDeviceMgrSink>([](auto& s) { s.OnBioInfoVerifyInternalError("", {nullptr, -4}); });
  // The entry ends in a space because the id is empty: the error is posted even when it names no
  // device.
  EXPECT_EQ(heard(), (std::vector<std::string>{"verify error -4 "}));
}

TEST_F(VideoSinksTest, RotationChangeReachesEveryExistingSceneContext) {
  listen<VLPSVideoStatusProtocol>(listener_, contextOf(1));
  auto clipsPage = std::make_shared<Listener>(record_);
  listen<VLPSVideoStatusProtocol>(clipsPage, contextOf(2));
  // One callback leads to two posts, one for each context. Both listeners write the same word into
  // the same record, so the check is on the number of entries and not on who wrote them.
  ps_controls::fireSinks<ps::IPSVideoConfigSink>([](auto& s) { s.OnVideoCameraRotationConfigChanged("cam", 1); });
  EXPECT_EQ(heard(), (std::vector<std::string>{"rotation", "rotation"}));
}

TEST_F(VideoSinksTest, VideoConfigGoesToTheAdapterFirstAndStaysInItsScene) {
  listen<VLPSVideoStatusProtocol>(listener_, contextOf(1));
  ps_controls::fireSinks<ps::IPSVideoConfigSink>([](auto& s) {
    s.OnDeviceHDEnabledStatusChanged(1, 1, true);
    s.OnDeviceHDEnabledStatusChanged(2, 0, false);
    s.OnFaceBeautyEnabledStatusChanged(1, 1, false);
    s.OnPoseCorrectionEnabledStatusChanged(1, 1, false);
  });
  // The change for scene 2 reaches the adapter, but has no "hd" entry after it because the
  // listener is bound to scene 1. Face beauty has no adapter line since RecordingAdapter does not
  // override that callback, and pose correction has no listener line since Listener has no method
  // for it.
  EXPECT_EQ(heard(),
            (std::vector<std::string>{"adapter hd 1 1 1", "hd", "adapter hd 2 0 0", "face beauty", "adapter pose"}));
}

TEST_F(VideoSinksTest, RenderFrameSizeArrivesLaterOnTheMainQueueForItsScene) {
  listen<VLPSRenderStatusProtocol>(listener_, contextOf(1));
  ps_controls::fireSinks<ps::IPSRenderMgrSink>([](auto& s) { s.OnRenderFrameSizeChanged(nullptr); });
  EXPECT_TRUE(heard().empty());  // the callback has returned; nothing yet
  // Runs what was queued for the main thread. The check before it would fail if the sink posted
  // directly from the callback.
  env_.runUntilIdle();
  EXPECT_EQ(heard(), (std::vector<std::string>{"frame size on main"}));
}

TEST_F(VideoSinksTest, ShareCaptureAndAnnotationReachEveryTarget) {
  listen<VLPSShareStatusProtocol, VLPSAnnotationStatusProtocol>(listener_);
  // The window number is 64 bits wide here but reaches the listener as 32 bits: 0x100000005 keeps
  // its low half and arrives as 5.
  ps::NVQ_MC_DATA_BLOCK_SHARE_WINDOW_OUT_OF_DEVICE record{1, 0x100000005ull};
  ps_controls::fireSinks<ps::IPSShareCaptureMgrSink>([&](auto& s) {
    // A null record is skipped before anything is logged or posted, hence the single "active = "
    // entry in the log.
    s.OnWindowOutOfDevice(nullptr);
    s.OnWindowOutOfDevice(&record);
    s.OnShareCapturerStatusChanged(3, 4, 9);
    // A nonzero number other than 1 also counts as enabled, so 2 arrives as true.
    s.OnMacOverlayEnabled(2);
  });
  ps_controls::fireSinks<ps::IPSShareAnnoMgrSink>([](auto& s) { s.OnShareAnnotationStatusChanged(7, 42); });
  // The 9 of the capturer callback shows up neither here nor in the log text checked below. The 42
  // of the annotation callback is logged but not handed to the listener.
  EXPECT_EQ(heard(), (std::vector<std::string>{"window 5 active", "capturer 3 4", "overlay 1", "annotation 7"}));
  EXPECT_EQ(env_.logCount("active = "), 1u);
  EXPECT_TRUE(env_.logContains("msg 3, reason 4"));
  EXPECT_TRUE(env_.logContains("msg 7, data 42"));
}

TEST_F(VideoSinksTest, BackgroundAndWallpaperResults) {
  listen<VLPSVirtualBackgroundStatusProtocol, VLPSWallpaperStatusProtocol>(listener_, contextOf(1));
  ps_controls::fireSinks<ps::IPSVideoBkgndConfigSink>([](auto& s) {
    s.OnVirtualBkgndDownloadResult("", 3);
    s.OnVBConfigChanged(1, {}, false);
    // This change belongs to scene 2, so the listener of scene 1 notes only one "vb config".
    s.OnVBConfigChanged(2, {}, false);
    s.OnVirtualBackgroundAdded("/tmp/a.png", "g");
  });
  ps_controls::fireSinks<ps::IPSVideoWallpaperConfigSink>([](auto& s) {
    s.OnWallpaperDownloaded("w1", 2);
    s.OnWallpaperDownloaded("w2", 1);
  });
  // The download result is passed on even with an empty id, to the adapter first. For wallpapers 1
  // means success and 2 does not. An added background is announced as a change of the item list.
  EXPECT_EQ(heard(), (std::vector<std::string>{"adapter vb download \"\"", "vb download \"\" 3", "vb config",
                                               "vb items", "wallpaper w1 no", "wallpaper w2 yes"}));
}

TEST_F(VideoSinksTest, AvatarDownloadsReachEveryScenesAvatarManager) {
  VLPSMgr::appMgrForScene(2);  // a second scene, not set up
  listen<VLPSAvatarStatusProtocol>(listener_);
  ps_controls::fireSinks<ps::IPSVideo3dAvatarConfigSink>([](auto& s) {
    s.On3dAvatarDownloaded({3, 2}, 0, 5);
    s.On3dAvatarDownloaded({3, 2}, 0, 0);
    // The adapter still gets this call, since it is told before the id is turned into an item.
    s.On3dAvatarDownloaded({-1, -1}, 0, 5);  // no avatar: nothing is posted
    s.OnCustom3dAvatarDataUpdated({1, 0});
    s.OnCustom3dAvatarDataUpdated({1, 4});
    s.OnAnimal3dAvatarListChanged();
  });
  // Each download is told to the adapter once and then posted for each scene, with an item that
  // carries the scene's number. Status 5 counts as success and 0 does not. Of the two custom
  // updates only one leads to posts, as there is a single pair of "avatar updated" entries. The
  // list change arrives once although two scenes exist.
  EXPECT_EQ(heard(), (std::vector<std::string>{
                         "adapter avatar 3 5", "avatar downloaded 3/2 scene 1 yes", "avatar downloaded 3/2 scene 2 yes",
                         "adapter avatar 3 0", "avatar downloaded 3/2 scene 1 no", "avatar downloaded 3/2 scene 2 no",
                         "adapter avatar -1 5", "avatar updated scene 1", "avatar updated scene 2", "avatar items"}));
}
