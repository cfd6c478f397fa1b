#include "Download/VLDownloadObject.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "App/INBPTAppAPI.h"
#include "App/INBWebServiceAPI.h"
#include "Dispatch/Dispatch.h"
#include "Dispatch/DispatchGroup.h"
#include "Download/VLDownloadXProcRoute.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSString.h"
#include "Helper/VLOndemandProtocol.h"
#include "Helper/VLSettingHelper.h"
#include "Kestrel/VLDownloader.h"
#include "Kestrel/VLZipArchive.h"
#include "Merlin/VLLogger.h"
#include "Merlin/VQBundleHelper.h"
#include "Plover/AppContext.h"
#include "Starling/VLAutoIdentifier.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

constexpr const char* kTmpSubpath = ".tmp/";
constexpr const char* kModulesListName = "VeltModules";
constexpr const char* kModulesListType = "plist";
constexpr const char* kModulesKey = "OnDemandModules";
constexpr const char* kFilesKey = "files";
constexpr const char* kSystemUnzip = "/usr/bin/unzip";
constexpr const char* kChatSection = "VeltSDKChat";
constexpr const char* kWebServerKey = "conf.webserver";
constexpr double kFinishedTransferProgress = 0.999;

dispatch_queue_t downloadDidFinishQueue() {
  static dispatch_queue_t queue =
      dispatch_queue_create("VLDownloadObject.downloadDidFinish.Queue", DISPATCH_QUEUE_CONCURRENT);
  return queue;
}

dispatch_queue_t isInstalledQueue() {
  static dispatch_queue_t queue = dispatch_queue_create("VLDownloadObject.isInstalled.Queue", DISPATCH_QUEUE_CONCURRENT);
  return queue;
}

void info(const std::string& message) { VLLogger::getLogger()->infoLog(message); }

std::string masked(const std::string& url) { return VLLogger::rotatePIINSString(url); }

bool exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(fs::symlink_status(path, ec));
}

std::string downloadsFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? (fs::path(home) / "Downloads").string() : std::string();
}

// Waits for a block on the main thread, as the install steps report there.
void onMain(const std::function<void()>& block) { dispatch_sync(dispatch_get_main_queue(), block); }

std::string errorText(const NSErrorPtr& error) { return error ? error->localizedDescription() : std::string("(null)"); }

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

// Requests.

std::string VLDownloadObject::downloadWithProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion) {
  auto token = registerWithProgress(std::move(progress), std::move(completion));
  download();
  return token;
}

std::string VLDownloadObject::downloadWithProgressCompletionWithReason(VLDownloadProgressBlock progress,
                                                                       VLDownloadCompletionWithReasonBlock completion) {
  auto token = registerWithProgress(std::move(progress), nullptr);
  if (completion) completionWithReasonBlockDict_[token] = std::move(completion);
  download();
  return token;
}

std::string VLDownloadObject::registerWithProgress(VLDownloadProgressBlock progress,
                                                   VLDownloadCompletionBlock completion) {
  auto token = VLAutoIdentifier();
  resetStageToInitialIfNeeded();
  if (progress) {
    progressBlockDict_[token] = progress;
    progress(stage_, process_);
  }
  if (completion) completionBlockDict_[token] = std::move(completion);
  requestingTokens_.push_back(token);
  return token;
}

void VLDownloadObject::updateProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion,
                                      const std::string& withToken) {
  if (withToken.empty() ||
      std::find(requestingTokens_.begin(), requestingTokens_.end(), withToken) == requestingTokens_.end())
    return;
  if (progress) progressBlockDict_[withToken] = std::move(progress);
  if (completion) completionBlockDict_[withToken] = std::move(completion);
}

bool VLDownloadObject::resetStageToInitialIfNeeded() {
  if (!isInProgress()) {
    setStage(VLDownloadStageInitial);
    setProcess(0.0);
  }
  return stage_ == VLDownloadStageInitial;
}

bool VLDownloadObject::abortWithToken(const std::string& token) {
  auto it = std::find(requestingTokens_.begin(), requestingTokens_.end(), token);
  if (token.empty() || it == requestingTokens_.end()) return false;
  requestingTokens_.erase(it);
  auto take = [&token](auto& dict) {
    typename std::decay_t<decltype(dict)>::mapped_type block;
    if (auto found = dict.find(token); found != dict.end()) {
      block = std::move(found->second);
      dict.erase(found);
    }
    return block;
  };
  auto progress = take(progressBlockDict_);
  auto completion = take(completionBlockDict_);
  auto completionWithReason = take(completionWithReasonBlockDict_);
  ++tokenAbortCallbackDepth_;
  if (progress) progress(VLDownloadStageCancelled, process_);
  if (completion) completion(VLDownloadResultCancelled, nullptr);
  if (completionWithReason) completionWithReason(VLDownloadResultCancelled, VLDownloadResultReasonNone, nullptr);
  --tokenAbortCallbackDepth_;
  if (tokenAbortCallbackDepth_ == 0 && requestingTokens_.empty()) abort();
  return true;
}

bool VLDownloadObject::abort() {
  downloadRequestId_.clear();
  if (downloader_) downloader_->abort();
  downloadFinishedWithResult(VLDownloadResultCancelled, VLDownloadResultReasonNone, nullptr);
  return true;
}

void VLDownloadObject::detachAllRequestRegistrations() {
  progressBlockDict_.clear();
  completionBlockDict_.clear();
  completionWithReasonBlockDict_.clear();
  requestingTokens_.clear();
}

void VLDownloadObject::resetDownloadObject() {
  detachAllRequestRegistrations();
  deleteTmpFolderIfNeeded();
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
    onMain([&] {
      self->setStage(VLDownloadStageCopying);
      self->copyStart();
    });
    for (const auto& name : self->relatedFiles()) {
      auto file = (fs::path(unzipFolder) / name).string();
      if (!self->copyFile(file, destination)) {
        info("copy file failed file path: " + file + " destFolder: " + destination);
        ok = false;
      }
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

// Component files and installed state.

std::vector<std::string> VLDownloadObject::classRelatedFiles() const { return relatedFilesForKey(productTypeKey()); }

std::vector<std::string> VLDownloadObject::relatedFilesForKey(const std::string& key) {
  if (key.empty()) return {};
  auto path = VQBundleHelper::veltBundlePathForResource(kModulesListName, kModulesListType);
  if (path.empty()) return {};
  auto list = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
  if (!list || !list->is_object()) return {};
  auto modules = list->find(kModulesKey);
  if (modules == list->end() || !modules->is_object()) return {};
  auto entry = modules->find(key);
  if (entry == modules->end() || !entry->is_object()) return {};
  auto files = entry->find(kFilesKey);
  if (files == entry->end() || !files->is_array()) return {};
  std::vector<std::string> names;
  for (const auto& name : *files) {
    if (name.is_string()) names.push_back(name.get<std::string>());
  }
  return names;
}

std::vector<std::string> VLDownloadObject::relatedFiles() {
  auto files = classRelatedFiles();
  return files.empty() ? products() : files;
}

std::string VLDownloadObject::destinationDirectory() { return VQBundleHelper::veltPluginsFrameworksPath(); }

std::string VLDownloadObject::pathForIsInApp(bool isInApp) {
  return isInApp ? VQBundleHelper::veltPrivateFrameworksPath() : destinationDirectory();
}

bool VLDownloadObject::isInstalledForIsInApp(bool isInApp) {
  auto folder = pathForIsInApp(isInApp);
  if (!exists(folder)) return false;
  auto files = relatedFiles();
  if (files.empty()) return false;
  for (const auto& name : files) {
    if (!exists((fs::path(folder) / name).string())) return false;
  }
  return true;
}

std::string VLDownloadObject::bundlePath() {
  if (isInstalledForIsInApp(true)) return pathForIsInApp(true);
  if (!linkLibsIfNeeded()) return {};
  return isInstalledForIsInApp(false) ? pathForIsInApp(false) : std::string();
}

bool VLDownloadObject::isInstalled() { return !bundlePath().empty(); }

bool VLDownloadObject::isInstalledForIsInAppRequiringLatest(bool isInApp) {
  bool complete = VLDownloadObject::isInstalledForIsInApp(isInApp);
  return isInApp ? complete : complete && isVersionLatestForIsInApp(false);
}

bool VLDownloadObject::isInstalledRequiringLatest() {
  if (!VLDownloadObject::isInstalled()) return false;
  if (VLDownloadObject::isInstalledForIsInApp(true)) return true;
  return isVersionLatestForIsInApp(false);
}

bool VLDownloadObject::linkLibsIfNeeded() {
  if (!needLinkLibs() || !VLDownloadXProcRoute::isMainProcess()) return true;
  std::error_code ec;
  std::vector<std::string> entries;
  for (fs::directory_iterator it(pathForIsInApp(true), ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(it->path().filename().string());
  if (ec) return false;
  return recreateSymbolicLinkForLibs(entries, pathForIsInApp(false));
}

bool VLDownloadObject::recreateSymbolicLinkForLibs(const std::vector<std::string>& entries, const std::string& inPath) {
  if (entries.empty() || inPath.empty()) return false;
  createDirPathIfNeed(inPath);
  if (!exists(inPath)) return false;
  auto mainPath = pathForIsInApp(true);
  bool ok = true;
  for (const auto& entry : entries) {
    if (exists((fs::path(inPath) / entry).string())) continue;
    std::string error;
    if (!VLUtil::recreateSymbolicLinkForLib(entry, mainPath, inPath, &error)) {
      info(className() + " recreateSymbolicLinkForLibs " + entry + ", error=" + error);
      ok = false;
    }
  }
  return ok;
}

// Versions.

std::string VLDownloadObject::currentVersionInPath(const std::string& path) {
  auto files = relatedFiles();
  if (files.empty() || files.front().empty() || path.empty()) return {};
  return VQBundleHelper::getBundleVersion((fs::path(path) / files.front()).string());
}

std::string VLDownloadObject::currentVersion() { return currentVersionInPath(bundlePath()); }

std::string VLDownloadObject::getMainBundleVersion() { return VQBundleHelper::mainBundleVersion(); }

bool VLDownloadObject::isVersion(const std::string& a, const std::string& newerThanVersion) {
  info("versionA:" + a + ", versionB:" + newerThanVersion);
  return VLUtil::compareVersionString(a, newerThanVersion) == 1;
}

bool VLDownloadObject::needDownloadWithVersion(const std::string& version) {
  if (version.empty()) return false;
  return isVersion(version, currentVersion());
}

bool VLDownloadObject::isVersionLatestForIsInApp(bool isInApp) {
  auto installed = currentVersionInPath(pathForIsInApp(isInApp));
  if (!isVersion(getMainBundleVersion(), installed)) return true;
  if (downloadedVersion_.empty()) return false;
  return !isVersion(downloadedVersion_, installed);
}

// Unpacking and copying.

bool VLDownloadObject::unzipWithZipFilePath(const std::string& zipFilePath, const std::string& unzipDirectory) {
  if (zipFilePath.empty()) return false;
  return useSystemUnzip() ? unzipBySystemUnzipWithFilePath(zipFilePath, unzipDirectory)
                          : unzipByZLibWithFilePath(zipFilePath, unzipDirectory);
}

bool VLDownloadObject::unzipByZLibWithFilePath(const std::string& zipFilePath, const std::string& unzipDirectory) {
  bool ok = VLZipArchive::unzipFileAtPath(zipFilePath, unzipDirectory, 0, 0, this, false);
  if (!ok) info("[VLDownloadMgr unzipRetinaImages], unzipFileAtPath failed!!!");
  return ok;
}

bool VLDownloadObject::unzipBySystemUnzipWithFilePath(const std::string& zipFilePath,
                                                      const std::string& unzipDirectory) {
  info("begin uncompress, unzipPath:" + zipFilePath + ", downloadPath:" + unzipDirectory);
  // The tool is held to the same bounds as the archive class: the entry
  // list is judged before and the links after.
  if (!VLZipArchive::checkArchiveAtPath(zipFilePath, this)) return false;
  const char* argv[] = {kSystemUnzip, "-o", "-d", unzipDirectory.c_str(), zipFilePath.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, kSystemUnzip, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  return VLZipArchive::linksStayInside(unzipDirectory);
}

bool VLDownloadObject::copyFile(const std::string& file, const std::string& toFolder) {
  if (file.empty() || toFolder.empty()) {
    info("[VLDownloadMgr copyFile], failed as original file or dest folder is nil");
    return false;
  }
  if (!exists(file)) {
    info("[VLDownloadMgr copyFile], failed as original file not exist, path:" + file);
    return false;
  }
  if (!exists(toFolder)) {
    info("[VLDownloadMgr copyFile], failed as dest folder not exist, path:" + toFolder);
    return false;
  }
  auto& files = NSFileManager::defaultManager();
  auto target = (fs::path(toFolder) / fs::path(file).filename()).string();
  if (exists(target)) {
    NSErrorPtr error;
    if (!files.removeItemAtPath(target, &error)) {
      if (error && error->code() == NSFileWriteNoPermissionError) {
        if (!authRemovePath(target)) {
          info("[VLDownloadMgr copyFile], authRemovePath failed.");
          return false;
        }
      } else {
        info("[VLDownloadMgr copyFile], failed to delete old file:" + target + ", error:" + errorText(error));
        return false;
      }
    }
  }
  NSErrorPtr error;
  if (!files.copyItemAtPath(file, target, &error)) {
    info(NSStringWithFormat("[VLDownloadMgr copyFile], result:%d, originalFile:%s, destFolder:%s, failReason:%s", 0,
                            file.c_str(), toFolder.c_str(), errorText(error).c_str()));
    return error && error->code() == NSFileWriteNoPermissionError && authCopyPath(file, target);
  }
  return true;
}

bool VLDownloadObject::authRemovePath(const std::string& path) {
  if (path.empty() || !exists(path)) return false;
  auto& authentication = VLAuthentication::sharedInstance();
  authentication.setDelegate(weakSelf(this));
  bool ok = authentication.authRemovePath(path);
  authentication.setDelegate({});
  info(NSStringWithFormat("bRet:%d", ok ? 1 : 0));
  return ok;
}

bool VLDownloadObject::authCopyPath(const std::string& path, const std::string& toPath) {
  if (path.empty() || toPath.empty() || !exists(path)) return false;
  auto& authentication = VLAuthentication::sharedInstance();
  authentication.setDelegate(weakSelf(this));
  bool ok = authentication.authCopyPath(path, toPath);
  info(NSStringWithFormat("bRet:%d", ok ? 1 : 0));
  authentication.setDelegate({});
  return ok;
}

// Folders.

bool VLDownloadObject::createDirPathIfNeed(const std::string& path) {
  if (path.empty()) return false;
  if (exists(path)) return true;
  std::string error;
  bool ok = NSFileManager::defaultManager().createDirectoryAtPath(path, true, &error);
  if (!ok) info("error = " + error);
  return ok;
}

std::string VLDownloadObject::fetchCreatedDestinationDirectory() {
  auto folder = destinationDirectory();
  return createDirPathIfNeed(folder) ? folder : std::string();
}

std::string VLDownloadObject::fetchCreatedDirectoryWithSubpath(const std::string& subpath) {
  auto plugins = VQBundleHelper::veltPluginsPath();
  if (plugins.empty()) return {};
  auto folder = expandTilde((fs::path(plugins) / subpath).string());
  return createDirPathIfNeed(folder) ? folder : std::string();
}

std::string VLDownloadObject::expandTilde(const std::string& path) {
  if (path.empty() || path.front() != '~') return path;
  const char* home = std::getenv("HOME");
  return (home ? std::string(home) : std::string()) + path.substr(1);
}

void VLDownloadObject::deleteFile(const std::string& path) {
  info("");
  if (path.empty() || !exists(path)) return;
  NSErrorPtr error;
  if (!NSFileManager::defaultManager().removeItemAtPath(path, &error)) info("deleteFile error = " + errorText(error));
}

void VLDownloadObject::deleteTmpFolderIfNeeded() {
  auto manager = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  if (manager && manager->isInProgress()) return;
  auto plugins = VQBundleHelper::veltPluginsPath();
  if (plugins.empty()) return;
  deleteFile(expandTilde((fs::path(plugins) / kTmpSubpath).string()));
}

std::string VLDownloadObject::getProductDomain() {
  std::string domain = kDefaultProductDomain;
  auto* context = Bsk::GetAppContext();
  if (!context) return {};
  Bsk::CStringT<char> value;
  if (context->GetStringItem(kChatSection, kWebServerKey, value) && !value.IsEmpty()) domain = value.str();
  return domain;
}

// Signatures.

void VLDownloadObject::isCodeSignValidWithCompletion(CodeSignCompletion completion) {
  isCodeSignValidWithFiles(relatedFiles(), std::move(completion));
}

void VLDownloadObject::isCodeSignValidWithFiles(const std::vector<std::string>& files, CodeSignCompletion completion) {
  if (!completion) return;
  isCodeSignValidForIsInApp(
      true, files, [self = strongSelf(this), files, completion](const std::optional<std::string>& path) {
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
  // Shared with checks that may answer after the wait gave up.
  auto valid = std::make_shared<std::atomic<bool>>(true);
  auto group = dispatch_group_create();
  for (const auto& name : files) {
    auto path = (fs::path(folder) / name).string();
    if (!exists(path)) {
      *valid = false;
      break;
    }
    if (isInApp) continue;
    dispatch_group_enter(group);
    verifyCodeSignWithPath(path, [valid, group, path](bool ok) {
      if (!ok) {
        info("verify code sign failed path: " + path);
        *valid = false;
      }
      dispatch_group_leave(group);
    });
  }
  auto deadline = dispatch_time(DISPATCH_TIME_NOW, static_cast<std::int64_t>(kSignatureCheckTimeoutSeconds * NSEC_PER_SEC));
  if (dispatch_group_wait(group, deadline) != 0) *valid = false;
  completion(*valid ? std::optional<std::string>(folder) : std::nullopt);
}

void VLDownloadObject::verifyCodeSignWithPath(const std::string& path, std::function<void(bool valid)> completion) {
  VQBundleHelper::hasValidVeltCodeSignWithPath(path, shouldValidateBundleResources(), std::move(completion));
}
