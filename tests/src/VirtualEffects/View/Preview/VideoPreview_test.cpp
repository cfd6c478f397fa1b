/*
 * Checks that two preview controllers, one for a meeting and one for the main process, start, stop
 * and release a camera preview by the same rules. The typed tests run once per copy: they show or
 * hide the view through its window, post events through the router, and compare the calls the
 * simulated back end recorded with the lists the copy supplies. Two derived fixtures then cover
 * what differs: which session a meeting's calls go to, and how the main process handles its render
 * wrapper and camera events. Expected call lists depend on order, so tests that look only at later
 * calls clear the record first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "AppKit/NSColor.h"
#include "Egret/Controls.h"
#include "Egret/VLConfSession.h"
#include "Helper/VLVideoEventProtocol.h"
#include "PreviewFixture.h"
#include "SettingsServiceClient/VLPSRender.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "SettingsServiceClient/VLPSVideoMgr.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/View/Preview/VLVEVideoPreviewCopy.h"
#include "support/VeltModuleTest.h"

namespace {
using Calls = std::vector<std::string>;

// Counts the redraws a subclass would make, and what it saw when asked.
template <class Controller>
class CountingPreview : public Controller {
 public:
  void updateView() override {
    ++updates;
    // Read before the base class redraws, so the entry is the state the redraw was asked for in. A
    // start followed by a stop gives {true, false}, which shows that the flag is already changed
    // when updateView is called.
    previewingAtUpdate.push_back(this->previewing());
    Controller::updateView();
  }
  int updates = 0;
  std::vector<bool> previewingAtUpdate;
};

// The host is a member, so its controller and window are constructed before SetUp prepares the
// back end. Tests therefore first load or show the view in their own bodies, after Copy::setUp has
// run.
template <class Copy>
class PreviewCopyTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    Copy::setUp();
  }
  // Takes only events without arguments; a status event needs a poster of its own. The tests check
  // the outcome straight after this returns, so they rely on the event being delivered during the
  // call and not queued.
  void post(void (VLVideoEventProtocol::*event)()) {
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [&](VLVideoEventProtocol& t) { (t.*event)(); });
  }
  PreviewWindow<CountingPreview<typename Copy::Controller>> host;
};

using Copies = ::testing::Types<MainPreviewCopy, MeetingPreviewCopy>;
TYPED_TEST_SUITE(PreviewCopyTest, Copies, CopyNames<MainPreviewCopy>);

TYPED_TEST(PreviewCopyTest, ShownItStartsOnceAndHiddenItStopsAndHearsNothingMore) {
  auto& c = *this->host.controller;
  this->host.show();
  // Taken while the controller is at hand, since the handle is reached through its preview view.
  // The meeting's expected calls contain the view's name; the main process's copy ignores the
  // pointer.
  const void* view = this->host.previewHandle();
  EXPECT_TRUE(c.previewing());
  EXPECT_EQ(TypeParam::calls(), TypeParam::startCalls(view));
  // One redraw, made when the flag was already true.
  EXPECT_EQ(c.previewingAtUpdate, std::vector<bool>{true});
  // Called on the controller directly, so the window and the view's place in it stay as they are
  // and only the repeated start is tested.
  c.viewDidAppear();  // shown again without hiding
  EXPECT_EQ(TypeParam::calls(), TypeParam::startCalls(view));
  EXPECT_TRUE(this->env.logContains("repeat set previewing=1, self=<"));

  this->host.hide();
  EXPECT_FALSE(c.previewing());
  // For the main process this adds up to four calls: create render 1, start it, stop it, release
  // it. The same list is compared again at the end, so a call sent after hiding would make it
  // longer.
  auto expected = TypeParam::startCalls(view);
  for (const auto& call : TypeParam::stopCalls(view)) expected.push_back(call);
  EXPECT_EQ(TypeParam::calls(), expected);
  // A count of zero for all three protocols means that hiding took the controller off the router.
  // The events posted next then have no target that could start the preview again.
  EXPECT_EQ(VLRouterCenter::shared().targetCountForProtocol<VLVideoEventProtocol>(), 0u);
  EXPECT_EQ(VLRouterCenter::shared().targetCountForProtocol<VLAppProtocol>(), 0u);
  EXPECT_EQ(VLRouterCenter::shared().targetCountForProtocol<VLPSVideoStatusProtocol>(), 0u);
  this->post(&VLVideoEventProtocol::startPreview);
  app_controls::postApplicationWillTerminate();
  EXPECT_FALSE(c.previewing());
  EXPECT_EQ(TypeParam::calls(), expected);
}

// The redraw count tells acting from ignoring. Showing makes it 1, the update and the mirror
// change make it 3, and a start while running adds none. The stop makes it 4, and the three events
// posted while idle leave it there.
TYPED_TEST(PreviewCopyTest, EventsWhileShownActOnlyWhenTheyChangeSomething) {
  auto& c = *this->host.controller;
  this->host.show();
  ASSERT_EQ(c.updates, 1);
  this->post(&VLVideoEventProtocol::updatePreview);
  this->post(&VLVideoEventProtocol::onChangeMirror);
  this->post(&VLVideoEventProtocol::startPreview);  // already running
  EXPECT_EQ(c.updates, 3);
  this->post(&VLVideoEventProtocol::stopPreview);
  EXPECT_FALSE(c.previewing());
  this->post(&VLVideoEventProtocol::updatePreview);
  this->post(&VLVideoEventProtocol::onChangeMirror);
  this->post(&VLVideoEventProtocol::stopPreview);
  EXPECT_EQ(c.updates, 4);
  this->post(&VLVideoEventProtocol::startPreview);
  EXPECT_TRUE(c.previewing());
  app_controls::postApplicationWillTerminate();
  EXPECT_FALSE(c.previewing());
  EXPECT_TRUE(this->env.logContains(std::string("-[") + TypeParam::kClassName + " applicationWillTerminate:]"));
}

TYPED_TEST(PreviewCopyTest, OnlyARunningPreviewHearsOfASizeChange) {
  auto& c = *this->host.controller;
  // Asking for the view loads it, so its subviews exist and are resized here, yet nothing may
  // reach the back end before a start.
  c.view()->setFrame({{0, 0}, {320, 180}});  // idle
  EXPECT_TRUE(TypeParam::calls().empty());
  this->host.show();
  const void* view = this->host.previewHandle();
  auto before = TypeParam::calls();
  // Differs from the 200 by 100 that show() sets, so it is a real change of size. Exactly one more
  // call is expected, carrying the preview view's new size event.
  c.view()->setFrameSize({240, 135});
  auto after = TypeParam::calls();
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.back(), TypeParam::sizeCalls(view).front());
  // The origin is in the root view's coordinates, so it is zero wherever the root lies in the
  // window.
  EXPECT_EQ(c.videoPreview()->frame(), (NSRect{{0, 0}, {240, 135}}));
}

TYPED_TEST(PreviewCopyTest, WithTheBackEndOutOfReachItStaysIdleAndRedrawsNothing) {
  auto& c = *this->host.controller;
  TypeParam::makeBackendUnreachable(c);
  this->host.show();
  EXPECT_FALSE(c.previewing());
  // A start that never reached the back end changes no state, so no redraw is due. A start that
  // was sent and refused is different: it redraws once, as idle.
  EXPECT_EQ(c.updates, 0);
  EXPECT_TRUE(TypeParam::calls().empty());
  EXPECT_TRUE(this->env.logContains(TypeParam::kUnreachableLog));
  this->host.hide();  // a stop while idle only logs
  EXPECT_TRUE(this->env.logContains("repeat set previewing=0"));
}

TYPED_TEST(PreviewCopyTest, ReleasedWhilePreviewingItStopsAndReleasesTheViewFirst) {
  this->host.show();
  const void* view = this->host.previewHandle();
  // Both lists are built before the controller is released, because the meeting's entries look up
  // the name of a view that must still exist.
  auto expected = TypeParam::startCalls(view);
  for (const auto& call : TypeParam::stopCalls(view)) expected.push_back(call);
  this->host.controller.reset();  // the window holds the view, not the controller
  EXPECT_EQ(TypeParam::calls(), expected);
  EXPECT_TRUE(this->env.logContains(std::string("-[") + TypeParam::kClassName + " dealloc]:"));
  EXPECT_FALSE(TypeParam::drawsAnyView());
}

// Loading the view without showing it leaves the preview idle. The release still goes through the
// stop path, as the repeat message shows, but that path ends before any call is made.
TYPED_TEST(PreviewCopyTest, ReleasedIdleItSendsNothing) {
  this->host.controller->view();
  this->host.controller.reset();
  EXPECT_TRUE(TypeParam::calls().empty());
  EXPECT_TRUE(this->env.logContains("repeat set previewing=0"));
}

// The meeting's copy: its session and the host's camera statuses.
class MeetingPreviewTest : public PreviewCopyTest<MeetingPreviewCopy> {
 protected:
  VLVideoPreviewController& controller() { return *host.controller; }
  void status(long s) {
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [&](VLVideoEventProtocol& t) { t.onCameraStatusChanged(s); });
  }
};

TEST_F(MeetingPreviewTest, TheViewIsBlackRoundAndTheOneTheCameraIsDrawnIn) {
  auto& c = controller();
  EXPECT_EQ(c.nibName(), std::nullopt);
  auto root = std::dynamic_pointer_cast<VLBaseView>(c.view());
  ASSERT_TRUE(root);
  EXPECT_EQ(root->layer().cornerRadius, 12);
  EXPECT_EQ(root->vlBackgroundColor(), NSColor::blackColor());
  auto preview = c.videoPreview();
  EXPECT_EQ(c.videoPreview(), preview);  // made once
  EXPECT_EQ(preview->superview(), c.view());
  EXPECT_TRUE(preview->wantsLayer());
  EXPECT_EQ(preview->layer().cornerRadius, 12);
  EXPECT_EQ(preview->vlBackgroundColor(), NSColor::blackColor());
  // Four constraints hold the preview in the root view; the frame checked after showing proves
  // that together they make it fill the 200 by 100 root.
  EXPECT_EQ(c.view()->constraints().size(), 4u);
  host.show();
  EXPECT_EQ(preview->frame(), (NSRect{{0, 0}, {200, 100}}));
  EXPECT_EQ(egret_controls::previewViews(), (Calls{egret_controls::viewName(host.previewHandle())}));
}

TEST_F(MeetingPreviewTest, ARefusedStartIsStoppedAndRedrawnIdle) {
  // An answer of 0 is taken as a refusal: the call is made and recorded, but the preview does not
  // count as started.
  egret_controls::setAnswer("StartPreviewDevice", 0);
  host.show();
  const void* view = host.previewHandle();
  auto& c = controller();
  EXPECT_FALSE(c.previewing());
  EXPECT_TRUE(env.logContains("StartPreviewDevice failed"));
  auto name = egret_controls::viewName(view);
  // The refused start is followed by a stop for the same view, with no ReleaseView, unlike an
  // ordinary stop, which sends both.
  EXPECT_EQ(MeetingPreviewCopy::calls(), (Calls{"StartPreviewDevice " + name + " 1 0 in session 1",
                                                "StopPreviewDevice " + name + " 0 1 1 in session 1"}));
  // A single redraw, made after the refusal was handled: the flag never showed true to updateView.
  EXPECT_EQ(host.controller->previewingAtUpdate, std::vector<bool>{false});
  EXPECT_TRUE(egret_controls::previewViews().empty());
}

TEST_F(MeetingPreviewTest, AStopGoesToTheSessionThePreviewStartedWith) {
  host.show();
  // The back end keeps the session it started with. The stop must use that one, since the current
  // session may have been replaced in between.
  auto first = controller().previewBackend().confSession();
  ASSERT_TRUE(first);
  EXPECT_EQ(egret_controls::newCurrentSession(), 2u);
  ASSERT_NE(VLConfSession::currentSession(), first);
  // Drops the start sent to session 1, so the comparison below holds only what hiding sends.
  egret_controls::clearCalls();
  host.hide();
  auto name = egret_controls::viewName(host.previewHandle());
  EXPECT_EQ(MeetingPreviewCopy::calls(),
            (Calls{"StopPreviewDevice " + name + " 0 1 1 in session 1", "ReleaseView " + name + " in session 1"}));
  // The stored session is let go once the stop has gone through, which lets the next start take
  // session 2.
  EXPECT_EQ(controller().previewBackend().confSession(), nullptr);
  host.show();  // the next start takes the session current now
  EXPECT_EQ(controller().previewBackend().confSession(), VLConfSession::currentSession());
  EXPECT_EQ(MeetingPreviewCopy::calls().back(), "StartPreviewDevice " + name + " 1 0 in session 2");
}

// A stop that could not be delivered must not clear the flag, or the controller would report idle
// while the camera is still being drawn. Two ways to fail are tried: the helper is missing, then
// the stored session is.
TEST_F(MeetingPreviewTest, AStopThatCannotReachItsSessionLeavesThePreviewRunning) {
  host.show();
  auto& c = controller();
  egret_controls::setInterfacePresent("VLConfHelper", false);
  c.setPreviewing(false);
  EXPECT_TRUE(c.previewing());
  EXPECT_TRUE(env.logContains("pVideoApi == nil, self="));
  egret_controls::setInterfacePresent("VLConfHelper", true);
  egret_controls::clearCalls();
  // The helper is back, so a start could get through. That no call is recorded shows the flag was
  // still true and the request ended as a repeat.
  c.setPreviewing(true);  // still running: only the repeat
  EXPECT_TRUE(MeetingPreviewCopy::calls().empty());
  // Without a stored session the stop is refused as well.
  c.previewBackend().setConfSession(nullptr);
  c.setPreviewing(false);
  EXPECT_TRUE(c.previewing());
  EXPECT_TRUE(env.logContains("self.confSession == nil, self=<"));
}

// The session is stored before the interface is looked up, so a start that fails at the lookup
// leaves it in place, although nothing is running.
TEST_F(MeetingPreviewTest, AStartWithoutAnInterfaceKeepsTheSessionItTook) {
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  host.show();
  EXPECT_FALSE(controller().previewing());
  EXPECT_EQ(controller().previewBackend().confSession(), VLConfSession::currentSession());
  EXPECT_TRUE(env.logContains("-[VLVideoPreviewController setPreviewing:]"));
  EXPECT_TRUE(env.logContains("pVideoApi == nil, self=<"));
}

// Each row sets the state before, the window and the camera's answer, then sends one status.
// Status 1 with the answer 1 starts an idle preview, and with 0 leaves it idle; status 0 stops a
// running one. Out of a visible window neither has an effect.
TEST_F(MeetingPreviewTest, CameraStatusesActOnlyInAVisibleWindow) {
  enum Window { Visible, Hidden, Minimised, None };
  struct Case {
    const char* name;
    long status;
    Window window;
    int running;  // the current session's camera-running answer
    bool before, after;
  } cases[] = {
      {"26 never acts", 26, Visible, 1, false, false},
      {"26 never stops", 26, Visible, 1, true, true},
      {"1 starts a running camera", 1, Visible, 1, false, true},
      {"1 waits for the camera", 1, Visible, 0, false, false},
      {"0 stops", 0, Visible, 1, true, false},
      {"other statuses do nothing", 7, Visible, 1, true, true},
      {"hidden window", 0, Hidden, 1, true, true},
      {"hidden window", 1, Hidden, 1, false, false},
      {"minimised window", 0, Minimised, 1, true, true},
      {"no window", 1, None, 1, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.name) + ", status " + std::to_string(k.status));
    PreviewWindow<VLVideoPreviewController> h;
    h.show();
    // Showing has already started the preview, so this stops it for rows that begin idle and is a
    // mere repeat for the others.
    h.controller->setPreviewing(k.before);
    // The window changes only after the starting state is set, so the status alone meets a hidden,
    // minimised or missing window.
    if (k.window == Hidden) h.window->orderOut();
    if (k.window == Minimised) h.window->miniaturize();
    // Removed directly and not through hide(), which would also run viewDisappear and stop the
    // preview by itself.
    if (k.window == None) h.controller->view()->removeFromSuperview();
    egret_controls::setAnswer("IsVideoDeviceRunning", k.running);
    status(k.status);
    EXPECT_EQ(h.controller->previewing(), k.after);
    h.controller->setPreviewing(false);
    h.hide();
  }
}

// The stop let go of session 1, so the question can only go to the current session, 2. It comes
// first in the record: the camera is asked about before a start is sent.
TEST_F(MeetingPreviewTest, AStartingCameraIsAskedOfTheCurrentSession) {
  host.show();
  controller().setPreviewing(false);
  egret_controls::newCurrentSession();
  egret_controls::setAnswer("IsVideoDeviceRunning", 1);
  egret_controls::clearCalls();
  status(1);
  EXPECT_TRUE(controller().previewing());
  auto calls = egret_controls::calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "IsVideoDeviceRunning in session 2");
}

// The main process's copy: the service's wrapper and its camera events,
// which the service reports on its own thread.
class MainPreviewTest : public PreviewCopyTest<MainPreviewCopy> {
 protected:
  MainPreviewCopy::Controller& controller() { return *host.controller; }
  // What the service reports reaches the main queue, which then runs.
  void settle() {
    // The order matters: the service's thread must hand its events over before the main queue
    // runs, or they would still be waiting when the test looks.
    ps_controls::drainServiceThread();
    env.runUntilIdle();
  }
};

TEST_F(MainPreviewTest, AStartMakesTheWrapperAndAStopDropsItWithTheViewsRender) {
  auto& c = controller();
  EXPECT_EQ(c.previewBackend().psRender(), nullptr);
  host.show();
  ASSERT_NE(c.previewBackend().psRender(), nullptr);
  EXPECT_EQ(c.previewBackend().psRender()->view(), c.videoPreview());
  EXPECT_EQ(c.previewBackend().psRender()->expectedAspectMode(), 2);
  EXPECT_EQ(serviceCalls("Render SetAspectMode"), Calls{"Render SetAspectMode 1 2"});
  // Without the render manager the stop still drops the wrapper.
  ps_controls::setInterfaceAvailable("IPSRenderMgr", false);
  // Cleared after the start, so the empty call list below speaks of the stop alone: without the
  // render manager it has nothing to send to, yet the flag and the wrapper are still reset.
  ps_controls::clearEvents();
  c.setPreviewing(false);
  EXPECT_FALSE(c.previewing());
  EXPECT_EQ(c.previewBackend().psRender(), nullptr);
  EXPECT_TRUE(MainPreviewCopy::calls().empty());
  EXPECT_EQ(host.controller->previewingAtUpdate, (std::vector<bool>{true, false}));
}

TEST_F(MainPreviewTest, AWrapperThatCannotBeMadeIsTriedAgainAtTheNextStart) {
  auto& c = controller();
  c.viewless = true;
  host.show();
  EXPECT_FALSE(c.previewing());
  EXPECT_EQ(c.previewBackend().psRender(), nullptr);
  EXPECT_TRUE(env.logContains("-[VLSTVideoPreviewController setPreviewing:]"));
  EXPECT_TRUE(env.logContains("self.psRender == nil, self=<"));
  c.viewless = false;
  c.setPreviewing(true);
  EXPECT_TRUE(c.previewing());
  // The render is number 1, so the failed attempt created none. The null argument is fine here
  // because this copy's list does not use the view.
  EXPECT_EQ(MainPreviewCopy::calls(), MainPreviewCopy::startCalls(nullptr));
  EXPECT_EQ(host.controller->previewingAtUpdate, std::vector<bool>{true});
}

// The answer to GetCameraState decides, not which camera changed. Unplugging either camera stops
// the preview when the answer is 0, and unplugging the current one leaves it running when the
// answer is 1. A plug starts it only with 1, and a hidden window blocks both.
TEST_F(MainPreviewTest, CamerasPluggedAndUnpluggedActInAVisibleWindowByTheCameraState) {
  enum Event { Plug, UnplugCurrent, UnplugOther };
  struct Case {
    const char* name;
    Event event;
    bool visible;
    int state;  // the camera manager's answer
    bool before, after;
  } cases[] = {
      {"a camera plugged in starts", Plug, true, 1, false, true},
      {"plugged while running: the repeat", Plug, true, 1, true, true},
      {"plugged with no camera to show", Plug, true, 0, false, false},
      {"plugged, window hidden", Plug, false, 1, false, false},
      {"the current camera removed stops", UnplugCurrent, true, 0, true, false},
      {"another camera removed stops too", UnplugOther, true, 0, true, false},
      {"removed with a camera left", UnplugCurrent, true, 1, true, true},
      {"removed, window hidden", UnplugOther, false, 0, true, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // Set afresh for each row, because earlier rows unplug "cam" or "usb".
    ps_controls::setCameras({{"cam", "FaceTime HD", ""}, {"usb", "USB Camera", ""}});
    ps_controls::setAnswer("GetCameraState", k.state);
    PreviewWindow<VLSTVideoPreviewController> h;
    h.show();
    h.controller->setPreviewing(k.before);
    if (!k.visible) h.window->orderOut();
    if (k.event == Plug)
      ps_controls::plugCamera({"dock", "Dock Camera", ""});
    else
      ASSERT_TRUE(ps_controls::unplugCamera(k.event == UnplugCurrent ? "cam" : "usb"));
    ps_controls::drainServiceThread();
    // Heard on the service's thread, acted on from the main queue.
    EXPECT_EQ(h.controller->previewing(), k.before);
    // The event has left the service's thread but acts only now; the check just before shows that
    // draining alone changes nothing.
    env.runUntilIdle();
    EXPECT_EQ(h.controller->previewing(), k.after);
    if (k.event == Plug && k.before && k.visible) {
      EXPECT_TRUE(env.logContains("repeat set previewing=1"));
    }
    h.controller->setPreviewing(false);
    // Hidden before "dock" is unplugged, so this row's controller has stopped listening. The
    // events are then run out, and none is left over for the next row.
    h.hide();
    ps_controls::unplugCamera("dock");
    settle();
  }
}

TEST_F(MainPreviewTest, CameraEventsNeedTheCameraManagerAndComeOnlyForSceneOne) {
  host.show();
  // Left shown but idle, so that a start caused by any of the events below would be seen.
  controller().setPreviewing(false);
  // Gone by the time the main queue runs.
  VLPSMgr::appMgrForScene(VLPSSceneDefault)->videoMgr()->deviceAddedWithDeviceID("cam");
  // Withdrawn after the event is reported but before the main queue handles it, so the handler
  // finds no manager to ask and must leave the preview idle.
  ps_controls::setInterfaceAvailable("IPSVideoDeviceMgr", false);
  settle();
  EXPECT_FALSE(controller().previewing());
  ps_controls::setInterfaceAvailable("IPSVideoDeviceMgr", true);
  // Scene 2's cameras are not this preview's.
  VLPSMgr::appMgrForScene(VLPSSceneClips)->videoMgr()->deviceAddedWithDeviceID("cam");
  settle();
  EXPECT_FALSE(controller().previewing());
  // The same event as the first, now with the manager present and for this preview's scene, so the
  // earlier refusals were not due to the event itself.
  VLPSMgr::appMgrForScene(VLPSSceneDefault)->videoMgr()->deviceAddedWithDeviceID("cam");
  settle();
  EXPECT_TRUE(controller().previewing());
}

TEST_F(MainPreviewTest, AnEventHeardBeforeTheViewWentAwayDoesNotRestartIt) {
  host.show();
  controller().setPreviewing(false);
  ps_controls::plugCamera({"dock", "Dock Camera", ""});
  // Only the service's thread is drained; the main queue must not run yet, or the preview would
  // start before the view is hidden.
  ps_controls::drainServiceThread();  // queued for the main thread
  host.hide();
  // Put back without viewAppear, so the view is in a visible window again. A window check alone
  // would let the queued event start the preview; only the earlier disappearance can hold it back.
  host.window->contentView()->addSubview(controller().view());  // still on screen
  env.runUntilIdle();
  EXPECT_FALSE(controller().previewing());
  // This one is reported after hiding, where the first was reported before it, so both orders are
  // covered.
  ps_controls::plugCamera({"usb", "USB Camera", ""});
  settle();
  EXPECT_FALSE(controller().previewing());
  auto expected = MainPreviewCopy::startCalls(nullptr);
  for (const auto& call : MainPreviewCopy::stopCalls(nullptr)) expected.push_back(call);
  // One start and one stop in all. Hiding an idle preview sent nothing more, and neither camera
  // event caused a second start.
  EXPECT_EQ(MainPreviewCopy::calls(), expected);
}
}  // namespace
