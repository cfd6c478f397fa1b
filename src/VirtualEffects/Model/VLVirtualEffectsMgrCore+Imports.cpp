// Importing images and videos, and the apps platform's requests to set a
// background from a file or select one by id, each answered once the
// media-processing component is installed.

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "App/VLVappConfProtocol.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsImageImport.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

namespace {
// The media-processing component, and why an apps-platform request waiting
// on it was not served: 1 the user cancelled, 2 a newer request came.
constexpr VLDownloadType kPinholeDownloadType = 4;
constexpr std::int64_t kPinholeReasonCancelled = 1;
constexpr std::int64_t kPinholeReasonSuperseded = 2;
}  // namespace

// Both ids are required; without an event id there is nothing to address an answer to. The app
// gets 1 when the background was selected, 0 when it was not found or the user cancelled, and 2
// when a newer request took over.
void VLVirtualEffectsMgrCore::selectVBItemById(const std::string& itemID, const std::string& eventID) {
  if (eventID.empty() || itemID.empty()) return;
  auto weak = weakSelf(this);
  checkPinHoleUpdateCompletion([weak, itemID, eventID](bool ready, std::int64_t reason) {
    auto self = weak.lock();
    if (!self) return;
    if (ready)
      self->answerVapp(self->selectVBItemById(itemID) ? 1 : 0, eventID);
    else
      self->answerVapp(reason == kPinholeReasonSuperseded ? 2 : 0, eventID);
  });
}

// Runs the completion once the component is installed. If it already is, that happens before this
// method returns, so callers must be ready for a direct call. Otherwise the completion waits in
// veltAppCompletion_, which has room for one request.
void VLVirtualEffectsMgrCore::checkPinHoleUpdateCompletion(PinholeCompletion completion) {
  auto& router = VLRouterCenter::shared();
  auto downloads = router.singletonForProtocol<VLOndemandProtocol>();
  if (downloads && downloads->isInstalledForType(kPinholeDownloadType)) {
    if (completion) completion(true, 0);
    return;
  }
  // This must come before the assignment below. If request B arrives while A waits, A is answered
  // here as superseded and then B takes its place; in the other order B would be told that it had
  // been superseded.
  answerVeltAppCompletion(false, kPinholeReasonSuperseded);
  veltAppCompletion_ = std::move(completion);
  auto panels = router.singletonForProtocol<VLDownloadViewMgrProtocol>();
  auto panel = panels ? panels->dialogueForType(VLDownloadDialogueTypeAppPinhole) : nullptr;
  if (!panel) return;
  auto weak = weakSelf(this);
  // A failed download stays pending: the prompt keeps this block, so Try
  // Again or Cancel answers later.
  panel->downloadWithProgress(nullptr, [weak](VLDownloadResult result, NSErrorPtr) {
    auto self = weak.lock();
    if (!self) return;
    if (result == VLDownloadResultSucceeded)
      self->answerVeltAppCompletion(true, 0);
    else if (result == VLDownloadResultCancelled)
      self->answerVeltAppCompletion(false, kPinholeReasonCancelled);
  });
}

// Answers the waiting request at most once. When the slot is empty it does nothing, so a second
// result from the same download has no effect.
void VLVirtualEffectsMgrCore::answerVeltAppCompletion(bool ready, std::int64_t reason) {
  if (!veltAppCompletion_) return;
  // The slot is emptied before the call because the completion may start a new request. Clearing
  // it afterwards would throw away the one just stored.
  auto completion = std::move(veltAppCompletion_);
  veltAppCompletion_ = nullptr;
  completion(ready, reason);
}

// addVappVBImage calls this on a background queue, so it must not touch state that the main thread
// changes. That caller takes a thumbnail left null as a failure, and an empty return value as a
// sign to use the original file.
std::optional<std::string> VLVirtualEffectsMgrCore::checkAndResolveSizeImage(const std::string& imagePath,
                                                                             std::shared_ptr<NSImage>* thumbnail) {
  return VLVirtualEffectsImageImport::checkAndResolveSizeImage(imagePath, thumbnail, className().c_str());
}

std::optional<std::string> VLVirtualEffectsMgrCore::resizeImageProportionally(const std::shared_ptr<NSImage>& image,
                                                                              double maxLongSide) {
  return VLVirtualEffectsImageImport::resizeImageProportionally(image, maxLongSide, className().c_str());
}

bool VLVirtualEffectsMgrCore::fileIsImageType(const std::string& extension) {
  return VLVirtualEffectsImageImport::fileIsImageType(extension);
}

// Sends the final answer for one event: 1 for done, 0 for not done, 2 for replaced by a newer
// request. Without the apps service the answer is dropped.
void VLVirtualEffectsMgrCore::answerVapp(std::uint64_t result, const std::string& eventID) {
  if (auto apps = VLRouterCenter::shared().singletonForProtocol<VLVappConfProtocol>())
    apps->OnVirtualBackgroundSet(result, eventID);
}

namespace {
// An app's file must be an absolute path to an existing regular file.
bool isAcceptableAppFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p(path);
  // Relative paths are refused before the disk is touched. canonical follows symbolic links, so a
  // link to a regular file passes and a directory does not. With the error code passed in, a
  // missing file gives false instead of an exception.
  return p.is_absolute() && std::filesystem::is_regular_file(std::filesystem::canonical(p, ec), ec) && !ec;
}
std::string lowercaseExtension(const std::string& path) {
  auto extension = std::filesystem::path(path).extension().string();
  // The extension comes with its dot, so ".MOV" ends up as "mov". The check protects
  // erase-and-compare from a name without an extension, which simply stays empty.
  if (!extension.empty()) extension.erase(0, 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}
}  // namespace

void VLVirtualEffectsMgrCore::setVappVBWithPath(const std::string& path, const std::string& imageName, bool isVBGen,
                                                const std::string& eventID) {
  if (eventID.empty() || path.empty()) return;
  auto weak = weakSelf(this);
  // The arguments are captured by value because the completion may run long after this call, when
  // the user has finished or cancelled the download.
  checkPinHoleUpdateCompletion([weak, path, imageName, isVBGen, eventID](bool ready, std::int64_t reason) {
    auto self = weak.lock();
    if (!self) return;
    if (ready)
      self->addVappVB(path, imageName, isVBGen, eventID);
    else
      self->answerVapp(reason == kPinholeReasonSuperseded ? 2 : 0, eventID);
  });
}

void VLVirtualEffectsMgrCore::addVappVB(const std::string& path, const std::string& imageName, bool isVBGen,
                                        const std::string& eventID) {
  if (eventID.empty() || path.empty()) return;
  // The file is checked only now, after any wait for the component, so one that vanished in the
  // meantime is answered with 0.
  if (!isAcceptableAppFile(path)) {
    VLSettingLog("[%s] -vb- not a file: %s", className().c_str(), VLLogger::rotatePIINSString(path).c_str());
    return answerVapp(0, eventID);
  }
  auto extension = lowercaseExtension(path);
  // Without a name from the app, the file name minus its extension is used: "/a/beach.png" becomes
  // "beach".
  auto displayName = imageName.empty() ? std::filesystem::path(path).stem().string() : imageName;
  if (extension == "mp4" || extension == "mov") {
    // A video is answered right here. An image goes through addVappVBImage, which works
    // asynchronously and answers later.
    answerVapp(addVappVBVideo(path) && enableAndUpdateVBSetting() ? 1 : 0, eventID);
  } else if (fileIsImageType(extension)) {
    addVappVBImage(path, displayName, isVBGen, eventID);
  } else {
    answerVapp(0, eventID);
  }
}

void VLVirtualEffectsMgrCore::addVappVBImage(const std::string& path, const std::string& imageName, bool isVBGen,
                                             const std::string& eventID) {
  VLSettingLog("[%s] %s", className().c_str(), VLLogger::rotatePIINSString(path).c_str());
  if (path.empty() || eventID.empty() || !backend_.backgroundRecords()) return;
  auto weak = weakSelf(this);
  // Reading and resizing the image can take long, so it runs off the main thread. The backend and
  // the setting are then used back on the main queue.
  dispatch_async(
      dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [weak, path, imageName, isVBGen, eventID] {
        auto self = weak.lock();
        if (!self) return;
        std::shared_ptr<NSImage> thumbnail;
        auto resized = self->checkAndResolveSizeImage(path, &thumbnail);
        dispatch_async(dispatch_get_main_queue(), [weak, path, imageName, isVBGen, eventID, resized, thumbnail] {
          // The manager is looked up again because it may have gone away between the two queues.
          auto manager = weak.lock();
          if (!manager) return;
          // An import that stops before the host hears of it still gets its answer.
          if (!thumbnail || !manager->backend_.backgroundRecords()) return manager->answerVapp(0, eventID);
          // Uses the resized copy if one was made and the original file otherwise; the third field
          // is true in the second case. The event id travels with the request, so that the later
          // answer can be matched to it.
          VLVirtualEffectsBackend::ImageAdd add{resized.value_or(path), imageName, !resized, 1, eventID, isVBGen};
          // A new record is applied at once. The reload below runs whether or not a record came
          // back.
          if (auto record = manager->backend_.addBackgroundImage(add))
            if (auto model = manager->makeVBModel(*record)) manager->saveVBSettingWithItem(model);
          manager->reloadDataIfNeed();
        });
      });
}

// Returns true once the backend has taken the video. It does not write the background setting
// itself, and its caller sends the answer.
bool VLVirtualEffectsMgrCore::addVappVBVideo(const std::string& path) {
  VLSettingLog("[%s] %s", className().c_str(), VLLogger::rotatePIINSString(path).c_str());
  if (path.empty()) {
    VLSettingLog("[%s] path is nil", className().c_str());
    return false;
  }
  if (!backend_.backgroundRecords()) return false;
  if (!backend_.addBackgroundVideo(path)) {
    VLSettingLog("[%s] -vb- the item is nil, add failed: %s", className().c_str(),
                 VLLogger::rotatePIINSString(path).c_str());
    return false;
  }
  return true;
}

void VLVirtualEffectsMgrCore::onVirtualBkgndCheckDuplicateAddResult(bool result, const std::string& filePath,
                                                                    const std::string& sha256Str,
                                                                    const std::string& eventID) {
  (void)result;
  if (!backend_.backgroundRecords()) return;
  // The record is looked up by path and hash together, so an image that is already in the list can
  // be reused instead of being added twice.
  auto record = backend_.findDuplicate(filePath, sha256Str);
  if (!record) return;
  // The existing background is applied first. The conditions below then decide whether the list is
  // reloaded and whether the app hears 1 or 0.
  saveVBSettingWithItem(makeVBModel(*record));
  bool ok = isVideoVBEnable() && !isImmersiveDisableVB();
  if (ok) reloadDataIfNeed();
  answerVapp(ok ? 1 : 0, eventID);
}
