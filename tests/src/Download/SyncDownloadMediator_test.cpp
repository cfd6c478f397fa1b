#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Base/VLOndemandProtocol.h"
#include "Download/VLSyncDownloadMediator.h"
#include "Starling/VLRouterCenter.h"
#include "support/TaskEnvironment.h"

namespace {

// A manager that can answer NO and lets the test finish each request.
class FakeManager : public VLOndemandProtocol {
 public:
  bool isInstalledForType(VLDownloadType type) override { return installed.count(type) > 0; }
  std::string downloadForTypeProgressCompletionWithReason(VLDownloadType type, VLDownloadProgressBlock progress,
                                                          VLDownloadCompletionWithReasonBlock completion) override {
    requested.push_back(type);
    blocks[type] = {std::move(progress), std::move(completion)};
    if (auto it = finishAtOnce.find(type); it != finishAtOnce.end()) finish(type, it->second.first, it->second.second);
    return "token-" + std::to_string(type);
  }
  void cancelDownloadForType(VLDownloadType type, const std::string& token,
                             std::function<void(bool accepted)> completion) override {
    cancels.emplace_back(type, token);
    bool accepted = !token.empty() && acceptCancels;
    if (holdCancels) {
      held.push_back([completion, accepted] {
        if (completion) completion(accepted);
      });
      return;
    }
    if (accepted) finish(type, VLDownloadResultCancelled, VLDownloadResultReasonNone);
    if (completion) completion(accepted);
  }
  void progress(VLDownloadType type, VLDownloadStage stage, double value) { blocks[type].first(stage, value); }
  void finish(VLDownloadType type, VLDownloadResult result, VLDownloadResultReason reason) {
    auto completion = blocks[type].second;
    if (completion) completion(result, reason, nullptr);
  }

  std::set<VLDownloadType> installed;
  std::map<VLDownloadType, std::pair<VLDownloadResult, VLDownloadResultReason>> finishAtOnce;
  std::vector<VLDownloadType> requested;
  std::map<VLDownloadType, std::pair<VLDownloadProgressBlock, VLDownloadCompletionWithReasonBlock>> blocks;
  std::vector<std::pair<VLDownloadType, std::string>> cancels;
  bool acceptCancels = true, holdCancels = false;
  std::vector<std::function<void()>> held;
};

class Owner : public VLSyncDownloadMediatorDelegate {
 public:
  void syncDownloadMediatorUpdateDownloadStage(VLSyncDownloadMediator&, VLDownloadStage stage, double p) override {
    stages.emplace_back(stage, p);
  }
  void syncDownloadMediatorCompleteWithResult(VLSyncDownloadMediator&, VLDownloadResult result,
                                              VLDownloadResultReason reason, NSErrorPtr, bool*) override {
    reports.emplace_back(result, reason);
  }
  std::vector<std::pair<VLDownloadStage, double>> stages;
  std::vector<std::pair<VLDownloadResult, VLDownloadResultReason>> reports;
};

class Statuses : public VLOndemandStatusProtocol {
 public:
  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t,
                                const std::shared_ptr<NSError>&) override {
    posts.emplace_back(type, result);
  }
  std::vector<std::pair<std::uint64_t, std::uint64_t>> posts;
};

class SyncDownloadMediatorTest : public ::testing::Test {
 protected:
  SyncDownloadMediatorTest() {
    VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(manager_);
    VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(statuses_);
    mediator_->setDelegate(owner_);
    mediator_->updateProgress(nullptr, [this](VLDownloadResult r, NSErrorPtr) { completions_.push_back(r); });
  }
  ~SyncDownloadMediatorTest() override { VLRouterCenter::shared().resetForTesting(); }

  TaskEnvironment env_;
  std::shared_ptr<FakeManager> manager_ = std::make_shared<FakeManager>();
  std::shared_ptr<Owner> owner_ = std::make_shared<Owner>();
  std::shared_ptr<Statuses> statuses_ = std::make_shared<Statuses>();
  std::shared_ptr<VLSyncDownloadMediator> mediator_ = std::make_shared<VLSyncDownloadMediator>();
  std::vector<VLDownloadResult> completions_;
};

using Report = std::pair<VLDownloadResult, VLDownloadResultReason>;

TEST_F(SyncDownloadMediatorTest, EverythingInstalledReportsSuccessWithoutRequests) {
  manager_->installed = {4, 6};
  mediator_->setDownloadTypes({4, 6});
  EXPECT_FALSE(mediator_->needsDownload());
  mediator_->startDownload();
  EXPECT_EQ(owner_->reports, std::vector<Report>{Report(1, 0)});
  EXPECT_EQ(completions_, std::vector<VLDownloadResult>{1});
  EXPECT_TRUE(manager_->requested.empty());
}

TEST_F(SyncDownloadMediatorTest, AggregateResultAndReason) {
  struct Case {
    const char* name;
    std::vector<std::pair<VLDownloadType, Report>> finishes;  // in order
    Report aggregate;
  };
  std::vector<Case> cases = {
      {"both succeed, one already newest", {{4, {1, 2}}, {6, {1, 0}}}, {1, 2}},
      {"one cancelled", {{4, {1, 0}}, {6, {2, 0}}}, {2, 0}},
      {"one fails, the other is cancelled for it", {{6, {0, 1}}}, {0, 1}},
      {"the failed type's reason", {{6, {0, 2}}}, {0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    *manager_ = FakeManager();
    owner_->reports.clear();
    mediator_->setDownloadTypes({4, 6});
    mediator_->startDownload();
    EXPECT_TRUE(mediator_->areAllRequiredDownloadTypesInProgress());
    for (auto [type, report] : c.finishes) manager_->finish(type, report.first, report.second);
    EXPECT_EQ(owner_->reports, std::vector<Report>{c.aggregate});
    EXPECT_TRUE(mediator_->needDownloadTypes().empty());
  }
  // The last failure cancelled the running type with its token.
  EXPECT_EQ(manager_->cancels, (std::vector<std::pair<VLDownloadType, std::string>>{{4, "token-4"}}));
}

TEST_F(SyncDownloadMediatorTest, StageIsTheLowestAndProgressTheMean) {
  mediator_->setDownloadTypes({4, 6});
  mediator_->startDownload();
  manager_->progress(6, VLDownloadStageDownloading, 0.5);
  EXPECT_EQ(owner_->stages.back(), std::make_pair(VLDownloadStageDownloading, 0.25));
  manager_->progress(4, VLDownloadStageRequesting, 0.0);
  EXPECT_EQ(owner_->stages.back(), std::make_pair(VLDownloadStageRequesting, 0.25));
}

TEST_F(SyncDownloadMediatorTest, ARequestThatEndsDuringTheCallKeepsNoToken) {
  manager_->finishAtOnce[4] = {VLDownloadResultSucceeded, VLDownloadResultReasonNone};
  mediator_->setDownloadTypes({4, 6});
  mediator_->startDownload();
  mediator_->cancelDownload();
  EXPECT_EQ(manager_->cancels, (std::vector<std::pair<VLDownloadType, std::string>>{{6, "token-6"}}));
  EXPECT_EQ(owner_->reports, std::vector<Report>{Report(2, 0)});
}

TEST_F(SyncDownloadMediatorTest, CancelWithoutTokensReportsOnceAndPostsEachType) {
  mediator_->setDownloadTypes({3, 16});
  mediator_->cancelDownload();
  EXPECT_EQ(owner_->stages, (std::vector<std::pair<VLDownloadStage, double>>{{VLDownloadStageCancelled, 0.0}}));
  EXPECT_EQ(owner_->reports, std::vector<Report>{Report(2, 0)});
  EXPECT_EQ(statuses_->posts, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{3, 2}, {16, 2}}));
  EXPECT_TRUE(manager_->cancels.empty());
}

TEST_F(SyncDownloadMediatorTest, NoCancelAcceptedReportsOnceAfterTheLastReply) {
  manager_->acceptCancels = false;
  manager_->holdCancels = true;
  mediator_->setDownloadTypes({3, 4, 6});
  mediator_->startDownload();
  mediator_->cancelDownload();
  ASSERT_EQ(manager_->held.size(), 3u);
  manager_->held[0]();
  manager_->held[1]();
  EXPECT_TRUE(owner_->reports.empty());
  manager_->held[2]();
  EXPECT_EQ(owner_->reports, std::vector<Report>{Report(2, 0)});
  EXPECT_EQ(completions_, std::vector<VLDownloadResult>{2});
  EXPECT_EQ(statuses_->posts.size(), 3u);
}

TEST_F(SyncDownloadMediatorTest, BlocksChainOldFirstAndSurviveAReport) {
  std::vector<std::string> calls;
  mediator_->updateProgress(nullptr, [&](VLDownloadResult, NSErrorPtr) { calls.push_back("second"); });
  mediator_->updateProgress(nullptr, [&](VLDownloadResult, NSErrorPtr) { calls.push_back("third"); });
  manager_->installed = {4};
  mediator_->setDownloadTypes({4});
  mediator_->startDownload();
  mediator_->startDownload();
  EXPECT_EQ(completions_.size(), 2u);
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "third", "second", "third"}));
}

}  // namespace
