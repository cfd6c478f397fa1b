/*
 * Drives the diagnostic window through its manager and checks what passes between the page, the
 * controller and the engine. Page messages enter through the simulated web view and are read back
 * from the engine's recorded calls; engine text goes the other way and is read back from the web
 * view's script list. Both logs keep growing during a test, so checks look at the last entries or
 * compare sizes before and after. The manager is a shared instance, so a test that opens the
 * window again for another case hides it first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "App/HostNotifications.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSWorkspace.h"
#include "DiagnosticsFixture.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VQLanguageForCookie.h"
#include "Merlin/VLLogSink.h"

namespace {
using Calls = std::vector<std::string>;

// Returns a copy, so a size or list taken earlier is not changed by later calls. Without an engine
// the list is empty, and calling back() on it would be invalid.
Calls engineCalls() {
  auto engine = diagnostic_controls::engine();
  return engine ? Calls(engine->calls().begin(), engine->calls().end()) : Calls{};
}

// Counts the keys that pass the controller.
class KeyRecorder : public NSResponder {
 public:
  // Does not call the base handler, so a recorded key travels no further along the responder
  // chain.
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};

TEST_F(DiagnosticsTest, ThePageAndItsWebView) {
  // The fixture keeps the download's completion until finish() is called, so the window stays in
  // its waiting state here.
  manager()->showDiagnosticVC(true, false);
  auto vc = manager()->vc();
  EXPECT_TRUE(vc->activityIndicator()->isAnimating());
  EXPECT_FALSE(vc->activityIndicator()->isHidden());
  components_->finish(VLDownloadResultFailed);
  EXPECT_FALSE(webView()) << "a failed download loads nothing";
  EXPECT_TRUE(vc->activityIndicator()->isAnimating()) << "and the spinner keeps turning";
  // The controller taken before this hide is used again after the next opening, so the checks
  // below also rely on the manager keeping the same controller.
  manager()->hiddenDiagnosticVC();

  auto web = openLoaded();
  ASSERT_TRUE(web);
  const auto& c = *web->configuration();
  EXPECT_EQ(c.moduleType, 26);
  EXPECT_EQ(c.processDisplayName, "Network Diagnostic");
  EXPECT_FALSE(c.enableFullScreen);
  EXPECT_TRUE(c.websiteDataStore);
  EXPECT_FALSE(web->drawsBackground());
  EXPECT_TRUE(web->backForwardGestures());
  EXPECT_EQ(web->getContainerView()->superview(), vc->view());
  ASSERT_EQ(web->loads().size(), 1u);
  // The fixture's component folder ends in a slash, so plain joining could leave a doubled one in
  // the path. The whole address is compared, so a doubled slash would fail here.
  EXPECT_EQ(web->loads().back().file, pageUrl()) << "the folder's \"//\" is one \"/\"";
  EXPECT_EQ(web->loads().back().folder, pageFolder_.string());
  EXPECT_FALSE(vc->activityIndicator()->isAnimating());
  EXPECT_EQ(vc->getWebViewGuid(), std::to_string(web->webViewInstanceID()));
}

TEST_F(DiagnosticsTest, NavigationStartInjectsTheLanguage) {
  VQSetLanguageForCookieForTesting("de-DE");
  auto web = openLoaded();
  web->startNavigationForTesting(pageUrl());
  // Guards the index below: with fewer than two scripts, size() - 2 would wrap round to a huge
  // unsigned number.
  ASSERT_GE(web->scripts().size(), 2u);
  EXPECT_EQ(web->scripts()[web->scripts().size() - 2], "window.__global_lang__='de-DE'");
  EXPECT_EQ(web->scripts().back(), "");
}

// The developer page wins only as an existing local file; anything else is
// refused and the installed page loads.
TEST_F(DiagnosticsTest, DeveloperPage) {
  auto file = env.tempDirectory() / "dev.html";
  std::ofstream(file) << "<html></html>";
  struct Case {
    std::string value;
    std::string loadedUrl;  // empty: the installed page
  };
  // A plain path and a file address for the same file give the same load. The refused values each
  // fail in their own way: no value, a remote address, a missing file, a folder that exists but is
  // no file, and "dev.html", which names the file just written but only by a relative path.
  for (const auto& c : std::vector<Case>{{file.string(), "file://" + file.string()},
                                         {"file://" + file.string(), "file://" + file.string()},
                                         {"", ""},
                                         {"https://remote.example/page", ""},
                                         {(env.tempDirectory() / "missing.html").string(), ""},
                                         {env.tempDirectory().string(), ""},
                                         {"dev.html", ""}}) {
    SCOPED_TRACE(c.value);
    // Has to be on disk before the window opens, because the choice of page is made during that
    // opening.
    writeDeveloperFile(c.value);
    auto web = openLoaded();
    ASSERT_TRUE(web);
    ASSERT_EQ(web->loads().size(), 1u);
    // The installed page shows up in the load record's file field and the developer page in its
    // url field, so the field checked also tells which way the page was loaded.
    if (c.loadedUrl.empty()) {
      EXPECT_EQ(web->loads().back().file, pageUrl());
    } else {
      EXPECT_EQ(web->loads().back().url, c.loadedUrl);
      // A developer page counts as the loaded page too: its message passes the sender check and
      // reaches the engine.
      EXPECT_EQ(web->deliverScriptMessageForTesting("diag", R"({"functionName":"History"})"), true);
      EXPECT_EQ(engineCalls().back(), R"(page-message {"functionName":"History"})");
    }
    // Closing gives the next case a new web view whose load list starts empty; the check for
    // exactly one load depends on that.
    manager()->hiddenDiagnosticVC();
  }
}

// Two ways for the page to be absent: first the folder exists without index.html, then the folder
// itself does not exist. The download succeeds both times, so only the look at the disk can stop
// the load.
TEST_F(DiagnosticsTest, NoComponentsFolderOrPageLoadsNothing) {
  std::filesystem::remove(pageFolder_ / "index.html");
  auto web = openLoaded();
  ASSERT_TRUE(web);
  EXPECT_TRUE(web->loads().empty());
  manager()->hiddenDiagnosticVC();
  components_->folder = (env.tempDirectory() / "none").string();
  web = openLoaded();
  EXPECT_TRUE(web->loads().empty());
}

// The filter's rules, then the sender: only the loaded page is heard.
TEST_F(DiagnosticsTest, PageMessagesFilterAndSender) {
  struct Case {
    std::optional<std::string> body;
    bool ignored;
  };
  // The name may come from either key, and an empty functionName gives way to apiName, so
  // "AboutInfo" passes. Refused are an unknown name, two empty names, a name that is a number,
  // JSON that is not an object, broken JSON and a missing body.
  for (const auto& c : std::vector<Case>{
           {R"({"apiName":"GetBasicInfo"})", false},
           {R"({"functionName":"","apiName":"AboutInfo"})", false},
           {R"({"functionName":"CustomizeCmd","params":{"cmd":"x"}})", false},
           {R"({"apiName":"Unknown"})", true},
           {R"({"functionName":"","apiName":""})", true},
           {R"({"functionName":7})", true},
           {R"(["GetBasicInfo"])", true},
           {R"("GetBasicInfo")", true},
           {"{", true},
           {std::nullopt, true},
       }) {
    SCOPED_TRACE(c.body.value_or("(nil)"));
    EXPECT_EQ(VLNetworkDiagnosticViewController::shouldIgnoreScriptMessage(c.body), c.ignored);
  }

  auto web = openLoaded();
  ASSERT_TRUE(web);
  const std::string body = R"({"functionName":"VisitHttp","params":{"url":"https://x"}})";
  EXPECT_EQ(web->deliverScriptMessageForTesting("diag", body, pageUrl()), true);
  EXPECT_EQ(engineCalls().back(), "page-message " + body) << "the body reaches the engine unchanged";
  // Taken after the accepted message, so the three messages that follow must all leave the count
  // as it is.
  auto count = engineCalls().size();
  VLLogSink::shared().startCapture();
  web->deliverScriptMessageForTesting("diag", body, "https://elsewhere.example/");
  // This address begins with the page folder's own text, so a bare prefix comparison would let it
  // through. Resolved, the two ".." steps climb from dist past Resources, giving Contents/x.html,
  // which lies outside the folder.
  web->deliverScriptMessageForTesting("diag", body, "file://" + pageFolder_.string() + "/../../x.html");
  EXPECT_EQ(engineCalls().size(), count);
  EXPECT_TRUE(VLLogSink::shared().contains("skip, sender not allowed"));
  // The sender is right this time, so it is the name that gets the message dropped. The body is 1
  // + 14 + 1 + 6 + 1 = 23 bytes long, which is the figure expected in the log.
  web->deliverScriptMessageForTesting("diag", R"({"functionName":"Nope"})", pageUrl());
  EXPECT_EQ(engineCalls().size(), count);
  // A dropped message is logged by its length alone.
  EXPECT_TRUE(VLLogSink::shared().contains("drop page message, 23 bytes"));
  EXPECT_FALSE(VLLogSink::shared().contains("Nope"));
}

// With no engine, the page's message goes to the manager's own handling.
TEST_F(DiagnosticsTest, PageMessageWithoutEngineGoesToTheManager) {
  diagnostic_controls::setDiagnosticsEnabled(false);
  // The web view is created and loaded by direct calls, without a download. The view has to exist
  // before loadHostUrl() can give it a page.
  manager()->vc()->createWebview();
  manager()->vc()->loadHostUrl();
  // Set by hand so that its return to false shows that the manager acted on the page's
  // StopDiagnostic.
  manager()->setStartDiagnoseMeeting(true);
  webView()->deliverScriptMessageForTesting("diag", R"({"functionName":"StopDiagnostic","params":{"6":1}})");
  EXPECT_FALSE(manager()->startDiagnoseMeeting());
}

TEST_F(DiagnosticsTest, MediaRequestsOnlyFromTheLoadedPage) {
  auto web = openLoaded();
  ASSERT_TRUE(web);
  auto vc = manager()->vc();
  // The same request is answered 1 while the diagnostic page is loaded and 2 after the view has
  // moved to another site.
  EXPECT_EQ(web->requestMediaAuthorizationForTesting(1), 1);
  auto check = web->checkUserMediaPermissionForTesting(pageUrl());
  ASSERT_TRUE(check);
  EXPECT_EQ(check->salt, "0x2c4e1b7f3");
  EXPECT_TRUE(check->allowed);
  check = web->checkUserMediaPermissionForTesting("https://frame.example/");
  ASSERT_TRUE(check) << "a foreign frame of the page is answered, and refused";
  EXPECT_FALSE(check->allowed);
  // Moves the view itself away. The next check still passes the right asking address, so its
  // refusal shows that both the view's page and the asking frame have to match.
  web->startNavigationForTesting("https://elsewhere.example/");
  EXPECT_EQ(web->requestMediaAuthorizationForTesting(1), 2);
  check = web->checkUserMediaPermissionForTesting(pageUrl());
  ASSERT_TRUE(check) << "the loaded page's address inside a foreign page";
  EXPECT_FALSE(check->allowed);
  EXPECT_EQ(check->salt, "");
  // Called directly on the controller with a null last argument, both handlers return false.
  EXPECT_FALSE(vc->unifyWebViewRequestMediaCaptureAuthorization(*web, 1, "", nullptr));
  EXPECT_FALSE(vc->unifyWebViewCheckUserMediaPermission(*web, pageUrl(), pageUrl(), "", nullptr));
}

// The loaded page is any file in its folder, however the address spells
// the path: escapes are decoded and dot segments resolved before comparing.
TEST_F(DiagnosticsTest, TheLoadedPageIsAFileInsideItsFolder) {
  auto web = openLoaded();
  ASSERT_TRUE(web);
  const std::string folder = "file://" + pageFolder_.string();
  struct Case {
    std::string url;
    bool page;
  };
  // Nothing but index.html is written to the folder, so "/assets/app.js" passes by its path alone
  // and need not exist. The folder with "2" appended shares the prefix but is a sibling. The
  // folder itself, with or without its slash, is not a file inside it. An escaped null byte, a
  // malformed escape and a file address with a host are refused outright.
  for (const auto& c : std::vector<Case>{
           {pageUrl(), true},
           {pageUrl() + "#/history?tab=2", true},
           {folder + "/assets/app.js", true},
           {folder + "/assets/../index%2Ehtml", true},
           {folder + "/%2e%2e/%2e%2e/x.html", false},
           {folder + "/..%2F..%2Fx.html", false},
           {folder + "/../../x.html", false},
           {folder + "2/index.html", false},
           {folder, false},
           {folder + "/", false},
           {folder + "/index.html%00.js", false},
           {folder + "/%zz.html", false},
           {"file://elsewhere" + pageFolder_.string() + "/index.html", false},
           {"https://elsewhere.example" + pageFolder_.string() + "/index.html", false},
       }) {
    SCOPED_TRACE(c.url);
    // The permission check serves as the probe: the view stays on the real page, so only the
    // asking address can change the answer.
    auto check = web->checkUserMediaPermissionForTesting(c.url);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->allowed, c.page);
  }
}

// The engine's text is parsed and re-serialised in its own key order; what
// does not parse never reaches the page.
TEST_F(DiagnosticsTest, EngineTextToPage) {
  auto web = openLoaded();
  ASSERT_TRUE(web);
  struct Case {
    std::string text;
    std::optional<std::string> data;
  };
  // Spaces go, "b" stays ahead of "a", and an escaped character comes out as the character itself.
  // The fourth text would end the script call early if pasted in as it is; as JSON it does not
  // parse, so no script is run.
  for (const auto& c : std::vector<Case>{{R"({"a":1})", R"({"a":1})"},
                                         {R"({ "b": 1, "a": [2, 3] })", R"({"b":1,"a":[2,3]})"},
                                         {R"({"k":"é\u00e9"})", R"({"k":"éé"})"},
                                         {R"({"a":1}); alert(1); ({)", std::nullopt},
                                         {"plain text", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    auto before = web->scripts().size();
    // The result is true even for text that is then dropped, so the script count, not this value,
    // tells whether the page received anything.
    EXPECT_EQ(diagnostic_controls::postToPage(c.text), true);
    if (c.data) {
      // Without this check, back() could return a script left from an earlier case.
      ASSERT_EQ(web->scripts().size(), before + 1);
      EXPECT_EQ(web->scripts().back(), "veltSdk.native2js({\n\"data\":" + *c.data + "\n})");
    } else {
      EXPECT_EQ(web->scripts().size(), before);
    }
  }
  auto before = web->scripts().size();
  EXPECT_EQ(diagnostic_controls::postToPage(""), false);
  EXPECT_EQ(web->scripts().size(), before);
  EXPECT_EQ(web->completeScriptsForTesting("", false), 0u) << "run without a completion handler";
}

// The page object's slots: reveal an existing file only, the GUID left as
// it was without a web view, the idle slot false.
TEST_F(DiagnosticsTest, PageObjectSlots) {
  openLoaded();
  auto file = env.tempDirectory() / "export.zip";
  std::ofstream(file) << "x";
  EXPECT_EQ(diagnostic_controls::revealPath(file.string()), true);
  // The slot answers true for the missing file as well. The selection list below holds a single
  // entry, and that is what shows the missing file was left alone.
  EXPECT_EQ(diagnostic_controls::revealPath((env.tempDirectory() / "gone.zip").string()), true);
  EXPECT_EQ(NSWorkspace::sharedWorkspace().activatedSelectionsForTesting(),
            (std::vector<std::vector<std::string>>{{file.string()}}));
  EXPECT_TRUE(NSWorkspace::sharedWorkspace().openedURLsForTesting().empty()) << "revealed, never opened";
  EXPECT_EQ(diagnostic_controls::askGuid(), std::to_string(webView()->webViewInstanceID()));
  EXPECT_FALSE(diagnostic_controls::engine()->page()->OnPageIdle());
  manager()->hiddenDiagnosticVC();
  EXPECT_EQ(diagnostic_controls::askGuid(), "") << "no web view: unchanged";
}

TEST_F(DiagnosticsTest, EscapeClosesAndEveryKeyPasses) {
  auto web = openLoaded();
  auto vc = manager()->vc();
  auto next = std::make_shared<KeyRecorder>();
  // Placed after the controller in the responder chain, so it sees exactly the keys the controller
  // hands on. Escape has to arrive here too, although it has closed the window by then.
  vc->setNextResponder(next);
  vc->keyDown(NSEvent::keyDown(12));
  EXPECT_TRUE(manager()->show());
  vc->keyDown(NSEvent::keyDown(53));
  EXPECT_FALSE(manager()->show());
  EXPECT_TRUE(web->isDestroyed());
  EXPECT_EQ(engineCalls().back(), "force-stop");
  EXPECT_EQ(next->keys, (std::vector<std::uint16_t>{12, 53}));
}

// Cancel (log-out, exit) does nothing while the engine is not ready; with it
// ready it stops the run, clears the history and closes the window.
TEST_F(DiagnosticsTest, CancelOnLogoutAndExit) {
  diagnostic_controls::setDiagnosticsEnabled(false);
  // Gives the cancel something it could close: the view and the flag must both survive while the
  // engine is off.
  manager()->vc()->createWebview();
  manager()->setStartDiagnoseMeeting(true);
  NSNotificationCenter::defaultCenter().postNotificationName(kNoti_PTProcessWillTerminate);
  EXPECT_TRUE(manager()->startDiagnoseMeeting());
  EXPECT_TRUE(manager()->vc()->unifyWebView());
  diagnostic_controls::setDiagnosticsEnabled(true);

  // Round 0 cancels through the termination notification, round 1 through the login protocol's
  // log-out call. Each round opens the window afresh, since the cancel destroys the web view.
  for (int way = 0; way < 2; ++way) {
    auto web = openLoaded();
    manager()->setStartDiagnoseMeeting(true);
    if (way == 0)
      NSNotificationCenter::defaultCenter().postNotificationName(kNoti_PTProcessWillTerminate);
    else
      VLRouterCenter::shared().posterForProtocol<VLLoginProtocol>().post([](VLLoginProtocol& t) { t.willLogout(); });
    EXPECT_FALSE(manager()->startDiagnoseMeeting());
    EXPECT_FALSE(manager()->show());
    EXPECT_TRUE(web->isDestroyed());
    auto calls = engineCalls();
    ASSERT_GE(calls.size(), 3u);
    // Stop appears twice because the cancel stops the run before clearing the history, and closing
    // the window then stops once more, as it does for Escape.
    EXPECT_EQ(Calls(calls.end() - 3, calls.end()), (Calls{"force-stop", "clear-history", "force-stop"}));
  }
}

TEST_F(DiagnosticsTest, ContentCrashReloadsWithoutADownload) {
  auto web = openLoaded();
  ASSERT_TRUE(web);
  EXPECT_TRUE(web->terminateContentProcessForTesting(1));
  EXPECT_EQ(web->loads().size(), 2u);
  EXPECT_EQ(web->loads().back().file, pageUrl());
  // Opening emptied this list through finish(), so an entry here would be a new download request
  // made by the reload.
  EXPECT_TRUE(components_->completions.empty());
}
}  // namespace
