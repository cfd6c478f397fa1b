#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Base/VLDownloadTypes.h"
#include "Download/VLSyncDownloadMediatorDelegate.h"
#include "Foundation/NSObject.h"

// Downloads several components as one for its owner: every listed type that
// is not installed, all at once through the download manager, with one
// stage, one progress, one result and reason; a failure cancels the others.
class VLSyncDownloadMediator : public NSObject {
 public:
  void setDelegate(std::weak_ptr<VLSyncDownloadMediatorDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::vector<VLDownloadType>& downloadTypes() const { return downloadTypes_; }
  void setDownloadTypes(std::vector<VLDownloadType> types);
  const std::vector<VLDownloadType>& needDownloadTypes() const { return needDownloadTypes_; }

  bool needsDownload();
  // Each block is chained after the stored one (nil keeps it).
  void updateProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion);
  void startDownload();
  void cancelDownload();
  bool areAllRequiredDownloadTypesInProgress() const;
  void resetDownload();

 private:
  void updateNeedDownloadTypes();
  std::string requestDownloadForType(VLDownloadType type, VLDownloadProgressBlock progress,
                                     VLDownloadCompletionWithReasonBlock completion);
  void updateDownloadType(VLDownloadType type, VLDownloadStage stage, double process);
  void updateDownloadStage(VLDownloadStage stage, double process);
  void completeWithDownloadType(VLDownloadType type, VLDownloadResult result, VLDownloadResultReason reason,
                                NSErrorPtr error);
  void completeWithDownloadResult(VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr error);

  std::weak_ptr<VLSyncDownloadMediatorDelegate> delegate_;
  std::vector<VLDownloadType> downloadTypes_;
  std::vector<VLDownloadType> needDownloadTypes_;
  VLDownloadProgressBlock progress_;
  VLDownloadCompletionBlock completion_;
  std::map<VLDownloadType, std::string> requestTokenDict_;
  std::map<VLDownloadType, std::uint32_t> downloadStageDict_;
  std::map<VLDownloadType, double> downloadProcessDict_;
  std::map<VLDownloadType, VLDownloadResult> downloadResultDict_;
  std::map<VLDownloadType, VLDownloadResultReason> downloadReasonDict_;
  // The object lock: guards only the values shared by one cancel's replies.
  std::mutex lock_;
};
