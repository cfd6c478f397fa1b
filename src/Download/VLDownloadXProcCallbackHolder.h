#pragma once

#include <string>

#include "Base/VLDownloadTypes.h"
#include "Foundation/NSObject.h"

// One request a child process forwarded to the main process: the caller's
// blocks under the token it was given.
class VLDownloadXProcCallbackHolder : public NSObject {
 public:
  VLDownloadProgressBlock progress;
  VLDownloadCompletionBlock completion;
  VLDownloadCompletionWithReasonBlock completionWithReason;
  std::string token;
  VLDownloadType type = VLDownloadTypeNone;
};
