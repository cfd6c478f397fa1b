#include "Download/VLDownloadObject.h"

#include <cstdlib>
#include <filesystem>

#include "App/INBPTAppAPI.h"
#include "App/INBWebServiceAPI.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingHelper.h"
#include "Dispatch/Dispatch.h"
#include "Download/VLDownloadObject+Internal.h"
#include "Download/VLDownloadXProcRoute.h"
#include "Foundation/NSString.h"
#include "Kestrel/VLDownloader.h"
#include "Kestrel/VLZipArchive.h"
#include "Merlin/VLLogger.h"
#include "Plover/AppContext.h"
#include "Starling/VLRouterCenter.h"

// The object's properties and the download's flow, from the update check to
// every caller's answer. Requests by token, installed state and versions,
// files and folders, and signatures have files of their own
// (VLDownloadObject+<Concern>.cpp).

namespace fs = std::filesystem;
using vl_download::errorText;
using vl_download::info;
using vl_download::kTmpSubpath;

namespace {

constexpr const char* kChatSection = "VeltSDKChat";
constexpr const char* kWebServerKey = "conf.webserver";
constexpr double kFinishedTransferProgress = 0.999;

dispatch_queue_t downloadDidFinishQueue() {
  static dispatch_queue_t queue =
      dispatch_queue_create("VLDownloadObject.downloadDidFinish.Queue", DISPATCH_QUEUE_CONCURRENT);
  return queue;
}

std::string masked(const std::string& url) { return VLLogger::rotatePIINSString(url); }

std::string downloadsFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? (fs::path(home) / "Downloads").string() : std::string();
}

// Waits for a block on the main thread, as the install steps report there.
void onMain(const std::function<void()>& block) { dispatch_sync(dispatch_get_main_queue(), block); }

}  // namespace

VLDownloadObject::~VLDownloadObject() {
  if (downloader_) downloader_->cleanUp();
}

std::string VLDownloadObject::typeText() const { return std::to_string(downloadType()); }

void VLDownloadObject::logFailure(const std::string& message) {
  info(message);
  VLLogger::getLogger()->ptMemoryLog(message);
}

// Properties.

void VLDownloadObject::setStage(VLDownloadStage stage) {
  stage_ = stage;
  callProgressBlocks();
}

void VLDownloadObject::setProcess(double process) {
  process_ = process;
  callProgressBlocks();
}

void VLDownloadObject::callProgressBlocks() {
  auto blocks = progressBlockDict_;
  for (auto& [token, block] : blocks) {
    if (block) block(stage_, process_);
  }
}

std::shared_ptr<VLDownloader> VLDownloadObject::downloader() {
  if (downloader_) return downloader_;
  auto folder = fetchCreatedDirectoryWithSubpath(kTmpSubpath);
  if (folder.empty()) folder = downloadsFolder();
  downloader_ = VLDownloader::downloaderFromURL("", folder, false);
  downloader_->setDelegate(weakSelf(this));
  return downloader_;
}

// The flow.

void VLDownloadObject::download() {
  if (!resetStageToInitialIfNeeded()) return;
  url_.clear();
  setStage(VLDownloadStageRequesting);
  if (productType() == 0) {
    logFailure("type: " + typeText() + ", productType is invalid");
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  auto* api = VLSettingHelper::ptAppApi();
  if (!api) {
    logFailure("type: " + typeText() + ", ptAppApi = NULL");
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  auto* web = api->GetWebServiceAPI();
  if (!web) {
    logFailure("type: " + typeText() + ", INBWebServiceAPI is nil");
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  downloadRequestId_.clear();
  Bsk::CStringT<char> requestId;
  bool accepted = web->CheckUpdateForProductType(productType(), requestId, false);
  if (!requestId.IsEmpty()) downloadRequestId_ = requestId.str();
  info(NSStringWithFormat("[VLDownloadMgr checkUpdateForCodeSnippet], result:%d, requestId:%s", accepted ? 1 : 0,
                          downloadRequestId_.c_str()));
  // A refused check has no reply coming: waiting would leave every caller
  // in stage 2 for good.
  if (!accepted) {
    logFailure("type: " + typeText() + ", checkUpdate refused");
    downloadRequestId_.clear();
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
  }
}

void VLDownloadObject::updateIfNeededWithVersion(const std::string& version, const std::string& downloadURL) {
  info("updateIfNeededWithType: " + typeText() + " Version: " + version + " downloadURL: " + masked(downloadURL));
  if (downloadURL.empty() || version.empty()) {
    downloadFinishedWithResult(VLDownloadResultFailed, VLDownloadResultReasonNoURLOrVersion, nullptr);
    return;
  }
  if (needDownloadWithVersion(version)) {
    url_ = downloadURL;
    startDownload();
    return;
  }
  downloadFinishedWithResult(VLDownloadResultSucceeded, VLDownloadResultReasonAlreadyNewest, nullptr);
}

void VLDownloadObject::startDownload() {
  info("start download " + masked(url_));
  auto loader = downloader();
  if (loader->isDownloading()) {
    if (loader->url() == url_) return;
    loader->abort();
  }
  loader->setUrl(url_);
  if (!createDirPathIfNeed(loader->directory())) {
    logFailure("type: " + typeText() + ", createDirPathIfNeed failed");
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  loader->start();
}

void VLDownloadObject::pauseDownload() { info("pause download " + masked(url_)); }

void VLDownloadObject::downloadDidFinishedWithDownloadPath(const std::string& path, const std::string& requestID,
                                                           std::int32_t result) {
  info(NSStringWithFormat("downloadDidFinishedWithDownloadPath, path:%s requestID:%s result: %d", path.c_str(),
                          requestID.c_str(), result));
}

void VLDownloadObject::downloadStart() {
  if (!isInProgress()) return;
  setStage(VLDownloadStageDownloading);
  setProcess(0.0);
}

void VLDownloadObject::downloadingWithProcess(double process) {
  info("");
  setProcess(process);
}

void VLDownloadObject::downloaderDidBegin(VLDownloader&) {
  info("");
  downloadStart();
}

void VLDownloadObject::downloader(VLDownloader&, double processing) { downloadingWithProcess(processing); }

void VLDownloadObject::downloaderDidFinished(VLDownloader& loader) {
  info("");
  setProcess(kFinishedTransferProgress);
  downloadDidFinished(loader.filePath());
}

void VLDownloadObject::downloaderDidFailed(VLDownloader&, NSErrorPtr withError) {
  logFailure("type: " + typeText() + ", error " + errorText(withError));
  downloadFinishedWithResult(VLDownloadResultFailed, withError);
}

std::optional<NSURLCredential> VLDownloadObject::downloaderRequestCredential(VLDownloader& loader) {
  std::string name, password;
  if (!getProxyName(name, password, loader.url())) return std::nullopt;
  return NSURLCredential{name, password, NSURLCredentialPersistence::ForSession};
}

bool VLDownloadObject::getProxyName(std::string& name, std::string& password, const std::string& fromURL) {
  auto* api = VLSettingHelper::registryPTAppApi();
  auto* web = api ? api->GetWebServiceAPI() : nullptr;
  if (!web) {
    info("webService = NULL");
    return false;
  }
  Bsk::CStringT<char> user, secret, proxyAddress;
  std::int32_t proxyPort = 0;
  bool ok = web->GetProxySettingsForURL(fromURL.c_str(), user, secret, proxyAddress, proxyPort);
  if (ok) {
    name = user.str();
    password = secret.str();
  }
  return ok;
}

void VLDownloadObject::downloadDidFinished(const std::string& downloadPath) {
  if (downloadPath.empty()) {
    logFailure("type: " + typeText() + ", downloadPath is empty");
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  auto unzipFolder = fs::path(downloadPath).replace_extension().string();
  if (!createDirPathIfNeed(unzipFolder)) {
    logFailure("type: " + typeText() + ", fetch unzip folder failed");
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  auto destination = fetchCreatedDestinationDirectory();
  if (destination.empty()) {
    logFailure("type: " + typeText() + ", fetch destination folder failed");
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  if (!isInProgress()) return;
  setStage(VLDownloadStageUnzipping);
  unzipStart();
  installArchive(downloadPath, unzipFolder, destination);
}

void VLDownloadObject::installArchive(const std::string& archive, const std::string& unzipFolder,
                                      const std::string& destination) {
  dispatch_async(downloadDidFinishQueue(), [weak = weakSelf(this), archive, unzipFolder, destination] {
    auto self = weak.lock();
    if (!self) return;
    bool ok = self->unzipWithZipFilePath(archive, unzipFolder);
    self->deleteFile(archive);
    // A refused archive leaves nothing of itself behind.
    if (!ok) self->deleteFile(unzipFolder);
    onMain([&] { self->unzipFinishedWithSuccess(ok); });
    if (!ok) {
      // A cancel meanwhile has already answered everybody; the failure
      // would be a second outcome of the same download.
      onMain([&] {
        info("unzip failed");
        if (self->isInProgress()) self->downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
      });
      return;
    }
    if (!self->isInProgress()) return;
    // A package that fails its signature must not replace a good copy.
    if (self->verifiesPackageBeforeInstall() && !self->isStagedCodeSignValid(unzipFolder)) {
      self->deleteFile(unzipFolder);
      onMain([&] {
        self->logFailure("type: " + self->typeText() + ", signature of the downloaded package not valid");
        if (self->isInProgress()) self->downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
      });
      return;
    }
    onMain([&] {
      self->setStage(VLDownloadStageCopying);
      self->copyStart();
    });
    for (const auto& name : self->relatedFiles()) {
      auto file = (fs::path(unzipFolder) / name).string();
      auto installed = (fs::path(destination) / fs::path(file).filename()).string();
      if (!self->copyFile(file, destination)) {
        info("copy file failed file path: " + file + " destFolder: " + destination);
        ok = false;
      } else if (!VLZipArchive::linksStayInside(installed, destination)) {
        // One folder shallower than where it was unpacked, a relative link
        // can lead elsewhere.
        info("installed file has a link outside " + destination + ", removed: " + installed);
        self->deleteFile(installed);
        ok = false;
      }
    }
    // A component that links the application's libraries is usable only
    // once they are linked: its files alone are no success.
    if (ok && !self->linkLibsIfNeeded()) {
      info("type: " + self->typeText() + ", installed but its libraries could not be linked");
      ok = false;
    }
    self->deleteFile(unzipFolder);
    onMain([&] {
      self->copyFinishedWithSuccess(ok);
      if (self->isInProgress())
        self->downloadFinishedWithResult(ok ? VLDownloadResultSucceeded : VLDownloadResultFailed, nullptr);
    });
  });
}

void VLDownloadObject::downloadFinishedWithResult(VLDownloadResult result, NSErrorPtr error) {
  downloadFinishedWithResult(result, VLDownloadResultReasonNone, std::move(error));
}

void VLDownloadObject::downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason,
                                                  NSErrorPtr error) {
  logFailure("type: " + typeText() + ", result: " + std::to_string(result) + ", reason: " + std::to_string(reason));
  auto progressBlocks = progressBlockDict_;
  auto completionBlocks = completionBlockDict_;
  auto completionWithReasonBlocks = completionWithReasonBlockDict_;
  detachAllRequestRegistrations();
  if (result == VLDownloadResultFailed) {
    setStage(VLDownloadStageFailed);
  } else if (result == VLDownloadResultSucceeded) {
    setStage(VLDownloadStageFinished);
    downloadedVersion_ = currentVersionInPath(destinationDirectory());
  } else if (result == VLDownloadResultCancelled) {
    setStage(VLDownloadStageCancelled);
  }
  for (auto& [token, block] : progressBlocks) block(stage_, process_);
  for (auto& [token, block] : completionBlocks) block(result, error);
  for (auto& [token, block] : completionWithReasonBlocks) block(result, reason, error);
  auto type = downloadType();
  VLRouterCenter::shared().posterForProtocol<VLOndemandStatusProtocol>().post(
      [&](VLOndemandStatusProtocol& target) { target.downloadFinishedWithType(type, result, reason, error); });
  VLDownloadXProcRoute::mainBroadcastCompleteForType(type, result, reason, error);
  deleteTmpFolderIfNeeded();
}

void VLDownloadObject::unzipStart() { info(""); }
void VLDownloadObject::unzipFinishedWithSuccess(bool) { info(""); }
void VLDownloadObject::copyStart() { info(""); }
void VLDownloadObject::copyFinishedWithSuccess(bool) { info(""); }

std::string VLDownloadObject::getProductDomain() {
  std::string domain = kDefaultProductDomain;
  auto* context = Bsk::GetAppContext();
  if (!context) return {};
  Bsk::CStringT<char> value;
  if (context->GetStringItem(kChatSection, kWebServerKey, value) && !value.IsEmpty()) domain = value.str();
  return domain;
}
