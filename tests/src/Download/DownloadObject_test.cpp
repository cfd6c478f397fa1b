#include "DownloadFixture.h"

namespace {

class TestComponent : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeCodeSnippet; }
  std::int32_t productType() override { return kProductType; }
  std::string productTypeKey() const override { return "testcomp"; }
  void unzipStart() override {
    VLDownloadObject::unzipStart();
    if (onUnzipStart) onUnzipStart();
  }
  std::function<void()> onUnzipStart;
};

class DownloadObjectTest : public DownloadFixture {
 protected:
  DownloadObjectTest() {
    app_controls::setUpdateReplyReceiver([this](const app_controls::UpdateReply& reply) {
      if (reply.requestId == object_->downloadRequestId())
        object_->updateIfNeededWithVersion(reply.latestVersion, reply.downloadURL);
    });
  }
  std::shared_ptr<TestComponent> object_ = std::make_shared<TestComponent>();
};

TEST_F(DownloadObjectTest, TwoRequestersOneWithdrawsTheOtherGetsTheInstalledComponent) {
  server_.serve("/c/comp.zip", componentZip("2.0.0"));
  Requester stays, leaves;
  object_->downloadWithProgress(stays.progressBlock(), stays.completionBlock());
  auto token = object_->downloadWithProgress(leaves.progressBlock(), leaves.completionBlock());
  ASSERT_EQ(app_controls::updateChecks().size(), 1u);
  EXPECT_EQ(object_->stage(), VLDownloadStageRequesting);

  EXPECT_TRUE(object_->abortWithToken(token));
  EXPECT_FALSE(object_->abortWithToken(token));
  ASSERT_EQ(leaves.results.size(), 1u);
  EXPECT_EQ(leaves.results[0].first, VLDownloadResultCancelled);
  EXPECT_EQ(leaves.progress.back().first, VLDownloadStageCancelled);

  answer("2.0.0", server_.url("/c/comp.zip?signature=SECRET"));
  ASSERT_TRUE(waitFinished(stays));
  EXPECT_EQ(stays.results[0].first, VLDownloadResultSucceeded);
  EXPECT_EQ(stays.stages(), (std::vector<VLDownloadStage>{1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(leaves.results.size(), 1u);
  EXPECT_EQ(listener_->outcomes, (std::vector<std::vector<std::uint64_t>>{{1, 1, 0}}));
  EXPECT_EQ(server_.requestCount("/c/comp.zip"), 1);

  for (const auto& name : kFiles) EXPECT_TRUE(fs::exists(installed() / name / "Contents/MacOS/bin")) << name;
  EXPECT_FALSE(fs::exists(plugins() / ".tmp"));
  EXPECT_EQ(object_->downloadedVersion(), "2.0.0");
  EXPECT_EQ(object_->bundlePath(), installed().string());
  EXPECT_EQ(signedFolder(*object_), installed().string());
  EXPECT_FALSE(env_.logContains("SECRET"));
}

TEST_F(DownloadObjectTest, RepliesThatNeedNoTransfer) {
  buildComponent(installed(), "2.0.0");
  struct Case {
    const char* name;
    std::string version, url;
    VLDownloadResult result;
    VLDownloadResultReason reason;
    VLDownloadStage stage;
  };
  std::vector<Case> cases = {
      {"the installed version", "2.0.0", server_.url("/c.zip"), 1, 2, VLDownloadStageFinished},
      {"an older version", "1.9", server_.url("/c.zip"), 1, 2, VLDownloadStageFinished},
      {"no address", "3.0.0", "", 0, 1, VLDownloadStageFailed},
      {"no version", "", server_.url("/c.zip"), 0, 1, VLDownloadStageFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::pair<VLDownloadResult, VLDownloadResultReason>> got;
    object_->downloadWithProgressCompletionWithReason(nullptr,
                                                      [&](VLDownloadResult r, VLDownloadResultReason why, NSErrorPtr) {
                                                        got = {r, why};
                                                      });
    answer(c.version, c.url);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, std::make_pair(c.result, c.reason));
    EXPECT_EQ(object_->stage(), c.stage);
  }
  EXPECT_EQ(object_->downloadedVersion(), "2.0.0");
  EXPECT_EQ(server_.requestCount("/c.zip"), 0);
}

TEST_F(DownloadObjectTest, EveryFailureEndsOnceAndLeavesTheInstalledCopy) {
  buildComponent(installed(), "1.0.0");
  auto before = readFile(installed() / "Comp.bundle/Contents/MacOS/bin");
  auto good = componentZip("2.0.0");
  // The signed component of 2.0.0, changed before it is packed.
  auto changed = [&](const std::function<void(const fs::path&)>& change) {
    auto folder = env_.tempDirectory() / "changed";
    fs::remove_all(folder);
    buildComponent(folder, "2.0.0");
    change(folder);
    return makeZip(zipEntriesOfFolder(folder, ""));
  };
  auto otherKeys = *VLCodeSignature::generateKeyPair();
  struct Case {
    const char* name;
    std::function<void(ComponentServer&)> arrange;
    std::string logged;
  };
  std::vector<Case> cases = {
      {"not found", [](ComponentServer&) {}, "HTTP status 404"},
      {"server error", [](ComponentServer& s) { s.fail("/c.zip", 500); }, "HTTP status 500"},
      {"cut body", [&](ComponentServer& s) { s.truncate("/c.zip", good, good.size() / 2); }, "type: 1, error"},
      {"entry leaving the folder",
       [&](ComponentServer& s) {
         s.serve("/c.zip", makeZip({{"Comp.bundle/../../../evil", "x"}}));
       },
       "leaves the folder"},
      {"over the size cap",
       [&](ComponentServer& s) {
         VLZipArchive::setLimits(1000, VLZipArchive::kDefaultMaxEntries);
         s.serve("/c.zip", good);
       },
       "unpacked size over"},
      {"over the entry cap",
       [&](ComponentServer& s) {
         VLZipArchive::setLimits(VLZipArchive::kDefaultMaxUnpackedBytes, 3);
         s.serve("/c.zip", good);
       },
       "entries, more than"},
      {"not an archive", [](ComponentServer& s) { s.serve("/c.zip", "garbage"); }, "not a readable archive"},
      {"an entry larger than it declares",
       [&](ComponentServer& s) {
         s.serve("/c.zip",
                 makeZip({{"Comp.bundle/Contents/MacOS/bin", std::string(4 << 20, 'b'), false, false, 1000, true}}));
       },
       "larger than its declared 1000 bytes"},
      {"a link to nothing outside",
       [&](ComponentServer& s) {
         s.serve("/c.zip", makeZip({{"Comp.bundle/pw", "../../../../../../../../gone", true}}));
       },
       "points outside the folder"},
      {"signed with another key",
       [&](ComponentServer& s) {
         s.serve("/c.zip", changed([&](const fs::path& folder) {
                   for (const auto& name : kFiles) VLCodeSignature::signBundle(folder / name, otherKeys.privateKeyPem);
                 }));
       },
       "type: 1, signature of the downloaded package not valid"},
      {"unsigned",
       [&](ComponentServer& s) {
         s.serve("/c.zip", changed([](const fs::path& folder) {
                   for (const auto& name : kFiles) fs::remove_all(folder / name / "_CodeSignature");
                 }));
       },
       "verify code sign failed path: " + (plugins() / ".tmp/c/Extra.bundle").string()},
      {"changed after signing",
       [&](ComponentServer& s) {
         s.serve("/c.zip", changed([](const fs::path& folder) {
                   writeFile(folder / "Lib.bundle/Contents/MacOS/bin", "Lib.bundle 2.0.0 and more");
                 }));
       },
       "verify code sign failed path: " + (plugins() / ".tmp/c/Lib.bundle").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VLZipArchive::resetLimitsForTesting();
    listener_->outcomes.clear();
    c.arrange(server_);
    Requester r;
    object_->downloadWithProgress(r.progressBlock(), r.completionBlock());
    answer("2.0.0", server_.url("/c.zip"));
    ASSERT_TRUE(waitFinished(r));
    env_.runUntilIdle();
    ASSERT_EQ(r.results.size(), 1u);
    EXPECT_EQ(r.results[0].first, VLDownloadResultFailed);
    EXPECT_EQ(object_->stage(), VLDownloadStageFailed);
    EXPECT_EQ(listener_->outcomes, (std::vector<std::vector<std::uint64_t>>{{1, 0, 0}}));
    EXPECT_TRUE(env_.logContains(c.logged));
    EXPECT_EQ(readFile(installed() / "Comp.bundle/Contents/MacOS/bin"), before);
    EXPECT_FALSE(fs::exists(env_.tempDirectory() / "evil"));
    EXPECT_FALSE(fs::exists(plugins() / ".tmp"));
  }
  EXPECT_EQ(signedFolder(*object_), installed().string());
}

// A link is judged where it was unpacked and again where it is installed,
// one folder shallower; a link that stays inside is kept even when its
// target is not there.
TEST_F(DownloadObjectTest, LinksOfAnInstalledPackageStayInTheInstallFolder) {
  auto package = [&](const std::string& version, const std::string& target) {
    auto folder = env_.tempDirectory() / "linked";
    fs::remove_all(folder);
    buildComponent(folder, version);
    fs::create_symlink(target, folder / "Comp.bundle/link");
    EXPECT_TRUE(VLCodeSignature::signBundle(folder / "Comp.bundle", keys_.privateKeyPem));
    return makeZip(zipEntriesOfFolder(folder, ""));
  };
  auto run = [&](const std::string& version, const std::string& target) {
    server_.serve("/c.zip", package(version, target));
    Requester r;
    object_->downloadWithProgress(r.progressBlock(), r.completionBlock());
    answer(version, server_.url("/c.zip"));
    EXPECT_TRUE(waitFinished(r));
    env_.runUntilIdle();
    return r.results.empty() ? VLDownloadResultCancelled : r.results[0].first;
  };

  EXPECT_EQ(run("2.0.0", "Contents/PlugIns/later"), VLDownloadResultSucceeded);
  EXPECT_EQ(fs::read_symlink(installed() / "Comp.bundle/link"), "Contents/PlugIns/later");

  // Inside ".tmp/c" where it is unpacked; in the install folder it climbs out.
  EXPECT_EQ(run("3.0.0", "../../c/Comp.bundle/Contents"), VLDownloadResultFailed);
  EXPECT_TRUE(env_.logContains("installed file has a link outside " + installed().string() +
                               ", removed: " + (installed() / "Comp.bundle").string()));
  EXPECT_FALSE(fs::exists(fs::symlink_status(installed() / "Comp.bundle")));
  EXPECT_FALSE(fs::exists(plugins() / ".tmp"));
}

TEST_F(DownloadObjectTest, RefusedOrImpossibleUpdateChecksFinishAtOnce) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* logged;
  };
  std::vector<Case> cases = {
      {"refused", [] { app_controls::setUpdateCheckAccepted(false); }, "type: 1, checkUpdate refused"},
      {"no web service", [] { app_controls::setPTAppSourcePresent(app_controls::PTAppSource::NBWebService, false); },
       "type: 1, INBWebServiceAPI is nil"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    Requester r;
    object_->downloadWithProgress(r.progressBlock(), r.completionBlock());
    ASSERT_EQ(r.results.size(), 1u);
    EXPECT_EQ(r.results[0].first, VLDownloadResultFailed);
    EXPECT_FALSE(object_->isInProgress());
    EXPECT_TRUE(env_.logContains(c.logged));
  }
}

TEST_F(DownloadObjectTest, ACancelWhileUnpackingIsTheOnlyOutcome) {
  server_.serve("/c.zip", "garbage");
  Requester r;
  object_->onUnzipStart = [&] { object_->abort(); };
  object_->downloadWithProgress(r.progressBlock(), r.completionBlock());
  answer("2.0.0", server_.url("/c.zip"));
  ASSERT_TRUE(waitFinished(r));
  ASSERT_TRUE(NSRunLoop::mainRunLoop().runUntil([&] { return env_.logContains("unzip failed"); }, kWait));
  env_.runUntilIdle();
  ASSERT_EQ(r.results.size(), 1u);
  EXPECT_EQ(r.results[0].first, VLDownloadResultCancelled);
  EXPECT_EQ(listener_->outcomes, (std::vector<std::vector<std::uint64_t>>{{1, 2, 0}}));
  EXPECT_EQ(object_->stage(), VLDownloadStageCancelled);
}

TEST_F(DownloadObjectTest, ATargetThatNeedsRightsIsReplacedAfterOnePrompt) {
  buildComponent(installed(), "1.0.0");
  NSFileManager::setWriteRefusedForTesting(installed() / "Lib.bundle");
  server_.serve("/c.zip", componentZip("2.0.0"));
  Requester r;
  object_->downloadWithProgress(r.progressBlock(), r.completionBlock());
  answer("2.0.0", server_.url("/c.zip"));
  ASSERT_TRUE(waitFinished(r));
  EXPECT_EQ(r.results[0].first, VLDownloadResultSucceeded);
  auto prompts = VLAuthentication::sharedInstance().promptsForTesting();
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0].operation, "remove");
  EXPECT_EQ(prompts[1].operation, "copy");
  EXPECT_EQ(readFile(installed() / "Lib.bundle/Contents/MacOS/bin"), "Lib.bundle 2.0.0");
}

TEST_F(DownloadObjectTest, SignatureCheckOfTheInstalledCopies) {
  buildComponent(installed(), "2.0.0");
  EXPECT_EQ(signedFolder(*object_), installed().string());

  writeFile(installed() / "Lib.bundle/Contents/MacOS/bin", "tampered");
  EXPECT_EQ(signedFolder(*object_), std::nullopt);
  EXPECT_TRUE(env_.logContains("verify code sign failed path: " + (installed() / "Lib.bundle").string()));

  // One of three missing: not installed, and no check of the files after it.
  std::vector<std::string> checked;
  VQBundleHelper::setCodeSignCheckForTesting([&](const std::string& path, bool, std::function<void(bool)> done) {
    checked.push_back(fs::path(path).filename().string());
    done(true);
  });
  fs::remove_all(installed() / "Lib.bundle");
  EXPECT_FALSE(object_->isInstalled());
  EXPECT_EQ(signedFolder(*object_), std::nullopt);
  EXPECT_EQ(checked, std::vector<std::string>{"Comp.bundle"});

  // The in-app copy wins and is checked for presence only.
  buildComponent(app() / "Contents/Frameworks", "1.0.0");
  checked.clear();
  auto inApp = (app() / "Contents/Frameworks").string();
  EXPECT_EQ(object_->bundlePath(), inApp);
  EXPECT_EQ(signedFolder(*object_), inApp);
  EXPECT_TRUE(checked.empty());
}

// A component that links the application's libraries is not installed
// while the application has no frameworks to link, and the log says why.
TEST_F(DownloadObjectTest, LinkingTheApplicationsLibrariesNeedsItsFrameworksAndLogsWhyNot) {
  class LinkingComponent : public TestComponent {
    bool needLinkLibs() override { return true; }
  };
  auto object = std::make_shared<LinkingComponent>();
  buildComponent(installed(), "2.0.0");
  EXPECT_EQ(object->bundlePath(), "");
  EXPECT_TRUE(env_.logContains("linkLibsIfNeeded cannot list " + (app() / "Contents/Frameworks").string()));

  fs::create_directories(app() / "Contents/Frameworks/Base.framework");
  EXPECT_EQ(object->bundlePath(), installed().string());
  EXPECT_TRUE(fs::is_symlink(installed() / "Base.framework"));
}

// Its download ends failed while the libraries cannot be linked: the files
// are there, the component is not usable.
TEST_F(DownloadObjectTest, ADownloadOfALinkingComponentFailsWhenItsLibrariesCannotBeLinked) {
  class LinkingComponent : public TestComponent {
    bool needLinkLibs() override { return true; }
  };
  auto object = std::make_shared<LinkingComponent>();
  app_controls::setUpdateReplyReceiver([object](const app_controls::UpdateReply& reply) {
    if (reply.requestId == object->downloadRequestId())
      object->updateIfNeededWithVersion(reply.latestVersion, reply.downloadURL);
  });
  server_.serve("/c/comp.zip", componentZip("2.0.0"));
  for (bool frameworks : {false, true}) {
    SCOPED_TRACE(frameworks ? "with the application's frameworks" : "without them");
    if (frameworks) fs::create_directories(app() / "Contents/Frameworks/Base.framework");
    Requester requester;
    object->downloadWithProgress(requester.progressBlock(), requester.completionBlock());
    answer("2.0.0", server_.url("/c/comp.zip"));
    ASSERT_TRUE(waitFinished(requester));
    EXPECT_EQ(requester.results[0].first, frameworks ? VLDownloadResultSucceeded : VLDownloadResultFailed);
    EXPECT_EQ(object->isInstalled(), frameworks);
    fs::remove_all(installed());
  }
  EXPECT_TRUE(env_.logContains("installed but its libraries could not be linked"));
}

TEST_F(DownloadObjectTest, ASignatureCheckThatNeverAnswersFailsAfterTenSeconds) {
  buildComponent(installed(), "2.0.0");
  VQBundleHelper::setCodeSignCheckForTesting([](const std::string&, bool, std::function<void(bool)>) {});
  std::optional<std::optional<std::string>> answer;
  object_->isCodeSignValidWithCompletion([&](const std::optional<std::string>& path) { answer = path; });
  auto& loop = NSRunLoop::mainRunLoop();
  ASSERT_TRUE(loop.runUntil([&] { return loop.pendingTimerCount() > 0; }, kWait));
  env_.fastForwardBySeconds(9.9);
  EXPECT_FALSE(answer.has_value());
  env_.fastForwardBySeconds(0.2);
  ASSERT_TRUE(loop.runUntil([&] { return answer.has_value(); }, kWait));
  EXPECT_EQ(*answer, std::nullopt);
}

TEST_F(DownloadObjectTest, VersionsAndProductDomain) {
  EXPECT_TRUE(object_->needDownloadWithVersion("0.0.1"));  // nothing installed
  EXPECT_FALSE(object_->needDownloadWithVersion(""));
  buildComponent(installed(), "4.0.0");
  EXPECT_EQ(object_->currentVersion(), "4.0.0");
  EXPECT_FALSE(object_->isVersionLatestForIsInApp(false));  // the application (5.0.0) is newer

  EXPECT_EQ(object_->getProductDomain(), VLDownloadObject::kDefaultProductDomain);
  AppContextStore::shared().setStringItem("VeltSDKChat", "conf.webserver", "https://example.test");
  EXPECT_EQ(object_->getProductDomain(), "https://example.test");
  AppContextStore::shared().setStringItem("VeltSDKChat", "conf.webserver", "");
  EXPECT_EQ(object_->getProductDomain(), VLDownloadObject::kDefaultProductDomain);
}

}  // namespace
