#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Progress (stage, fraction of the current transfer) and completion
// (VLDownloadResult, error text or empty) of one download request.
using VLDownloadProgressBlock = std::function<void(std::int32_t stage, double process)>;
using VLDownloadCompletionBlock = std::function<void(std::int32_t result, const std::string& error)>;

// Router protocol of the download manager: only what the module asks of it
// so far. Every operation is optional.
class VLOndemandProtocol {
 public:
  virtual ~VLOndemandProtocol() = default;
  // The installed component's bundle path, empty when not installed.
  virtual std::string bundlePathForType(int type) = 0;
  virtual bool isInstalledForType(int type) {
    (void)type;
    return false;
  }
  // Answers the request's token; empty when nothing started.
  virtual std::string downloadForType(int type, VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion) {
    (void)type, (void)progress, (void)completion;
    return {};
  }
};
