// The callers of a download: each registers by token for progress and the
// outcome, and may withdraw; the last to go cancels the download.

#include <algorithm>

#include "Download/VLDownloadObject.h"
#include "Kestrel/VLDownloader.h"
#include "Starling/VLAutoIdentifier.h"

std::string VLDownloadObject::downloadWithProgress(VLDownloadProgressBlock progress,
                                                   VLDownloadCompletionBlock completion) {
  auto token = registerWithProgress(std::move(progress), std::move(completion));
  download();
  return token;
}

std::string VLDownloadObject::downloadWithProgressCompletionWithReason(VLDownloadProgressBlock progress,
                                                                       VLDownloadCompletionWithReasonBlock completion) {
  auto token = registerWithProgress(std::move(progress), nullptr);
  if (completion) completionWithReasonBlockDict_[token] = std::move(completion);
  download();
  return token;
}

std::string VLDownloadObject::registerWithProgress(VLDownloadProgressBlock progress,
                                                   VLDownloadCompletionBlock completion) {
  auto token = VLAutoIdentifier();
  resetStageToInitialIfNeeded();
  if (progress) {
    progressBlockDict_[token] = progress;
    progress(stage_, process_);
  }
  if (completion) completionBlockDict_[token] = std::move(completion);
  requestingTokens_.push_back(token);
  return token;
}

void VLDownloadObject::updateProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion,
                                      const std::string& withToken) {
  if (withToken.empty() ||
      std::find(requestingTokens_.begin(), requestingTokens_.end(), withToken) == requestingTokens_.end())
    return;
  if (progress) progressBlockDict_[withToken] = std::move(progress);
  if (completion) completionBlockDict_[withToken] = std::move(completion);
}

bool VLDownloadObject::resetStageToInitialIfNeeded() {
  if (!isInProgress()) {
    setStage(VLDownloadStageInitial);
    setProcess(0.0);
  }
  return stage_ == VLDownloadStageInitial;
}

bool VLDownloadObject::abortWithToken(const std::string& token) {
  auto it = std::find(requestingTokens_.begin(), requestingTokens_.end(), token);
  if (token.empty() || it == requestingTokens_.end()) return false;
  requestingTokens_.erase(it);
  auto take = [&token](auto& dict) {
    typename std::decay_t<decltype(dict)>::mapped_type block;
    if (auto found = dict.find(token); found != dict.end()) {
      block = std::move(found->second);
      dict.erase(found);
    }
    return block;
  };
  auto progress = take(progressBlockDict_);
  auto completion = take(completionBlockDict_);
  auto completionWithReason = take(completionWithReasonBlockDict_);
  ++tokenAbortCallbackDepth_;
  if (progress) progress(VLDownloadStageCancelled, process_);
  if (completion) completion(VLDownloadResultCancelled, nullptr);
  if (completionWithReason) completionWithReason(VLDownloadResultCancelled, VLDownloadResultReasonNone, nullptr);
  --tokenAbortCallbackDepth_;
  if (tokenAbortCallbackDepth_ == 0 && requestingTokens_.empty()) abort();
  return true;
}

bool VLDownloadObject::abort() {
  downloadRequestId_.clear();
  if (downloader_) downloader_->abort();
  downloadFinishedWithResult(VLDownloadResultCancelled, VLDownloadResultReasonNone, nullptr);
  return true;
}

void VLDownloadObject::detachAllRequestRegistrations() {
  progressBlockDict_.clear();
  completionBlockDict_.clear();
  completionWithReasonBlockDict_.clear();
  requestingTokens_.clear();
}

void VLDownloadObject::resetDownloadObject() {
  detachAllRequestRegistrations();
  deleteTmpFolderIfNeeded();
}
