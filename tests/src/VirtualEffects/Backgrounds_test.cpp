#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSGraphicsContext.h"
#include "BackgroundSeeds.h"
#include "Dispatch/Dispatch.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLVideoEventProtocol.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOSource.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Plover/Controls.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "ps/Controls.h"
#include "ps/IPSVideoBkgndConfig.h"
#include "support/VeltModuleTest.h"
#include "testing/Effects/BackgroundsPageTestApi.h"

namespace {

using Record = velt_data::ConfVideoBackgroundItem_s;

// Record types and stored types are different scales. Here records of type 0 and 1 become image
// tiles, 2 and 3 video tiles; a stored setting uses 0 for none, 1 for an image, 2 for a video and
// 3 for blur. Flags of 1 mark an administrator's record.
Record rec(std::string name, std::string path, std::string guid, std::string thumb, std::uint32_t type,
           std::int32_t index = 0, std::uint32_t flags = 0) {
  Record r;
  r.name = name;
  r.path = path;
  r.guid = guid;
  r.thumbPath = thumb;
  r.type = type;
  r.index = index;
  r.flags = flags;
  return r;
}

// Counts the redraw requests that reach it through the router, so a test can tell whether saving a
// setting asked for a new preview.
class PreviewListener : public VLVideoEventProtocol {
 public:
  void updatePreview() override { ++updates; }
  int updates = 0;
};

// Both copies over one table: the backend's records, answers and stored
// background are set through the copy's stand-in.
class BackgroundsTest : public EffectsBothCopiesTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp only leaves that function; the macro makes this one stop
    // too, before it uses a half-built environment.
    ASSERT_NO_FATAL_FAILURE(EffectsBothCopiesTest::SetUp());
    app_controls::installMeetingWindowRouter();
    VLXProcEventBus::fromPTBus()->setRecordingPublishedForTesting(true);
    dir = env.tempDirectory();
    // Smart keying is supported unless a test says otherwise, so image tiles start out usable.
    answer("CanSupportSmartVirtualBackground", "IsSupportSmartVirtualBackground", 1);
  }
  // Gives a record a path that exists, which is enough for it to be listed. The content is one
  // letter and no image, so tests that decode write their own file. The temporary stream closes at
  // the end of its statement, before the path is returned.
  std::string file(const std::string& name) {
    auto path = (dir / name).string();
    std::ofstream(path) << "x";
    return path;
  }
  // The two backends may know the same question by different names, hence two keys for one value.
  // Both are set whichever copy runs.
  void answer(const std::string& meeting, const std::string& main, std::int64_t value) {
    egret_controls::setAnswer(meeting, value);
    ps_controls::setAnswer(main, value);
  }
  void setRecords(std::vector<Record> records, std::set<std::string> ready = {}) {
    background_seeds::setRecords(isMain(), records, ready);
  }

  void allowVideo(bool on) { answer("IsDynamicVideoVirtualBkgndEnabled", "IsDynamicVideoVirtualBkgndEnabled", on); }
  void supportBlur(bool on) { answer("CanSupportBlurVirtualBackground", "IsSupportBlurVirtualBackground", on); }
  void store(std::int32_t type, const std::string& path, bool smart = true) {
    background_seeds::store(isMain(), type, path, smart);
  }

  // Reads the backend afresh on each call, so a test sees what was written and not what the
  // manager remembers. The result is dereferenced unchecked: the backend must have a setting to
  // give.
  VLVEBackgroundSetting stored() { return *mgr().backend().backgroundSetting(); }
  // Works for the fixed tiles as well as for records, but the item must be a background tile, as
  // the cast is not checked. The reference lives no longer than the model.
  static VLVirtualEffectsVBTile& tile(const IVLVirtualEffectsMgrBase::ItemModel& model) {
    return *dynamic_cast<VLVirtualEffectsVBTile*>(model.get());
  }
  std::vector<std::string> names(const std::vector<IVLVirtualEffectsMgrBase::ItemModel>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item->name());
    return out;
  }
  // A template because each copy brings its own model class; the steps build on each other, from
  // supported, to unsupported, to a link set by the host.
  template <class Model>
  void checkUnsupportTip() {
    Record image = rec("Beach", file("beach.jpg"), "g1", "", 1);
    auto model = Model::initWithConfVideoBackgroundItem(&image);
    std::string url;
    EXPECT_FALSE(model->getUnsupportTip(&url));  // smart keying is supported
    answer("CanSupportSmartVirtualBackground", "IsSupportSmartVirtualBackground", 0);
    // Still no tip, although keying is now unsupported: there is nowhere to put the link, and no
    // domain has been set yet.
    EXPECT_FALSE(model->getUnsupportTip(nullptr));
    app_controls::ptAppFacts().veltDomain = "velt.example/";
    auto tip = model->getUnsupportTip(&url);
    ASSERT_TRUE(tip);
    EXPECT_EQ(url, std::string("https://velt.example") + VLVirtualEffectsHelpLinks::kBackgroundRequirementsPath);
    // The tip is two runs so that just the second carries the link; the space that parts them
    // belongs to the first.
    ASSERT_EQ(tip->runs().size(), 2u);
    EXPECT_EQ(tip->runs()[0].text, "LN_RequiresGreenScreen_166948 ");
    EXPECT_EQ(tip->runs()[1].text, "LN_SettingsLearnMore_167323");
    EXPECT_EQ(tip->runs()[1].attributes.link, url);
    // The host's own setting wins over the domain.
    plover_controls::setAppContextString(VLVirtualEffectsHelpLinks::kSection,
                                         VLVirtualEffectsHelpLinks::kBackgroundRequirementsKey, "https://help.test/vb");
    ASSERT_TRUE(model->getUnsupportTip(&url));
    EXPECT_EQ(url, "https://help.test/vb");
    // A video has a text of its own, even while the smart keying answer that decided the image's
    // tip is still 0.
    Record video = rec("Clip", file("clip.mp4"), "g2", "", 2);
    tip = Model::initWithConfVideoBackgroundItem(&video)->getUnsupportTip(&url);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->runs()[0].text, "LN_NotSupportVideoVB_166948 ");
  }
  std::filesystem::path dir;
};

TEST_P(BackgroundsTest, ListPutsTheFixedTilesFirstAndSkipsVideosWhenNotAllowed) {
  // Only Beach can pass at first: videos are not allowed yet, and Gone has neither a file on disk
  // nor a thumbnail.
  setRecords({rec("Beach", file("beach.jpg"), "g1", "", 1), rec("Clip", file("clip.mp4"), "g2", "", 3),
              rec("Gone", (dir / "gone.jpg").string(), "g3", "", 0)});
  EXPECT_EQ(names(mgr().vbItems()), (std::vector<std::string>{"LN_None_75803", "Beach"}));

  supportBlur(true);
  allowVideo(true);
  answer("IsAddVirtualBkgndVisible", "IsAddVirtualBkgndVisible", 1);
  answer("IsGenerativeAIVBEnabled", "IsGenerativeAIVBEnabled", 1);
  auto items = mgr().vbItems();
  // Blur, Add and Create each depend on an answer set above and keep this order between None and
  // the records. Clip appears as clip.mp4 because a type 3 record is named after its file.
  EXPECT_EQ(names(items),
            (std::vector<std::string>{"LN_None_75803", "LN_Blur_229622", "Add", "Create", "Beach", "clip.mp4"}));
  EXPECT_EQ(tile(items[5]).vbItemType(), kVLVBItemVideo);
  EXPECT_TRUE(items[0]->isSelected());  // nothing applied

  answer("IsAddVirtualBkgndVisible", "IsAddVirtualBkgndVisible", 2);  // only exactly 1 offers it
  // The six tiles less Add.
  EXPECT_EQ(mgr().vbItems().size(), 5u);

  if (isMain())
    ps_controls::setInterfaceAvailable("IPSMediaClient", false);
  else
    egret_controls::setInterfacePresent("IBskVirtualBkgndAPI", false);
  // With the backend's interface gone the records and answers are still seeded, yet None is what
  // remains.
  EXPECT_EQ(names(mgr().vbItems()), (std::vector<std::string>{"LN_None_75803"}));
}

TEST_P(BackgroundsTest, TilesFollowTheirRecord) {
  auto beach = file("beach.jpg");
  using Model = VLVECollectionItemVBModel;
  Record admin = rec("Admin", beach, "g", "", 0, 4, 1);
  auto model = Model::initWithConfVideoBackgroundItem(&admin);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->itemType(), kVLVBItemImage);
  EXPECT_EQ(model->index(), 4);
  EXPECT_TRUE(model->isAdminVB());
  EXPECT_EQ(model->descriptionTip(), "LN_UploadedByAdmin_259492");
  answer("IsVirtualBkgndDeletable", "IsVirtualBkgndDeletable", 1);
  EXPECT_FALSE(model->canDelete());  // an administrator's background stays
  Record own = rec("Own", beach, "g", "", 1);
  EXPECT_TRUE(Model::initWithConfVideoBackgroundItem(&own)->canDelete());

  // An image with neither its file nor its thumbnail on disk gets no model, so callers must expect
  // null.
  Record missing = rec("Missing", (dir / "none.jpg").string(), "", (dir / "none.png").string(), 1);
  EXPECT_EQ(Model::initWithConfVideoBackgroundItem(&missing), nullptr);
  // A video whose file is missing does get a model, one that shows an error. Type 3 takes the name
  // from the path, clip.mov; type 2, tried below, keeps the record's own name.
  Record video = rec("Named", (dir / "clip.mov").string(), "", "", 3);
  auto clip = Model::initWithConfVideoBackgroundItem(&video);
  EXPECT_EQ(clip->name(), "clip.mov");
  EXPECT_TRUE(clip->showError());
  EXPECT_TRUE(clip->showIcon());
  video.type = 2;
  EXPECT_EQ(Model::initWithConfVideoBackgroundItem(&video)->name(), "Named");
  EXPECT_EQ(Model::initWithConfVideoBackgroundItem(nullptr), nullptr);
}

TEST_P(BackgroundsTest, NoneAndBlurDrawTheirNameInWhite) {
  using Model = VLSTVirtualEffectsCollectionItemVBModel;
  for (auto kind : {kVLVBItemNone, kVLVBItemBlur}) {
    auto model = Model::fixedTile(kind, "", std::string(), nullptr);
    // The context records the drawing operations, so their order can be checked: first the ground,
    // a fill for None and a picture for Blur, then the name on top of it.
    NSGraphicsContext context;
    ASSERT_TRUE(model->image()->drawInContext(context));
    const auto& drawn = context.operations();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, kind == kVLVBItemNone ? NSGraphicsContext::Operation::Kind::Fill
                                                   : NSGraphicsContext::Operation::Kind::Image);
    EXPECT_EQ(drawn[1].kind, NSGraphicsContext::Operation::Kind::Text);
    EXPECT_EQ(drawn[1].color, NSColor::whiteColor());
    EXPECT_EQ(drawn[1].text, kind == kVLVBItemNone ? "LN_None_75803" : "LN_Blur_229622");
  }
  // The list's fixed tiles carry the module's own images.
  for (auto kind : {kVLVBItemNone, kVLVBItemBlur, kVLVBItemAdd, kVLVBItemCreate}) {
    auto image = Model::listTile(kind)->image();
    ASSERT_TRUE(image) << kind;
    EXPECT_EQ(image->size(), (NSSize{112, 63})) << kind;
  }
}

TEST_P(BackgroundsTest, UnsupportedTilesLinkToTheRequirements) {
  // The check is the same for both; only the model class differs by copy.
  if (isMain())
    checkUnsupportTip<VLSTVirtualEffectsCollectionItemVBModel>();
  else
    checkUnsupportTip<VLVECollectionItemVBModel>();
}

TEST_P(BackgroundsTest, OnlyTheAppliedTileIsEffective) {
  auto beach = file("beach.jpg");
  setRecords({rec("Beach", beach, "g1", "", 1)});
  supportBlur(true);
  // Asks for a new list on each call, since the selection has to reflect the setting stored just
  // before.
  auto effective = [&] {
    std::vector<std::string> out;
    for (const auto& item : mgr().vbItems())
      if (item->isSelected()) out.push_back(item->name());
    return out;
  };
  EXPECT_EQ(effective(), (std::vector<std::string>{"LN_None_75803"}));
  // None and Blur have no file to compare, so the stored type picks them: 3 with an empty path is
  // Blur.
  store(3, "");
  EXPECT_EQ(effective(), (std::vector<std::string>{"LN_Blur_229622"}));
  store(2, beach);  // paths alone decide for records
  EXPECT_EQ(effective(), (std::vector<std::string>{"Beach"}));
}

TEST_P(BackgroundsTest, ApplyingATileWritesKindAndPath) {
  auto beach = file("beach.jpg"), clip = file("clip.mp4");
  auto listener = std::make_shared<PreviewListener>();
  VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(listener);
  setRecords({rec("Beach", beach, "g1", "", 1), rec("Clip", clip, "g2", "", 2)});
  allowVideo(true);
  supportBlur(true);
  // Smart keying is on before the first save, so the saves of Beach and Clip must not ask for a
  // redraw.
  store(0, "", true);
  auto items = mgr().vbItems();
  // With Blur and video allowed the list is None, Blur, Beach, Clip, so index 2 is Beach, 3 is
  // Clip and 1 is Blur.
  mgr().saveVBSettingWithItem(items[2]);
  EXPECT_EQ(stored().type, 1);
  EXPECT_EQ(stored().path, beach);
  EXPECT_EQ(listener->updates, 0);  // smart keying redraws by itself
  mgr().saveVBSettingWithItem(items[3]);
  EXPECT_EQ(stored().type, 2);
  // Turning smart keying off makes the next save ask for a redraw. The count of 1 below covers all
  // three saves, so it also shows that Clip asked for none.
  store(1, beach, false);
  mgr().saveVBSettingWithItem(items[1]);
  EXPECT_EQ(stored().type, 3);
  EXPECT_EQ(stored().path, "");
  EXPECT_EQ(listener->updates, 1);
  // No check follows: a null item just has to be survived.
  mgr().saveVBSettingWithItem(nullptr);
}

TEST_P(BackgroundsTest, KeyingSwitchRestartsOwnVideo) {
  mgr().showVirtualEffectsWindow();
  auto page = mgr().pageForScene(2);
  // The page is told of the change in both copies, but the restart takes different ways: the main
  // copy publishes an event on the bus, the other calls the meeting host directly.
  mgr().saveVBSettingForIsUseSmartVB(false);
  EXPECT_FALSE(stored().smart);
  EXPECT_EQ(page->greenScreenChangeCount(), 1);
  EXPECT_TRUE(env.logContains("isUseSmartVB: 0"));
  if (isMain()) {
    auto published = VLXProcEventBus::fromPTBus()->publishedForTesting();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].path, "meeting/video/restart-after-vb-setting");
    // Without its configuration the main copy still signals and restarts.
    ps_controls::setInterfaceAvailable("IPSVideoBkgndConfig", false);
    mgr().saveVBSettingForIsUseSmartVB(true);
    EXPECT_EQ(page->greenScreenChangeCount(), 2);
    EXPECT_EQ(VLXProcEventBus::fromPTBus()->publishedForTesting().size(), 2u);
  } else {
    // Two separate calls are expected whose names differ by one letter, Devide and Device. The
    // comparison is exact, so both spellings and their order count.
    EXPECT_EQ(app_controls::meetingHostCalls(),
              (std::vector<std::string>{"onMyVideoDevideRunStarted 3", "onMyVideoDeviceRunStarted 3"}));
    // Unlike the main copy without its configuration, this copy stops early when the video
    // interface is missing, and the page's count stays at 1.
    egret_controls::setInterfacePresent("IBskVideoAPI", false);
    mgr().saveVBSettingForIsUseSmartVB(true);
    EXPECT_EQ(page->greenScreenChangeCount(), 1);
  }
}

TEST_P(BackgroundsTest, ClearingTheBackground) {
  mgr().showVirtualEffectsWindow();
  auto page = mgr().pageForScene(2);
  auto shown = page->reloadCount();   // the page reloads as it appears
  mgr().saveVBSettingToNoneIfNeed();  // nothing applied: nothing written, no reload
  EXPECT_EQ(page->reloadCount(), shown);
  store(3, "");
  // A forced background may not be cleared: Blur stays stored until the answer goes back to 0.
  answer("IsVideoVirtualBkgndForced", "IsVideoVirtualBkgndForced", 1);
  mgr().saveVBSettingToNoneIfNeed();
  EXPECT_EQ(stored().type, 3);
  answer("IsVideoVirtualBkgndForced", "IsVideoVirtualBkgndForced", 0);
  mgr().saveVBSettingToNoneIfNeed();
  EXPECT_EQ(stored().type, 0);
  EXPECT_EQ(page->reloadCount(), shown + 1);

  supportBlur(true);
  mgr().onSetVirtualBackgroundBlur();
  EXPECT_EQ(stored().type, 3);
  mgr().onRemoveVirtualBackground();
  EXPECT_EQ(stored().type, 0);
  // Three reloads since the page appeared: one for the clearing above, one for setting Blur and
  // one for removing it. The refused attempts added none.
  EXPECT_EQ(page->reloadCount(), shown + 3);
}

TEST_P(BackgroundsTest, SelectingByIdNeedsARecordWithAFile) {
  auto beach = file("beach.jpg");
  // Bare is a known record with a thumbnail on disk but an empty path, so its id is refused just
  // like an empty or unknown one.
  setRecords({rec("Beach", beach, "g1", "", 1), rec("Bare", "", "g2", file("bare.png"), 1)});
  EXPECT_FALSE(mgr().selectVBItemById(""));
  EXPECT_FALSE(mgr().selectVBItemById("nope"));
  EXPECT_FALSE(mgr().selectVBItemById("g2"));
  // The refused calls must not have written anything before answering false.
  EXPECT_EQ(stored().type, 0);
  EXPECT_TRUE(mgr().selectVBItemById("g1"));
  EXPECT_EQ(stored().path, beach);
}

// The applied background falls back to the nearest usable tile before it,
// Blur included, else after it; None never.
TEST_P(BackgroundsTest, DeletingTheAppliedBackgroundFallsBack) {
  auto a = file("a.jpg"), b = file("b.jpg"), c = file("c.jpg");
  answer("IsVirtualBkgndDeletable", "IsVirtualBkgndDeletable", 1);
  // The tiles stand as None, Blur if supported, A, B, C. Deleting B falls back to A; deleting A
  // falls back to Blur when it is there; without Blur only None comes before A, which is passed
  // over, so B follows.
  struct Case {
    const char* what;
    bool blur;
    std::string deleted;
    std::string expectedPath;
    std::int32_t expectedType;
  } cases[] = {{"backwards to a record", false, b, a, 1},
               {"backwards to blur", true, a, "", 3},
               {"forwards when nothing before", false, a, b, 1}};
  for (const auto& c0 : cases) {
    SCOPED_TRACE(c0.what);
    // Each round removes a record, so the list is seeded again to keep the cases independent.
    setRecords({rec("A", a, "ga", "", 1), rec("B", b, "gb", "", 1), rec("C", c, "gc", "", 1)});
    supportBlur(c0.blur);
    store(1, c0.deleted);
    auto items = mgr().vbItems();
    // Finds the tile by path, because its index shifts by one when Blur is listed.
    auto it = std::find_if(items.begin(), items.end(), [&](auto& m) { return tile(m).vbPath() == c0.deleted; });
    ASSERT_NE(it, items.end());
    EXPECT_TRUE(mgr().deleteVBItemWithModel(*it));
    EXPECT_EQ(stored().type, c0.expectedType);
    EXPECT_EQ(stored().path, c0.expectedPath);
    EXPECT_EQ(mgr().vbItems().size(), items.size() - 1);
  }
  EXPECT_TRUE(env.logContains("Successfully removed VB item: "));
  EXPECT_FALSE(env.logContains(a));  // masked
}

TEST_P(BackgroundsTest, ARefusedRemovalKeepsTheReplacementAndAnswersNo) {
  auto a = file("a.jpg"), b = file("b.jpg");
  setRecords({rec("A", a, "ga", "", 1), rec("B", b, "gb", "", 1)});
  store(1, b);
  // The backend answers 0 to the removal. By then the fallback from B to A has been stored, and it
  // is not rolled back.
  answer("RemoveVirtualBkgnd", "RemoveVBItem", 0);
  auto items = mgr().vbItems();
  EXPECT_FALSE(mgr().deleteVBItemWithModel(items.back()));
  EXPECT_EQ(stored().path, a);
  EXPECT_TRUE(env.logContains("Failed to remove VB item: "));
  // A background that is not applied changes no setting.
  answer("RemoveVirtualBkgnd", "RemoveVBItem", 1);
  // B is still last in the list after its refused removal, but A is the applied one now, so
  // removing B leaves the setting alone.
  EXPECT_TRUE(mgr().deleteVBItemWithModel(mgr().vbItems().back()));
  EXPECT_EQ(stored().path, a);
}

// A video that fails to play is removed, as the host asks.
TEST_P(BackgroundsTest, AVideoThatFailsToPlayIsRemoved) {
  auto clip = file("clip.mp4");
  setRecords({rec("Clip", clip, "g", "", 2)});
  allowVideo(true);
  (void)mgr();
  // The bare mgr() call comes first so that the manager is there when the note arrives.
  velt_testing::BackgroundsPageTestApi::videoNote(velt_testing::BackgroundsVideoNote::PlayError, clip, 1);
  // None alone is left of the two tiles, None and Clip.
  EXPECT_EQ(mgr().vbItems().size(), 1u);
}

TEST_P(BackgroundsTest, DownloadsOfOriginalsAndTheirEnd) {
  auto a = file("a.jpg");
  setRecords({rec("A", a, "ga", "", 1, 0, 1), rec("B", file("b.jpg"), "gb", "", 1, 0, 1)});
  auto items = mgr().vbItems();
  ASSERT_EQ(items.size(), 3u);
  // A plain pointer into items, which keeps the model alive to the end of the test.
  auto* model = dynamic_cast<VLVirtualEffectsVBTile*>(items[1].get());
  mgr().downloadVBOriginalForItem(items[1]);
  // The list is asked for again, so the download state has to outlast the models of the first
  // list.
  EXPECT_TRUE(mgr().vbItems()[1]->showDownload());

  std::vector<nlohmann::json> notes;
  // Listens to this manager alone. The block holds a reference to notes, so the observer has to be
  // removed before the test returns.
  NSNotificationCenter::defaultCenter().addObserver(this, VLVirtualBackgroundDownloadDidFinishNotification, &mgr(),
                                                    [&](const NSNotification& n) { notes.push_back(n.userInfo); });
  // In the main process the service's callback reaches the manager through the effects adapter.
  if (isMain()) {
    ps_controls::finishVirtualBackgroundDownload(a, 0);
    env.runUntilIdle();
  } else {
    egret_controls::finishVirtualBackgroundDownload(a, 0);
    // This copy's manager is handed the result directly, with the path by which it finds the
    // record.
    mgr().onVirtualBkgndDownloadResult(model->vbPath(), 0);
  }
  mgr().onVirtualBkgndDownloadResult("", 1);
  env.runUntilIdle();
  NSNotificationCenter::defaultCenter().removeObserver(this);
  // The copies may post different numbers of notices, so the checks count from the end: the last
  // is the one without a path, the one before it is A's.
  ASSERT_GE(notes.size(), 2u);
  EXPECT_EQ(notes[notes.size() - 2], (nlohmann::json{{VLVirtualBackgroundDownloadResultKey, 0},
                                                     {VLVirtualBackgroundDownloadPathKey, a},
                                                     {VLVirtualBackgroundDownloadGUIDKey, "ga"}}));
  // With an empty path there is no record to name, so the notice carries the result and neither
  // path nor GUID.
  EXPECT_EQ(notes.back(), (nlohmann::json{{VLVirtualBackgroundDownloadResultKey, 1}}));
  // A result of 0 means the download failed: A now shows an error, and its tip says so.
  EXPECT_TRUE(mgr().vbItems()[1]->showDownloadError());
  EXPECT_EQ(mgr().vbItems()[1]->descriptionTip(), "LN_CouldntLoadImage_1157775");
}

TEST_P(BackgroundsTest, ThumbnailRequestsShareOneLoad) {
  auto path = (dir / "photo.png").string();
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{448, 252, std::vector<std::uint8_t>(448 * 252 * 4, 200)}, path));
  Record record = rec("Photo", path, "g", "", 1);
  auto model = VLSTVirtualEffectsCollectionItemVBModel::initWithConfVideoBackgroundItem(&record);
  std::vector<std::shared_ptr<NSImage>> got;
  // All three requests are made before anything is drained, so the later two meet a load already
  // under way. The callbacks must not run inside the call, which is why got is still empty below.
  for (int i = 0; i < 3; ++i) model->fetchIconCompletion([&](std::shared_ptr<NSImage> image) { got.push_back(image); });
  EXPECT_TRUE(model->isFetchingIcon());
  EXPECT_TRUE(got.empty());
  drain();
  ASSERT_EQ(got.size(), 3u);
  ASSERT_TRUE(got[0]);
  // The same object, not an equal one: the waiting requests are answered from a single load.
  EXPECT_EQ(got[0], got[2]);
  // The 448 by 252 source comes back at half its size, 224 wide.
  EXPECT_EQ(got[0]->size().width, 224);

  auto broken = (dir / "broken.png").string();
  // The file exists, so the model is made, and the failure comes only when the picture is decoded.
  // The callback must still run, with null, or a waiting tile would never hear back.
  std::ofstream(broken) << "not an image";
  Record bad = rec("Bad", broken, "g", "", 1);
  auto failing = VLSTVirtualEffectsCollectionItemVBModel::initWithConfVideoBackgroundItem(&bad);
  bool answered = false;
  failing->fetchIconCompletion([&](std::shared_ptr<NSImage> image) { answered = image == nullptr; });
  drain();
  EXPECT_TRUE(answered);
  // A failed load leaves no entry in the shared cache.
  EXPECT_FALSE(VLSTVirtualEffectsCollectionItemVBModel::sharedTileImageCache()->objectForKey(broken).has_value());
}

TEST_P(BackgroundsTest, TileThumbnailDecodesAnEighthScaleImageUpright) {
  auto path = (dir / "camera.jpg").string();
  ImageIOBitmap photo{4000, 3000, std::vector<std::uint8_t>(4000 * 3000 * 4, 90)};
  // The embedded thumbnail is far smaller than the tile needs, and the pixel count below would
  // give it away if it were used.
  ImageIOBitmap embedded{160, 120, std::vector<std::uint8_t>(160 * 120 * 4, 30)};
  ASSERT_TRUE(ImageIOWriteJPEGWithExif(photo, path, 60, 6, embedded));
  Record record = rec("Camera", path, "g", "", 1);
  auto model = VLVECollectionItemVBModel::initWithConfVideoBackgroundItem(&record);
  // Reset after the file is written, so the count covers the fetches alone. One decode at an
  // eighth is 4000 / 8 by 3000 / 8, or 500 * 375 = 187500 pixels; a second decode would push it
  // higher.
  ImageIOResetDecodedPixelCountForTesting();
  std::vector<std::shared_ptr<NSImage>> got;
  for (int i = 0; i < 3; ++i) model->fetchIconCompletion([&](std::shared_ptr<NSImage> image) { got.push_back(image); });
  drain();
  ASSERT_EQ(got.size(), 3u);
  ASSERT_TRUE(got[0]);
  // One load of an eighth-scale decode, not the small embedded thumbnail, turned upright.
  EXPECT_EQ(ImageIODecodedPixelCount(), 500u * 375u);
  // Turned upright, 500 by 375 becomes 375 by 500. Scaled to a height of 224, the width is 375 *
  // 224 / 500 = 168.
  EXPECT_EQ(got[0]->size().width, 168);
  EXPECT_EQ(got[0]->size().height, 224);
}

// Runs each TEST_P above twice, once per value; without it they would not run at all.
INSTANTIATE_TEST_SUITE_P(BothCopies, BackgroundsTest, ::testing::Values(false, true), copyParamName);

TEST(MeetingBackgroundsTest, ResetAvatarSwitchesAvatarsOff) {
  // Without the fixture the test has to bring its own task environment and simulated host before
  // it asks the router for the manager.
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  egret_controls::setMeetingPresent(true);
  // Starts from a chosen avatar, so that the reset has something to undo.
  egret_controls::set3DAvatarSetting({2, 3, 0});
  VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>()->resetAvatarSetting();
  auto calls = egret_controls::calls();
  // Two writes are required, the cleared selection and the switch itself. They are searched for in
  // the whole call list, so other calls and their order do not matter.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Set3DAvatarSetting -1 -1 0"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Enable3DAvatar 0"), calls.end());
}

}  // namespace
