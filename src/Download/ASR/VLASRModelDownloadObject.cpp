/*
 * Takes one speech model from update check to installation through the web service. download()
 * asks about the model by name and keeps the request id; the answer arrives in
 * updateIfNeededWithVersion, which stores the version that startDownload later builds the archive
 * path from. When the transfer ends, the path is compared with that expected path before the base
 * class goes on to unpack. Names and versions are checked before they enter a path, and an empty
 * string stands for "no usable path" throughout.
 */
#include "Download/ASR/VLASRModelDownloadObject.h"

#include <filesystem>

#include "App/INBPTAppAPI.h"
#include "App/INBWebServiceAPI.h"
#include "Base/VLSettingHelper.h"
#include "Download/ASR/VLLocalAsrTelemetryHelper.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Merlin/VQBundleHelper.h"
#include "Plover/CStringT.h"

namespace fs = std::filesystem;

namespace {

constexpr double kFinishedTransferProgress = 0.999;
constexpr std::int32_t kHostFileArrived = 0;
constexpr std::int32_t kStopRequestKind = 2;

}  // namespace

// Refuses the empty string, ".", and anything containing a slash, ".." or a NUL, so "a..b" is
// refused too. The NUL matters because downloadPath formats with c_str(), which would cut the name
// short at that point.
bool VLASRModelDownloadObject::isSinglePathComponent(const std::string& text) {
  return !text.empty() && text.find('/') == std::string::npos && text.find("..") == std::string::npos &&
         text.find('\0') == std::string::npos && text != ".";
}

std::string VLASRModelDownloadObject::modelName() {
  auto info = productInfo();
  std::string name = info ? info->productName() : std::string();
  return isSinglePathComponent(name) ? name : std::string();
}

std::string VLASRModelDownloadObject::productName() {
  auto name = modelName();
  return name.empty() ? std::string() : name + ".bundle";
}

// An unusable name gives an empty list, not a list holding an empty name, which would stand for
// the destination folder itself.
std::vector<std::string> VLASRModelDownloadObject::products() {
  auto name = productName();
  if (name.empty()) return {};
  return {name};
}

std::string VLASRModelDownloadObject::destinationDirectory() {
  if (modelName().empty()) return {};
  auto support = VQBundleHelper::veltApplicationSupportPath();
  return support.empty() ? std::string() : support + "/asr/asr_model";
}

// Without a product name there is no bundle to look for, so the version is empty, and
// needDownloadWithVersion then accepts any non-empty version if currentVersion() is empty as well.
std::string VLASRModelDownloadObject::currentVersionInPath(const std::string& path) {
  if (productName().empty() || path.empty()) return {};
  return VLDownloadObject::currentVersionInPath(path);
}

// Both paths are resolved first, including symbolic links in the part that exists, and then
// compared component by component. So "asr_model2/m" is not inside "asr_model", as a plain text
// prefix test would claim. The destination itself does not count as inside, which keeps it from
// being deleted as a model folder.
bool VLASRModelDownloadObject::isInsideDestination(const std::string& path) {
  auto destination = destinationDirectory();
  if (destination.empty() || path.empty()) return false;
  auto base = fs::weakly_canonical(destination);
  auto target = fs::weakly_canonical(path);
  auto [b, t] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  return b == base.end() && t != target.end();
}

// Uses the stored version_, so it is empty until an answer has set one, and it changes when a new
// answer does. Model m at version 1.2 gives m/1.2/m.zip below the destination.
std::string VLASRModelDownloadObject::downloadPath() {
  auto destination = destinationDirectory();
  auto name = modelName();
  if (destination.empty() || name.empty() || !isSinglePathComponent(version_)) return {};
  auto path = NSStringWithFormat("%s/%s/%s/%s.zip", destination.c_str(), name.c_str(), version_.c_str(), name.c_str());
  return isInsideDestination(path) ? path : std::string();
}

// Holds the archives of every version of this model. The installed m.bundle lies beside this
// folder, not in it, so deleting the folder leaves the installation alone.
std::string VLASRModelDownloadObject::modelFolder() {
  auto name = modelName();
  if (name.empty()) return {};
  auto folder = destinationDirectory() + "/" + name;
  return isInsideDestination(folder) ? folder : std::string();
}

bool VLASRModelDownloadObject::needDownloadWithVersion(const std::string& version) {
  return !version.empty() && version != currentVersion();
}

INBWebServiceAPI* VLASRModelDownloadObject::getWebServiceApi() {
  auto* api = VLSettingHelper::ptAppApi();
  if (!api) {
    logFailure("type: " + std::to_string(downloadType()) + ", ptAppApi = NULL");
    return nullptr;
  }
  auto* web = api->GetWebServiceAPI();
  if (!web) logFailure("type: " + std::to_string(downloadType()) + ", INBWebServiceAPI = NULL");
  return web;
}

void VLASRModelDownloadObject::download() {
  if (!resetStageToInitialIfNeeded()) return;
  // The address of an earlier round is dropped so it cannot be taken for the answer to this check.
  setUrl({});
  setStage(VLDownloadStageRequesting);
  auto* web = getWebServiceApi();
  if (!web) {
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  resourceRequestID_.clear();
  auto info = productInfo();
  std::string name = info ? info->productName() : std::string();
  VLLocalAsrTelemetryHelper::trackCheckUpdateRequestWithModelName(name);
  Bsk::CStringT<char> requestId;
  bool accepted = web->CheckUpdateByName(name.c_str(), getMainBundleVersion().c_str(), requestId, false);
  // Acceptance without an id also counts as failure, since downloadRequestId() would have nothing
  // to identify the answer by.
  if (!accepted || requestId.IsEmpty()) {
    VLLocalAsrTelemetryHelper::trackCheckUpdateResponseWithModelName(name, "", false);
    // No reply is coming: waiting would keep every later check of this
    // model a no-op.
    logFailure("type: 14, checkUpdate refused");
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  resourceRequestID_ = requestId.str();
}

void VLASRModelDownloadObject::updateIfNeededWithVersion(const std::string& version, const std::string& downloadURL) {
  auto info = productInfo();
  std::string name = info ? info->productName() : std::string();
  VLLocalAsrTelemetryHelper::trackCheckUpdateResponseWithModelName(name, version, !downloadURL.empty());
  // A repeated answer for the running download must not restart it; a different version or address
  // goes through. The answer is reported to telemetry in either case.
  if (isInProgress() && version == version_ && downloadURL == url()) {
    VLLogger::getLogger()->infoLog(NSStringWithFormat("downloading the same version, abort! version: %s, url: %s",
                                                      version_.c_str(), url().c_str()));
    return;
  }
  // Set before the base class is called, because downloadPath and the later telemetry read
  // version_ and would otherwise use the previous version.
  version_ = version;
  VLDownloadObject::updateIfNeededWithVersion(version, downloadURL);
}

void VLASRModelDownloadObject::startDownload() {
  VLLogger::getLogger()->infoLog("start download " + VLLogger::rotatePIINSString(url()));
  // An empty address skips the service lookup and ends in the same failure as a missing service.
  auto* web = url().empty() ? nullptr : getWebServiceApi();
  if (!web) {
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  // The service is given a full file path, so the version folder is made first. An empty path
  // means that the name or the version was refused.
  auto path = downloadPath();
  if (path.empty() || !createDirectoryAtPath(fs::path(path).parent_path().string())) {
    // Ends now rather than leaving the model in stage 2 with nothing coming.
    logFailure("type: 14, version folder cannot be made");
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  auto info = productInfo();
  std::string name = info ? info->productName() : std::string();
  VLLocalAsrTelemetryHelper::trackDownloadRequestWithModelName(name, version_);
  Bsk::CStringT<char> requestId;
  bool accepted = web->DownloadFileByUrl(url().c_str(), path.c_str(), true, requestId, false, nullptr, false, 1, -1,
                                         Bsk::CStringT<char>(), Bsk::CStringT<char>(), 0);
  if (!accepted) {
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  if (!requestId.IsEmpty()) resourceDownloadRequestID_ = requestId.str();
  downloadStart();
}

void VLASRModelDownloadObject::downloadDidFinishedWithDownloadPath(const std::string& path, const std::string&,
                                                                   std::int32_t result) {
  auto info = productInfo();
  std::string name = info ? info->productName() : std::string();
  // Reported before the progress check, so a transfer that ends after a pause still shows up in
  // telemetry although its result is then ignored.
  VLLocalAsrTelemetryHelper::trackDownloadResponseWithModelName(name, version_, result == kHostFileArrived);
  if (!isInProgress()) return;
  if (result != kHostFileArrived) {
    downloadFinishedWithResult(VLDownloadResultFailed, VLDownloadResultReasonNone, nullptr);
    return;
  }
  // Kept just under 1 because unpacking is still to come.
  setProcess(kFinishedTransferProgress);
  // Only the archive this object asked for is unpacked.
  auto expected = downloadPath();
  // If a newer answer has moved version_ from 1 to 2 meanwhile, the late m/1/m.zip no longer
  // matches m/2/m.zip and an empty path is passed on.
  downloadDidFinished(path == expected ? path : std::string());
}

void VLASRModelDownloadObject::unzipStart() {
  VLDownloadObject::unzipStart();
  auto info = productInfo();
  VLLocalAsrTelemetryHelper::trackBeginInstallModelWithModelName(info ? info->productName() : "", version_);
}

void VLASRModelDownloadObject::unzipFinishedWithSuccess(bool success) {
  VLDownloadObject::unzipFinishedWithSuccess(success);
  auto info = productInfo();
  VLLocalAsrTelemetryHelper::trackInstallModelResultWithModelName(info ? info->productName() : "", version_, success);
}

// The archive folder is deleted whatever the result, success included; an empty modelFolder()
// makes the deletion do nothing.
void VLASRModelDownloadObject::downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason,
                                                          NSErrorPtr error) {
  deleteItemAtPath(modelFolder());
  VLDownloadObject::downloadFinishedWithResult(result, reason, std::move(error));
}

// A pause is a stop that ends as a failure, with nothing kept to resume from. Both ids are cleared
// even when the service is unavailable.
void VLASRModelDownloadObject::pauseDownload() {
  VLLogger::getLogger()->infoLog("pause download " + VLLogger::rotatePIINSString(url()));
  if (!isInProgress()) return;
  if (auto* web = getWebServiceApi()) {
    // The check and a running transfer both stop, so a later download of
    // this model starts afresh.
    for (auto* id : {&resourceRequestID_, &resourceDownloadRequestID_}) {
      if (!id->empty()) web->StopRequest(Bsk::CStringT<char>(*id), kStopRequestKind, false);
    }
  }
  resourceRequestID_.clear();
  resourceDownloadRequestID_.clear();
  logFailure("type: 14, paused");
  downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
}

bool VLASRModelDownloadObject::createDirectoryAtPath(const std::string& path) {
  std::error_code error;
  // Tested first because create_directories returns false for a folder that already exists, which
  // would look like a failure.
  if (fs::is_directory(path, error)) return true;
  return fs::create_directories(path, error);
}

bool VLASRModelDownloadObject::deleteItemAtPath(const std::string& path) {
  std::error_code error;
  // symlink_status looks at the link itself, so a dangling link is still found and removed. An
  // empty path or nothing at the path counts as success.
  if (path.empty() || !fs::exists(fs::symlink_status(path, error))) return true;
  fs::remove_all(path, error);
  return !error;
}
