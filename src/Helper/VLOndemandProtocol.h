#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/NSError.h"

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
  // The folder in which every named file of the type's component passed its
  // check, or nil. Asked on the main thread, the block runs later on the main
  // queue; asked elsewhere, before the call returns.
  virtual void isCodeSignValidForType(std::uint64_t type, const std::vector<std::string>& files,
                                      std::function<void(const std::optional<std::string>& path)> completion) {
    (void)type, (void)files, (void)completion;
  }
};

// Router event protocol of download outcomes, posted to every registered
// target when a download of a type ends.
class VLOndemandStatusProtocol {
 public:
  virtual ~VLOndemandStatusProtocol() = default;
  virtual void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                        const std::shared_ptr<NSError>& error) = 0;
  virtual void downloadStateChangedWithType(std::uint64_t type, bool isDownloading) { (void)type, (void)isDownloading; }
};
