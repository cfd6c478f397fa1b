#include "Download/VLDownloadMgr.h"
#include "Download/VLOndemandProductInfoWrapper.h"
#include "DownloadFixture.h"

namespace {

// A component that takes replies of resource type 1 only.
class TypedComponent : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeCodeSnippet; }
  std::int32_t productType() override { return 40; }
  std::uint64_t checkUpdateResourceType() const override { return 1; }
};

class DownloadMgrTest : public DownloadFixture {
 protected:
  DownloadMgrTest() {
    VLDownloadMgr::resetForTesting();
    VLDownloadMgr::load();
    mgr_ =
        std::dynamic_pointer_cast<VLDownloadMgr>(VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>());
    app_controls::setUpdateReplyReceiver([](const app_controls::UpdateReply& r) {
      VLDownloadMgr::shared()->checkUpdateReturnForResourceType(r.resourceType, r.latestVersion, r.downloadURL,
                                                                r.releaseNote, r.requestId, r.result);
    });
  }
  ~DownloadMgrTest() override { VLDownloadMgr::resetForTesting(); }
  std::string requestIdOf(std::int32_t productType) {
    for (const auto& check : app_controls::updateChecks())
      if (check.productType == productType) return check.requestId;
    return {};
  }
  std::shared_ptr<VLDownloadMgr> mgr_;
};

TEST_F(DownloadMgrTest, EveryTypeHasItsClassAndTheReservedOnesNone) {
  ASSERT_TRUE(mgr_);
  std::vector<std::pair<VLDownloadType, const char*>> table = {
      {0, nullptr},
      {1, "VLCodeSnippetDownloadObject"},
      {2, "VLPhoneDownloadObject"},
      {3, "VLComponentsDownloadObject"},
      {4, "VLPinholeDownloadObject"},
      {5, "VLSkylarkDownloadObject"},
      {6, "VLNebulonDownloadObject"},
      {7, "VLMailDownloadObject"},
      {8, "VLCalendarDownloadObject"},
      {9, "VLCefAgentDownloadObject"},
      {10, "VLSchedulerPluginDownloadObject"},
      {11, nullptr},
      {12, nullptr},
      {13, "VLASRLibraryDownloadObject"},
      {15, "VLLocalizationDownloadObject"},
      {16, "VLClipsDownloadObject"},
      {17, "VLInterFontDownloadObject"},
      {18, "VLMeetingDownloadObject"},
      {19, nullptr},
  };
  for (auto [type, name] : table) {
    SCOPED_TRACE(type);
    auto* cls = VLDownloadMgr::classNameForType(type);
    EXPECT_EQ(cls ? cls->className : "", name ? name : "");
    if (name) {
      EXPECT_EQ(mgr_->downloadObjectForType(type)->className(), name);
    } else {
      Requester r;
      EXPECT_EQ(mgr_->downloadForType(type, r.progressBlock(), r.completionBlock()), "");
      EXPECT_TRUE(r.progress.empty());
      EXPECT_EQ(mgr_->bundlePathForType(type), "");
    }
  }
  EXPECT_TRUE(app_controls::updateChecks().empty());
}

TEST_F(DownloadMgrTest, RepliesReachTheObjectThatAskedForTheirResourceType) {
  Requester snippet, calendar;
  mgr_->downloadForType(VLDownloadTypeCodeSnippet, snippet.progressBlock(), snippet.completionBlock());
  mgr_->downloadForType(VLDownloadTypeCalendar, calendar.progressBlock(), calendar.completionBlock());
  mgr_->checkUpdateReturn("2.0", server_.url("/c.zip"), "", "no-such-request", 1);
  app_controls::deliverUpdateReply({0, "2.0", "", "", requestIdOf(17), 1});
  ASSERT_EQ(calendar.results.size(), 1u);
  EXPECT_EQ(calendar.results[0].first, VLDownloadResultFailed);
  EXPECT_TRUE(snippet.results.empty());
  EXPECT_EQ(mgr_->downloadObjectForType(VLDownloadTypeCodeSnippet)->stage(), VLDownloadStageRequesting);
  EXPECT_TRUE(mgr_->isInProgress());
  mgr_->cancelDownloadForType(VLDownloadTypeCodeSnippet);
  EXPECT_EQ(snippet.results.at(0).first, VLDownloadResultCancelled);

  VLDownloadClassInfo typed{"TypedComponent", VLDownloadTypeCodeSnippet, 1,
                            [](const std::string&) { return std::make_shared<TypedComponent>(); }};
  auto object = mgr_->downloadObjectForClass(&typed, nullptr);
  object->download();
  app_controls::deliverUpdateReply({0, "2.0", "", "", requestIdOf(40), 1});
  EXPECT_EQ(object->stage(), VLDownloadStageRequesting);
  app_controls::deliverUpdateReply({1, "2.0", "", "", requestIdOf(40), 1});
  EXPECT_EQ(object->stage(), VLDownloadStageFailed);
}

TEST_F(DownloadMgrTest, NamedProductsHaveTheirOwnObjects) {
  auto* snippet = VLDownloadMgr::classNameForType(VLDownloadTypeCodeSnippet);
  auto first = std::make_shared<VLOndemandProductInfoWrapper>("modelA");
  auto a = mgr_->downloadObjectForClass(snippet, first);
  auto b = mgr_->downloadObjectForClass(snippet, std::make_shared<VLOndemandProductInfoWrapper>("modelB"));
  EXPECT_NE(a, b);
  EXPECT_EQ(mgr_->downloadObjectForClass(snippet, std::make_shared<VLOndemandProductInfoWrapper>("modelA")), a);
  EXPECT_EQ(a->productInfo(), first);
  EXPECT_EQ(mgr_->backupDownloadObjects().count("VLCodeSnippetDownloadObject.modelA"), 1u);
  EXPECT_NE(mgr_->downloadObjectForType(VLDownloadTypeCodeSnippet), a);

  a->download();
  EXPECT_TRUE(a->isInProgress());
  EXPECT_FALSE(mgr_->isInProgress());
  a->abort();
}

TEST_F(DownloadMgrTest, CancelsAndInstalledAnswers) {
  std::optional<bool> accepted;
  mgr_->cancelDownloadForType(VLDownloadTypeCodeSnippet, "", [&](bool yes) { accepted = yes; });
  EXPECT_EQ(accepted, false);
  Requester r;
  auto token = mgr_->downloadForType(VLDownloadTypeCodeSnippet, r.progressBlock(), r.completionBlock());
  mgr_->cancelDownloadForType(VLDownloadTypeCodeSnippet, token, [&](bool yes) { accepted = yes; });
  EXPECT_EQ(accepted, true);
  EXPECT_EQ(r.results.at(0).first, VLDownloadResultCancelled);

  for (VLDownloadType type : {1, 4, 11}) EXPECT_TRUE(mgr_->isInstalledForType(type));
  Requester ifNeeded;
  mgr_->downloadIfNeededForType(VLDownloadTypePinhole, nullptr, ifNeeded.progressBlock(), ifNeeded.completionBlock());
  ASSERT_EQ(ifNeeded.results.size(), 1u);
  EXPECT_EQ(ifNeeded.results[0].first, VLDownloadResultSucceeded);
  EXPECT_EQ(app_controls::updateChecks().size(), 1u);
}

TEST_F(DownloadMgrTest, SignatureQuestionsByTypeAndFiles) {
  buildComponent(app() / "Contents/Frameworks", "1.0", {"vPTKBCrypto.bundle"});
  auto ask = [&](VLDownloadType type, std::vector<std::string> files) {
    std::optional<std::optional<std::string>> answer;
    mgr_->isCodeSignValidForType(type, files, [&](const std::optional<std::string>& p) { answer = p; });
    NSRunLoop::mainRunLoop().runUntil([&] { return answer.has_value(); }, kWait);
    return answer.value_or(std::string("no answer"));
  };
  EXPECT_EQ(ask(VLDownloadTypeComponents, {"vPTKBCrypto.bundle"}), (app() / "Contents/Frameworks").string());
  EXPECT_EQ(ask(VLDownloadTypeComponents, {"vTelemetryBiz.bundle"}), std::nullopt);
  EXPECT_EQ(ask(11, {"vPTKBCrypto.bundle"}), std::nullopt);
}

}  // namespace
