#include <functional>

#include "Curlew/CSettingRecordingsDataModel.h"
#include "PSServiceFixture.h"
#include "SettingsServiceClient/VLPSAnnotationStatusProtocol.h"
#include "SettingsServiceClient/VLPSAppStatusProtocol.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "SettingsServiceClient/VLPSAvatarStatusProtocol.h"
#include "SettingsServiceClient/VLPSRenderStatusProtocol.h"
#include "SettingsServiceClient/VLPSShareStatusProtocol.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundStatusProtocol.h"
#include "SettingsServiceClient/VLPSWallpaperStatusProtocol.h"
#include "ps/IPSAppSink.h"
#include "ps/IPSAudioConfigSink.h"
#include "ps/IPSAudioDeviceMgrSink.h"
#include "ps/IPSContextSink.h"
#include "ps/IPSRenderMgrSink.h"
#include "ps/IPSShareAnnoMgrSink.h"
#include "ps/IPSShareCaptureMgrSink.h"
#include "ps/IPSVideo3dAvatarConfigSink.h"
#include "ps/IPSVideoBkgndConfigSink.h"
#include "ps/IPSVideoConfigSink.h"
#include "ps/IPSVideoDeviceMgrSink.h"
#include "ps/IPSVideoFilterConfigSink.h"
#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"
#include "ps/IPSVideoStudioEffectConfigSink.h"
#include "ps/IPSVideoWallpaperConfigSink.h"
#include "ps/IPSWebAgentSink.h"

namespace {

// Scene 1's page: one target for every protocol the sinks post, noting each call.
class ScenePage : public VLPSAppStatusProtocol,
                  public VLPSAudioStatusProtocol,
                  public VLPSVideoStatusProtocol,
                  public VLPSAvatarStatusProtocol,
                  public VLPSVirtualBackgroundStatusProtocol,
                  public VLPSWallpaperStatusProtocol,
                  public VLPSShareStatusProtocol,
                  public VLPSRenderStatusProtocol,
                  public VLPSAnnotationStatusProtocol {
 public:
  // The record is held by reference, so it must outlive any call that can still reach the page.
  explicit ScenePage(CallRecord& record) : record_(record) {}
  // These leave no line in the record, so a case cannot notice whether they were called.
  void psOnPTRequestActiveApp(std::uint32_t) override {}
  void psRequestToTermWithReason(std::int32_t) override {}
  void psAllSceneConfigReady() override {}
  void psOnUserLoginChanged() override {}
  void psOnIPCDisconnected() override { record_.add("disconnected"); }
  void psMicDeviceChanged() override { record_.add("mic changed"); }
  void psPoorQualityAlert() override { record_.add("poor quality"); }
  void psDeviceHDEnabledStatusChanged() override { record_.add("hd"); }
  void psVappStudioPublishingChanged() override { record_.add("publishing"); }
  void psBioInfoVerifyInternalError(long code, const std::string&) override {
    record_.add("verify error " + std::to_string(code));
  }
  void psOnAvatarsItemsChanged() override { record_.add("avatar items"); }
  // The scene number goes into the line, so a post for the wrong scene would fail the comparison.
  void psNotifyVirtualBackgroundEnableChangedForScene(unsigned long scene) override {
    record_.add("vb enabled " + std::to_string(scene));
  }
  void psOnVBConfigChanged() override { record_.add("vb config"); }
  void psOnVBItemsChanged() override {}
  void psVBGreenScreenColorChanged(const NSColor&) override {}
  void psVBDownloadResult(const std::string&, long) override {}
  void psOnWallpaperConfigChanged() override { record_.add("wallpaper config"); }
  void psOnMacOverlayEnabled(bool) override { record_.add("overlay"); }
  void psRenderFrameSizeChanged() override { record_.add("frame size"); }
  void onShareAnnotationStatusChanged(std::int32_t message) override {
    record_.add("annotation " + std::to_string(message));
  }

 private:
  CallRecord& record_;
};

// Lines start with "adapter" to tell them from the page's lines in the same record.
class RecordingAdapter : public VLSTVideoEffectsSinkAdapter {
 public:
  explicit RecordingAdapter(CallRecord& record) : record_(record) {}
  void OnVideoVirtualBkgndEnabledChanged(ps::PSScene scene, std::int32_t) override {
    record_.add("adapter vb enabled " + std::to_string(scene));
  }
  void OnVBConfigChanged() override { record_.add("adapter vb config"); }
  void OnFilterListChanged() override { record_.add("adapter filter list"); }
  void OnStudioEffectDataDownloaded(ps::PSStudioEffectCategory, const ps::PSStudioEffectSingleConfig*,
                                    std::int32_t) override {
    record_.add("adapter studio effect");
  }
  void OnCustom3dAvatarListChanged() override { record_.add("adapter avatar list"); }
  void OnPhotorealisticAvatarDataBaseUpdated() override { record_.add("adapter photorealistic"); }
  void OnDeviceHDEnabledStatusChanged(ps::PSScene, std::int32_t, bool) override { record_.add("adapter hd"); }
  void OnBioInfoVerifyInternalError(const Bsk::CStringT<char>&, const ps::PSBioInfoVerifyErrorInfo*) override {
    record_.add("adapter verify error");
  }

 private:
  CallRecord& record_;
};

// Wraps a callback so that it fires later, when the case is run, not while the table is being
// built. The callback is copied into the closure. Sink has to be named by the caller, because it
// cannot be deduced from a lambda passed as a std::function.
template <class Sink>
std::function<void()> fire(std::function<void(Sink&)> callback) {
  return [callback] { ps_controls::fireSinks<Sink>(callback); };
}

}  // namespace

using TwoScenesSinksTest = PSServiceTest;

// Both scenes register every sink kind with the one service; one callback
// of each kind still reaches each of its targets once.
TEST_F(TwoScenesSinksTest, EachCallbackReachesItsTargetsOnceWithTwoScenesSetUp) {
  // Both scenes must be up before anything fires: a sink wrongly added once per scene would show
  // as a doubled line.
  setUpScenes({1, 2});
  CallRecord record;
  // Replaces the process-wide adapter; the fixture's TearDown clears it again.
  VLSTVideoEffectsSinkAdapter::setSharedForTesting(std::make_shared<RecordingAdapter>(record));
  auto page = std::make_shared<ScenePage>(record);
  // The page is registered separately for each protocol, as a pointer to that base, and under
  // scene 1's context. Posts filtered to scene 2 therefore do not reach it.
  auto subscribe = [&]<class P>() {
    VLRouterCenter::shared().registerTartget<P>(std::shared_ptr<P>(page), contextOf(1));
  };
  // P appears in no parameter, so the template argument has to be given through an explicit
  // operator() call.
  subscribe.operator()<VLPSAppStatusProtocol>();
  subscribe.operator()<VLPSAudioStatusProtocol>();
  subscribe.operator()<VLPSVideoStatusProtocol>();
  subscribe.operator()<VLPSAvatarStatusProtocol>();
  subscribe.operator()<VLPSVirtualBackgroundStatusProtocol>();
  subscribe.operator()<VLPSWallpaperStatusProtocol>();
  subscribe.operator()<VLPSShareStatusProtocol>();
  subscribe.operator()<VLPSRenderStatusProtocol>();
  subscribe.operator()<VLPSAnnotationStatusProtocol>();
  // A count is read before and after instead of expecting a fixed total, because the model is
  // process-wide and this fixture does not reset it.
  auto cloudUpdates = [] { return CSettingRecordingsDataModel::GetInstance()->cloudStorageUpdatesForTesting().size(); };

  struct Case {
    const char* kind;
    std::function<void()> fire;
    // The exact lines expected from this one callback, in order.
    std::vector<std::string> heard;
  };
  // Where both targets are listed, the adapter comes before the page. Filters, studio effects and
  // photorealistic avatars stop at the adapter, while wallpapers, audio, share capture, annotation
  // and render reach the page alone. Callbacks that take a scene are given 1, to match the page's
  // context.
  const std::vector<Case> cases = {
      {"app", fire<ps::IPSAppSink>([](auto& s) { s.OnIPCDisconnected(); }), {"disconnected"}},
      {"context, vb enabled",
       fire<ps::IPSContextSink>([](auto& s) { s.OnVideoVirtualBkgndEnabledChanged(1, 1); }),
       {"adapter vb enabled 1", "vb enabled 1"}},
      {"context, publishing",
       fire<ps::IPSContextSink>([](auto& s) { s.OnIsVappStudioPublishingChanged(true); }),
       {"publishing"}},
      {"audio config",
       fire<ps::IPSAudioConfigSink>([](auto& s) { s.OnDefaultMicIdChanged(1, "usb"); }),
       {"mic changed"}},
      {"audio devices", fire<ps::IPSAudioDeviceMgrSink>([](auto& s) { s.OnPoorQualityAlert(); }), {"poor quality"}},
      {"video config",
       fire<ps::IPSVideoConfigSink>([](auto& s) { s.OnDeviceHDEnabledStatusChanged(1, 1, false); }),
       {"adapter hd", "hd"}},
      {"video devices",
       fire<ps::IPSVideoDeviceMgrSink>([](auto& s) {
         // The -4 in the error info is what the page must receive as its code.
         s.OnBioInfoVerifyInternalError("cam", {nullptr, -4});
       }),
       {"adapter verify error", "verify error -4"}},
      {"filters",
       fire<ps::IPSVideoFilterConfigSink>([](auto& s) { s.OnFilterListChanged(); }),
       {"adapter filter list"}},
      {"studio effects",
       fire<ps::IPSVideoStudioEffectConfigSink>([](auto& s) { s.OnStudioEffectDataDownloaded(1, {}, 1); }),
       {"adapter studio effect"}},
      {"photorealistic avatars",
       fire<ps::IPSVideoPhotorealisticAvatarConfigSink>([](auto& s) { s.OnPhotorealisticAvatarDataBaseUpdated(); }),
       {"adapter photorealistic"}},
      {"backgrounds",
       fire<ps::IPSVideoBkgndConfigSink>([](auto& s) { s.OnVBConfigChanged(1, {}, false); }),
       {"adapter vb config", "vb config"}},
      {"wallpapers",
       fire<ps::IPSVideoWallpaperConfigSink>([](auto& s) { s.OnWallpaperConfigChanged(1, {}, false); }),
       {"wallpaper config"}},
      {"3d avatars",
       fire<ps::IPSVideo3dAvatarConfigSink>([](auto& s) { s.OnCustom3dAvatarListChanged(); }),
       {"adapter avatar list", "avatar items"}},
      {"share capture", fire<ps::IPSShareCaptureMgrSink>([](auto& s) { s.OnMacOverlayEnabled(1); }), {"overlay"}},
      {"annotation",
       fire<ps::IPSShareAnnoMgrSink>([](auto& s) { s.OnShareAnnotationStatusChanged(7, 0); }),
       {"annotation 7"}},
      {"render", fire<ps::IPSRenderMgrSink>([](auto& s) { s.OnRenderFrameSizeChanged(nullptr); }), {"frame size"}},
  };
  // Length of the record after the previous case. The app case leaves one line, so the next case
  // is compared from index 1; its two lines move this to 3.
  std::size_t seen = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    c.fire();
    // Runs whatever the sinks queued before the record is read; otherwise a late line would be
    // counted against the next case.
    env_.runUntilIdle();
    auto calls = record.calls();
    // Comparing the whole tail catches missing, repeated and reordered lines alike.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<long>(seen), calls.end()), c.heard);
    seen = calls.size();
  }

  // The web agent's one target is the Recording panel's model.
  auto before = cloudUpdates();
  ps_controls::fireSinks<ps::IPSWebAgentSink>([](auto& s) { s.OnCloudStorageResult(0, {200, 20, 1}); });
  env_.runUntilIdle();
  // One more update, not two, although both scenes are set up.
  EXPECT_EQ(cloudUpdates(), before + 1);
}

// The shared sinks stay on the service while any scene holds them.
TEST_F(TwoScenesSinksTest, SharedSinksLeaveWithTheLastSceneOnly) {
  setUpScenes({1, 2});
  // One sink serves both scenes for these kinds, so the second set-up must not add another.
  for (const char* kind : {"IPSApp", "IPSContext", "IPSVideoConfig", "IPSVideoBkgndConfig", "IPSWebAgentAPI"})
    EXPECT_EQ(ps_controls::sinkCount(kind), 1u) << kind;
  // One per scene: each passes on only its own scene's callbacks.
  EXPECT_EQ(ps_controls::sinkCount("IPSAudioConfig"), 2u);
  EXPECT_EQ(ps_controls::sinkCount("IPSRenderMgr"), 2u);

  // Scene 2 still holds the shared sinks, so letting go of scene 1 must leave them registered.
  VLPSMgr::appMgrForScene(1)->uninitPSApp();
  EXPECT_EQ(ps_controls::sinkCount("IPSApp"), 1u);
  EXPECT_EQ(ps_controls::sinkCount("IPSContext"), 1u);
  CallRecord record;
  auto page = std::make_shared<ScenePage>(record);
  // Registered without a context, since scene 1 has just been taken down.
  VLRouterCenter::shared().registerTartget<VLPSAppStatusProtocol>(std::shared_ptr<VLPSAppStatusProtocol>(page));
  ps_controls::fireSinks<ps::IPSAppSink>([](auto& s) { s.OnIPCDisconnected(); });
  // Read without draining the queue: the app sink's broadcast arrives before fireSinks returns.
  EXPECT_EQ(record.calls(), std::vector<std::string>{"disconnected"});

  // This was the last holder, so now the shared sinks have to leave the service.
  VLPSMgr::appMgrForScene(2)->uninitPSApp();
  for (const char* kind : {"IPSApp", "IPSContext", "IPSVideoConfig", "IPSVideoBkgndConfig", "IPSWebAgentAPI"})
    EXPECT_EQ(ps_controls::sinkCount(kind), 0u) << kind;
}
