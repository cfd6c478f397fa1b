/*
 * Runs the download manager's component types against a local test server and update replies
 * delivered by hand. Depending on the type, a download builds its own address, waits for an update
 * reply, copies from the application or ends at once. The tests then compare results, stages,
 * server requests and the files under installed(). The application counts as version 5.0.0, which
 * decides whether a package is too old.
 */
#include "App/VLProductBuildMgr.h"
#include "Download/Components/VLCefAgentDownloadObject.h"
#include "Download/VLDownloadMgr.h"
#include "DownloadFixture.h"

namespace {

class ComponentTableTest : public DownloadFixture {
 protected:
  ComponentTableTest() {
    // The manager is shared by the whole process, so it is reset and loaded anew before the
    // pointer is taken. A pointer taken earlier could belong to the state of the test before.
    VLDownloadMgr::resetForTesting();
    VLDownloadMgr::load();
    mgr_ = VLDownloadMgr::shared();
    // Carries each delivered reply on to the manager. It looks up shared() at the time of the
    // reply and captures nothing, so a reset cannot leave it with a stale pointer.
    app_controls::setUpdateReplyReceiver([](const app_controls::UpdateReply& r) {
      VLDownloadMgr::shared()->checkUpdateReturnForResourceType(r.resourceType, r.latestVersion, r.downloadURL,
                                                                r.releaseNote, r.requestId, r.result);
    });
    // The zips and folders built in the tests use these same file names, so a name changed here
    // must change there too.
    setModules({{"Pinhole", {{"files", {"Pinhole.bundle"}}}},
                {"Sipcall", {{"files", {"Sip.bundle"}}}},
                {"VComponents", {{"files", {"vPTKBCrypto.bundle"}}}},
                {"SkyLark", {{"files", {"SkyLark.bundle"}}}},
                {"NebulonX", {{"files", {"Nebulon.bundle"}}}},
                {"MailService", {{"files", {"Mail.bundle"}}}},
                {"CodeSnippet", {{"files", {"Snippet.framework"}}}}});
    // The phone test expects a link called Base.framework beside the installed files, and this is
    // the application's framework of that name.
    fs::create_directories(app() / "Contents/Frameworks/Base.framework");
  }
  ~ComponentTableTest() override { VLDownloadMgr::resetForTesting(); }
  Requester download(VLDownloadType type) {
    Requester r;
    mgr_->downloadForType(type, r.progressBlock(), r.completionBlock());
    return r;
  }
  std::shared_ptr<VLDownloadMgr> mgr_;
};

TEST_F(ComponentTableTest, PinholeBuildsItsAddressAndRetriesOnceWithLatest) {
  AppContextStore::shared().setStringItem("VeltSDKChat", "conf.webserver", server_.baseURL());
  // Fixes the archType part of the address, whatever machine runs the test.
  VQBundleHelper::setBuildForArm64ForTesting(true);
  // Only the latest path is served. The first request, for the application's own version 5.0.0,
  // therefore fails, and the single retry succeeds.
  server_.serve("/client/latest/pinhole.zip", componentZip("5.1.0", {"Pinhole.bundle"}));
  Requester r;
  mgr_->downloadForType(VLDownloadTypePinhole, r.progressBlock(), r.completionBlock());
  ASSERT_TRUE(waitFinished(r));
  EXPECT_EQ(r.results[0].first, VLDownloadResultSucceeded);
  EXPECT_EQ(server_.requestCount("/client/5.0.0/pinhole.zip"), 1);
  EXPECT_EQ(server_.requestCount("/client/latest/pinhole.zip"), 1);
  EXPECT_EQ(mgr_->downloadObjectForType(VLDownloadTypePinhole)->url(),
            server_.url("/client/latest/pinhole.zip?archType=arm64"));
  // No requesting stage and no update check: this component goes straight to the server without
  // asking for an address.
  auto stages = r.stages();
  EXPECT_EQ(std::count(stages.begin(), stages.end(), VLDownloadStageRequesting), 0);
  EXPECT_TRUE(app_controls::updateChecks().empty());
  EXPECT_TRUE(mgr_->downloadObjectForType(VLDownloadTypePinhole)->isInstalled());

  // Both attempts fail: one failure, no third attempt.
  server_.fail("/client/latest/pinhole.zip", 500);
  // Takes away the copy from the first half, so the second download starts with nothing installed.
  fs::remove_all(installed());
  Requester again;
  mgr_->downloadForType(VLDownloadTypePinhole, again.progressBlock(), again.completionBlock());
  ASSERT_TRUE(waitFinished(again));
  EXPECT_EQ(again.results.size(), 1u);
  EXPECT_EQ(again.results[0].first, VLDownloadResultFailed);
  // One request from the successful round and one from this failed round make 2.
  EXPECT_EQ(server_.requestCount("/client/latest/pinhole.zip"), 2);
}

TEST_F(ComponentTableTest, MailEndsCancelledAtOnce) {
  Requester r;
  EXPECT_NE(mgr_->downloadForType(VLDownloadTypeMail, r.progressBlock(), r.completionBlock()), "");
  // There is no wait, because the completion has already run when downloadForType returns.
  ASSERT_EQ(r.results.size(), 1u);
  EXPECT_EQ(r.results[0].first, VLDownloadResultCancelled);
  EXPECT_EQ(r.stages(), (std::vector<VLDownloadStage>{1, 8}));
  // Even with its file in place this type does not count as installed. The version is still read,
  // with 1.0 filled up to four parts.
  buildComponent(installed(), "1.0", {"Mail.bundle"});
  EXPECT_FALSE(mgr_->downloadObjectForType(VLDownloadTypeMail)->isInstalled());
  EXPECT_EQ(mgr_->downloadObjectForType(VLDownloadTypeMail)->currentVersionInPath(installed().string()), "1.0.0.0");
}

TEST_F(ComponentTableTest, PhoneReportsACopyOlderThanTheApplicationAsFailed) {
  struct Case {
    const char* version;
    VLDownloadResult result;
  };
  // Version 4.0.0 is below the application's 5.0.0 and 6.0.0 is above it. The files are unpacked
  // and the framework linked in both rows, so a failed result does not mean an empty folder.
  for (auto c : {Case{"4.0.0", VLDownloadResultFailed}, Case{"6.0.0", VLDownloadResultSucceeded}}) {
    SCOPED_TRACE(c.version);
    server_.serve("/sip.zip", componentZip(c.version, {"Sip.bundle"}));
    app_controls::setComponentServer("");
    Requester r;
    mgr_->downloadForType(VLDownloadTypePhone, r.progressBlock(), r.completionBlock());
    auto checks = app_controls::updateChecks();
    // The reply must carry the id of the newest check, since that is how it is matched to this
    // request.
    app_controls::deliverUpdateReply({0, c.version, server_.url("/sip.zip"), "", checks.back().requestId, 0});
    ASSERT_TRUE(waitFinished(r));
    EXPECT_EQ(r.results[0].first, c.result);
    EXPECT_TRUE(fs::exists(installed() / "Sip.bundle"));
    EXPECT_TRUE(fs::is_symlink(installed() / "Base.framework"));
  }
}

TEST_F(ComponentTableTest, ComponentsTellTheFileContentManagerOfANewPackage) {
  server_.serve("/comp.zip", componentZip("2.0", {"vPTKBCrypto.bundle"}));
  // The same version twice on purpose: the first round installs 2.0, the second has nothing to
  // install and still reports success.
  for (const char* version : {"2.0", "2.0"}) {
    Requester r;
    mgr_->downloadForType(VLDownloadTypeComponents, r.progressBlock(), r.completionBlock());
    auto checks = app_controls::updateChecks();
    app_controls::deliverUpdateReply({0, version, server_.url("/comp.zip"), "", checks.back().requestId, 0});
    ASSERT_TRUE(waitFinished(r));
    EXPECT_EQ(r.results[0].first, VLDownloadResultSucceeded);
  }
  // The second reply found the copy current: nothing more to tell.
  EXPECT_EQ(app_controls::fileContentMgrComponentPaths(), std::vector<std::string>{installed().string()});
}

TEST_F(ComponentTableTest, WebEngineAgentIsUpgradedByItsHandlerOnly) {
  auto agentFolder = env_.tempDirectory() / "support/CefAgent";
  // An agent at 1.0 is already there, in its own folder and not under installed(), so the replies
  // offering 2.0 count as newer.
  buildComponent(agentFolder, "1.0", {"VeltCefAgent.app"});
  auto agent = std::dynamic_pointer_cast<VLCefAgentDownloadObject>(mgr_->downloadObjectForType(VLDownloadTypeCefAgent));
  std::vector<std::string> order;
  agent->setUpgradeStartHandler([&] { order.push_back("handler"); });
  Requester r;
  mgr_->downloadForType(VLDownloadTypeCefAgent, r.progressBlock(), [&](VLDownloadResult result, NSErrorPtr) {
    order.push_back("result " + std::to_string(result));
  });
  app_controls::deliverUpdateReply(
      {0, "2.0", server_.url("/agent.zip"), "", app_controls::updateChecks().back().requestId, 0});
  // The requester gets its result first and the handler runs after it, both before
  // deliverUpdateReply returns.
  EXPECT_EQ(order, (std::vector<std::string>{"result 2", "handler"}));

  // Without a handler the same offer ends with result 0 and a log line. The package is not fetched
  // in either round, as the request count of 0 at the end shows.
  agent->setUpgradeStartHandler(nullptr);
  order.clear();
  mgr_->downloadForType(VLDownloadTypeCefAgent, nullptr, [&](VLDownloadResult result, NSErrorPtr) {
    order.push_back("result " + std::to_string(result));
  });
  app_controls::deliverUpdateReply(
      {0, "2.0", server_.url("/agent.zip"), "", app_controls::updateChecks().back().requestId, 0});
  EXPECT_EQ(order, std::vector<std::string>{"result 0"});
  EXPECT_TRUE(env_.logContains("type: 9, newer version without an upgrade handler"));
  EXPECT_EQ(server_.requestCount("/agent.zip"), 0);
}

TEST_F(ComponentTableTest, MeetingComponentIsCopiedFromTheApplication) {
  buildComponent(app() / "Contents/Frameworks", "5.0.0", {"VeltMeeting.app"});
  auto meeting = mgr_->downloadObjectForType(VLDownloadTypeMeeting);
  EXPECT_EQ(meeting->bundlePath(), "");  // the in-app copy is never answered
  Requester r;
  mgr_->downloadForType(VLDownloadTypeMeeting, r.progressBlock(), r.completionBlock());
  // No update reply is delivered here: the copy comes from the application folder, and only then
  // does bundlePath give a path.
  ASSERT_TRUE(waitFinished(r));
  EXPECT_EQ(r.results[0].first, VLDownloadResultSucceeded);
  EXPECT_EQ(meeting->bundlePath(), installed().string());
  // A link back into the application does not pass for an installed copy, so the path becomes
  // empty again.
  fs::remove_all(installed() / "VeltMeeting.app");
  fs::create_symlink(app() / "Contents/Frameworks/VeltMeeting.app", installed() / "VeltMeeting.app");
  EXPECT_EQ(meeting->bundlePath(), "");
}

TEST_F(ComponentTableTest, InstalledRulesOfAnOldPluginsCopy) {
  struct Case {
    VLDownloadType type;
    const char* file;
    bool itPackage;
    bool installed;
  };
  // Each copy is 4.0.0. The code snippet accepts it, and Skylark does so only in an IT package,
  // which is why it has two rows; the others refuse it.
  std::vector<Case> cases = {
      {VLDownloadTypeCodeSnippet, "Snippet.framework", false, true},
      {VLDownloadTypeNebulon, "Nebulon.bundle", false, false},
      {VLDownloadTypeSkylark, "SkyLark.bundle", false, false},
      {VLDownloadTypeSkylark, "SkyLark.bundle", true, true},
      {VLDownloadTypePinhole, "Pinhole.bundle", false, false},
      {VLDownloadTypeMail, "Mail.bundle", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Clears the folder so that only this row's file is found.
    fs::remove_all(installed());
    buildComponent(installed(), "4.0.0", {c.file});  // older than the application's 5.0.0
    VLProductBuildMgr::setITPackageForTesting(c.itPackage);
    EXPECT_EQ(mgr_->downloadObjectForType(c.type)->isInstalled(), c.installed);
  }
  // The loop leaves a 4.0.0 package here. The code snippet takes its version from the framework's
  // own Info.plist instead, and gives 7.1 as written, without filling it up to four parts.
  writePlist({{"CFBundleVersion", "7.1"}}, installed() / "Snippet.framework/Versions/A/Resources/Info.plist");
  EXPECT_EQ(mgr_->downloadObjectForType(VLDownloadTypeCodeSnippet)->currentVersion(), "7.1");
}

}  // namespace
