#include "DownloadFixture.h"
#include "Download/VLDownloadMgr.h"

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
