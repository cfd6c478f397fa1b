#pragma once

#include <cstdint>

#include "Base/VLDownloadTypes.h"

class VLSyncDownloadMediator;

// The owner of a mediator. Both messages are optional.
class VLSyncDownloadMediatorDelegate {
 public:
  virtual ~VLSyncDownloadMediatorDelegate() = default;
  virtual void syncDownloadMediatorUpdateDownloadStage(VLSyncDownloadMediator& mediator, VLDownloadStage stage,
                                                       double process) {
    (void)mediator, (void)stage, (void)process;
  }
  // Setting shouldClear makes the mediator forget the caller's blocks after
  // this report.
  virtual void syncDownloadMediatorCompleteWithResult(VLSyncDownloadMediator& mediator, VLDownloadResult result,
                                                      VLDownloadResultReason reason, NSErrorPtr error,
                                                      bool* shouldClear) {
    (void)mediator, (void)result, (void)reason, (void)error, (void)shouldClear;
  }
};
