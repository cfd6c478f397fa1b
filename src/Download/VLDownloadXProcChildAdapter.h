#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Download/VLDownloadXProcCallbackHolder.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSObject.h"

// The child side of the download route: forwards a meeting process's
// requests to the main process and replays the main process's broadcasts to
// the callers' blocks and to this process's status listeners.
class VLDownloadXProcChildAdapter : public NSObject {
 public:
  static std::shared_ptr<VLDownloadXProcChildAdapter> shared();
  ~VLDownloadXProcChildAdapter() override;

  // Answers the token at once, before the main process replies.
  std::string forwardDownloadType(VLDownloadType type, VLDownloadProgressBlock progress,
                                  VLDownloadCompletionBlock completion,
                                  VLDownloadCompletionWithReasonBlock completionWithReason);
  std::string forwardDownloadType(VLDownloadType type, VLDownloadProgressBlock progress,
                                  VLDownloadCompletionBlock completion);
  std::string forwardDownloadTypeCompletionWithReason(VLDownloadType type, VLDownloadProgressBlock progress,
                                                      VLDownloadCompletionWithReasonBlock completionWithReason);
  void forwardFireForgetDownloadType(VLDownloadType type);
  void forwardCancelType(VLDownloadType type, const std::string& token, std::function<void(bool accepted)> completion);
  void forwardCancelType(VLDownloadType type);

  void addHolder(const std::shared_ptr<VLDownloadXProcCallbackHolder>& holder);
  void removeHolder(const std::shared_ptr<VLDownloadXProcCallbackHolder>& holder);
  void onProgressNoti(const NSNotification& note);
  void onCompleteNoti(const NSNotification& note);
  void onStateChangedNoti(const NSNotification& note);

  const std::string& childId() const { return childId_; }
  const std::map<VLDownloadType, std::vector<std::shared_ptr<VLDownloadXProcCallbackHolder>>>& holdersByType() const {
    return holdersByType_;
  }
  const std::map<std::string, std::shared_ptr<VLDownloadXProcCallbackHolder>>& holdersByToken() const {
    return holdersByToken_;
  }

 private:
  VLDownloadXProcChildAdapter();
  void observe();
  std::shared_ptr<VLDownloadXProcCallbackHolder> holderForToken(const std::string& token) const;
  std::vector<std::shared_ptr<VLDownloadXProcCallbackHolder>> holdersOfType(VLDownloadType type) const;
  static void complete(const std::shared_ptr<VLDownloadXProcCallbackHolder>& holder, VLDownloadResult result,
                       VLDownloadResultReason reason, const NSErrorPtr& error);

  std::map<VLDownloadType, std::vector<std::shared_ptr<VLDownloadXProcCallbackHolder>>> holdersByType_;
  std::map<std::string, std::shared_ptr<VLDownloadXProcCallbackHolder>> holdersByToken_;
  std::string childId_;
};
