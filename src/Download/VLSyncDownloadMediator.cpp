/*
 * Runs a group of downloads and reports them as one. The listed types are filtered down to those
 * not installed, startDownload requests each from the manager, and the per-type callbacks merge
 * stage, progress and result for the delegate and the chained blocks. The per-type maps hold the
 * state of one round; they are emptied together with needDownloadTypes_ once the final result has
 * been reported, so the next needsDownload works the list out again. Cancelling uses the tokens
 * stored at the start.
 */
#include "Download/VLSyncDownloadMediator.h"

#include <algorithm>

#include "Base/VLOndemandProtocol.h"
#include "Starling/VLRouterCenter.h"

namespace {

std::shared_ptr<VLOndemandProtocol> manager() {
  return VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
}

void postCancelled(VLDownloadType type) {
  VLRouterCenter::shared().posterForProtocol<VLOndemandStatusProtocol>().post([type](VLOndemandStatusProtocol& t) {
    t.downloadFinishedWithType(type, VLDownloadResultCancelled, VLDownloadResultReasonNone, nullptr);
  });
}

// The argument types are spelled out by the caller because they cannot be deduced from the block.
// The older block runs first: A stored, then B, then C added gives A, B, C. Arguments are passed
// as copies, since both blocks need them.
template <class Block, class... Args>
Block chained(Block stored, Block added) {
  if (!added) return stored;
  if (!stored) return added;
  return [stored, added](Args... args) {
    stored(args...);
    added(args...);
  };
}

}  // namespace

void VLSyncDownloadMediator::setDownloadTypes(std::vector<VLDownloadType> types) {
  downloadTypes_ = std::move(types);
  updateNeedDownloadTypes();
}

void VLSyncDownloadMediator::updateNeedDownloadTypes() {
  needDownloadTypes_.clear();
  auto mgr = manager();
  // Without a manager nothing can be shown to be installed, so every listed type counts as needed.
  for (auto type : downloadTypes_)
    if (!mgr || !mgr->isInstalledForType(type)) needDownloadTypes_.push_back(type);
}

bool VLSyncDownloadMediator::needsDownload() {
  // A list that is not empty is kept as it stands, so the types of a running round do not change
  // under it.
  if (needDownloadTypes_.empty()) updateNeedDownloadTypes();
  return !needDownloadTypes_.empty();
}

void VLSyncDownloadMediator::updateProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion) {
  progress_ = chained<VLDownloadProgressBlock, VLDownloadStage, double>(progress_, std::move(progress));
  completion_ = chained<VLDownloadCompletionBlock, VLDownloadResult, NSErrorPtr>(completion_, std::move(completion));
}

void VLSyncDownloadMediator::startDownload() {
  // With nothing missing, success is reported from inside this call, and the caller's blocks must
  // be ready for that.
  if (!needsDownload()) {
    completeWithDownloadResult(VLDownloadResultSucceeded, VLDownloadResultReasonNone, nullptr);
    return;
  }
  auto weak = weakSelf(this);
  // Loops over a copy because a completion may run inside the request and end the round, which
  // clears needDownloadTypes_.
  for (auto type : std::vector<VLDownloadType>(needDownloadTypes_)) {
    // Shared with the completion block to tell whether it already ran inside the request. If so
    // the token is not stored, or it would outlive its download and a later cancel would use it.
    auto finished = std::make_shared<bool>(false);
    auto token = requestDownloadForType(
        type,
        [weak, type](VLDownloadStage stage, double process) {
          if (auto self = weak.lock()) self->updateDownloadType(type, stage, process);
        },
        [weak, type, finished](VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr error) {
          *finished = true;
          if (auto self = weak.lock()) self->completeWithDownloadType(type, result, reason, error);
        });
    if (!*finished) requestTokenDict_[type] = token;
  }
}

std::string VLSyncDownloadMediator::requestDownloadForType(VLDownloadType type, VLDownloadProgressBlock progress,
                                                           VLDownloadCompletionWithReasonBlock completion) {
  auto mgr = manager();
  return mgr ? mgr->downloadForTypeProgressCompletionWithReason(type, std::move(progress), std::move(completion))
             : std::string();
}

void VLSyncDownloadMediator::updateDownloadType(VLDownloadType type, VLDownloadStage stage, double process) {
  downloadStageDict_[type] = static_cast<std::uint32_t>(stage);
  downloadProcessDict_[type] = process;
  auto n = needDownloadTypes_.size();
  // A late report after the round was cleared has nothing to be merged with, and the mean below
  // would divide by zero.
  if (n == 0) return;
  // The stage is the lowest among the types that have reported; a silent type is left out of it
  // but counts as 0 in the mean. With three types, two of them reporting stages 2 and 1 at 0.9 and
  // 0.6, the result is stage 1 and about 0.5.
  std::optional<std::uint32_t> lowest;
  float sum = 0;
  for (auto t : needDownloadTypes_) {
    if (auto it = downloadStageDict_.find(t); it != downloadStageDict_.end())
      lowest = lowest ? std::min(*lowest, it->second) : it->second;
    if (auto it = downloadProcessDict_.find(t); it != downloadProcessDict_.end()) sum += static_cast<float>(it->second);
  }
  updateDownloadStage(static_cast<VLDownloadStage>(lowest.value_or(0)), sum / static_cast<float>(n));
}

void VLSyncDownloadMediator::updateDownloadStage(VLDownloadStage stage, double process) {
  if (auto delegate = delegate_.lock()) delegate->syncDownloadMediatorUpdateDownloadStage(*this, stage, process);
  if (progress_) progress_(stage, process);
}

void VLSyncDownloadMediator::completeWithDownloadType(VLDownloadType type, VLDownloadResult result,
                                                      VLDownloadResultReason reason, NSErrorPtr) {
  downloadResultDict_[type] = result;
  downloadReasonDict_[type] = reason;
  if (result == VLDownloadResultFailed) {
    auto mgr = manager();
    // A copy again: a cancel may complete at once, re-enter this method and end the round. The
    // failed type's own result is recorded above, so such a nested call already counts it.
    for (auto other : std::vector<VLDownloadType>(needDownloadTypes_)) {
      if (other == type || downloadResultDict_.count(other) || !mgr) continue;
      auto token = requestTokenDict_.count(other) ? requestTokenDict_[other] : std::string();
      mgr->cancelDownloadForType(other, token, nullptr);
    }
  }
  // An empty list means the round has already been reported, possibly by a cancel just above;
  // fewer results than types means some are still running.
  if (needDownloadTypes_.empty() || downloadResultDict_.size() < needDownloadTypes_.size()) return;
  VLDownloadResult aggregate = VLDownloadResultSucceeded;
  // Failed outweighs cancelled, and cancelled outweighs succeeded, whatever the order: succeeded,
  // failed, cancelled gives failed.
  for (auto t : needDownloadTypes_) {
    auto it = downloadResultDict_.find(t);
    if (it == downloadResultDict_.end()) return;
    if (it->second == VLDownloadResultFailed)
      aggregate = VLDownloadResultFailed;
    else if (it->second == VLDownloadResultCancelled && aggregate != VLDownloadResultFailed)
      aggregate = VLDownloadResultCancelled;
  }
  // Only types whose result equals the aggregate supply the reason, so a cancelled type cannot
  // explain a failure. The first reason other than none is kept, but NoURLOrVersion replaces it
  // wherever it appears.
  VLDownloadResultReason why = VLDownloadResultReasonNone;
  for (auto t : needDownloadTypes_) {
    if (downloadResultDict_[t] != aggregate) continue;
    auto r = downloadReasonDict_[t];
    if (r == VLDownloadResultReasonNoURLOrVersion) {
      why = r;
      break;
    }
    if (r != VLDownloadResultReasonNone && why == VLDownloadResultReasonNone) why = r;
  }
  completeWithDownloadResult(aggregate, why, nullptr);
}

void VLSyncDownloadMediator::completeWithDownloadResult(VLDownloadResult result, VLDownloadResultReason reason,
                                                        NSErrorPtr error) {
  bool shouldClear = false;
  if (auto delegate = delegate_.lock())
    delegate->syncDownloadMediatorCompleteWithResult(*this, result, reason, error, &shouldClear);
  // The copy keeps the block alive while it runs, even if it calls resetDownload or chains another
  // one. State is cleared only after both reports, so the delegate can still read
  // needDownloadTypes.
  if (auto completion = completion_) completion(result, error);
  needDownloadTypes_.clear();
  requestTokenDict_.clear();
  downloadStageDict_.clear();
  downloadProcessDict_.clear();
  downloadResultDict_.clear();
  downloadReasonDict_.clear();
  if (shouldClear) resetDownload();
}

void VLSyncDownloadMediator::cancelDownload() {
  // The report below empties needDownloadTypes_, and the types are needed afterwards for the
  // status posts.
  auto snapshot = needDownloadTypes_;
  std::vector<std::pair<VLDownloadType, std::string>> pairs;
  for (auto type : snapshot)
    if (auto it = requestTokenDict_.find(type); it != requestTokenDict_.end()) pairs.emplace_back(type, it->second);
  // With no token there is no request to withdraw, so no reply will come and the mediator reports
  // the cancel itself.
  if (pairs.empty()) {
    updateDownloadStage(VLDownloadStageCancelled, 0.0);
    completeWithDownloadResult(VLDownloadResultCancelled, VLDownloadResultReasonNone, nullptr);
    for (auto type : snapshot) postCancelled(type);
    return;
  }
  struct Shared {
    bool anyAccepted = false;
    std::size_t remaining = 0;
    bool done = false;
  };
  // Held by shared pointer because replies can arrive after this method has returned. With two
  // requests, two refusals make the last reply report the cancel; one acceptance means no reply
  // reports, and the result is left to the downloads' completions.
  auto shared = std::make_shared<Shared>();
  shared->remaining = pairs.size();
  auto mgr = manager();
  auto weak = weakSelf(this);
  for (const auto& [type, token] : pairs) {
    auto reply = [weak, shared, type = type](bool accepted) {
      auto self = weak.lock();
      if (!self) return;
      bool report = false;
      {
        // The lock covers only the counting. Reporting runs the owner's code, which may cancel
        // again and come back to this mutex, and a std::mutex locked twice by one thread can
        // deadlock.
        std::lock_guard lock(self->lock_);
        shared->anyAccepted = shared->anyAccepted || accepted;
        --shared->remaining;
        if (shared->remaining == 0 && !shared->anyAccepted && !shared->done) report = shared->done = true;
      }
      if (report) {
        self->updateDownloadStage(VLDownloadStageCancelled, 0.0);
        self->completeWithDownloadResult(VLDownloadResultCancelled, VLDownloadResultReasonNone, nullptr);
      }
      if (!accepted) postCancelled(type);
    };
    if (mgr)
      mgr->cancelDownloadForType(type, token, reply);
    else
      reply(false);
  }
}

// Succeeded types are passed over; a failed or cancelled one, or one with no token, gives false.
// If every type has succeeded the answer is also false, since nothing is running.
bool VLSyncDownloadMediator::areAllRequiredDownloadTypesInProgress() const {
  bool running = false;
  for (auto type : needDownloadTypes_) {
    auto result = downloadResultDict_.find(type);
    if (result != downloadResultDict_.end()) {
      if (result->second == VLDownloadResultSucceeded) continue;
      return false;
    }
    if (!requestTokenDict_.count(type)) return false;
    running = true;
  }
  return running;
}

// With the tokens gone, a later cancelDownload reaches no request at the manager and reports the
// cancel itself.
void VLSyncDownloadMediator::resetDownload() {
  requestTokenDict_.clear();
  progress_ = nullptr;
  completion_ = nullptr;
}
