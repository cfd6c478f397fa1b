/*
 * Finds the ringtone bundle, downloads a replacement when needed and hands its resource folder to
 * the sounds model. Control runs from checkUpdate through the web service's reply to
 * startDownloading, then from the downloader's callback to installPackage, the model and the
 * router event. The request ID ties a reply to its request, and the address is remembered for
 * retries. Replies hop to the main thread, where the shared state is used.
 */
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelper.h"

#include <sys/stat.h>

#include <filesystem>

#include "App/INBPTAppAPI.h"
#include "App/INBWebServiceAPI.h"
#include "Base/VLLogFunction.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSingleton.h"
#include "Curlew/CNotifSoundsSettingDataModel.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSString.h"
#include "Kestrel/VLDownloader.h"
#include "Kestrel/VLZipArchive.h"
#include "Merlin/VLLogger.h"
#include "Merlin/VQBundleHelper.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelperEvent.h"
#include "Starling/VLRouterCenter.h"

namespace fs = std::filesystem;

// A macro, so that the function name and line number are those of the place that logs.
#define VLRingtoneLog(...) \
  VLLogger::getLogger()->ts_infoLog(NSStringWithFormat(__VA_ARGS__), "PhoneUI", VL_LOG_FUNCTION.view(), __LINE__)

namespace {

constexpr const char* kDownloadSubpath = ".ringtone-download";
constexpr const char* kStagingName = ".RingtoneRes.staging";

// Looks at the entry itself without following a link, so a link whose target is missing still
// counts as present. An empty path does not.
bool isPresent(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::exists(fs::symlink_status(path, error));
}

void removeAll(const std::string& path) {
  std::error_code error;
  if (!path.empty()) fs::remove_all(path, error);
}

std::string resourcePathOf(const std::string& bundlePath) {
  auto bundle = NSBundle::bundleWithPath(bundlePath);
  return bundle ? bundle->resourcePath() : std::string();
}

bool isWebAddress(const std::string& address) {
  auto scheme = address.substr(0, address.find(':'));
  // The cast matters because tolower is undefined for negative char values.
  for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return address.find(':') != std::string::npos && (scheme == "http" || scheme == "https");
}

}  // namespace

std::shared_ptr<VLSettingRingToneHelper> VLSettingRingToneHelper::shared() {
  // The factory also registers the new helper for network changes, which is how networkConnect_
  // gets its value.
  return VLSingleton<VLSettingRingToneHelper>::shared([] {
    auto helper = std::make_shared<VLSettingRingToneHelper>();
    VLRouterCenter::shared().registerTartget<VLPNetworkConnectionSinkProtocol>(helper);
    return helper;
  });
}

// Places.

std::string VLSettingRingToneHelper::applicationCopyPath() {
  auto app = NSBundle::mainBundle();
  return app ? (fs::path(app->privateFrameworksPath()) / kBundleName).string() : std::string();
}

std::string VLSettingRingToneHelper::downloadedCopyPath() {
  auto plugins = VQBundleHelper::veltPluginsFrameworksPath();
  return plugins.empty() ? std::string() : (fs::path(plugins) / kBundleName).string();
}

// The module's own folder, readable by the user alone, instead of the shared
// Downloads folder.
std::string VLSettingRingToneHelper::downloadFolder() {
  auto plugins = VQBundleHelper::veltPluginsPath();
  if (plugins.empty()) return {};
  auto folder = fs::path(plugins) / kDownloadSubpath;
  std::error_code error;
  fs::create_directories(folder, error);
  // The mode is set on an existing folder too. If that fails the path is withheld, and
  // startDownloading reports a failed download.
  if (error || ::chmod(folder.c_str(), S_IRWXU) != 0) return {};
  return folder.string();
}

// The resource folder.

// The bundle is nothing but resources, so the check covers them too.
bool VLSettingRingToneHelper::isSignedCopy(const std::string& bundle) {
  return VQBundleHelper::hasValidVeltCodeSign(bundle, true);
}

std::string VLSettingRingToneHelper::getRingToneResourcePath() {
  auto app = applicationCopyPath();
  // An application copy ends the search, even if its resource path turns out empty.
  if (isPresent(app)) return resourcePathOf(app);
  auto downloaded = downloadedCopyPath();
  if (!isPresent(downloaded) || !isSignedCopy(downloaded)) return {};
  return resourcePathOf(downloaded);
}

// Sets the path before refreshing the list, so the refresh runs with the new folder in the model.
// When no bundle is usable the path becomes empty.
void VLSettingRingToneHelper::updateRingToneResourcePath() {
  auto* model = CNotifSoundsSettingDataModel::GetInstance();
  model->ringtoneResPath.Set(getRingToneResourcePath(), true);
  model->UpdateRingtoneList();
}

// The update check.

// A downloaded copy whose signature fails counts as absent, so it is
// replaced rather than leaving the ringtones empty for good.
bool VLSettingRingToneHelper::needDownloadTones(const std::string& version) {
  // The application's copy takes precedence, so a download could not change what is used.
  if (isPresent(applicationCopyPath())) return false;
  auto downloaded = downloadedCopyPath();
  if (!isPresent(downloaded) || !isSignedCopy(downloaded)) return true;
  auto installed = VQBundleHelper::getBundleVersion(downloaded);
  if (installed.empty() || version.empty()) return true;
  // Any difference counts, not just a newer version: with "2.1" installed, both "2.0" and "2.2"
  // ask for a download and "2.1" does not.
  return installed != version;
}

void VLSettingRingToneHelper::checkUpdate() {
  // A first test against the main bundle's version; the reply is tested again with the version the
  // service names.
  if (!needDownloadTones(VQBundleHelper::mainBundleVersion())) return;
  auto* api = VLSettingHelper::ptAppApi();
  auto* web = api ? api->GetWebServiceAPI() : nullptr;
  if (!web) return;
  Bsk::CStringT<char> requestId;
  web->CheckRingtoneUpdate(kRingtoneUpdateKind, requestId, false);
  // Remembered so that the reply can be matched to this request; an empty ID leaves the earlier
  // one in force.
  if (!requestId.IsEmpty()) checkRequestID_ = requestId.str();
  if (!networkConnect_) retryDownload();
}

void VLSettingRingToneHelper::onRingtoneCheckUpdated(const std::string& latestVersion, const std::string& downloadUrl,
                                                     const std::string& requestId, std::int64_t result) {
  if (!NSThread::isMainThread()) {
    // The strings are captured by value because the caller's references may be gone when the block
    // runs, and the strong reference keeps the helper alive until then.
    dispatch_async(dispatch_get_main_queue(), [self = strongSelf(this), latestVersion, downloadUrl, requestId, result] {
      self->onRingtoneCheckUpdated(latestVersion, downloadUrl, requestId, result);
    });
    return;
  }
  VLRingtoneLog("downloadUrl:%s, requestId:%s, checkRequestID:%s, result:%lld, lastVersion:%s",
                VLLogger::rotatePIINSString(downloadUrl).c_str(), requestId.c_str(), checkRequestID_.c_str(),
                static_cast<long long>(result), latestVersion.c_str());
  // A reply must carry the ID of the latest request. If "a" was followed by "b", a late reply to
  // "a" is dropped.
  if (downloadUrl.empty() || requestId.empty() || checkRequestID_.empty() || requestId != checkRequestID_) return;
  bool needed = needDownloadTones(latestVersion);
  VLRingtoneLog("needDownload:%d", needed ? 1 : 0);
  if (needed) startDownloading(downloadUrl);
}

// Downloads.

void VLSettingRingToneHelper::startDownloading(const std::string& address) {
  if (address.empty()) return;
  // A running download of the same address is left to finish; another address replaces it.
  if (toneDownloader_ && toneDownloader_->isDownloading() && toneDownloader_->url() == address) return;
  VLRingtoneLog("%s", VLLogger::rotatePIINSString(address).c_str());
  if (toneDownloader_) toneDownloader_->cleanUp();
  toneDownloader_.reset();
  // Stored before the checks below, so retryDownload can try the address again even after a
  // failure here.
  downloadUrl_ = address;
  auto folder = downloadFolder();
  if (!isWebAddress(address) || folder.empty()) {
    VLRingtoneLog("not downloaded: %s", folder.empty() ? "no download folder" : "not an http or https address");
    postFailed();
    return;
  }
  toneDownloader_ = VLDownloader::downloaderFromURL(address, folder, false);
  // The helper owns the downloader, so the delegate is a weak reference; a strong one would keep
  // both alive forever. It is set before start so that no callback is missed.
  toneDownloader_->setDelegate(weakSelf(this));
  toneDownloader_->setUrl(address);
  toneDownloader_->start();
}

void VLSettingRingToneHelper::retryDownload() {
  NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this);
  // Does nothing until some address has been passed to startDownloading.
  if (!downloadUrl_.empty()) startDownloading(downloadUrl_);
}

bool VLSettingRingToneHelper::isDownloading() {
  return !downloadUrl_.empty() && toneDownloader_ && toneDownloader_->isDownloading() &&
         toneDownloader_->url() == downloadUrl_;
}

void VLSettingRingToneHelper::downloaderDidFinished(VLDownloader& downloader) {
  // A downloader that has since been replaced may still report; its result must not be installed.
  if (&downloader != toneDownloader_.get()) return;
  VLRingtoneLog("%s", "");
  auto package = downloader.filePath();
  auto plugins = VQBundleHelper::veltPluginsFrameworksPath();
  bool installed = installPackage(package);
  // The package is deleted whether or not it could be installed.
  removeAll(package);
  if (!installed) return;
  VLRingtoneLog("unzipPath:%s, directPath:%s", package.c_str(), plugins.c_str());
  // The model is updated before the event is posted, so listeners find the new folder already in
  // place.
  updateRingToneResourcePath();
  VLRouterCenter::shared().posterForProtocol<VLSettingRingToneHelperEvent>().post(
      [](VLSettingRingToneHelperEvent& target) { target.onRingtoneDownloadDidFinished(); });
}

// Works as a chain of steps in which the first failure fills reason and skips the rest; an empty
// reason at the end means success.
bool VLSettingRingToneHelper::installPackage(const std::string& package) {
  auto target = downloadedCopyPath();
  if (package.empty() || target.empty()) {
    VLRingtoneLog("%s", "ringtone package not installed: no package or plug-ins folder");
    return false;
  }
  // Staging sits in the same folder as the target because a rename cannot cross file systems.
  auto staging = (fs::path(target).parent_path() / kStagingName).string();
  // Clears whatever an interrupted earlier run left behind.
  removeAll(staging);
  std::string reason;
  // The bundle must lie at the top level of the package to be found here.
  auto staged = (fs::path(staging) / kBundleName).string();
  if (!NSFileManager::defaultManager().createDirectoryAtPath(staging, true, &reason)) {
    reason = "staging folder: " + reason;
  } else if (!VLZipArchive::unzipFileAtPath(package, staging, 0, 0, this, false)) {
    reason = "unzip failed";
  } else if (!isPresent(staged)) {
    // Presence and signature are tested on the staged copy, before the installed one is touched.
    reason = std::string("no ") + kBundleName + " in the package";
  } else if (!isSignedCopy(staged)) {
    reason = "signature not valid";
  } else {
    // The old copy moves aside until the new one is in place.
    auto previous = (fs::path(staging) / "previous").string();
    std::error_code error;
    if (isPresent(target)) fs::rename(target, previous, error);
    if (!error) fs::rename(staged, target, error);
    // The old copy was moved but the new one did not arrive, so the old one goes back.
    if (error && isPresent(previous) && !isPresent(target)) {
      // A separate code, so that the message below still tells of the first error.
      std::error_code ignored;
      fs::rename(previous, target, ignored);
    }
    if (error) reason = "replacing the installed copy: " + error.message();
  }
  // On success this also deletes the old copy, which was moved into the staging folder.
  removeAll(staging);
  if (!reason.empty()) VLRingtoneLog("ringtone package not installed: %s", reason.c_str());
  return reason.empty();
}

void VLSettingRingToneHelper::downloaderDidFailed(VLDownloader& downloader, NSErrorPtr withError) {
  if (&downloader != toneDownloader_.get()) return;
  VLRingtoneLog("error:%s", withError ? withError->localizedDescription().c_str() : "(null)");
  postFailed();
}

void VLSettingRingToneHelper::postFailed() {
  VLRouterCenter::shared().posterForProtocol<VLSettingRingToneHelperEvent>().post(
      [](VLSettingRingToneHelperEvent& target) { target.onRingtoneDownloadDidFailed(); });
}

void VLSettingRingToneHelper::onReachabilityFlagsChanged(bool reachable, const std::string&) {
  networkConnect_ = reachable;
}
