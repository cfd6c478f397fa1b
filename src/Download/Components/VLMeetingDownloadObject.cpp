/*
 * Installs the component by copying files out of the application, using the base class's stages
 * without a transfer. The copying runs on a private queue, while stage changes and the final
 * result go through the main queue.
 */
#include "Download/Components/VLMeetingDownloadObject.h"

#include <filesystem>

#include "Dispatch/Dispatch.h"
#include "Merlin/VLLogger.h"

namespace fs = std::filesystem;

namespace {
dispatch_queue_t meetingQueue() {
  static dispatch_queue_t queue =
      dispatch_queue_create("VLMeetingDownloadObject.downloadDidFinish.Queue", DISPATCH_QUEUE_CONCURRENT);
  return queue;
}
}  // namespace

void VLMeetingDownloadObject::download() {
  downloadStart();
  downloadDidFinished(pathForIsInApp(true));
}

void VLMeetingDownloadObject::downloadDidFinished(const std::string& downloadPath) {
  if (downloadPath.empty()) {
    logFailure("type: " + std::to_string(downloadType()) + ", downloadPath is empty");
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  auto destination = fetchCreatedDestinationDirectory();
  // The weak reference lets the object go away before the block starts; the block then does
  // nothing and reports no result.
  dispatch_async(meetingQueue(), [weak = weakSelf(this), downloadPath, destination] {
    auto self = weak.lock();
    if (!self) return;
    self->linkLibsIfNeeded();
    // Waits for the main queue, which keeps the stage change ahead of the copying and makes the
    // by-reference captures valid. It must not be called from the main queue, where it would
    // deadlock.
    auto onMain = [](const std::function<void()>& block) { dispatch_sync(dispatch_get_main_queue(), block); };
    onMain([&] {
      self->setStage(VLDownloadStageCopying);
      self->copyStart();
    });
    bool ok = true;
    // A failure does not stop the loop: if one of three files fails, the other two are still
    // tried, and the whole result is a failure.
    for (const auto& name : self->relatedFiles()) {
      auto file = (fs::path(downloadPath) / name).string();
      if (!self->copyFile(file, destination)) {
        VLLogger::getLogger()->infoLog("copy file failed file path: " + file + " destFolder: " + destination);
        ok = false;
      }
    }
    onMain([&] {
      self->copyFinishedWithSuccess(ok);
      self->downloadFinishedWithResult(ok ? VLDownloadResultSucceeded : VLDownloadResultFailed, nullptr);
    });
  });
}

bool VLMeetingDownloadObject::isInstalledForIsInApp(bool isInApp) {
  auto folder = pathForIsInApp(isInApp);
  std::error_code ec;
  if (folder.empty() || !fs::exists(folder, ec)) return false;
  auto files = relatedFiles();
  if (files.empty()) return false;
  for (const auto& name : files) {
    // symlink_status looks at the entry itself, not at its target, so a linked copy can be told
    // from a real one.
    auto status = fs::symlink_status(fs::path(folder) / name, ec);
    if (ec || !fs::exists(status) || fs::is_symlink(status)) return false;
  }
  return true;
}

std::string VLMeetingDownloadObject::bundlePath() {
  return isInstalledForIsInApp(false) ? pathForIsInApp(false) : std::string();
}
