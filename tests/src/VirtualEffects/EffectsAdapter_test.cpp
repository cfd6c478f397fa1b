/*
 * Plays settings-service callbacks into the shared sink adapter from the service's thread and
 * checks what comes out on the main thread. The adapter's output leaves by three routes: calls on
 * the effects manager, calls on router targets and notifications. The fixture puts a recording
 * double or observer at the end of each, and all of them write into one Recorder, so a single list
 * of strings shows both content and order. Most tests go through fire, which checks that nothing
 * arrives until the main loop runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "Helper/VLVideoEventProtocol.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Adapter/VLSTVideoEffectsSinkAdapter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {
using Calls = std::vector<std::string>;

// Records what reaches it and whether it came on the main thread.
struct Recorder {
  Calls calls;
  bool offMain = false;
  void add(std::string call) {
    // Sticky: once a call has come off the main thread, the flag stays set for the rest of the
    // test.
    offMain = offMain || !NSThread::isMainThread();
    calls.push_back(std::move(call));
  }
};

// Turns each manager call into one string in the shared list. The recorder is held by reference,
// so it has to exist before the double is built.
class ManagerDouble : public IVLSTVirtualEffectsMgr {
 public:
  explicit ManagerDouble(Recorder& r) : r_(r) {}
  // Records nothing, so a call to it would not show up in any expected list.
  void closeVirtualEffectsWindow() override {}
  void reloadDataIfNeed() override { r_.add("reload"); }
  void onVideoEffectsDisabledForDeepfakeChanged(bool disabled) override {
    r_.add("deepfake " + std::to_string(disabled));
  }
  void onImmersiveVideoUpdated() override { r_.add("immersive"); }
  void onCustom3DAvatarDataUpdated() override { r_.add("avatarData"); }
  void onNeedPromptBiometricDisclaimer() override { r_.add("consent"); }
  void showAvatarApplyFailedAlert() override { r_.add("applyFailedAlert"); }
  void showVideoModelDownloadingAlert() override { r_.add("modelDownloadingAlert"); }
  void onVirtualBkgndCheckDuplicateAddResult(bool result, const std::string& path, const std::string& sha,
                                             const std::string& track) override {
    // The bool prints as 0 or 1, and empty strings still get their separating spaces: a negative
    // result for /f with no hash or track reads "duplicate 0 /f" followed by two spaces.
    r_.add("duplicate " + std::to_string(result) + " " + path + " " + sha + " " + track);
  }
  void onVirtualBkgndDownloadResult(const std::string& path, std::int64_t result) override {
    r_.add("vbDownload " + path + " " + std::to_string(result));
  }

 private:
  Recorder& r_;
};

// One object stands in for both router protocols, so their calls land in the same list and their
// order against each other can be seen.
class Listener : public VLVideoEventProtocol, public VLSTRealisticAvatarProtocol {
 public:
  explicit Listener(Recorder& r) : r_(r) {}
  // "signal" is the entry that follows "reload" in the rows for the avatar, filter and studio
  // switches.
  void onVirtualBackgroundSettingStatusChanged() override { r_.add("signal"); }
  void onGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId& id) override {
    r_.add("generated " + std::to_string(result) + " " + std::to_string(id.type) + " " + std::to_string(id.index));
  }
  void onPhotorealisticAvatarDataBaseUpdated() override { r_.add("database"); }
  void onPhotorealisticAvatarElementDataBaseUpdated() override { r_.add("elementDatabase"); }
  void onPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) override {
    r_.add("style " + std::to_string(result));
  }
  void onPhotorealisticAvatarPreviewGarmentDownloaded(std::uint32_t result, const ps::PS3dAvatarElement& e) override {
    r_.add("garment " + std::to_string(result) + " " + std::to_string(e.type) + " " + std::to_string(e.index));
  }
  void onPhotorealisticAvatarImageModerationChecked() override { r_.add("moderation"); }
  void onUploadPhotorealisticAvatarPhoto(bool success) override { r_.add("upload " + std::to_string(success)); }
  void onVideoModelDownloaded(bool success) override { r_.add("model " + std::to_string(success)); }
  void onBioInfoVerifyStatusChanged(const ps::PSBioInfoVerifyStatusInfo& info) override {
    // Only the status is kept; the other fields of the record are not checked by these tests.
    r_.add("bioStatus " + std::to_string(info.verifyStatus));
  }
  void onBioInfoVerifyInternalError(const ps::PSBioInfoVerifyErrorInfo& info) override {
    r_.add("bioError " + std::to_string(info.errorCode));
  }

 private:
  Recorder& r_;
};

using Callback = std::function<void(VLSTVideoEffectsSinkAdapter&)>;
// Wraps a literal in the string class that the sink callbacks take.
Bsk::CStringT<char> text(const char* s) { return Bsk::CStringT<char>(s); }

class EffectsAdapterTest : public EffectsTest {
 protected:
  void SetUp() override {
    // An assertion that fails in the base SetUp returns only from that function, so this check is
    // needed to stop here as well.
    ASSERT_NO_FATAL_FAILURE(EffectsTest::SetUp());
    // The manager is found as the single object for its protocol, while the listener is registered
    // as a target, once for each protocol it implements.
    VLRouterCenter::shared().registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(manager);
    VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(listener);
    VLRouterCenter::shared().registerTartget<VLSTRealisticAvatarProtocol>(listener);
    for (const char* name : kNotes)
      NSNotificationCenter::defaultCenter().addObserver(this, name, nullptr, [this](const NSNotification& n) {
        // A note without user info is written as "-". Otherwise the dump lists keys in byte order,
        // capitals first, which is why VideoError stands before kVLVBThumbError in the expected
        // strings.
        r.add(n.name + " " + (n.userInfo.is_null() ? std::string("-") : n.userInfo.dump()));
      });
  }
  void TearDown() override {
    NSNotificationCenter::defaultCenter().removeObserver(this);
    EffectsTest::TearDown();
  }
  // Plays the callback on the service's thread, as the sinks do; nothing
  // may arrive before the main loop runs.
  Calls fire(const Callback& callback) {
    // Starts each callback with an empty list, so the result holds only what that callback caused.
    r.calls.clear();
    ps_controls::runOnServiceThread([&] { callback(*VLSTVideoEffectsSinkAdapter::shared()); });
    // Delivery straight from the service thread would already be in the list here, before the main
    // loop has had a turn.
    EXPECT_TRUE(r.calls.empty()) << "delivered on the service thread";
    env.runUntilIdle();
    // The flag isn't reset between calls, so after one delivery off the main thread each later
    // fire in the same test fails too. The first failing row is the one to look at.
    EXPECT_FALSE(r.offMain);
    return r.calls;
  }

  // Only these names are observed. A row that expects an empty list therefore shows that none of
  // these notes was posted, but says nothing about a note under another name.
  static constexpr const char* kNotes[] = {"kVLFaceMakeupDataDownloaded",
                                           "kVLFaceMakeupThumbDownloaded",
                                           "kVLVBVideoNote",
                                           "kCustom3DAvatarAllElementsInAvatarDownloaded",
                                           "kCustom3DAvatarAllElementsInDefaultComponentDownloaded",
                                           "k3DAvatarElementDownloaded",
                                           "k3DAvatarElementDataUpdated"};
  // Declared before the two doubles because members are built in declaration order and both take a
  // reference to it.
  Recorder r;
  std::shared_ptr<ManagerDouble> manager = std::make_shared<ManagerDouble>(r);
  std::shared_ptr<Listener> listener = std::make_shared<Listener>(r);
};

// Each row is one callback and the full list it must cause, so extra deliveries fail as surely as
// lost ones. The empty lists matter too: an empty path, an unknown model name or a failed pose
// model must cause nothing. Model names are case-sensitive, so "3DGS_avatar" is not taken for
// "3dgs_avatar".
TEST_F(EffectsAdapterTest, EveryCallbackIsDeliveredOnTheMainThread) {
  struct Row {
    const char* name;
    Callback callback;
    Calls expected;
  };
  // Shared by the studio rows, where its type 2 and index 5 reappear in each note and only the
  // category changes. The service's 1, 2 and 3 become 4, 2 and 3 in the note, and values outside
  // that range, tried with 0 and 4, become -1.
  const ps::PSStudioEffectSingleConfig studio{2, 5, 0, 50, 0};
  // The numeric edges are chosen with care. A duplicate result of 1 is reported as true and 2 as
  // false, so the test is not for non-zero. Apply failures 1 and 2 bring the model-downloading
  // alert, while 0 and 3 on either side bring the general one.
  const std::vector<Row> rows = {
      {"avatar switch", [](auto& a) { a.On3DAvatarEnabledChanged(1, 1); }, {"reload", "signal"}},
      {"filter switch", [](auto& a) { a.OnVideoFilterEnabledChanged(1, 0); }, {"reload", "signal"}},
      {"studio switch", [](auto& a) { a.OnStudioEffectEnabledChanged(1, 0); }, {"reload", "signal"}},
      {"deepfake", [](auto& a) { a.OnVideoEffectsDisabledForDeepfakeChanged(true); }, {"deepfake 1", "signal"}},
      {"config changed", [](auto& a) { a.OnVBConfigChanged(); }, {}},
      {"items", [](auto& a) { a.OnVBItemsChanged(); }, {"reload"}},
      {"thumb ready",
       [](auto& a) { a.OnThumbReady(text("/p/a.mp4")); },
       {R"(kVLVBVideoNote {"kVLVBThumbReady":"/p/a.mp4"})"}},
      {"empty thumb", [](auto& a) { a.OnThumbReady(text("")); }, {}},
      {"thumb error",
       [](auto& a) { a.OnThumbError(text("/p/a.mp4"), 7, 99); },
       {R"(kVLVBVideoNote {"VideoError":7,"kVLVBThumbError":"/p/a.mp4"})"}},
      {"play error",
       [](auto& a) { a.OnVideoPlayError(text("/p/b.mp4"), 3, 99); },
       {R"(kVLVBVideoNote {"VideoError":3,"kVLVBPlayError":"/p/b.mp4"})"}},
      {"empty play error", [](auto& a) { a.OnVideoPlayError(text(""), 3, 99); }, {}},
      {"duplicate",
       [](auto& a) { a.OnVirtualBkgndCheckDuplicateAddResult(1, text("/f"), text("abc"), text("t1")); },
       {"duplicate 1 /f abc t1"}},
      {"not duplicate",
       [](auto& a) { a.OnVirtualBkgndCheckDuplicateAddResult(2, text("/f"), text(""), text("")); },
       {"duplicate 0 /f  "}},
      {"vb download", [](auto& a) { a.OnVirtualBkgndDownloadResult(text("/v"), -1); }, {"vbDownload /v -1"}},
      {"filter data",
       [](auto& a) {
         // The record lives on the callback's stack and is gone before the main loop runs. The
         // adapter must therefore copy the fields it needs before it queues the work; keeping the
         // pointer would leave it dangling.
         ps::PSVideoFilterSingleConfig f{3, 7};
         a.OnFilterDataDownloaded(&f, 1);
       },
       {R"(kVLFaceMakeupDataDownloaded {"cate":1,"index":7,"result":1,"type":3})"}},
      {"filter list",
       [](auto& a) { a.OnFilterListChanged(); },
       {"reload", R"(kVLFaceMakeupThumbDownloaded {"cate":1,"index":-1,"type":-1})"}},
      {"lip colour",
       [&](auto& a) { a.OnStudioEffectDataDownloaded(1, &studio, 0); },
       {R"(kVLFaceMakeupDataDownloaded {"cate":4,"index":5,"result":0,"type":2})"}},
      {"moustache",
       [&](auto& a) { a.OnStudioEffectDataDownloaded(2, &studio, 1); },
       {R"(kVLFaceMakeupDataDownloaded {"cate":2,"index":5,"result":1,"type":2})"}},
      {"eyebrows",
       [&](auto& a) { a.OnStudioEffectDataDownloaded(3, &studio, 1); },
       {R"(kVLFaceMakeupDataDownloaded {"cate":3,"index":5,"result":1,"type":2})"}},
      {"unknown category",
       [&](auto& a) { a.OnStudioEffectDataDownloaded(4, &studio, 1); },
       {R"(kVLFaceMakeupDataDownloaded {"cate":-1,"index":5,"result":1,"type":2})"}},
      {"category 0",
       [&](auto& a) { a.OnStudioEffectDataDownloaded(0, &studio, 1); },
       {R"(kVLFaceMakeupDataDownloaded {"cate":-1,"index":5,"result":1,"type":2})"}},
      {"avatar config", [](auto& a) { a.On3dAvatarConfigChanged(1, nullptr, false); }, {"reload"}},
      {"custom avatar",
       [](auto& a) {
         // The id's type decides the note: type 4 goes out as a custom avatar, while type 2 in the
         // next row goes out as face makeup data with category 5.
         ps::AvatarId id{4, 2};
         a.On3dAvatarDownloaded(&id, 1, 1);
       },
       {R"(kCustom3DAvatarAllElementsInAvatarDownloaded {"index":2,"result":1,"type":4})"}},
      {"animal avatar",
       [](auto& a) {
         ps::AvatarId id{2, 9};
         a.On3dAvatarDownloaded(&id, 0, 0);
       },
       {R"(kVLFaceMakeupDataDownloaded {"cate":5,"index":9,"result":0,"type":2})"}},
      {"default parts",
       [](auto& a) { a.OnCustom3dAvatarDefaultComponentDownloaded(1); },
       {R"(kCustom3DAvatarAllElementsInDefaultComponentDownloaded {"result":1})"}},
      {"element list", [](auto& a) { a.OnCustom3dAvatarElementListChanged(); }, {"k3DAvatarElementDataUpdated -"}},
      {"avatar data", [](auto& a) { a.OnCustom3dAvatarDataUpdated(nullptr); }, {"avatarData"}},
      {"avatar list", [](auto& a) { a.OnCustom3dAvatarListChanged(); }, {"avatarData"}},
      {"animal list",
       [](auto& a) { a.OnAnimal3dAvatarListChanged(); },
       {"avatarData", R"(kVLFaceMakeupThumbDownloaded {"cate":5,"index":-1,"type":-1})"}},
      {"disclaimer", [](auto& a) { a.OnBiometricDisclaimerNeedToPrompt(); }, {"consent"}},
      {"generated",
       [](auto& a) {
         ps::AvatarId id{8, 1};
         a.OnGeneratePhotorealisticAvatar(1, &id);
       },
       {"generated 1 8 1"}},
      {"realistic downloaded",
       [](auto& a) {
         ps::AvatarId id{8, 1};
         // Larger than a signed 32-bit integer can hold (2147483647), so passing the result
         // through an int would turn it negative in the note.
         a.OnPhotorealisticAvatarDownloaded(4000000000u, &id);
       },
       {R"(kCustom3DAvatarAllElementsInAvatarDownloaded {"index":1,"result":4000000000,"type":8})"}},
      {"database", [](auto& a) { a.OnPhotorealisticAvatarDataBaseUpdated(); }, {"reload", "database"}},
      {"element database", [](auto& a) { a.OnPhotorealisticAvatarElementDataBaseUpdated(); }, {"elementDatabase"}},
      {"apply failed 0", [](auto& a) { a.OnPhotorealisticAvatarApplyFailed(0); }, {"applyFailedAlert"}},
      {"apply failed 1", [](auto& a) { a.OnPhotorealisticAvatarApplyFailed(1); }, {"modelDownloadingAlert"}},
      {"apply failed 2", [](auto& a) { a.OnPhotorealisticAvatarApplyFailed(2); }, {"modelDownloadingAlert"}},
      {"apply failed 3", [](auto& a) { a.OnPhotorealisticAvatarApplyFailed(3); }, {"applyFailedAlert"}},
      {"style", [](auto& a) { a.OnPhotorealisticAvatarPreviewStyleDownloaded(1); }, {"style 1"}},
      {"garment",
       [](auto& a) {
         ps::PS3dAvatarElement e{5, 6};
         a.OnPhotorealisticAvatarPreviewGarmentDownloaded(1, &e);
       },
       {"garment 1 5 6"}},
      {"moderation", [](auto& a) { a.OnPhotorealisticAvatarImageModerationChecked(); }, {"moderation"}},
      {"upload", [](auto& a) { a.OnUploadPhotorealisticAvatarPhoto(true); }, {"upload 1"}},
      {"HD", [](auto& a) { a.OnDeviceHDEnabledStatusChanged(1, 1, false); }, {"reload"}},
      {"framing", [](auto& a) { a.OnVideoAutoFramingConfigChanged(1, 1, false); }, {"reload"}},
      {"mirror", [](auto& a) { a.OnMirrorMyVideoEnabledStatusChanged(1, 1, false); }, {"immersive"}},
      {"avatar model", [](auto& a) { a.OnVideoModelDownloaded(text("3dgs_avatar"), 1); }, {"model 1"}},
      {"avatar model failed", [](auto& a) { a.OnVideoModelDownloaded(text("3dgs_avatar"), 0); }, {"model 0"}},
      {"pose model", [](auto& a) { a.OnVideoModelDownloaded(text("pose_correction"), 1); }, {"reload"}},
      {"pose model failed", [](auto& a) { a.OnVideoModelDownloaded(text("pose_correction"), 0); }, {}},
      {"other model", [](auto& a) { a.OnVideoModelDownloaded(text("3DGS_avatar"), 1); }, {}},
      {"bio status",
       [](auto& a) {
         ps::PSBioInfoVerifyStatusInfo info;
         // Only the status is set, as it is the one field the listener writes down.
         info.verifyStatus = 4;
         a.OnBioInfoVerifyStatusChanged(text("cam"), &info);
       },
       {"bioStatus 4"}},
      {"bio error",
       [](auto& a) {
         // The leading pointer is null, and the error code 12 must still arrive.
         ps::PSBioInfoVerifyErrorInfo info{nullptr, 12};
         a.OnBioInfoVerifyInternalError(text("cam"), &info);
       },
       {"bioError 12"}},
  };
  // A non-fatal check, so one wrong row doesn't hide the ones after it; the row's name tells which
  // callback failed.
  for (const auto& row : rows) EXPECT_EQ(fire(row.callback), row.expected) << row.name;
}

TEST_F(EffectsAdapterTest, ElementCategoryIsTheServicesAnswerOrZeroWithoutIt) {
  // Above the signed 32-bit maximum of 2147483647, so the category must stay unsigned or wide all
  // the way into the note.
  ps_controls::setAnswer("GetElementCategory", 3000000000LL);
  ps::PS3dAvatarElement element{6, 3};
  // Both lambdas capture by reference, which works because fire runs the callback before it
  // returns, while element is still in scope.
  auto fireElement = [&] { return fire([&](auto& a) { a.OnCustom3dAvatarElementDownloaded(&element, 1); }); };
  EXPECT_EQ(fireElement(),
            Calls{R"(k3DAvatarElementDownloaded {"category":3000000000,"index":3,"result":1,"type":6})"});
  ps_controls::setInterfaceAvailable("IPSVideo3dAvatarConfig", false);
  // Losing the config interface costs only the category: the note still goes out, with index,
  // result and type unchanged.
  EXPECT_EQ(fireElement(), Calls{R"(k3DAvatarElementDownloaded {"category":0,"index":3,"result":1,"type":6})"});
}

// Work queued from the service thread keeps its order on the main thread.
TEST_F(EffectsAdapterTest, DeliveriesKeepTheirArrivalOrder) {
  // All three calls are made in one visit to the service thread, so they are all waiting when the
  // main loop starts. Results 0 and 1 tell the first note from the last, and the reload between
  // them travels through the manager, so the order has to hold across both routes.
  auto calls = fire([](auto& a) {
    a.OnCustom3dAvatarDefaultComponentDownloaded(0);
    a.OnVBItemsChanged();
    a.OnCustom3dAvatarDefaultComponentDownloaded(1);
  });
  EXPECT_EQ(calls, (Calls{R"(kCustom3DAvatarAllElementsInDefaultComponentDownloaded {"result":0})", "reload",
                          R"(kCustom3DAvatarAllElementsInDefaultComponentDownloaded {"result":1})"}));
}

// The filter sink hands the service's record to the adapter, which posts the note.
TEST_F(EffectsAdapterTest, TheFilterSinkReachesTheNote) {
  // The video manager is asked for before the sinks are counted, and a null one ends the test
  // here.
  ASSERT_NE(VLPSMgr::appMgrForScene(VLPSSceneDefault)->videoMgr(), nullptr);
  // Exactly one sink: a second one would hand over the same download twice and double the note.
  ASSERT_EQ(ps_controls::sinkCount("IPSVideoFilterConfig"), 1u);
  // This test doesn't go through fire, so it empties the list and runs the loop itself.
  r.calls.clear();
  // Starts one step earlier than the other tests, at the simulated service, so the sink's own
  // hand-over is covered. Index 4 comes through to the note, which carries category 1 like the
  // other filter notes.
  ps_controls::finishVideoFilterDownload(1, 4, 1);
  env.runUntilIdle();
  EXPECT_EQ(r.calls, Calls{R"(kVLFaceMakeupDataDownloaded {"cate":1,"index":4,"result":1,"type":1})"});
}
}  // namespace
