// The effects page of the Settings window's Video & Effects tab, opened as a
// user opens it: the window shown on the tab and laid out, no one calling a
// tile by hand. The tiles show what is stored, hear their events while
// shown, and read again when the page is shown again.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Helper/VLVideoEventProtocol.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualTab.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/View/VLVirtualEffectsFrameTiles.h"
#include "ps/Controls.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "testing/Effects/EffectsPageTestApi.h"
#include "testing/Effects/VideoTileTestApi.h"

namespace {

// The main process's copy over the settings service of scene 1.
struct MainCopy {
  using Video = VLSTVirtualEffectsCollectionViewNewVideoItem;
  using Appearance = VLSTVirtualEffectsCollectionViewAppearanceItem;
  static void setUp() {
    ps_controls::setCameras({{"front", "Front Camera", ""}, {"back", "Back Camera", ""}});
    ps_controls::changeDefaultCamera("front");
    ps_controls::setAnswer("IsSupportVideoCapability", 1);
  }
  static ps::IPSVideoConfig& config() {
    return *VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoAgent()->GetVideoConfig();
  }
  static void store(bool hd, bool touchUp, bool mirror) {
    config().EnableHDVideo(1, hd);
    config().EnableMirrorMyVideo(1, mirror);
    ps_controls::setVideoValue("EnableFaceBeauty", 1, touchUp ? 1 : 0);
  }
  // A camera plugged in, as the service reports it.
  static void addCamera() {
    ps_controls::plugCamera({"usb", "USB Camera", ""});
    ps_controls::drainServiceThread();
  }
};

// The meeting's copy over the conference video interface.
struct MeetingCopy {
  using Video = VLVECollectionViewNewVideoItem;
  using Appearance = VLVECollectionViewAppearanceItem;
  static void setUp() {
    egret_controls::setMeetingPresent(true);
    egret_controls::setConfUIPresent(true);
    cameras({{"front", "Front Camera", 1}, {"back", "Back Camera", 0}});
    egret_controls::setAnswer("CanSupportVideoCapability", 1);
  }
  static void store(bool hd, bool touchUp, bool mirror) {
    egret_controls::setVideoSetting("HDVideo", hd ? 1 : 0);
    egret_controls::setVideoSetting("MirrorMyVideo", mirror ? 1 : 0);
    egret_controls::setVideoSetting("TouchUp", touchUp ? 1 : 0);
  }
  static void cameras(const std::vector<BskDeviceInfo>& list) {
    egret_controls::setCameraRecords(std::vector<std::optional<BskDeviceInfo>>(list.begin(), list.end()));
  }
  // The meeting chooses a camera just plugged in.
  static void addCamera() {
    cameras({{"front", "Front Camera", 0}, {"back", "Back Camera", 0}, {"usb", "USB Camera", 1}});
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [](VLVideoEventProtocol& t) { t.onCameraSelectedChanged(); });
  }
};

template <class Copy>
class SettingsTabTilesTest : public EffectsCopyTest<Copy> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsCopyTest<Copy>::SetUp());
    app_controls::installSimulatedPTApp();
    VLSettingMgr::shared()->startUp();
  }
  // The user opens Settings on the tab; the window lays itself out.
  void show(VLSettingTabID tab = VLSettingTabIDVideo) {
    auto mgr = VLSettingMgr::shared();
    mgr->showWithTabID(tab);
    vl_layoutConstraints(mgr->window()->contentView());
    this->drain();
  }
  std::shared_ptr<VLVirtualEffectsPage> page() {
    auto item = VLSettingVirtualTab::shared()->settingItem();
    return item ? item->contentViewController() : nullptr;
  }
  // The section's tile, scrolled into view as the user does.
  template <class Tile>
  std::shared_ptr<Tile> tile(std::int32_t tabType) {
    auto p = page();
    auto section = p ? p->sectionIndexOfTabType(tabType) : -1;
    if (section < 0) return nullptr;
    return std::dynamic_pointer_cast<Tile>(velt_testing::EffectsPageTestApi(*p).reachItem({section, 0}));
  }
  std::shared_ptr<typename Copy::Video> video() { return tile<typename Copy::Video>(kVLVirtualEffectsTabVideo); }
  std::shared_ptr<typename Copy::Appearance> appearance() {
    return tile<typename Copy::Appearance>(kVLVirtualEffectsTabAppearance);
  }
  static std::vector<std::string> cameras(const std::shared_ptr<typename Copy::Video>& tile) {
    std::vector<std::string> out;
    for (const auto& camera : velt_testing::VideoTileTestApi(tile).cameras())
      out.push_back(camera.name + (camera.selected ? " *" : ""));
    return out;
  }
  static bool on(const std::shared_ptr<VLCheckButton>& box) { return box->state() == NSControlStateValueOn; }
  // What the two tiles show of the stored settings, each reached as the user does.
  std::string shown() {
    auto v = video();
    auto a = appearance();
    if (!v || !a) return "no tiles";
    auto word = [](bool on) { return on ? std::string("on") : std::string("off"); };
    return "hd " + word(on(v->hdItem())) + ", mirror " + word(on(v->mirrorItem())) + ", touch up " +
           word(a->touchUpItem()->toggleView()->boolValue()) +
           (a->touchUpSlider()->isHidden() ? "" : " with its slider");
  }
  static void broadcastMirrorChange() {
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [](VLVideoEventProtocol& t) { t.onChangeMirror(); });
  }
};

using Copies = ::testing::Types<MainCopy, MeetingCopy>;
TYPED_TEST_SUITE(SettingsTabTilesTest, Copies, CopyNames<MainCopy>);

// The page reloads and starts its preview in the tab; its tiles show the
// stored HD, touch up and cameras, and hear camera and mirror events.
TYPED_TEST(SettingsTabTilesTest, TheTilesShowWhatIsStoredAndHearTheirEvents) {
  TypeParam::store(true, true, false);
  this->show();
  auto page = this->page();
  ASSERT_TRUE(page);
  EXPECT_GT(page->reloadCount(), 0);
  EXPECT_TRUE(page->videoPreviewController()->hasAppeared());
  EXPECT_EQ(this->shown(), "hd on, mirror off, touch up on with its slider");
  auto video = this->video();
  ASSERT_TRUE(video);
  EXPECT_EQ(this->cameras(video), (std::vector<std::string>{"Front Camera *", "Back Camera"}));

  TypeParam::addCamera();
  this->env.runUntilIdle();
  auto listed = this->cameras(video);
  EXPECT_TRUE(!listed.empty() && listed.back().rfind("USB Camera", 0) == 0) << listed.size();
  TypeParam::store(true, true, true);
  this->broadcastMirrorChange();
  EXPECT_TRUE(this->on(video->mirrorItem()));
}

// Shown again after another tab, the tiles read again; while the page is
// away they hear nothing.
TYPED_TEST(SettingsTabTilesTest, ShownAgainTheTilesReadAgain) {
  TypeParam::store(false, false, false);
  this->show();
  EXPECT_EQ(this->shown(), "hd off, mirror off, touch up off");
  auto video = this->video();
  ASSERT_TRUE(video);
  this->show(VLSettingTabIDGeneral);
  TypeParam::store(true, true, true);
  this->broadcastMirrorChange();
  EXPECT_FALSE(this->on(video->mirrorItem()));

  this->show();
  EXPECT_EQ(this->shown(), "hd on, mirror on, touch up on with its slider");
}

}  // namespace
