// Whether the installed copies' signatures hold, checked off the main thread
// and within a time limit.

#include <atomic>
#include <filesystem>

#include "Dispatch/Dispatch.h"
#include "Dispatch/DispatchGroup.h"
#include "Download/VLDownloadObject+Internal.h"
#include "Download/VLDownloadObject.h"
#include "Foundation/NSRunLoop.h"
#include "Merlin/VQBundleHelper.h"

namespace fs = std::filesystem;
using vl_download::exists;
using vl_download::info;

namespace {
dispatch_queue_t isInstalledQueue() {
  static dispatch_queue_t queue =
      dispatch_queue_create("VLDownloadObject.isInstalled.Queue", DISPATCH_QUEUE_CONCURRENT);
  return queue;
}
}  // namespace

void VLDownloadObject::isCodeSignValidWithCompletion(CodeSignCompletion completion) {
  isCodeSignValidWithFiles(relatedFiles(), std::move(completion));
}

void VLDownloadObject::isCodeSignValidWithFiles(const std::vector<std::string>& files, CodeSignCompletion completion) {
  if (!completion) return;
  isCodeSignValidForIsInApp(true, files,
                            [self = strongSelf(this), files, completion](const std::optional<std::string>& path) {
                              if (path && !path->empty()) {
                                completion(path);
                                return;
                              }
                              self->isCodeSignValidForIsInApp(false, files, completion);
                            });
}

void VLDownloadObject::isCodeSignValidForIsInApp(bool isInApp, const std::vector<std::string>& files,
                                                 CodeSignCompletion completion) {
  if (!NSThread::isMainThread()) {
    internalIsCodeSignValidForIsInApp(isInApp, files, completion);
    return;
  }
  dispatch_async(isInstalledQueue(), [self = strongSelf(this), isInApp, files, completion] {
    self->internalIsCodeSignValidForIsInApp(isInApp, files, [completion](const std::optional<std::string>& path) {
      dispatch_async(dispatch_get_main_queue(), [completion, path] {
        if (completion) completion(path);
      });
    });
  });
}

void VLDownloadObject::internalIsCodeSignValidForIsInApp(bool isInApp, const std::vector<std::string>& files,
                                                         const CodeSignCompletion& completion) {
  if (!completion) return;
  auto folder = pathForIsInApp(isInApp);
  if (!exists(folder) || files.empty()) {
    completion(std::nullopt);
    return;
  }
  bool valid = filesValidInFolder(folder, files, !isInApp);
  completion(valid ? std::optional<std::string>(folder) : std::nullopt);
}

bool VLDownloadObject::filesValidInFolder(const std::string& folder, const std::vector<std::string>& files,
                                          bool verifySignatures) {
  // Shared with checks that may answer after the wait gave up.
  auto valid = std::make_shared<std::atomic<bool>>(true);
  auto group = dispatch_group_create();
  for (const auto& name : files) {
    auto path = (fs::path(folder) / name).string();
    if (!exists(path)) {
      *valid = false;
      break;
    }
    if (!verifySignatures) continue;
    dispatch_group_enter(group);
    verifyCodeSignWithPath(path, [valid, group, path](bool ok) {
      if (!ok) {
        info("verify code sign failed path: " + path);
        *valid = false;
      }
      dispatch_group_leave(group);
    });
  }
  auto deadline =
      dispatch_time(DISPATCH_TIME_NOW, static_cast<std::int64_t>(kSignatureCheckTimeoutSeconds * NSEC_PER_SEC));
  if (dispatch_group_wait(group, deadline) != 0) *valid = false;
  return *valid;
}

bool VLDownloadObject::isStagedCodeSignValid(const std::string& unzipFolder) {
  return filesValidInFolder(unzipFolder, relatedFiles(), true);
}

void VLDownloadObject::verifyCodeSignWithPath(const std::string& path, std::function<void(bool valid)> completion) {
  VQBundleHelper::hasValidVeltCodeSignWithPath(path, shouldValidateBundleResources(), std::move(completion));
}
