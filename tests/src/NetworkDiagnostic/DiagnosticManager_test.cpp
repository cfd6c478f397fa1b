/*
 * Drives the diagnostics window from request to close, with a scripted engine and component
 * downloader. A request sets a pending flag or URL on the manager and opens the window; the
 * component has to finish before a web view exists, and the page's load then passes the pending
 * requests to the engine. The manager, window, certificate viewer and router are shared objects,
 * so the tests observe state through them and in the order it changes. The length of
 * components_->completions serves as the count of page builds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSWindow.h"
#include "Base/VLSingleton.h"
#include "DiagnosticsFixture.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLSecurityMgr.h"
#include "Merlin/VLLogSink.h"
#include "Plover/SettingUpdateNotifier.h"

namespace {
using Calls = std::vector<std::string>;

// Copies the engine's log into a plain vector for comparison. The engine is made on demand, so
// before that there is none and the result is an empty list.
Calls engineCalls() {
  auto engine = diagnostic_controls::engine();
  return engine ? Calls(engine->calls().begin(), engine->calls().end()) : Calls{};
}

// With the capability off nothing opens and no engine is made; each
// request's pending flag stays set.
TEST_F(DiagnosticsTest, CapabilityOffOpensNothingAndKeepsTheRequests) {
  diagnostic_controls::setDiagnosticsEnabled(false);
  VLLogSink::shared().startCapture();
  manager()->openDataViewerTab();
  manager()->runTestMeeting();
  manager()->macNotifyTestCert(std::string("https://h.example"));
  manager()->showDiagnosticVC(true, true);
  // The last call asked for the window explicitly, and it must stay closed all the same.
  EXPECT_FALSE(manager()->show());
  EXPECT_FALSE(manager()->baseWindow()->isVisible());
  EXPECT_TRUE(manager()->dataViewerTabOpened());
  EXPECT_TRUE(manager()->needRunTestMeeting());
  EXPECT_TRUE(manager()->alreadyCertTestAction());
  EXPECT_EQ(manager()->requestUrl(), "https://h.example");
  EXPECT_EQ(diagnostic_controls::enginesMade(), 0);
  EXPECT_FALSE(VLNetworkDiagnosticAdapter::diagnosticEnviromentReady());
  // A well-formed message is refused as well, so the refusal comes from the missing capability and
  // not from the message.
  EXPECT_FALSE(VLNetworkDiagnosticAdapter::onWebMessageRecieved(std::string(R"({"functionName":"History"})")));
  EXPECT_FALSE(VLSecurityMgr::sharedInstance()->certificateViewer()->showsCertTestButton());
  // No completion is waiting, which means that no page build was even started.
  EXPECT_TRUE(components_->completions.empty());
}

TEST_F(DiagnosticsTest, TheWindowAsBuilt) {
  auto window = manager()->baseWindow();
  EXPECT_EQ(window->styleMask(), 0x808Fu);
  EXPECT_EQ(window->frame().size.width, 880);
  EXPECT_EQ(window->frame().size.height, 600);
  // The minimum equals the opening size, so the window can grow but not shrink below it.
  EXPECT_EQ(window->minSize().width, 880);
  EXPECT_EQ(window->minSize().height, 600);
  // Closing must not release the window, because the manager keeps it and shows it again later.
  EXPECT_FALSE(window->isReleasedWhenClosed());
  EXPECT_TRUE(window->isCentered());
  // The cast picks the manager's delegate base, so that both sides of the comparison have the same
  // pointer type.
  EXPECT_EQ(window->delegate().get(), static_cast<NSWindowDelegate*>(manager().get()));
  EXPECT_EQ(window->contentView(), manager()->vc()->view());
  EXPECT_EQ(window->backing(), NSBackingStoreBuffered);
  EXPECT_FALSE(window->isDeferred());
  EXPECT_EQ(window->backgroundColor(), NSColor::whiteColor());
  EXPECT_TRUE(window->hasShadow());
  EXPECT_TRUE(window->canBecomeKeyWindow());
  // The page's view: the colour token's layer, and a spinner gone once stopped.
  auto vc = manager()->vc();
  // Called by hand because the window is never shown in this test, and the layer colour is checked
  // after it.
  vc->viewWillAppear();
  EXPECT_TRUE(vc->view()->wantsLayer());
  ASSERT_TRUE(vc->view()->layer().backgroundColor);
  EXPECT_EQ(vc->view()->layer().backgroundColor->token(), "BackgroundDefault");
  EXPECT_FALSE(vc->activityIndicator()->isDisplayedWhenStopped());
}

// The callers' flags: a first open builds the page, a second one while open
// only brings the window to the front and loads the environment again; a
// hot key while open does neither.
TEST_F(DiagnosticsTest, CallersFlagsDecideWhetherThePageIsRebuilt) {
  Diagnostics::request(Diagnostics::Request::DataViewer);
  EXPECT_TRUE(manager()->show());
  EXPECT_EQ(manager()->baseWindow()->level(), 3);
  // The first open asks for the component once, and each later rise in this count means another
  // build of the page.
  EXPECT_EQ(components_->completions.size(), 1u);
  EXPECT_EQ(diagnostic_controls::enginesMade(), 1);
  Diagnostics::request(Diagnostics::Request::DataViewer);
  Diagnostics::request(Diagnostics::Request::TestMeeting);
  EXPECT_EQ(components_->completions.size(), 1u) << "an open page is not rebuilt";
  // The page is open, so the hot key leaves the count at 1, whereas the profile menu rebuilds an
  // open page.
  Diagnostics::open(Diagnostics::Opener::HotKey);
  EXPECT_EQ(components_->completions.size(), 1u);
  Diagnostics::open(Diagnostics::Opener::ProfileMenu);
  EXPECT_EQ(components_->completions.size(), 2u) << "the profile menu rebuilds";
  // After closing, the same hot key has to build again, which takes the count from 2 to 3.
  manager()->hiddenDiagnosticVC();
  Diagnostics::open(Diagnostics::Opener::HotKey);
  EXPECT_EQ(components_->completions.size(), 3u) << "a hot key on a closed window builds";
}

// The page's load hands the requests over: the certificate once, the data
// viewer always cleared, the test meeting only when the engine takes it.
TEST_F(DiagnosticsTest, HandOverAfterThePageLoads) {
  // The requests are made in a different order from the one the engine sees. The hand-over has its
  // own fixed order: certificate, test meeting, data viewer.
  Diagnostics::request(Diagnostics::Request::TestMeeting);
  Diagnostics::request(Diagnostics::Request::CertTest, "https://h.example/x");
  Diagnostics::request(Diagnostics::Request::DataViewer);
  // The web view is looked up only after the component has arrived, since the page is built on
  // that completion.
  components_->finish(VLDownloadResultSucceeded);
  auto web = webView();
  ASSERT_TRUE(web);
  web->finishNavigationForTesting(web->getUrl(), 0, 200);
  EXPECT_TRUE(manager()->webviewDidLoad());
  EXPECT_EQ(engineCalls(), (Calls{"test-cert https://h.example/x", "test-meeting", "open-data-viewer"}));
  EXPECT_FALSE(manager()->requestUrl());
  EXPECT_FALSE(manager()->alreadyCertTestAction());
  EXPECT_FALSE(manager()->needRunTestMeeting());
  EXPECT_FALSE(manager()->dataViewerTabOpened());
  // A reload of the same page finds nothing pending and must not repeat the three calls.
  web->finishNavigationForTesting(web->getUrl(), 0, 200);
  EXPECT_EQ(engineCalls().size(), 3u) << "handed over once";
  EXPECT_FALSE(manager()->vc()->activityIndicator()->isAnimating());
}

// The engine not ready at the page's load: the test meeting waits, the
// other two requests are dropped.
TEST_F(DiagnosticsTest, EngineNotReadyKeepsOnlyTheTestMeeting) {
  // With the capability off the manager would not open the page, so the test creates the web view
  // and loads the host page directly.
  diagnostic_controls::setDiagnosticsEnabled(false);
  manager()->vc()->createWebview();
  manager()->vc()->loadHostUrl();
  auto web = webView();
  ASSERT_TRUE(web);
  // The second pass starts with the test meeting still pending from the first and must end in the
  // same state.
  for (int load = 0; load < 2; ++load) {
    manager()->runTestMeeting();
    manager()->openDataViewerTab();
    manager()->macNotifyTestCert(std::string("https://h.example"));
    web->finishNavigationForTesting(web->getUrl(), 0, 200);
    EXPECT_TRUE(manager()->needRunTestMeeting());
    EXPECT_FALSE(manager()->dataViewerTabOpened());
    EXPECT_FALSE(manager()->requestUrl());
  }
  EXPECT_EQ(diagnostic_controls::enginesMade(), 0);
}

TEST_F(DiagnosticsTest, DownloadFinishedRebuildsOnlyForANewComponent) {
  struct Case {
    std::uint64_t type, result, reason;
    bool loaded;
  };
  // The flag has to be cleared before the singletons are reset, so that the newly made manager
  // starts out without the component.
  components_->installed = false;
  VLResetSingletonsForTesting();
  manager()->setUp();
  EXPECT_FALSE(manager()->installed());
  manager()->showDiagnosticVC(true, false);
  // The first three rows each differ from the accepted {3, 1, 0} in one field: reason 2, type 2
  // and result 0. The accepted row comes last because installed() stays true from then on, which
  // would spoil the rows expecting false.
  for (auto c : std::vector<Case>{{3, 1, 2, false}, {2, 1, 0, false}, {3, 0, 0, false}, {3, 1, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.result << " " << c.reason);
    auto before = components_->completions.size();
    VLRouterCenter::shared().posterForProtocol<VLOndemandStatusProtocol>().post(
        [&](VLOndemandStatusProtocol& t) { t.downloadFinishedWithType(c.type, c.result, c.reason, nullptr); });
    EXPECT_EQ(manager()->installed(), c.loaded);
    // Only the accepted row adds a build; the count is taken before each post because showing the
    // window may already have added one.
    EXPECT_EQ(components_->completions.size(), before + (c.loaded ? 1 : 0));
  }
  auto updates = vstref::settingUpdatesForTesting();
  // Four posts give one setting update, so rejected downloads do not announce themselves.
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].scene, 0);
  EXPECT_EQ(updates[0].settingId, 29);
  EXPECT_EQ(updates[0].value, "");
  EXPECT_EQ(updates[0].flag, 1);
}

TEST_F(DiagnosticsTest, WindowLevelFollowsTheKeyWindow) {
  openLoaded();
  auto other = NSWindow::make({{0, 0}, {100, 100}}, 0);
  // Another window becoming key drops the diagnostics window from its raised level 3 to 0, so it
  // does not float above the window in use.
  other->makeKeyAndOrderFront();
  EXPECT_EQ(manager()->baseWindow()->level(), 0);
  // The notification is posted by hand, naming the window as its object, to raise the level again.
  NSNotificationCenter::defaultCenter().postNotificationName("NSWindowDidBecomeKeyNotification",
                                                             manager()->baseWindow().get());
  EXPECT_EQ(manager()->baseWindow()->level(), 3);
}

// Closing stops the run, destroys the page and resets the window's state,
// but keeps the pending requests.
TEST_F(DiagnosticsTest, ClosingStopsTheRun) {
  auto web = openLoaded();
  ASSERT_TRUE(web);
  // The request is made with the capability off so that it stays pending. Switching it on again
  // before the close shows that closing itself does not clear the flag.
  diagnostic_controls::setDiagnosticsEnabled(false);
  manager()->runTestMeeting();
  diagnostic_controls::setDiagnosticsEnabled(true);
  manager()->baseWindow()->close();
  EXPECT_FALSE(manager()->show());
  EXPECT_FALSE(manager()->webviewDidLoad());
  EXPECT_EQ(manager()->baseWindow()->level(), 0);
  // The local variable still refers to the page after the controller has let go of it, so both
  // sides of the teardown can be checked.
  EXPECT_TRUE(web->isDestroyed());
  EXPECT_FALSE(manager()->vc()->unifyWebView());
  EXPECT_TRUE(manager()->needRunTestMeeting());
  EXPECT_EQ(engineCalls().back(), "force-stop");
}

// Only StopDiagnostic with a non-empty parameter object holding "6" ends
// the meeting test.
TEST_F(DiagnosticsTest, NativeHandlingOfPageMessages) {
  struct Case {
    const char* body;
    bool clears;
  };
  // An empty function name falls back to apiName, and an empty array in params falls back to args.
  // Only the presence of the key "6" counts, so 0 and null work like 1. A different function, a
  // missing key, an empty object, a top-level array and invalid JSON leave the flag alone.
  for (auto c : std::vector<Case>{
           {R"({"functionName":"StopDiagnostic","params":{"6":0}})", true},
           {R"({"functionName":"","apiName":"StopDiagnostic","args":{"6":null}})", true},
           {R"({"functionName":"StopDiagnostic","params":[],"args":{"6":1}})", true},
           {R"({"functionName":"StartDiagnostic","params":{"6":0}})", false},
           {R"({"functionName":"StopDiagnostic","params":{"5":0}})", false},
           {R"({"functionName":"StopDiagnostic","params":{}})", false},
           {R"({"functionName":"History","params":{"6":0}})", false},
           {R"(["StopDiagnostic"])", false},
           {"not json", false},
       }) {
    SCOPED_TRACE(c.body);
    // Set again for each message, since a row that clears it would otherwise make the next one
    // pass or fail by accident.
    manager()->setStartDiagnoseMeeting(true);
    manager()->judgeFunctionHandles(std::string(c.body));
    EXPECT_EQ(manager()->startDiagnoseMeeting(), !c.clears);
  }
  // The last row left the flag set, and a message without a body must not clear it.
  manager()->judgeFunctionHandles(std::nullopt);
  EXPECT_TRUE(manager()->startDiagnoseMeeting());
}

// The certificate viewer's hooks share the manager's state; trust-anyway
// silences the engine's alerts until the window closes or the user logs out.
TEST_F(DiagnosticsTest, CertificateHooksAndTrustAnyway) {
  auto security = VLSecurityMgr::sharedInstance();
  auto viewer = security->certificateViewer();
  EXPECT_TRUE(viewer->showsCertTestButton());
  // Pressing the button does the work of a certificate request: it stores the URL and opens the
  // window, as the next two checks show.
  EXPECT_TRUE(viewer->pressCertTestButtonForTesting("https://cert.example"));
  EXPECT_EQ(manager()->requestUrl(), "https://cert.example");
  EXPECT_TRUE(manager()->show());
  components_->finish(VLDownloadResultSucceeded);
  webView()->finishNavigationForTesting(webView()->getUrl(), 0, 200);
  EXPECT_EQ(engineCalls().front(), "test-cert https://cert.example");

  // Set through the viewer and read through both the manager and the security object, which shows
  // that they share one state.
  viewer->setShowCertViewerHandle(true);
  EXPECT_TRUE(manager()->isShowCertViewerHandle());
  EXPECT_TRUE(security->isShowCertViewerHandleForTesting());
  // Lowered first, so that the event below has to raise it again for the check to pass.
  manager()->setIsShowCertViewerHandle(false);
  EXPECT_EQ(diagnostic_controls::showCertificateEvent(), true);
  EXPECT_EQ(security->diagnoseAlertCountForTesting(), 1);
  EXPECT_TRUE(manager()->isShowCertViewerHandle());

  manager()->setIsShowCertViewerHandle(false);
  // From here the event still returns true, but it neither adds an alert nor raises the viewer
  // flag.
  EXPECT_TRUE(security->chooseTrustAnywayForTesting());
  EXPECT_EQ(diagnostic_controls::showCertificateEvent(), true);
  EXPECT_EQ(security->diagnoseAlertCountForTesting(), 1) << "trusted anyway";
  EXPECT_FALSE(manager()->isShowCertViewerHandle());

  manager()->hiddenDiagnosticVC();
  EXPECT_FALSE(manager()->trustAnyway());
  // Closing has just cleared the choice, so it is made again to give the logout something to
  // clear.
  security->chooseTrustAnywayForTesting();
  VLRouterCenter::shared().posterForProtocol<VLLoginProtocol>().post([](VLLoginProtocol& t) { t.willLogout(); });
  EXPECT_FALSE(manager()->trustAnyway());
}
}  // namespace
