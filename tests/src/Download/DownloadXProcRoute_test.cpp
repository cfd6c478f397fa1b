/*
 * Exercises the download route between a child process and the main process, with both ends living
 * in this one process. A forwarded request goes from the child adapter over the bus to the main
 * adapter and on to a fake manager; progress and completion travel back as bus events to the
 * waiting callers. The child side keeps holders by token and type, the main side keeps entries by
 * type, and many tests check that both are released at the end. Bus traffic is delivered when env_
 * runs, so a test acts, runs the loop and then looks.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Base/VLOndemandProtocol.h"
#include "Download/VLDownloadMgr.h"
#include "Download/VLDownloadXProcChildAdapter.h"
#include "Download/VLDownloadXProcMainAdapter.h"
#include "Download/VLDownloadXProcRoute.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Kestrel/VLXProcEventNotifications.h"
#include "Plover/ProcessType.h"
#include "Starling/VLRouterCenter.h"
#include "support/TaskEnvironment.h"

namespace {

using Route = VLDownloadXProcRoute;
using nlohmann::json;

// The main process's download manager: one download per request, which the
// test moves on; a finish is broadcast to every process as a download object's is.
class FakeManager : public VLOndemandProtocol {
 public:
  std::string downloadForTypeProgressCompletionWithReason(VLDownloadType type, VLDownloadProgressBlock progress,
                                                          VLDownloadCompletionWithReasonBlock completion) override {
    // Refused requests are logged too, so they count in the size of requested and in the numbers
    // of later tokens.
    requested.push_back(type);
    // An empty token is how this manager turns a request down; the main adapter answers the child
    // NO for it.
    if (refuse) return {};
    requests[type] = {std::move(progress), std::move(completion)};
    // The request is stored first so that finish can find it. Its completion then runs before the
    // caller has received a token, which is the ordering a very quick download would produce.
    if (finishInsideTheCall) finish(type, VLDownloadResultSucceeded);
    return "main-token-" + std::to_string(requested.size());
  }
  // Records the call and finishes nothing, so a Cancelled result seen after a whole-type cancel
  // does not come from this fake.
  void cancelDownloadForType(VLDownloadType type) override { wholeCancels.push_back(type); }
  void cancelDownloadForType(VLDownloadType type, const std::string& token,
                             std::function<void(bool)> completion) override {
    tokenCancels.emplace_back(type, token);
    // The completion and the broadcast both go out before the cancel itself is answered.
    finish(type, VLDownloadResultCancelled);
    if (completion) completion(true);
  }
  // Needs a stored request: the block is called unchecked, and an unknown type would give an empty
  // one.
  void progress(VLDownloadType type, VLDownloadStage stage, double value) { requests[type].first(stage, value); }
  void finish(VLDownloadType type, VLDownloadResult result, NSErrorPtr error = nullptr) {
    // Copied and erased before the call, so that a completion which starts the type again keeps
    // its new entry.
    auto request = requests[type];
    requests.erase(type);
    if (request.second) request.second(result, 0, error);
    // Sent after the request's own completion, and sent even if no request was stored for the
    // type.
    Route::mainBroadcastCompleteForType(type, result, 0, error);
  }

  bool refuse = false;
  bool finishInsideTheCall = false;
  std::vector<VLDownloadType> requested;
  std::map<VLDownloadType, std::pair<VLDownloadProgressBlock, VLDownloadCompletionWithReasonBlock>> requests;
  std::vector<VLDownloadType> wholeCancels;
  std::vector<std::pair<VLDownloadType, std::string>> tokenCancels;
};

class Statuses : public VLOndemandStatusProtocol {
 public:
  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                const std::shared_ptr<NSError>& error) override {
    finished.push_back({type, result, reason});
    // Kept in step with finished: the same index in both belongs to one event.
    errors.push_back(error);
  }
  void downloadStateChangedWithType(std::uint64_t type, bool isDownloading) override {
    states.emplace_back(type, isDownloading);
  }
  std::vector<std::vector<std::uint64_t>> finished;
  std::vector<NSErrorPtr> errors;
  std::vector<std::pair<std::uint64_t, bool>> states;
};

// One forwarded request's callbacks as its caller sees them.
struct Caller {
  // The blocks below capture this object by address, so a Caller must outlive the requests made
  // with it, or at least their last callback.
  std::vector<std::pair<VLDownloadStage, double>> progress;
  std::vector<std::pair<VLDownloadResult, NSErrorPtr>> results;
  std::vector<VLDownloadResultReason> reasons;
  VLDownloadProgressBlock progressBlock() {
    return [this](VLDownloadStage s, double p) { progress.emplace_back(s, p); };
  }
  VLDownloadCompletionBlock completionBlock() {
    return [this](VLDownloadResult r, NSErrorPtr e) { results.emplace_back(r, e); };
  }
  // Keeps the reason alone. A request is given this block as well as the plain one, so one finish
  // adds an entry to results and one to reasons.
  VLDownloadCompletionWithReasonBlock completionWithReasonBlock() {
    return [this](VLDownloadResult, VLDownloadResultReason reason, NSErrorPtr) { reasons.push_back(reason); };
  }
};

// Both sides of the route in one process over the in-process bus: the child
// adapter forwards, the main adapter serves the calls through the
// URL-invocation centre, and the main process's events come back as the
// bus's notifications.
class DownloadXProcRouteTest : public ::testing::Test {
 protected:
  static constexpr const char* kOtherChild = "other-child";

  DownloadXProcRouteTest() {
    VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(manager_);
    VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(statuses_);
    // Turns on the bus's record of published calls, which tests use to compare payloads and to
    // prove that nothing was sent.
    VLXProcEventBus::toPTBus()->setRecordingPublishedForTesting(true);
  }

  std::string forward(Caller& caller, VLDownloadType type = VLDownloadTypePinhole) {
    return child_->forwardDownloadType(type, caller.progressBlock(), caller.completionBlock(),
                                       caller.completionWithReasonBlock());
  }
  // A request of another meeting process, whose tokens come from its own
  // counter, as its connection delivers it; its payload may name any child.
  bool otherChildCall(const char* path, json payload, const std::string& namedChild = "other-child") {
    // Stays empty until a reply arrives, which tells a missing reply apart from a NO.
    std::optional<bool> accepted;
    payload[Route::keyChildId] = namedChild;
    // The sender is kOtherChild whatever the payload names, so a test can make the two disagree.
    VLXProcEventBus::toPTBus()->deliver(path, payload, kOtherChild,
                                        [&](const json& reply) { accepted = reply.is_boolean() && reply.get<bool>(); });
    // The reply block refers to the local above, so the loop has to run before this function
    // returns.
    env_.runUntilIdle();
    EXPECT_TRUE(accepted.has_value());
    return accepted.value_or(false);
  }
  // Counts types with a running download, not requests: two children waiting for type 4 make one
  // entry.
  std::size_t entries() { return VLDownloadXProcMainAdapter::shared()->entriesByType().size(); }

  TaskEnvironment env_;
  std::shared_ptr<FakeManager> manager_ = std::make_shared<FakeManager>();
  std::shared_ptr<Statuses> statuses_ = std::make_shared<Statuses>();
  std::shared_ptr<VLDownloadXProcChildAdapter> child_ = VLDownloadXProcChildAdapter::shared();
};

TEST_F(DownloadXProcRouteTest, RequestsForOneTypeShareOneDownloadAndEachHearsEveryEvent) {
  Caller first, second;
  std::string token = forward(first);
  EXPECT_FALSE(token.empty());  // answered before any reply
  forward(second);
  env_.runUntilIdle();
  // Another child's request, with the very token this child used: it joins.
  EXPECT_TRUE(otherChildCall(Route::startDownloadPath, {{"type", 4}, {"token", token}, {"needCallback", false}}));
  // Three requests from two children led to one download in the manager.
  EXPECT_EQ(manager_->requested, (std::vector<VLDownloadType>{4}));

  auto published = VLXProcEventBus::toPTBus()->publishedForTesting();
  ASSERT_GE(published.size(), 1u);
  EXPECT_EQ(published[0].path, "download/start-download");
  // needCallback is true because the caller passed blocks; the child adapter adds its own id.
  EXPECT_EQ(published[0].payload,
            (json{{"type", 4}, {"token", token}, {"needCallback", true}, {"childId", child_->childId()}}));

  manager_->progress(4, VLDownloadStageDownloading, 0.5);
  env_.runUntilIdle();
  manager_->finish(4, VLDownloadResultSucceeded);
  env_.runUntilIdle();

  for (auto* caller : {&first, &second}) {
    EXPECT_EQ(caller->progress, (std::vector<std::pair<VLDownloadStage, double>>{{3, 0.5}}));
    ASSERT_EQ(caller->results.size(), 1u);
    EXPECT_EQ(caller->results[0].first, VLDownloadResultSucceeded);
    EXPECT_EQ(caller->results[0].second, nullptr);
    EXPECT_EQ(caller->reasons, (std::vector<VLDownloadResultReason>{0}));
  }
  // The status listeners hear one event for the download, not one for each caller: type 4, result
  // 1 (succeeded), reason 0.
  EXPECT_EQ(statuses_->finished, (std::vector<std::vector<std::uint64_t>>{{4, 1, 0}}));
  // Both sides have let go of the finished type, so a later request would start a new download.
  EXPECT_TRUE(child_->holdersByType().empty());
  EXPECT_EQ(entries(), 0u);
}

TEST_F(DownloadXProcRouteTest, CancelsWithdrawOnlyTheirOwnRequestUntilTheLastGoes) {
  Caller mine;
  std::string token = forward(mine);
  env_.runUntilIdle();
  // With a second requester in place, the first one's cancel must not stop the download.
  EXPECT_TRUE(otherChildCall(Route::startDownloadPath, {{"type", 4}, {"token", "theirs"}}));

  // A child cannot withdraw what it did not ask for, even with a token that
  // is one of this child's.
  EXPECT_FALSE(otherChildCall(Route::cancelDownloadPath, {{"type", 4}, {"token", token}}));

  std::optional<bool> answered;
  child_->forwardCancelType(4, token, [&](bool accepted) { answered = accepted; });
  env_.runUntilIdle();
  EXPECT_EQ(answered, true);
  // The withdrawn caller is told Cancelled although the manager's download is still running.
  ASSERT_EQ(mine.results.size(), 1u);
  EXPECT_EQ(mine.results[0].first, VLDownloadResultCancelled);
  EXPECT_TRUE(manager_->tokenCancels.empty());  // still wanted by the other child
  EXPECT_EQ(entries(), 1u);

  // The last one withdraws the main process's own request only.
  EXPECT_TRUE(otherChildCall(Route::cancelDownloadPath, {{"type", 4}, {"token", "theirs"}}));
  // The token is the one the fake returned for its first request. The children's tokens mean
  // nothing to the manager, so the main adapter has to keep this one and use it.
  EXPECT_EQ(manager_->tokenCancels, (std::vector<std::pair<VLDownloadType, std::string>>{{4, "main-token-1"}}));
  EXPECT_TRUE(manager_->wholeCancels.empty());
  EXPECT_EQ(entries(), 0u);
  EXPECT_EQ(mine.results.size(), 1u);  // the cancelled finish found no holder
}

// The main side goes by the sender the bus names: a payload naming this
// child cannot cancel its request, nor join its request as if it were its own.
TEST_F(DownloadXProcRouteTest, APayloadNamingAnotherChildActsOnlyForItsSender) {
  Caller mine;
  std::string token = forward(mine);
  env_.runUntilIdle();
  const std::string me = child_->childId();

  // The type and token match a live request and the payload names its owner, but the bus names a
  // different sender, so the answer is NO.
  EXPECT_FALSE(otherChildCall(Route::cancelDownloadPath, {{"type", 4}, {"token", token}}, me));
  EXPECT_TRUE(mine.results.empty());
  EXPECT_EQ(entries(), 1u);

  // Its start under this child's name and token is the other child's own request.
  EXPECT_TRUE(otherChildCall(Route::startDownloadPath, {{"type", 4}, {"token", token}}, me));
  child_->forwardCancelType(4, token, nullptr);
  // Had the start above been booked under this child, this cancel would have removed the last
  // requester and reached the manager.
  env_.runUntilIdle();
  ASSERT_EQ(mine.results.size(), 1u);
  EXPECT_EQ(mine.results[0].first, VLDownloadResultCancelled);
  EXPECT_TRUE(manager_->tokenCancels.empty());  // still wanted by the other child
  // Accepted despite the wrong name in the payload, because the sender does have a request with
  // this token. It is the last one, so the manager is now told.
  EXPECT_TRUE(otherChildCall(Route::cancelDownloadPath, {{"type", 4}, {"token", token}}, me));
  EXPECT_EQ(manager_->tokenCancels, (std::vector<std::pair<VLDownloadType, std::string>>{{4, "main-token-1"}}));
  EXPECT_EQ(manager_->requested, (std::vector<VLDownloadType>{4}));
}

TEST_F(DownloadXProcRouteTest, AStartTheMainProcessRefusesFailsTheCallersWithTheRouteError) {
  manager_->refuse = true;
  Caller caller;
  std::string token = forward(caller);
  env_.runUntilIdle();
  // The manager never stored the request, so this result is made by the route from the NO reply.
  ASSERT_EQ(caller.results.size(), 1u);
  EXPECT_EQ(caller.results[0].first, VLDownloadResultFailed);
  ASSERT_TRUE(caller.results[0].second);
  EXPECT_EQ(caller.results[0].second->domain(), "VLDownloadXProc");
  EXPECT_EQ(caller.results[0].second->code(), -1);
  EXPECT_EQ(caller.results[0].second->localizedDescription(), "main process rejected the download request");
  EXPECT_EQ(caller.reasons, (std::vector<VLDownloadResultReason>{0}));
  // The holder goes with the failure, so a later broadcast for type 4 cannot complete this caller
  // a second time.
  EXPECT_EQ(child_->holdersByToken().count(token), 0u);
  EXPECT_EQ(entries(), 0u);

  // Malformed requests are answered NO and start nothing.
  manager_->refuse = false;
  // In turn: no type, type as a string, no token, an empty token, and a token that is a number.
  for (const json& payload : {json{{"token", "t"}}, json{{"type", "4"}, {"token", "t"}}, json{{"type", 4}},
                              json{{"type", 4}, {"token", ""}}, json{{"type", 4}, {"token", 7}}})
    EXPECT_FALSE(otherChildCall(Route::startDownloadPath, payload)) << payload.dump();
  // The one request is the refused one from above; none of the five malformed payloads reached the
  // manager.
  EXPECT_EQ(manager_->requested.size(), 1u);
}

TEST_F(DownloadXProcRouteTest, ADownloadThatFinishesBeforeTheReplyCompletesOnceAndLeavesNoEntry) {
  manager_->finishInsideTheCall = true;
  Caller caller;
  forward(caller);
  env_.runUntilIdle();
  // The completion and the accepting reply both arrive for this request, and just one of them may
  // produce a result.
  ASSERT_EQ(caller.results.size(), 1u);
  EXPECT_EQ(caller.results[0].first, VLDownloadResultSucceeded);
  // The download was over before the manager returned its token. An entry stored after that would
  // stay for good, and later requests would join a download that no longer exists.
  EXPECT_EQ(entries(), 0u);

  // Likewise when the main process says NO after the finish: the holder is gone.
  manager_->finishInsideTheCall = false;
  manager_->refuse = true;
  Caller late;
  std::string token = forward(late);
  Route::mainBroadcastCompleteForType(4, VLDownloadResultSucceeded, 0, nullptr);
  env_.runUntilIdle();
  // A second result here would be the route error from the late NO.
  EXPECT_EQ(late.results.size(), 1u);
  EXPECT_EQ(late.results[0].first, VLDownloadResultSucceeded);
}

TEST_F(DownloadXProcRouteTest, CancellingAWholeTypeStopsItForEveryoneAndIsAlwaysAccepted) {
  // With nothing running.
  EXPECT_TRUE(otherChildCall(Route::cancelDownloadPath, {{"type", 6}}));
  // The cancel is passed on although the main adapter has no entry for type 6.
  EXPECT_EQ(manager_->wholeCancels, (std::vector<VLDownloadType>{6}));

  Caller a, b, otherType;
  forward(a);
  forward(b);
  forward(otherType, VLDownloadTypeNebulon);
  env_.runUntilIdle();
  // Without a token the cancel covers the whole type, including requests made by others.
  child_->forwardCancelType(4);
  env_.runUntilIdle();
  EXPECT_EQ(manager_->wholeCancels, (std::vector<VLDownloadType>{6, 4}));
  // The fake finishes nothing on a whole-type cancel, so both Cancelled results are supplied by
  // the route.
  for (auto* caller : {&a, &b}) {
    ASSERT_EQ(caller->results.size(), 1u);
    EXPECT_EQ(caller->results[0].first, VLDownloadResultCancelled);
  }
  EXPECT_TRUE(otherType.results.empty());
  // Looks at type 4 alone, because the type 6 request is still running and keeps its entry.
  EXPECT_EQ(VLDownloadXProcMainAdapter::shared()->entriesByType().count(4), 0u);

  // A cancel of one request needs a token: nothing is published without one.
  auto before = VLXProcEventBus::toPTBus()->publishedForTesting().size();
  std::optional<bool> answered;
  child_->forwardCancelType(6, "", [&](bool accepted) { answered = accepted; });
  // Answered before the loop runs: the child adapter turns the cancel down by itself.
  EXPECT_EQ(answered, false);
  EXPECT_EQ(VLXProcEventBus::toPTBus()->publishedForTesting().size(), before);
}

TEST_F(DownloadXProcRouteTest, BroadcastsAreReadAsTheirFieldsSay) {
  struct Case {
    const char* name;
    json info;
    bool completes;
    // The expected domain and code; nullopt means the caller must get a null error, even when the
    // result is a failure.
    std::optional<std::pair<std::string, long>> error;
  };
  const Case cases[] = {
      {"no error code", {{"type", 4}, {"result", 0}, {"reason", 1}}, true, std::nullopt},
      {"code with empty domain",
       {{"type", 4}, {"result", 0}, {"reason", 0}, {"errorCode", 404}, {"errorDomain", ""}},
       true,
       std::pair<std::string, long>{"VLDownloadXProc", 404}},
      {"code with its domain",
       {{"type", 4}, {"result", 0}, {"errorCode", -7}, {"errorDomain", "NSURLErrorDomain"}},
       true,
       std::pair<std::string, long>{"NSURLErrorDomain", -7}},
      {"type not a number", {{"type", "4"}, {"result", 1}}, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    statuses_->finished.clear();
    statuses_->errors.clear();
    Caller caller;
    forward(caller);
    env_.runUntilIdle();
    // Posted straight to the notification centre, so the fields can be malformed and delivery is
    // immediate, with no loop run before the checks.
    NSNotificationCenter::defaultCenter().postNotificationName(kVLXProcEventNotiDownloadComplete, nullptr, c.info);
    ASSERT_EQ(caller.results.size(), c.completes ? 1u : 0u);
    ASSERT_EQ(statuses_->finished.size(), c.completes ? 1u : 0u);
    if (!c.completes) {
      // The unreadable broadcast left the caller waiting. A proper finish releases it before the
      // local Caller goes out of scope.
      manager_->finish(4, VLDownloadResultSucceeded);
      env_.runUntilIdle();
      continue;
    }
    // An error code is what makes an error: code 404 with an empty domain becomes
    // VLDownloadXProc/404, while a domain that is given is kept. A missing reason does not stop
    // the completion.
    auto error = caller.results[0].second;
    EXPECT_EQ(error == nullptr, !c.error);
    if (c.error && error) {
      EXPECT_EQ(std::make_pair(error->domain(), error->code()), *c.error);
    }
    // Compares pointers: the listeners get the very error object the caller got.
    EXPECT_EQ(statuses_->errors[0], error);
    // The posted notification bypassed the fake and the main adapter, which both still hold type 4
    // as running. Both are cleared, or the next case's request would join the old download.
    manager_->requests.clear();
    VLDownloadXProcMainAdapter::shared()->cancelDownload({{"type", 4}}, "");
  }

  // A completion for a type nobody here asked for still reaches the listeners;
  // the state event needs both its numbers.
  statuses_->finished.clear();
  Route::mainBroadcastCompleteForType(9, VLDownloadResultFailed, 2, nullptr);
  Route::mainBroadcastStateChangedForType(15, true);
  NSNotificationCenter::defaultCenter().postNotificationName(kVLXProcEventNotiDownloadStateChanged, nullptr,
                                                             {{"type", 15}, {"isDownloading", "yes"}});
  env_.runUntilIdle();
  // One event, with type 9, result 0 (failed) and reason 2, and no caller involved.
  EXPECT_EQ(statuses_->finished, (std::vector<std::vector<std::uint64_t>>{{9, 0, 2}}));
  // The second state event is dropped because "yes" is not a value it can read, so one entry
  // remains.
  EXPECT_EQ(statuses_->states, (std::vector<std::pair<std::uint64_t, bool>>{{15, true}}));
}

// In a meeting process the manager's requests go through the route, except
// those that name a product.
TEST_F(DownloadXProcRouteTest, TheManagerOfAMeetingProcessForwardsItsRequests) {
  VLRouterCenter::shared().resetForTesting();
  // Set before the manager is fetched and used, so that its requests are those of a meeting
  // process.
  plover_controls::setProcessType(plover_controls::kMeetingProcessType);
  auto mgr = VLDownloadMgr::shared();
  mgr->downloadForType(VLDownloadTypePinhole);
  Caller caller;
  std::string token = mgr->downloadForType(VLDownloadTypeNebulon, caller.progressBlock(), caller.completionBlock());
  std::optional<bool> answered;
  // An empty token is refused on the spot and publishes nothing, which is why the five calls here
  // leave four payloads.
  mgr->cancelDownloadForType(VLDownloadTypeNebulon, "", [&](bool accepted) { answered = accepted; });
  mgr->cancelDownloadForType(VLDownloadTypeNebulon, token, nullptr);
  mgr->cancelDownloadForType(VLDownloadTypeASRModel);

  std::vector<json> payloads;
  for (const auto& call : VLXProcEventBus::toPTBus()->publishedForTesting()) payloads.push_back(call.payload);
  ASSERT_EQ(payloads.size(), 4u);
  EXPECT_EQ(payloads[0]["type"], 4);
  // The first download was asked for without blocks, so the main process is told that no callback
  // is wanted.
  EXPECT_EQ(payloads[0]["needCallback"], false);
  EXPECT_EQ(payloads[1]["token"], token);
  EXPECT_EQ(payloads[1]["needCallback"], true);
  EXPECT_EQ(answered, false);
  EXPECT_EQ(payloads[2], (json{{"type", 6}, {"token", token}, {"childId", child_->childId()}}));
  // A whole-type cancel carries no token field, and that absence is what sets it apart from the
  // cancel of one request above.
  EXPECT_EQ(payloads[3], (json{{"type", 14}, {"childId", child_->childId()}}));
  env_.runUntilIdle();  // the replies, while the caller is still here
}

}  // namespace
