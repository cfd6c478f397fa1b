#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "AppKit/NSAppearance.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSWindow.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Plover/PolicyStore.h"
#include "Starling/Controls.h"
#include "Starling/VLConstraintMaker.h"
#include "VirtualEffects/Common/VLVideoSettingProtocol.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionViewNewVideoItem.h"
#include "VirtualEffects/View/VLVECollectionViewNewVideoItem.h"
#include "ps/Controls.h"
#include "ps/IPSContextSink.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "testing/Effects/VideoEventRecorder.h"
#include "testing/Effects/VideoTileTestApi.h"

namespace {

struct Camera {
  std::string id, name;
  bool current = false;
};

// The meeting's copy: the conference video interface of the current session.
struct MeetingCopy {
  using Tile = VLVECollectionViewNewVideoItem;
  static void setUp() {
    egret_controls::setMeetingPresent(true);
    egret_controls::setConfUIPresent(true);
  }
  static void setCameras(const std::vector<Camera>& cameras) {
    std::vector<std::optional<BskDeviceInfo>> records;
    for (const auto& c : cameras) records.push_back(BskDeviceInfo{c.id, c.name, c.current ? 1 : 0});
    egret_controls::setCameraRecords(records);
  }
  static void setOption(const std::string& option, bool on, bool locked = false) {
    egret_controls::setVideoSetting(option == "Mirror" ? "MirrorMyVideo" : option, on ? 1 : 0);
    egret_controls::setVideoSettingLocked(option == "Mirror" ? "MirrorMyVideo" : option, locked);
  }
  static bool option(const std::string& option) { return egret_controls::videoSetting(option) == 1; }
  static void setHDCapable(bool on) { egret_controls::setAnswer("CanSupportVideoCapability", on ? 1 : 0); }
  static void removeBackend() { egret_controls::setInterfacePresent("IBskVideoAPI", false); }
  // The three reasons to forbid mirroring, in the order they are asked.
  static void forbidMirror(int reason, bool on) {
    static const char* const kFacts[] = {"shouldVideoUnmirror", "IsStudioPublishing", "IsMySelfInVappImmersiveMode"};
    egret_controls::setAnswer(kFacts[reason], on ? 1 : 0);
  }
  static std::vector<std::string> calls() { return egret_controls::calls(); }
};

// The main process's copy: the settings service of scene 1.
struct MainCopy {
  using Tile = VLSTVirtualEffectsCollectionViewNewVideoItem;
  // The manager hears the meetings' values from when it is made.
  static void setUp() { VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>(); }
  static void setCameras(const std::vector<Camera>& cameras) {
    std::vector<ps::PSVideoDevice> devices;
    for (const auto& c : cameras) devices.push_back({c.id, c.name, ""});
    ps_controls::setCameras(devices);
    for (const auto& c : cameras)
      if (c.current) ps_controls::changeDefaultCamera(c.id);
  }
  static ps::IPSVideoConfig& config() {
    return *VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoAgent()->GetVideoConfig();
  }
  static void setOption(const std::string& option, bool on, bool locked = false) {
    auto setter = option == "Mirror" ? "EnableMirrorMyVideo" : "Enable" + option;
    if (option == "HDVideo") config().EnableHDVideo(1, on);
    if (option == "OriginalRatio") config().EnableOriginalRatio(1, on);
    if (option == "Mirror") config().EnableMirrorMyVideo(1, on);
    ps_controls::setVideoMandatory(setter, 1, locked);
  }
  static bool option(const std::string& option) {
    if (option == "HDVideo") return config().IsHDVideoEnabled(1, nullptr) == 1;
    if (option == "OriginalRatio") return config().IsOriginalRatioEnabled(1, nullptr) == 1;
    return config().IsMirrorMyVideoEnabled(1, nullptr) == 1;
  }
  static void setHDCapable(bool on) { ps_controls::setAnswer("IsSupportVideoCapability", on ? 1 : 0); }
  static void removeBackend() { ps_controls::setInterfaceAvailable("IPSVideoConfig", false); }
  static void forbidMirror(int reason, bool on) {
    if (reason == 0) {
      VLXProcEventBus::toPTBus()->publishCallToPath("xproc-value/meeting/video/vb/disable-mirror", {{"value", on}});
      return;
    }
    ps_controls::setAnswer(reason == 1 ? "IsVappStudioPublishing" : "IsMySelfInVeltAppImmersiveMode", on ? 1 : 0);
  }
  static std::vector<std::string> calls() { return ps_controls::events(); }
};

// What the tile asks of the camera switch and tells the previews.
class Switcher : public VLVideoSettingProtocol {
 public:
  void changeCameraDeviceId(const std::optional<std::string>& id, const std::optional<std::string>& name) override {
    switched.push_back(id.value_or("(nil)") + " " + name.value_or("(nil)"));
  }
  std::vector<std::string> switched;
};
// A responder above a view, hearing what the view passes up.
class Above : public NSView {
 public:
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};
class KeyWindow : public NSWindow {
 public:
  KeyWindow() : NSWindow({{0, 0}, {600, 400}}, NSWindowStyleMaskTitled) {}
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};

template <class Copy>
class VideoTileTest : public EffectsCopyTest<Copy> {
 protected:
  using Tile = typename Copy::Tile;
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsCopyTest<Copy>::SetUp());
    VLRouterCenter::shared().registerSingletonForProtocol<VLVideoSettingProtocol>(switcher);
    listener = velt_testing::VideoEventRecorder::listen();
    Copy::setCameras({{"front", "Front Camera", true}, {"back", "Back Camera"}});
    Copy::setHDCapable(true);
  }
  void appear() {
    tile->viewWillAppear();
    this->env.runUntilIdle();
  }
  std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (const auto& camera : velt_testing::VideoTileTestApi(tile).cameras())
      out.push_back(camera.name + (camera.id ? "=" + *camera.id : ""));
    return out;
  }
  std::string selected() { return tile->cameraDevicesPopUpButton()->titleOfSelectedItem(); }
  bool on(const std::shared_ptr<VLCheckButton>& box) { return box->state() == NSControlStateValueOn; }
  // The tracked names and contexts, in order.
  std::vector<std::string> tracked() {
    std::vector<std::string> out;
    for (const auto& e : app_controls::tracker()->events())
      if (e.value("method", "") == "trackSettingInteractionWithSource")
        out.push_back(std::to_string(e["name"].get<int>()) + " " + e["context"].get<std::string>());
    return out;
  }

  std::shared_ptr<Switcher> switcher = std::make_shared<Switcher>();
  // What the previews heard since the last ask, in the tests' words.
  std::vector<std::string> heard() {
    static const std::map<velt_testing::VideoEvent, std::string> kWords = {
        {velt_testing::VideoEvent::Start, "start"},
        {velt_testing::VideoEvent::Stop, "stop"},
        {velt_testing::VideoEvent::Update, "update"},
        {velt_testing::VideoEvent::Mirror, "mirror"}};
    std::vector<std::string> out;
    for (auto event : listener->take()) out.push_back(kWords.at(event));
    return out;
  }

  std::shared_ptr<velt_testing::VideoEventRecorder> listener;
  std::shared_ptr<Tile> tile = std::make_shared<Tile>();
};

using Copies = ::testing::Types<MainCopy, MeetingCopy>;
TYPED_TEST_SUITE(VideoTileTest, Copies, CopyNames<MainCopy>);

// Both copies: the cameras by name with their ids, the current one selected,
// and each item switching to its own camera, a same-named one included.
TYPED_TEST(VideoTileTest, ThePopUpListsTheCamerasAndSwitchesByTheirIds) {
  TypeParam::setCameras({{"front", "Cam", true}, {"back", "Cam"}, {"", "No Id"}, {"blank", ""}});
  this->appear();
  EXPECT_EQ(this->titles(), (std::vector<std::string>{"Cam=front", "Cam=back", "No Id"}));
  EXPECT_EQ(this->selected(), "Cam");
  EXPECT_EQ(this->tile->cameraDevicesPopUpButton()->indexOfSelectedItem(), 0);
  EXPECT_TRUE(this->tile->cameraDevicesPopUpButton()->isEnabled());

  ASSERT_TRUE(this->tile->cameraDevicesPopUpButton()->pickItemAtIndex(1));
  // An item without an id falls back to the name, which no camera with an id has.
  ASSERT_TRUE(this->tile->cameraDevicesPopUpButton()->pickItemAtIndex(2));
  EXPECT_EQ(this->switcher->switched, (std::vector<std::string>{"back Cam"}));
  EXPECT_EQ(this->tracked(), (std::vector<std::string>{"172 Cam", "172 No Id"}));
  // The choice itself does not refill.
  EXPECT_EQ(this->titles().size(), 3u);
}

// The name look-up takes the first camera of that name.
TYPED_TEST(VideoTileTest, TheLookUpByNameTakesTheFirstMatch) {
  TypeParam::setCameras({{"", "Cam"}, {"one", "Twin"}, {"two", "Twin"}});
  this->appear();
  EXPECT_EQ(this->tile->getCameraDeviceIDByName("Twin"), "one");
  EXPECT_EQ(this->tile->getCameraDeviceIDByName("Cam"), std::nullopt);
  EXPECT_EQ(this->tile->getCameraDeviceIDByName("None"), std::nullopt);
}

// HD: locked shows the stored value greyed, not capable greys it; a click
// writes the box's new state between stopping and starting the previews.
TYPED_TEST(VideoTileTest, HDLockCapabilityAndClick) {
  struct Case {
    bool stored, locked, capable, enabled;
  } cases[] = {{true, false, true, true}, {true, true, true, false}, {false, false, false, false}};
  for (const auto& c : cases) {
    TypeParam::setOption("HDVideo", c.stored, c.locked);
    TypeParam::setHDCapable(c.capable);
    this->tile->viewWillAppear();
    EXPECT_EQ(this->on(this->tile->hdItem()), c.stored);
    EXPECT_EQ(this->tile->hdItem()->isEnabled(), c.enabled) << c.locked << c.capable;
    this->tile->viewWillDisappear();
  }
  TypeParam::setOption("HDVideo", false);
  TypeParam::setHDCapable(true);
  this->appear();
  this->listener->take();
  this->tile->hdItem()->performClick();
  EXPECT_TRUE(TypeParam::option("HDVideo"));
  EXPECT_EQ(this->heard(), (std::vector<std::string>{"stop", "start"}));
  // A box that went stale still writes what the user ticked.
  TypeParam::setOption("HDVideo", true);
  this->tile->hdItem()->performClick();
  EXPECT_FALSE(TypeParam::option("HDVideo"));
  this->tile->hdItem()->performClick();
  EXPECT_TRUE(TypeParam::option("HDVideo"));
  EXPECT_EQ(this->tracked(), (std::vector<std::string>{"174 check", "174 uncheck", "174 check"}));
}

// Without the back end the boxes keep what they showed; HD and mirror
// clicks are still tracked, original ratio's are not, and nothing is written.
TYPED_TEST(VideoTileTest, WithoutTheBackEndNothingChanges) {
  TypeParam::setOption("OriginalRatio", true);
  this->appear();
  ASSERT_TRUE(this->on(this->tile->originalRatioItem()));
  TypeParam::removeBackend();
  this->tile->updateView();
  EXPECT_TRUE(this->on(this->tile->originalRatioItem()));
  this->listener->take();
  this->tile->originalRatioItem()->performClick();
  this->tile->hdItem()->performClick();
  this->tile->mirrorItem()->performClick();
  EXPECT_TRUE(this->heard().empty());
  EXPECT_EQ(this->tracked(), (std::vector<std::string>{"174 check", "175 check"}));
}

// Original ratio shows the stored value and never changes enabled; a click
// writes the box and redraws the previews.
TYPED_TEST(VideoTileTest, OriginalRatioWritesAndRedraws) {
  TypeParam::setOption("OriginalRatio", true);
  this->appear();
  EXPECT_TRUE(this->on(this->tile->originalRatioItem()));
  EXPECT_TRUE(this->tile->originalRatioItem()->isEnabled());
  this->listener->take();
  this->tile->originalRatioItem()->performClick();
  EXPECT_FALSE(TypeParam::option("OriginalRatio"));
  EXPECT_EQ(this->heard(), (std::vector<std::string>{"update"}));
  EXPECT_EQ(this->tracked(), (std::vector<std::string>{"173 uncheck"}));
}

// Each reason to forbid mirroring shows the box off and greyed whatever is
// stored; lifted, the stored value shows again on the next showing.
TYPED_TEST(VideoTileTest, MirrorProhibitionsAndLock) {
  TypeParam::setOption("Mirror", true);
  for (int reason = 0; reason < 3; ++reason) {
    SCOPED_TRACE(reason);
    TypeParam::forbidMirror(reason, true);
    this->env.runUntilIdle();
    this->appear();
    EXPECT_FALSE(this->on(this->tile->mirrorItem()));
    EXPECT_FALSE(this->tile->mirrorItem()->isEnabled());
    TypeParam::forbidMirror(reason, false);
    this->env.runUntilIdle();
    this->tile->onChangeMirror();
    EXPECT_TRUE(this->on(this->tile->mirrorItem()));
    EXPECT_TRUE(this->tile->mirrorItem()->isEnabled());
  }
  TypeParam::setOption("Mirror", true, true);
  this->tile->onChangeMirror();
  EXPECT_TRUE(this->on(this->tile->mirrorItem()));
  EXPECT_FALSE(this->tile->mirrorItem()->isEnabled());
}

// Arrows and Space go to the window; other keys go up the chain.
TYPED_TEST(VideoTileTest, ArrowsAndSpaceGoToTheWindow) {
  auto window = std::make_shared<KeyWindow>();
  window->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, {600, 400}}));
  auto above = std::make_shared<Above>();
  window->contentView()->addSubview(above);
  this->appear();
  above->addSubview(this->tile->view());
  for (std::uint16_t key : {123, 126, 49, 48}) this->tile->keyDown(NSEvent::keyDown(key));
  EXPECT_EQ(window->keys, (std::vector<std::uint16_t>{123, 126, 49}));
  EXPECT_EQ(above->keys, (std::vector<std::uint16_t>{48}));
}

// A light/dark switch sets the menu's appearance without refilling it.
TYPED_TEST(VideoTileTest, AppearanceChangesTheMenuWithoutARefill) {
  this->appear();
  auto calls = TypeParam::calls().size();
  auto root = std::static_pointer_cast<VLBaseView>(this->tile->view());
  EXPECT_EQ(this->tile->cameraDevicesPopUpButton()->cell().hMenu->config().appearance, 1);
  NSApplication::shared().setAppearance(NSAppearance::appearanceNamed(NSAppearanceNameDarkAqua));
  root->viewDidChangeEffectiveAppearance();
  EXPECT_EQ(this->tile->cameraDevicesPopUpButton()->cell().hMenu->config().appearance, 2);
  NSApplication::shared().setAppearance(nullptr);
  root->viewDidChangeEffectiveAppearance();
  EXPECT_EQ(this->tile->cameraDevicesPopUpButton()->cell().hMenu->config().appearance, 1);
  EXPECT_EQ(TypeParam::calls().size(), calls);
}

// The rows laid out: label and pop-up on top, the boxes 16 below with the
// help icon 8 after the mirror box; nothing reaches the bottom.
TYPED_TEST(VideoTileTest, TheLayoutPlacesTheControls) {
  this->appear();
  auto view = this->tile->view();
  view->setFrame({{0, 0}, {600, TypeParam::Tile::calculateHeightForItemWidth(600)}});
  vl_layoutConstraints(view);
  const auto& popUp = this->tile->cameraDevicesPopUpButton();
  EXPECT_DOUBLE_EQ(popUp->frame().minY(), 16);
  EXPECT_DOUBLE_EQ(popUp->frame().size.width, 235);
  EXPECT_DOUBLE_EQ(popUp->frame().minX(), this->tile->cameraLabel()->frame().maxX() + 16);
  EXPECT_DOUBLE_EQ(this->tile->hdItem()->frame().minY(), popUp->frame().maxY() + 16);
  EXPECT_DOUBLE_EQ(this->tile->originalRatioItem()->frame().minX(), this->tile->hdItem()->frame().maxX() + 16);
  EXPECT_DOUBLE_EQ(this->tile->mirrorHelpButton()->frame().minX(), this->tile->mirrorItem()->frame().maxX() + 8);
  EXPECT_EQ(view->accessibilityIdentifier(), this->tile->className());
}

class MainVideoTileTest : public VideoTileTest<MainCopy> {};
class MeetingVideoTileTest : public VideoTileTest<MeetingCopy> {};

// The main copy: enabled only with cameras, the last entry of the current
// id selected; no camera manager keeps the items.
TEST_F(MainVideoTileTest, TheServicesListFillsThePopUp) {
  MainCopy::setCameras({{"a", "A"}, {"c", "C", true}, {"c", "C again"}});
  appear();
  EXPECT_EQ(selected(), "C again");
  MainCopy::setCameras({});
  tile->updateCameraDevicesPopUpButton();
  EXPECT_TRUE(titles().empty());
  EXPECT_FALSE(tile->cameraDevicesPopUpButton()->isEnabled());
  MainCopy::setCameras({{"a", "A", true}});
  ps_controls::setInterfaceAvailable("IPSVideoDeviceMgr", false);
  tile->updateCameraDevicesPopUpButton();
  EXPECT_TRUE(titles().empty());
}

// The service's events, on its thread, reach the tile on the main queue:
// a camera plugged in refills, the end of studio publishing shows the mirror again.
TEST_F(MainVideoTileTest, TheServicesEventsRefillAndReshow) {
  MainCopy::setOption("Mirror", true);
  ps_controls::setAnswer("IsVappStudioPublishing", 1);
  appear();
  EXPECT_FALSE(tile->mirrorItem()->isEnabled());
  ps_controls::plugCamera({"usb", "USB Camera", ""});
  ps_controls::setAnswer("IsVappStudioPublishing", 0);
  ps_controls::fireSinks<ps::IPSContextSink>([](auto& sink) { sink.OnIsVappStudioPublishingChanged(false); });
  ps_controls::drainServiceThread();
  env.runUntilIdle();
  EXPECT_EQ(titles().back(), "USB Camera=usb");
  EXPECT_TRUE(tile->mirrorItem()->isEnabled());
  // Gone from screen, the tile hears nothing.
  tile->viewWillDisappear();
  ps_controls::plugCamera({"dock", "Dock Camera", ""});
  ps_controls::drainServiceThread();
  env.runUntilIdle();
  EXPECT_EQ(titles().back(), "USB Camera=usb");
}

// The main mirror click writes scene 1 and tells the previews, the tile among them.
TEST_F(MainVideoTileTest, TheMirrorClickWritesTheService) {
  appear();
  listener->take();
  tile->mirrorItem()->performClick();
  EXPECT_TRUE(MainCopy::option("Mirror"));
  EXPECT_EQ(heard(), (std::vector<std::string>{"mirror"}));
  EXPECT_TRUE(on(tile->mirrorItem()));
}

// The meeting copy: always enabled, null entries skipped, each flagged
// record selected so the last one wins; status 26 does not refill.
TEST_F(MeetingVideoTileTest, TheMeetingsRecordsFillThePopUp) {
  egret_controls::setCameraRecords(std::vector<std::optional<BskDeviceInfo>>{
      std::nullopt, BskDeviceInfo{"a", "A", 1}, BskDeviceInfo{"b", "B", 0}, BskDeviceInfo{"c", "C", 2}});
  appear();
  EXPECT_EQ(titles(), (std::vector<std::string>{"A=a", "B=b", "C=c"}));
  EXPECT_EQ(selected(), "C");
  egret_controls::setCameraRecords(std::vector<std::optional<BskDeviceInfo>>{});
  tile->onCameraStatusChanged(26);
  EXPECT_EQ(titles().size(), 3u);
  tile->onCameraStatusChanged(1);
  EXPECT_TRUE(titles().empty());
  EXPECT_TRUE(tile->cameraDevicesPopUpButton()->isEnabled());
  // Without the audio interface the name finds nothing.
  MeetingCopy::setCameras({{"x", "X"}});
  tile->onCameraSelectedChanged();
  EXPECT_EQ(titles(), (std::vector<std::string>{"X=x"}));
  egret_controls::setInterfacePresent("IBskAudioAPI", false);
  EXPECT_EQ(tile->getCameraDeviceIDByName("X"), std::nullopt);
}

// The meeting mirror click stores user setting 241, then sets the mode the
// meeting now reads (0 mirrored, 3 not) and tells the previews.
TEST_F(MeetingVideoTileTest, TheMirrorClickWritesTheUserSettingAndMode) {
  appear();
  listener->take();
  tile->mirrorItem()->performClick();
  EXPECT_EQ(PolicyStore::shared().value(241), 1);
  tile->mirrorItem()->performClick();
  EXPECT_EQ(PolicyStore::shared().value(241), 0);
  EXPECT_EQ(egret_controls::mirrorModes(), (std::vector<std::int32_t>{0, 3}));
  EXPECT_EQ(heard(), (std::vector<std::string>{"mirror", "mirror"}));
  EXPECT_FALSE(on(tile->mirrorItem()));
}

// The height rule wraps the titles of the string table loaded at the call;
// either table first, each copy's boxes measure the same.
class VideoTileHeightTest : public VeltModuleTest {};

TEST_F(VideoTileHeightTest, TheHeightFollowsTheTitlesAtTheWidth) {
  struct Table {
    std::map<std::string, std::string> strings;
    std::vector<std::pair<double, double>> heights;  // width, height
  };
  auto titles = [](const char* ratio, const char* mirror) {
    return std::map<std::string, std::string>{{"LN_Setting_Video_HD_1047285", "HD"},
                                              {"LN_Setting_Video_Ratio_1047285", ratio},
                                              {"LN_Setting_Video_Mirror_1047285", mirror}};
  };
  // One line is 17 high: one line everywhere gives 17 + 80.
  const Table shortTitles{titles("Original ratio", "Mirror my video"), {{600, 97}, {350, 114}, {300, 114}, {250, 131}}};
  // 258: the first candidate ties the third; 300: the third beats both;
  // 312: the second beats the first (131) and ties the third.
  const Table otherTitles{titles("Keep camera size", "Mirror mine"),
                          {{400, 97}, {340, 114}, {312, 114}, {300, 114}, {258, 131}, {200, 148}}};
  const std::vector<std::vector<const Table*>> orders = {{&shortTitles, &otherTitles}, {&otherTitles, &shortTitles}};
  for (const auto& order : orders) {
    for (const Table* table : order) {
      starling_controls::loadStringTable(table->strings);
      for (auto [width, height] : table->heights) {
        EXPECT_DOUBLE_EQ(VLVECollectionViewNewVideoItem::calculateHeightForItemWidth(width), height) << width;
        EXPECT_DOUBLE_EQ(VLSTVirtualEffectsCollectionViewNewVideoItem::calculateHeightForItemWidth(width), height)
            << width;
      }
    }
  }
}

}  // namespace
