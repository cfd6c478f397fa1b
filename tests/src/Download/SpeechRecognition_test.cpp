#include "Download/VLDownloadMgr.h"
#include "DownloadFixture.h"

namespace {

class SpeechRecognitionTest : public DownloadFixture {
 protected:
  SpeechRecognitionTest() {
    VLDownloadMgr::resetForTesting();
    VLDownloadMgr::load();
    mgr_ = VLDownloadMgr::shared();
  }
  ~SpeechRecognitionTest() override { VLDownloadMgr::resetForTesting(); }
  fs::path library() const { return env_.tempDirectory() / "support/asr/asr_library"; }
  std::string lastRequestId() { return app_controls::updateChecks().back().requestId; }
  std::shared_ptr<VLDownloadMgr> mgr_;
};

TEST_F(SpeechRecognitionTest, LibraryTakesAnyOtherVersionFromReplies) {
  buildComponent(library(), "3.0", {"asrkernel.framework"});
  server_.serve("/asr.zip", componentZip("2.5", {"asrkernel.framework"}));
  mgr_->notifyToCheckUpdateASRLibrary();
  auto checks = app_controls::updateChecks();
  ASSERT_EQ(checks.size(), 1u);  // Pinhole asks no web service
  EXPECT_EQ(checks[0].productType, 27);
  auto object = mgr_->downloadObjectForType(VLDownloadTypeASRLibrary);
  EXPECT_TRUE(mgr_->downloadObjectForType(VLDownloadTypePinhole)->isInProgress());
  mgr_->downloadObjectForType(VLDownloadTypePinhole)->abort();

  mgr_->checkUpdateReturnForResourceType(0, "2.5", server_.url("/asr.zip"), "", lastRequestId(), 0);
  EXPECT_EQ(object->stage(), VLDownloadStageRequesting);
  Requester r;
  object->registerWithProgress(r.progressBlock(), r.completionBlock());
  mgr_->checkUpdateReturnForResourceType(1, "2.5", server_.url("/asr.zip"), "", lastRequestId(), 0);
  ASSERT_TRUE(waitFinished(r));
  EXPECT_EQ(r.results[0].first, VLDownloadResultSucceeded);
  EXPECT_EQ(object->currentVersionInPath(library().string()), "2.5");
  EXPECT_EQ(mgr_->bundlePathForType(VLDownloadTypeASRLibrary), library().string());
}

}  // namespace

#include "Download/ASR/VLASRModelDownloadObject.h"
#include "Heron/Controls.h"
#include "RecordingTelemetry.h"

namespace {

class SpeechModelTest : public SpeechRecognitionTest {
 protected:
  SpeechModelTest() {
    heron_controls::registerInterface(RecordingTelemetry::kModule, RecordingTelemetry::kInterface, &telemetry_);
    app_controls::setFileResultReceiver([](const std::string& id, const std::string& path, std::uint32_t result) {
      VLDownloadMgr::shared()->onDownloadingFileByUrl(Bsk::CStringT<char>(id), Bsk::CStringT<char>(path), result);
    });
  }
  ~SpeechModelTest() override { heron_controls::reset(); }

  fs::path models() const { return env_.tempDirectory() / "support/asr/asr_model"; }
  std::shared_ptr<VLASRModelDownloadObject> check(const std::string& name) {
    VLHostOndemandProductInfo info;
    info.productName = Bsk::CStringT<char>(name);
    mgr_->notifyToCheckUpdateASRModels({info});
    return model(name);
  }
  std::shared_ptr<VLASRModelDownloadObject> model(const std::string& name) {
    for (const auto& object : mgr_->downloadObjectWithProductInfoForType(VLDownloadTypeASRModel))
      if (object->productInfo()->productName() == name)
        return std::dynamic_pointer_cast<VLASRModelDownloadObject>(object);
    return nullptr;
  }
  void reply(const std::shared_ptr<VLASRModelDownloadObject>& object, const std::string& version,
             const std::string& url) {
    mgr_->checkUpdateReturnForResourceType(1, version, url, "", object->resourceRequestID(), 0);
  }
  RecordingTelemetry telemetry_;
};

TEST_F(SpeechModelTest, OtherVersionIsFetchedByTheHostAndInstalledBesideTheArchiveFolder) {
  buildComponent(models(), "2", {"en.bundle"});
  server_.serve("/en.zip", componentZip("1", {"en.bundle"}));
  auto object = check("en");
  ASSERT_TRUE(object);
  auto named = app_controls::namedChecks();
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0].name, "en");
  EXPECT_EQ(named[0].appVersion, "5.0.0");
  Requester r;
  object->registerWithProgress(r.progressBlock(), r.completionBlock());

  reply(object, "1", server_.url("/en.zip"));
  reply(object, "1", server_.url("/en.zip"));  // the same reply again mid-transfer
  EXPECT_TRUE(env_.logContains("downloading the same version, abort! version: 1"));
  auto files = app_controls::fileDownloads();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].localPath, (models() / "en/1/en.zip").string());
  EXPECT_EQ(files[0].fixedArguments, "1 0 null 0 1 -1 '' '' 0");
  EXPECT_EQ(object->fileDownloadRequestId(), files[0].requestId);

  ASSERT_TRUE(waitFinished(r));
  EXPECT_EQ(r.results[0].first, VLDownloadResultSucceeded);
  EXPECT_EQ(object->currentVersionInPath(models().string()), "1");
  EXPECT_FALSE(fs::exists(models() / "en"));
  EXPECT_EQ(telemetry_.eventIds(), (std::vector<int>{59, 60, 61, 62, 61, 63, 64, 65}));
  EXPECT_EQ(telemetry_.records.back().localAsrEntities.at(0),
            (Bsk::LocalAsrTelemetryEntity{"en", std::nullopt, "1", std::nullopt, std::nullopt, true}));
}

TEST_F(SpeechModelTest, NamesAndVersionsThatAreNotOneFolderNameTouchNothingOutside) {
  const fs::path outside = env_.tempDirectory() / "support/asr/keep";
  writeFile(outside / "file", "kept");
  struct Case {
    std::string name, version;
  };
  const std::vector<Case> cases = {
      {"../keep", "1"}, {"a/b", "1"}, {"..", "1"}, {"en", "../../keep"}, {"en", "a/b"}, {"en", ".."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + c.version);
    server_.serve("/m.zip", componentZip("1", {"en.bundle"}));
    auto object = check(c.name);
    ASSERT_TRUE(object);
    Requester r;
    object->registerWithProgress(r.progressBlock(), r.completionBlock());
    if (object->isInProgress()) reply(object, c.version, server_.url("/m.zip"));
    ASSERT_TRUE(waitFinished(r));
    EXPECT_EQ(r.results[0].first, VLDownloadResultFailed);
    EXPECT_EQ(object->downloadPath(), "");
    EXPECT_EQ(readFile(outside / "file"), "kept");
    EXPECT_FALSE(fs::exists(env_.tempDirectory() / "support/asr/a"));
  }
  EXPECT_TRUE(app_controls::fileDownloads().empty());
}

TEST_F(SpeechModelTest, RefusalsAndPausesEndAtOnceSoTheNextCheckStartsAfresh) {
  struct Case {
    std::string name;
    std::function<void(const std::shared_ptr<VLASRModelDownloadObject>&)> interrupt;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"refused check", [](const auto&) {}, "type: 14, checkUpdate refused"},
      {"pause while checking", [this](const auto&) { mgr_->notifyToPauseAllDownloadingASRModels(); },
       "type: 14, paused"},
      {"pause while transferring",
       [this](const auto& object) {
         reply(object, "1", server_.url("/en.zip"));
         mgr_->notifyToPauseAllDownloadingASRModels();
       },
       "type: 14, paused"},
      {"version folder cannot be made",
       [this](const auto& object) {
         writeFile(models() / "en", "a file where the folder goes");
         reply(object, "1", server_.url("/en.zip"));
       },
       "type: 14, version folder cannot be made"},
  };
  server_.serve("/en.zip", componentZip("1", {"en.bundle"}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app_controls::setUpdateCheckAccepted(c.name != "refused check");
    auto object = check("en");
    Requester r;
    if (object->isInProgress()) object->registerWithProgress(r.progressBlock(), r.completionBlock());
    c.interrupt(object);
    env_.runUntilIdle();
    EXPECT_FALSE(object->isInProgress());
    EXPECT_TRUE(env_.logContains(c.logged));
    EXPECT_FALSE(fs::exists(models() / "en.bundle"));
    for (const auto& file : app_controls::fileDownloads()) {
      auto stopped = app_controls::stoppedRequests();
      EXPECT_NE(std::find(stopped.begin(), stopped.end(), file.requestId), stopped.end());
    }
    fs::remove_all(models());
    app_controls::setUpdateCheckAccepted(true);
    auto before = app_controls::namedChecks().size();
    check("en");
    EXPECT_EQ(app_controls::namedChecks().size(), before + 1);  // a new check, not a no-op
    object->abort();
  }
}

TEST_F(SpeechModelTest, FileResultsReachOnlyTheModelThatAskedForThem) {
  server_.serve("/en.zip", componentZip("1", {"en.bundle"}));
  server_.serve("/fr.zip", componentZip("3", {"fr.bundle"}));
  app_controls::setFileResultReceiver(nullptr);  // delivered by hand below
  VLHostOndemandProductInfo en, fr;
  en.productName = Bsk::CStringT<char>("en");
  fr.productName = Bsk::CStringT<char>("fr");
  mgr_->notifyToCheckUpdateASRModels({en, fr});
  auto enObject = model("en"), frObject = model("fr");
  ASSERT_NE(enObject->resourceRequestID(), frObject->resourceRequestID());
  reply(enObject, "1", server_.url("/en.zip"));
  reply(frObject, "3", server_.url("/fr.zip"));
  env_.runUntilIdle();
  auto files = app_controls::fileDownloads();
  ASSERT_EQ(files.size(), 2u);

  mgr_->onDownloadingFileByUrl(Bsk::CStringT<char>("unknown"), Bsk::CStringT<char>(files[0].localPath), 0);
  EXPECT_EQ(enObject->stage(), VLDownloadStageDownloading);
  EXPECT_EQ(frObject->stage(), VLDownloadStageDownloading);

  Requester r;
  frObject->registerWithProgress(r.progressBlock(), r.completionBlock());
  mgr_->onDownloadingFileByUrl(Bsk::CStringT<char>(files[1].requestId), Bsk::CStringT<char>(files[1].localPath), 0);
  ASSERT_TRUE(waitFinished(r));
  EXPECT_EQ(r.results[0].first, VLDownloadResultSucceeded);
  EXPECT_EQ(frObject->currentVersionInPath(models().string()), "3");
  EXPECT_EQ(enObject->stage(), VLDownloadStageDownloading);
  enObject->abort();
}

}  // namespace
