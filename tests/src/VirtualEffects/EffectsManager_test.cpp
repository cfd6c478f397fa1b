/*
 * Tests the effects manager as the owner of the stand-alone window, the registry of pages by scene
 * and the receiver of app-wide events. Cases call it directly or post through the router and the
 * notification centre, then judge the outcome by page counters, log lines and the calls each
 * backend recorded. The manager hears posted events once it exists, so a case that begins by
 * posting calls mgr() first. Shared cases run on both copies; those at the end cover one copy,
 * where its steps or its backend differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSColorPanel.h"
#include "AppKit/NSWindow.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Osprey/Controls.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "ps/Controls.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSVideoConfig.h"
#include "support/VeltModuleTest.h"

namespace {

// A page's view in a window of its own, shown or not.
struct HostedPage {
  // Keeps the page alive for the test, because the manager's own reference to it is weak.
  std::shared_ptr<VLVirtualEffectsPage> page;
  std::shared_ptr<NSWindow> window;
};
// With visible false the window is made but never ordered front, which is the state the manager's
// fan-out treats as hidden.
HostedPage host(std::shared_ptr<VLVirtualEffectsPage> page, bool visible) {
  auto window = NSWindow::make({{0, 0}, {600, 600}}, NSWindowStyleMaskTitled);
  window->setContentView(page->view());
  if (visible) window->makeKeyAndOrderFront();
  return {std::move(page), std::move(window)};
}

class EffectsManagerTest : public EffectsBothCopiesTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp returns from that function alone; the macro makes this one
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(EffectsBothCopiesTest::SetUp());
    ps_controls::setCameras({{"cam", "FaceTime", ""}});
    // Supplies the main window's toast coordinator that the generated-avatar cases read.
    osprey_controls::installMainRouter(true);
  }
  // Each process has its own controller class, so the cast tells whether the manager built the
  // page of the right copy.
  bool isCopysPage(const std::shared_ptr<VLVirtualEffectsPage>& page) const {
    return isMain() ? std::dynamic_pointer_cast<VLSTVirtualEffectsViewController>(page) != nullptr
                    : std::dynamic_pointer_cast<VLVirtualEffectsViewController>(page) != nullptr;
  }
  // Posts through the router, as a generation result would arrive, on the protocol of the copy
  // under test. A result of 0 leads to the failure toast and 1 to the ready toast.
  void postGenerated(std::uint32_t result, std::int32_t type, std::int32_t index) {
    if (isMain())
      VLRouterCenter::shared().posterForProtocol<VLSTRealisticAvatarProtocol>().post(
          [&](VLSTRealisticAvatarProtocol& t) {
            t.onGeneratePhotorealisticAvatar(result, {type, index});
          });
    else
      VLRouterCenter::shared().posterForProtocol<VLRealisticAvatarProtocol>().post([&](VLRealisticAvatarProtocol& t) {
        t.onGeneratePhotorealisticAvatar(result, {type, index});
      });
  }
};

TEST_P(EffectsManagerTest, TwoShowsGiveOneWindowAndACloseStartsAfresh) {
  mgr().showVirtualEffectsWindow();
  auto window = mgr().virtualEffectsWindow();
  ASSERT_TRUE(window);
  // Scene 2 is the stand-alone window's page; the other scenes in these cases are pages placed in
  // windows by a host.
  auto page = mgr().pageForScene(2);
  ASSERT_TRUE(page);
  EXPECT_TRUE(isCopysPage(page));
  EXPECT_EQ(window->virtualEffectsViewController(), page);
  EXPECT_EQ(window->frame().size.width, 480);
  EXPECT_EQ(window->frame().size.height, 628);
  EXPECT_EQ(window->styleMask(), 128u);
  EXPECT_EQ(window->backingType(), VLVirtualEffectsWindowBase::kBackingBuffered);
  EXPECT_FALSE(window->isDeferred());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isKeyWindow());
  EXPECT_TRUE(window->isCentered());
  EXPECT_EQ(window->layoutCount(), 1);

  mgr().showVirtualEffectsWindow();
  EXPECT_EQ(mgr().virtualEffectsWindow(), window);
  EXPECT_EQ(mgr().pageForScene(2), page);
  EXPECT_EQ(window->layoutCount(), 1);  // only brought forward

  // The weak pointer watches the page without owning it, and the reset drops the test's own
  // reference, so expiry later depends on the other owners alone.
  std::weak_ptr<VLVirtualEffectsPage> oldPage = page;
  page.reset();
  mgr().closeVirtualEffectsWindow();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(mgr().virtualEffectsWindow(), nullptr);
  // The local still owns the closed window, which in turn holds the page. Without this reset the
  // page could not expire, even though the manager has let go.
  window.reset();
  EXPECT_TRUE(oldPage.expired());
  EXPECT_EQ(mgr().pageForScene(2), nullptr);

  mgr().showVirtualEffectsWindow();
  ASSERT_TRUE(mgr().virtualEffectsWindow());
  EXPECT_TRUE(mgr().pageForScene(2));
}

// The user closing the panel releases it as the manager's close does.
TEST_P(EffectsManagerTest, ClosingThePanelItselfReleasesIt) {
  mgr().showVirtualEffectsWindow();
  auto window = mgr().virtualEffectsWindow();
  // Goes through the panel's own close button, so the manager has to notice a close that it did
  // not start.
  window->standardWindowButton(NSWindowButton::Close)->performClick();
  EXPECT_EQ(mgr().virtualEffectsWindow(), nullptr);
}

TEST_P(EffectsManagerTest, ShowCallsSelectTheirTabLater) {
  // Pairs each show method with the tab it should end on, through pointers to members of the
  // shared base so that one table serves both copies.
  struct {
    void (IVLVirtualEffectsMgrBase::*show)();
    std::int32_t tab;
  } cases[] = {{&IVLVirtualEffectsMgrBase::showVB, kVLVirtualEffectsTabBackgrounds},
               {&IVLVirtualEffectsMgrBase::showFilters, kVLVirtualEffectsTabFilters},
               {&IVLVirtualEffectsMgrBase::showAvatar, kVLVirtualEffectsTabAvatars},
               {&IVLVirtualEffectsMgrBase::showVirtualEffects, VLVirtualEffectsPage::kDefaultTab}};
  for (const auto& c : cases) {
    (mgr().*c.show)();
    auto page = mgr().pageForScene(2);
    ASSERT_TRUE(page);
    // The tab is chosen in a later main-queue task, so straight after the call the page is not yet
    // on it. This holds for the default tab too, so a new page does not start there.
    EXPECT_NE(page->selectedTab(), c.tab);
    env.runUntilIdle();
    EXPECT_EQ(page->selectedTab(), c.tab);
    // Closing gives the next round a new page, so a tab selected in this round cannot carry over.
    mgr().closeVirtualEffectsWindow();
  }
}

TEST_P(EffectsManagerTest, PagesAreKeptWeaklyByScene) {
  // The later page takes over the scene. When it dies the lookup returns null and does not fall
  // back to the first page, although that one is still alive; the page list is empty as well.
  auto first = mgr().newViewControllerWithScene(3);
  auto second = mgr().newViewControllerWithScene(3);
  EXPECT_EQ(second->scene(), 3);
  EXPECT_EQ(mgr().pageForScene(3), second);
  second.reset();
  EXPECT_EQ(mgr().pageForScene(3), nullptr);
  EXPECT_TRUE(mgr().pages().empty());
}

// A Settings tab in a closed window misses the reload; the stand-alone page
// and a visible host page get it, in scene order.
TEST_P(EffectsManagerTest, FanOutSkipsHiddenWindows) {
  // Three pages cover the cases: scene 1 in a window never shown, scene 3 in a visible one, and
  // scene 2 in the manager's own window.
  auto settingsTab = host(mgr().newViewControllerWithScene(1), false);
  auto hostPage = host(mgr().newViewControllerWithScene(3), true);
  mgr().showVirtualEffectsWindow();
  auto window = mgr().pageForScene(2);
  auto shown = window->reloadCount();  // the page reloads as it appears

  mgr().reloadDataIfNeed();
  mgr().updatePreview();
  mgr().greenScreenStateChanged();
  EXPECT_EQ(settingsTab.page->reloadCount(), 0);
  EXPECT_EQ(settingsTab.page->previewUpdateCount(), 0);
  EXPECT_EQ(settingsTab.page->greenScreenChangeCount(), 0);
  // Each of the three calls above moves its own counter by one, so the preview and green-screen
  // calls add no reload.
  EXPECT_EQ(window->reloadCount(), shown + 1);
  EXPECT_EQ(window->previewUpdateCount(), 1);
  EXPECT_EQ(window->greenScreenChangeCount(), 1);
  EXPECT_EQ(hostPage.page->reloadCount(), 1);
  EXPECT_FALSE(mgr().isHumanAvatarWindowShowing());

  // Showing the window adds no reload by itself. The three events that follow add one each, taking
  // this page from 0 to 3.
  settingsTab.window->makeKeyAndOrderFront();
  mgr().onImmersiveVideoUpdated();
  mgr().myselfMergedStatusChangedWhenSharingDoc();
  mgr().onVideoEffectsDisabledForDeepfakeChanged(true);
  EXPECT_EQ(settingsTab.page->reloadCount(), 3);
  EXPECT_TRUE(env.logContains("disabled=1"));
}

TEST_P(EffectsManagerTest, AvatarUpdatesWithinASecondGiveOneReload) {
  mgr().showVirtualEffectsWindow();
  auto page = mgr().pageForScene(2);
  auto shown = page->reloadCount();  // the page reloads as it appears
  // Ten updates 0.05 s apart take half a second, and none of them may reload the page at once.
  for (int i = 0; i < 10; ++i) {
    mgr().onCustom3DAvatarDataUpdated();
    env.fastForwardBySeconds(0.05);
  }
  EXPECT_EQ(page->reloadCount(), shown);
  // This reaches 1.0 s after the first update. A delay restarted by each update would end near
  // 1.45 s, since the last came at 0.45 s, so the reload here shows that the wait runs from the
  // first.
  env.fastForwardBySeconds(0.5);
  EXPECT_EQ(page->reloadCount(), shown + 1);
  // No second reload follows for the updates that arrived during the wait.
  env.fastForwardBySeconds(5);
  EXPECT_EQ(page->reloadCount(), shown + 1);
  // An update after the reload begins a new wait of one second.
  mgr().onCustom3DAvatarDataUpdated();
  env.fastForwardBySeconds(1.0);
  EXPECT_EQ(page->reloadCount(), shown + 2);
}

TEST_P(EffectsManagerTest, CameraStartReappliesRotationUnlessSharingOrPicking) {
  auto view = std::make_shared<NSView>();
  // Takes a raw pointer to the view, so the local shared pointer must outlive the checks.
  egret_controls::setRenderObjects({{view.get(), true, 0, std::string("cam")}});
  egret_controls::setCameraRotation("cam", 90);
  mgr().showVirtualEffectsWindow();
  auto page = mgr().pageForScene(2);
  // Counts rotations applied so far: the main copy by its log lines, the meeting's by the calls
  // its backend recorded. The calls are copied into a local so that both iterators belong to one
  // vector.
  auto applied = [&] {
    auto calls = egret_controls::calls();
    return isMain() ? env.logCount("reflectRotate applied:")
                    : static_cast<std::size_t>(std::count(calls.begin(), calls.end(), "ApplyRotation 90"));
  };

  // A start of the share type and a start during colour picking are each skipped, and neither
  // rotates the camera or refreshes the preview.
  mgr().onMyVideoDeviceRunStarted(view, VLVirtualEffectsMgrCore::kRunTypeShare, "cam");
  EXPECT_TRUE(env.logContains("videoType == BSK_MY_VIDEO_RUN_TYPE_SHARE"));
  mgr().setIsPickingVBColor(true);
  mgr().onMyVideoDeviceRunStarted(view, 0, "cam");
  EXPECT_EQ(applied(), 0u);
  EXPECT_EQ(page->previewUpdateCount(), 0);

  mgr().setIsPickingVBColor(false);
  mgr().onMyVideoDeviceRunStarted(view, 0, "cam");
  EXPECT_EQ(applied(), 1u);
  EXPECT_EQ(page->previewUpdateCount(), 1);
  // The 90 was set on the meeting's backend alone, so the main copy is recognised by its own log
  // line instead.
  EXPECT_TRUE(env.logContains(isMain() ? "reflectRotate applied: 0" : "emRotate: 90"));
}

TEST_P(EffectsManagerTest, VideoNoteRemovesTheThumbnailErrorPathFirst) {
  // The bare mgr() call below brings the manager into being; without it the first note might find
  // no listener.
  auto& center = NSNotificationCenter::defaultCenter();
  (void)mgr();
  // This note carries both paths. The thumbnail path is handled and the play path ignored, so the
  // error 3 is logged once, as a thumbnail error.
  center.postNotificationName(
      "kVLVBVideoNote", nullptr,
      {{"kVLVBThumbError", "/home/u/thumb.mp4"}, {"kVLVBPlayError", "/home/u/play.mp4"}, {"VideoError", 3}});
  EXPECT_TRUE(env.logContains("VB thumb error: 3, path: "));
  EXPECT_FALSE(env.logContains("VB play error"));
  EXPECT_FALSE(env.logContains("/home/u/thumb.mp4"));  // masked

  // With no thumbnail path in the note, the play path is used.
  center.postNotificationName("kVLVBVideoNote", nullptr, {{"kVLVBPlayError", "/home/u/play.mp4"}, {"VideoError", 4}});
  EXPECT_TRUE(env.logContains("VB play error: 4, path: "));
  // Wrongly typed values are ignored.
  center.postNotificationName("kVLVBVideoNote", nullptr, {{"kVLVBThumbError", 7}});
  // Still the one line from the first note: a number in place of the path adds nothing.
  EXPECT_EQ(env.logCount("VB thumb error"), 1u);
}

TEST_P(EffectsManagerTest, FilterThumbnailsReloadOnlyForFilters) {
  mgr().showVirtualEffectsWindow();
  auto page = mgr().pageForScene(2);
  auto shown = page->reloadCount();  // the page reloads as it appears
  auto& center = NSNotificationCenter::defaultCenter();
  // Notes of cate 2 leave the page alone and those of cate 1 reload it, here even with type and
  // index both -1.
  center.postNotificationName("kVLFaceMakeupThumbDownloaded", nullptr, {{"type", -1}, {"index", -1}, {"cate", 2}});
  EXPECT_EQ(page->reloadCount(), shown);
  center.postNotificationName("kVLFaceMakeupThumbDownloaded", nullptr, {{"type", -1}, {"index", -1}, {"cate", 1}});
  EXPECT_EQ(page->reloadCount(), shown + 1);
  if (!isMain()) {
    // In the meeting the reload also needs the face-makeup interface. Without it a note of the
    // right cate leaves the count where it was.
    egret_controls::setInterfacePresent("IBskFaceMakeupDataAPI", false);
    center.postNotificationName("kVLFaceMakeupThumbDownloaded", nullptr, {{"cate", 1}});
    EXPECT_EQ(page->reloadCount(), shown + 1);
  }
}

TEST_P(EffectsManagerTest, GeneratedAvatarToasts) {
  auto coordinator = osprey_controls::mainWindowToastCoordinator();
  (void)mgr();
  postGenerated(0, 2, 5);
  // A fatal check, because back() on an empty list would be undefined.
  ASSERT_EQ(coordinator->toasts().size(), 1u);
  auto failed = coordinator->toasts().back();
  EXPECT_EQ(failed->type(), VLToastTypeError);
  EXPECT_EQ(failed->information(), "LN_AI_Avatar_Creation_Failed_1107967");
  EXPECT_FALSE(failed->hasAction());
  EXPECT_EQ(failed->remainDuration(), 10.0);
  EXPECT_TRUE(env.logContains("result = 0"));

  postGenerated(1, 2, 5);
  ASSERT_EQ(coordinator->toasts().size(), 2u);
  auto ready = coordinator->toasts().back();
  EXPECT_EQ(ready->type(), VLToastTypeConfirmation);
  EXPECT_EQ(ready->information(), "LN_AI_Avatar_Ready_1107967");
  EXPECT_EQ(ready->actionName(), "LN_RA_Preview_Apply_AI_Avatar_1107967");
  EXPECT_TRUE(ready->autoDisappear());
  // The context holds JSON inside a std::any, and the cast needs exactly that type or it throws.
  // The type and index kept here are what the toast's button applies later.
  EXPECT_EQ(std::any_cast<nlohmann::json>(ready->context()), (nlohmann::json{{"type", 2}, {"index", 5}}));

  // Installed this late so that the two posts above run outside a meeting. Once in one, a ready
  // avatar adds no toast and the count stays at 2.
  app_controls::installSimulatedPTApp();
  app_controls::setInMeeting(true);
  postGenerated(1, 2, 5);
  EXPECT_EQ(coordinator->toasts().size(), 2u);
  EXPECT_TRUE(env.logContains("isInMeeting"));
}

TEST_P(EffectsManagerTest, OnlyAToastWithAContextApplies) {
  // Neither object can name an avatar: the first is a toast without a context, the second is not a
  // toast at all.
  auto plain = VLToast::toastWithType(VLToastTypeConfirmation, "x");
  mgr().onShowAvatarFromToast(plain);
  mgr().onShowAvatarFromToast(std::make_shared<NSObject>());
  auto calls = egret_controls::calls();
  auto events = ps_controls::events();
  // rfind with position 0 matches at the start of the string alone, so this is a prefix test. Both
  // backends are checked whichever copy is running.
  for (const auto& c : calls) EXPECT_EQ(c.rfind("Set3DAvatarSetting", 0), std::string::npos) << c;
  for (const auto& e : events) EXPECT_EQ(e.rfind("Set3dAvatarConfig", 0), std::string::npos) << e;
}

TEST_P(EffectsManagerTest, TelemetryUsesTheEffectsPagesPlace) {
  // The checked flag is sent as the context text "check" or "uncheck"; the third call passes its
  // own text through. Source, feature and location are the same for all three.
  mgr().trackVESettingInteractionWithNameChecked(21, true);
  mgr().trackVESettingInteractionWithNameChecked(21, false);
  mgr().trackVESettingInteractionWithName(31, "custom");
  auto events = app_controls::tracker()->events();
  ASSERT_EQ(events.size(), 3u);
  for (const auto& e : events) {
    EXPECT_EQ(e["source"], 0);
    EXPECT_EQ(e["feature"], 6);
    EXPECT_EQ(e["location"], 46);
  }
  EXPECT_EQ(events[0]["context"], "check");
  EXPECT_EQ(events[1]["context"], "uncheck");
  EXPECT_EQ(events[2]["name"], 31);
  EXPECT_EQ(events[2]["context"], "custom");
}

TEST_P(EffectsManagerTest, SignInAndOutCloseTheWindow) {
  for (bool login : {true, false}) {
    mgr().showVirtualEffectsWindow();
    auto& router = VLRouterCenter::shared();
    // Posted through the router instead of called on the manager, so the case also covers its
    // registration for login events.
    router.posterForProtocol<VLLoginProtocol>().post([login](VLLoginProtocol& t) {
      if (login)
        t.didLogin();
      else
        t.willLogout();
    });
    EXPECT_EQ(mgr().virtualEffectsWindow(), nullptr) << login;
  }
  // A call status change is no reason to close the window, though the same status 2 closes two of
  // the avatar alerts.
  mgr().showVirtualEffectsWindow();
  VLRouterCenter::shared().posterForProtocol<VLMeetingProtocol>().post(
      [](VLMeetingProtocol& t) { t.onCallStatusChange(2); });
  EXPECT_TRUE(mgr().virtualEffectsWindow());
}

TEST_P(EffectsManagerTest, ColourPanelIsClosedOnlyWhenItExists) {
  // Asking to close must not create the shared panel, because sharedColorPanel() makes one on
  // first use. The existence check is therefore made before the panel is fetched.
  mgr().closeColorPanelIfNeed();
  EXPECT_FALSE(NSColorPanel::sharedColorPanelExists());
  auto panel = NSColorPanel::sharedColorPanel();
  // The local keeps the target alive, so a null target below means it was cleared and not that it
  // had died.
  auto target = std::make_shared<int>(0);
  panel->setTarget(target);
  panel->setAction([](NSColorPanel&) {});
  panel->makeKeyAndOrderFront();
  mgr().closeColorPanelIfNeed();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(panel->target(), nullptr);
  EXPECT_FALSE(panel->hasAction());
}

// Neither copy keys one render view: the temporary cancel only logs.
TEST_P(EffectsManagerTest, TemporaryCancelOnlyLogs) {
  auto view = std::make_shared<NSView>();
  if (isMain()) {
    VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsRenderMgr()->CreateVideoWindowRender(view.get());
    ps_controls::setRenderSourceActive(view.get(), true);
  } else {
    // The first render object has no view and must be passed over for the second one to be found.
    egret_controls::setRenderObjects({{nullptr, true, 2, std::nullopt}, {view.get(), true, 0, std::nullopt}});
  }
  EXPECT_EQ(mgr().fetchBindedRenderView(), view);
  mgr().tmpCancelVB();
  EXPECT_TRUE(env.logContains("none for smart mode"));
  EXPECT_TRUE(env.logContains("enableSmartVB: 0, not supported"));
  // Switching on either mode reports false in both copies, even with the bound view.
  EXPECT_FALSE(mgr().enableGreenVB(true, view));
  EXPECT_FALSE(mgr().enableSmartVB(true, view));
}

INSTANTIATE_TEST_SUITE_P(BothCopies, EffectsManagerTest, ::testing::Values(false, true), copyParamName);

class MeetingEffectsManagerTest : public MeetingCopyTest {
 protected:
  // Gives access to the shared core, and relies on the router's object deriving from it.
  VLVirtualEffectsMgrCore& core() { return *dynamic_cast<VLVirtualEffectsMgrCore*>(mgr().get()); }
  // Compares whole strings, arguments included, so "ApplyRotation 180" does not count a rotation
  // by another angle.
  std::size_t callCount(const std::string& call) {
    auto calls = egret_controls::calls();
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
  }
};

// Rotation stops at the first missing step, each with its own line.
TEST_F(MeetingEffectsManagerTest, RotationNeedsInterfaceControllerAndCamera) {
  auto view = std::make_shared<NSView>();
  // No render object exists yet, so there is no sender for the view and the rotation stops there.
  core().reflectRotate(view);
  EXPECT_TRUE(env.logContains("pVideoSender is nil"));
  // Now the view has a sender, but its device id is empty, which is the next place to stop.
  egret_controls::setRenderObjects({{view.get(), true, 0, std::string("")}});
  core().reflectRotate(view);
  EXPECT_TRUE(env.logContains("device_id is nil"));
  // The running camera's controller wins over the view's.
  egret_controls::setCurrentCamera("front");
  egret_controls::setCameraRotation("front", 180);
  core().reflectRotate(view);
  EXPECT_EQ(callCount("ApplyRotation 180"), 1u);
  // The camera and its rotation are still set, so the missing interface is the sole reason to stop
  // here.
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  core().reflectRotate(view);
  EXPECT_TRUE(env.logContains("IBskVideoAPI is nil"));
}

TEST_F(MeetingEffectsManagerTest, ReflectingEffectsNeedsABoundRender) {
  // First there is no render object, then one whose flag is false, then one whose flag is true.
  // Only the last leads to a refresh.
  core().reflectAllVirtualEffects();
  EXPECT_EQ(callCount("RefreshEffects"), 0u);
  auto view = std::make_shared<NSView>();
  egret_controls::setRenderObjects({{view.get(), false, 0, std::nullopt}});
  core().reflectAllVirtualEffects();
  EXPECT_EQ(callCount("RefreshEffects"), 0u);
  egret_controls::setRenderObjects({{view.get(), true, 0, std::nullopt}});
  core().reflectAllVirtualEffects();
  EXPECT_EQ(callCount("RefreshEffects"), 1u);
}

TEST_F(MeetingEffectsManagerTest, ToastButtonAppliesThenAsksTheMainProcessForTheAvatarsPage) {
  osprey_controls::installMainRouter(true);
  // Recording must be on before the button is pressed, or the published event could not be read
  // back.
  VLXProcEventBus::toPTBus()->setRecordingPublishedForTesting(true);
  // The toast brings only type 2 and index 5. The 7 is taken from the current setting and must
  // survive, giving "Set3DAvatarSetting 2 5 7".
  egret_controls::set3DAvatarSetting({-1, -1, 7});
  (void)mgr();  // the manager hears the meeting's events once it exists
  VLRouterCenter::shared().posterForProtocol<VLRealisticAvatarProtocol>().post([](VLRealisticAvatarProtocol& t) {
    t.onGeneratePhotorealisticAvatar(1, {2, 5});
  });
  auto toast = osprey_controls::mainWindowToastCoordinator()->toasts().back();
  toast->performAction();
  EXPECT_EQ(callCount("Set3DAvatarSetting 2 5 7"), 1u);
  EXPECT_EQ(callCount("Enable3DAvatar 1"), 1u);
  auto published = VLXProcEventBus::toPTBus()->publishedForTesting();
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0].path, "setting/show-with-page-type");
  EXPECT_EQ(published[0].payload, (nlohmann::json{{"pageType", 16u}, {"windowLevel", -1}}));
  // JSON equality treats signed and unsigned 16 as the same value, so the unsigned type needs a
  // check of its own.
  EXPECT_TRUE(published[0].payload["pageType"].is_number_unsigned());
}

class MainEffectsManagerTest : public MainCopyTest {
 protected:
  // Looks for the whole event text in a copy of the list, which keeps both iterators on one
  // vector.
  bool serviceGot(const std::string& event) {
    auto events = ps_controls::events();
    return std::find(events.begin(), events.end(), event) != events.end();
  }
};

TEST_F(MainEffectsManagerTest, ToastButtonAppliesThenOpensTheAvatarsPage) {
  app_controls::installSimulatedPTApp();
  osprey_controls::installMainRouter(true);
  // The settings manager is started before the press because this copy opens the avatars page in
  // its own process and does not send a request over the bus.
  VLSettingMgr::shared()->startUp();
  (void)mgr();
  VLRouterCenter::shared().posterForProtocol<VLSTRealisticAvatarProtocol>().post([](VLSTRealisticAvatarProtocol& t) {
    t.onGeneratePhotorealisticAvatar(1, {2, 5});
  });
  osprey_controls::mainWindowToastCoordinator()->toasts().back()->performAction();
  EXPECT_TRUE(serviceGot("Set3dAvatarConfig 1 2 5"));
  EXPECT_TRUE(VLSettingMgr::shared()->isWindowLoadedAndVisible());
  // The settings manager is a shared object, so its window is closed here and not left open after
  // the case.
  VLSettingMgr::shared()->close();
}

TEST_F(MainEffectsManagerTest, RotationGoesThroughTheServicesVideoManager) {
  auto* core = dynamic_cast<VLVirtualEffectsMgrCore*>(mgr().get());
  // Chooses the same camera id that the fixture plugs in, so the service has a default device to
  // rotate.
  VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoConfig()->SetVideoDefaultDeviceId(1, "cam");
  // A null view is enough in this copy, since the rotation goes by the service's device and not by
  // a view.
  core->reflectRotate(nullptr);
  EXPECT_TRUE(env.logContains("[VLSTVirtualEffectsMgr] reflectRotate applied:"));
}

}  // namespace
