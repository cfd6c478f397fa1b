/*
 * Fetches and installs the string bundle of one interface language, or links the language from the
 * application's own lproj folder when that has strings. The download method takes an address from
 * the product information if there is one and otherwise asks the web service, whose reply comes
 * back through updateIfNeededWithVersion. The zip is then fetched by startDownload, handed on for
 * unpacking and closed off in downloadFinishedWithResult, which registers the bundle or removes
 * the zip. Resource name and application version together decide where files lie, and the state
 * field drives what the delegate and the wider application hear.
 */
#include "Download/Localization/VLLocalizationDownloadObject.h"

#include <filesystem>

#include "App/INBPTAppAPI.h"
#include "App/INBWebServiceAPI.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingHelper.h"
#include "Dispatch/Dispatch.h"
#include "Download/VLDownloadXProcRoute.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSLocale.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Merlin/VQBundleHelper.h"
#include "Plover/CStringT.h"
#include "Starling/PVLLocalized.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

namespace fs = std::filesystem;

namespace {

// Progress set once the file has arrived but is not yet unpacked, kept just under 1 so that the
// pack does not look complete too early.
constexpr double kFinishedTransferProgress = 0.999;
// The one result code that counts as an arrived file; a different value ends the download as
// failed.
constexpr std::int32_t kHostFileArrived = 0;
constexpr std::int32_t kStopRequestKind = 2;
constexpr const char* kStringsFile = "Localizable.strings";

// One line of the language table. Several codes may share a resource, but only one of them carries
// the id, which keeps the way back from id or resource to code unambiguous.
struct LanguageRow {
  const char* code;
  const char* resource;
  std::int64_t language;  // 0: an alias of the row that has the id
};

// Every supported code; aliases share the resource of their language.
constexpr LanguageRow kLanguages[] = {
    {"de", "i18n_de", 1},
    {"es", "i18n_es", 2},
    {"fr", "i18n_fr", 3},
    {"id", "i18n_id", 4},
    {"it", "i18n_it", 5},
    {"ja", "i18n_ja", 6},
    {"ko", "i18n_ko-KR", 0},
    {"ko-KR", "i18n_ko-KR", 7},
    {"nl", "i18n_nl", 8},
    {"pl", "i18n_pl", 9},
    {"pt", "i18n_pt-PT", 0},
    {"pt-PT", "i18n_pt-PT", 10},
    {"ru", "i18n_ru", 11},
    {"sv", "i18n_sv", 12},
    {"tr", "i18n_tr", 13},
    {"vi", "i18n_vi", 14},
    {"zh-Hans", "i18n_zh-Hans", 15},
    {"zh-CN", "i18n_zh-Hans", 0},
    {"zh-Hant", "i18n_zh-Hant", 16},
    {"zh-TW", "i18n_zh-Hant", 0},
    {"full", "i18n_full", 17},
};
// The id of the "full" row. It is left out of the list of supported codes, yet the row can still
// be found by code, id or resource name.
constexpr std::int64_t kFullLanguage = 17;

// Exact, case-sensitive match that also finds aliases; null when the code is not in the table.
const LanguageRow* rowForCode(const std::string& code) {
  for (const auto& row : kLanguages)
    if (code == row.code) return &row;
  return nullptr;
}

// The code of a resource is the one with a language id.
const LanguageRow* rowForResource(const std::string& resource) {
  // The rows "ko" and "ko-KR" both hold "i18n_ko-KR". Passing over id 0 skips "ko", which comes
  // first, and returns "ko-KR".
  for (const auto& row : kLanguages)
    if (row.language != 0 && resource == row.resource) return &row;
  return nullptr;
}

void info(const std::string& message) { VLLogger::getLogger()->infoLog(message); }

// Looks at the path itself without following a link, so a symbolic link whose target is gone still
// counts as existing. An empty path or a failed lookup gives false.
bool exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::exists(fs::symlink_status(path, error));
}

// Relies on the numeric order of the constants: None (0) lies below the range, Finished (7),
// Failed (8) and Cancelled (9) above it. A new state that means work in progress needs a number
// inside the range.
bool isDownloadingState(VLLocalizationDownloadState state) {
  return state >= VLLocalizationDownloadStateRequested && state <= VLLocalizationDownloadStateUnzipped;
}

}  // namespace

// Language codes.

const std::vector<std::string>& VLLocalizationDownloadObject::allSupportedLanguageCodes() {
  // Built once, on the first call, in table order. Aliases and "full" are dropped, which leaves
  // the sixteen codes with ids 1 to 16.
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> list;
    for (const auto& row : kLanguages)
      if (row.language != 0 && row.language != kFullLanguage) list.emplace_back(row.code);
    return list;
  }();
  return codes;
}

std::string VLLocalizationDownloadObject::i18nResourceNameForLanguageCode(const std::string& code) {
  auto* row = rowForCode(code);
  return row ? row->resource : std::string();
}

// The test against 0 matters: without it, id 0 would match the first alias row and return "ko".
std::string VLLocalizationDownloadObject::languageCodeForLanguage(std::int64_t language) {
  for (const auto& row : kLanguages)
    if (row.language != 0 && row.language == language) return row.code;
  return {};
}

bool VLLocalizationDownloadObject::isLanguageCodeSupported(const std::string& code) { return rowForCode(code); }

// Tries the whole identifier first, then its first two parts, then the first part alone.
// "zh-Hans-CN" gives "zh-Hans", and "pt-BR" falls through to the alias "pt". "en-US" finds nothing
// and gives an empty string. Later entries of the preference list are not consulted.
std::string VLLocalizationDownloadObject::currentSystemLanguageCode() {
  auto preferred = NSLocale::preferredLanguages();
  if (preferred.empty()) return {};
  const auto& language = preferred.front();
  if (isLanguageCodeSupported(language)) return language;
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    auto end = language.find('-', start);
    // For the last part end is npos, and npos minus start still exceeds what is left, so substr
    // takes the rest of the string.
    parts.push_back(language.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::vector<std::string> candidates;
  // The longer candidate goes first because it is the more specific one; script and region would
  // be lost if the bare language were tried before it.
  if (parts.size() >= 2) candidates.push_back(parts[0] + "-" + parts[1]);
  candidates.push_back(parts[0]);
  for (const auto& candidate : candidates)
    if (isLanguageCodeSupported(candidate)) return candidate;
  return {};
}

// Initialisers.

std::shared_ptr<VLLocalizationDownloadObject> VLLocalizationDownloadObject::make(const std::string& code,
                                                                                 const std::string& resource) {
  auto object = std::make_shared<VLLocalizationDownloadObject>();
  object->languageCode_ = code;
  object->i18nResourceName_ = resource;
  return object;
}

// The code is kept as given, even when it is an alias. "zh-TW" yields a pack with languageCode
// "zh-TW" and resource "i18n_zh-Hant", so bundle and zip are shared with "zh-Hant" while the lproj
// names differ.
std::shared_ptr<VLLocalizationDownloadObject> VLLocalizationDownloadObject::initWithLanguageCode(
    const std::string& code) {
  auto* row = rowForCode(code);
  if (!row) {
    info("Unsupported language code: " + code);
    return nullptr;
  }
  return make(code, row->resource);
}

// Goes through the code, so a pack made from an id carries the main code of its language and not
// an alias.
std::shared_ptr<VLLocalizationDownloadObject> VLLocalizationDownloadObject::initWithLanguage(std::int64_t language) {
  auto code = languageCodeForLanguage(language);
  return code.empty() ? nullptr : initWithLanguageCode(code);
}

// Translates the name to its main code and builds from that: "i18n_pt-PT" gives a pack for
// "pt-PT", not for "pt".
std::shared_ptr<VLLocalizationDownloadObject> VLLocalizationDownloadObject::initWithI18nResourceName(
    const std::string& name) {
  if (name.empty()) return nullptr;
  auto* row = rowForResource(name);
  if (!row) {
    info("Unsupported i18n resource name: " + name);
    return nullptr;
  }
  return initWithLanguageCode(row->code);
}

// Files and places.

std::string VLLocalizationDownloadObject::productName() {
  return i18nResourceName_.empty() ? std::string() : i18nResourceName_ + ".bundle";
}

std::vector<std::string> VLLocalizationDownloadObject::products() {
  auto name = productName();
  if (name.empty()) return {};
  return {name};
}

// The pack's file is named after its resource, so an alias code ("ko")
// installs the same bundle as its language ("i18n_ko-KR.bundle").
std::vector<std::string> VLLocalizationDownloadObject::relatedFiles() { return products(); }

// The folder is the plug-ins path followed by the version of the main bundle, so another
// application version looks in a folder of its own. An empty result means that one of the two is
// unknown, and callers treat it as having no place to install.
std::string VLLocalizationDownloadObject::localizationDestinationPath() {
  auto version = VQBundleHelper::mainBundleVersion();
  if (version.empty()) {
    info("Failed to get main bundle version");
    return {};
  }
  auto plugins = VQBundleHelper::veltPluginsPath();
  if (plugins.empty()) {
    info("Failed to get plugins path");
    return {};
  }
  return expandTilde((fs::path(plugins) / version).string());
}

std::string VLLocalizationDownloadObject::destinationDirectory() { return localizationDestinationPath(); }

// The zip lies next to the bundle it unpacks to, for example "i18n_de.zip" beside
// "i18n_de.bundle". The same path is used to recognise the arriving file and to delete it, so
// these uses must keep agreeing.
std::string VLLocalizationDownloadObject::downloadPath() {
  if (i18nResourceName_.empty()) return {};
  auto destination = localizationDestinationPath();
  return destination.empty() ? std::string() : (fs::path(destination) / (i18nResourceName_ + ".zip")).string();
}

// Built from the language code and not from the resource name, and not checked for existence here.
std::string VLLocalizationDownloadObject::applicationLanguageFolder() {
  auto app = NSBundle::mainBundle();
  if (!app || languageCode_.empty()) return {};
  return (fs::path(app->resourcePath()) / (languageCode_ + ".lproj")).string();
}

// Where the link to the application's own lproj goes: same folder name as the source, but inside
// the destination folder.
std::string VLLocalizationDownloadObject::linkPath() {
  auto destination = localizationDestinationPath();
  if (destination.empty() || languageCode_.empty()) return {};
  return (fs::path(destination) / (languageCode_ + ".lproj")).string();
}

// Installed state.

bool VLLocalizationDownloadObject::needLinkLibs() {
  // True when the application carries this language itself, which takes a regular
  // Localizable.strings that is not empty. A missing folder, a file of 0 bytes or an error while
  // reading the size gives false, and the language then counts as one to download.
  auto folder = applicationLanguageFolder();
  if (folder.empty()) return false;
  std::error_code error;
  auto strings = fs::path(folder) / kStringsFile;
  auto size = fs::is_regular_file(strings, error) ? fs::file_size(strings, error) : 0;
  return !error && size > 0;
}

// Returns true when there is nothing to link, so true does not by itself mean that a link exists.
// It can be called repeatedly, since a link that is already right is left alone.
bool VLLocalizationDownloadObject::linkLibsIfNeeded() {
  if (!needLinkLibs()) return true;
  auto destination = localizationDestinationPath();
  if (destination.empty()) return false;
  std::string error;
  if (!exists(destination) && !NSFileManager::defaultManager().createDirectoryAtPath(destination, true, &error)) {
    info("Failed to create localization directory: " + destination);
    return false;
  }
  auto source = applicationLanguageFolder();
  if (!exists(source)) {
    info("Source lproj not found: " + source);
    return false;
  }
  auto link = linkPath();
  std::error_code ec;
  // A link counts as right only if its stored target equals the current lproj path. If the
  // application has moved, the old target differs and the link is made again.
  if (fs::is_symlink(fs::symlink_status(link, ec)) && fs::read_symlink(link, ec) == fs::path(source) && !ec)
    return true;
  auto name = languageCode_ + ".lproj";
  if (VLUtil::recreateSymbolicLinkForLib(name, NSBundle::mainBundle()->resourcePath(), destination, &error))
    return true;
  info("Failed to create symlink for " + name + ": " + error);
  return false;
}

// Not a pure query: for a language the application carries, asking creates the destination folder
// and the link if they are missing, and the answer is whether that worked.
bool VLLocalizationDownloadObject::isInstalled() {
  if (needLinkLibs()) return linkLibsIfNeeded();
  return !bundlePath().empty();
}

// Gives the link for a language the application carries, else the downloaded bundle. Empty means
// that nothing usable is on disk, which isInstalled relies on. Like isInstalled, it may create the
// link on the way.
std::string VLLocalizationDownloadObject::bundlePath() {
  auto destination = localizationDestinationPath();
  if (destination.empty()) return {};
  if (needLinkLibs()) return linkLibsIfNeeded() ? linkPath() : std::string();
  auto name = productName();
  if (name.empty()) return {};
  auto bundle = (fs::path(destination) / name).string();
  return exists(bundle) ? bundle : std::string();
}

// Versions.

std::string VLLocalizationDownloadObject::currentVersionInPath(const std::string& path) {
  // The path is the folder that holds the bundle, not the bundle itself; the product name is
  // appended here.
  if (i18nResourceName_.empty() || path.empty()) return {};
  return VQBundleHelper::getBundleVersion((fs::path(path) / productName()).string());
}

std::string VLLocalizationDownloadObject::localBundleVersion() {
  return currentVersionInPath(localizationDestinationPath());
}

// Any other version is taken, older ones included.
bool VLLocalizationDownloadObject::needDownloadWithVersion(const std::string& version) {
  // An offer without a version cannot be compared with the installed one, so it never starts a
  // download.
  if (version.empty()) return false;
  auto local = localBundleVersion();
  // No readable local version means that the pack is not installed, and then every named version
  // is wanted.
  return local.empty() || local != version;
}

// Compares with the latest version this object has heard of. Until one has been recorded, an
// installed pack passes as up to date; a pack that is not installed never does.
bool VLLocalizationDownloadObject::isLocalVersionUpToDate() {
  auto local = localBundleVersion();
  if (local.empty()) return false;
  return latestVersion_.empty() || latestVersion_ == local;
}

// The flow.

INBWebServiceAPI* VLLocalizationDownloadObject::getWebServiceApi() {
  // Asked for anew at each use and not stored. Null is an ordinary outcome that callers must
  // handle, and it is logged here with the language.
  auto* api = VLSettingHelper::ptAppApi();
  if (!api) {
    info("ptAppApi = NULL for language: " + languageCode_);
    return nullptr;
  }
  auto* web = api->GetWebServiceAPI();
  if (!web) info("INBWebServiceAPI = NULL for language: " + languageCode_);
  return web;
}

bool VLLocalizationDownloadObject::isDownloading() const { return isDownloadingState(downloadState_); }

// Checks the destination before the download flow begins. Its own failures set the state and tell
// the delegate directly, without passing through downloadFinishedWithResult, so the stage is not
// touched.
void VLLocalizationDownloadObject::checkAndDownloadIfNeeded() {
  info("checkAndDownloadIfNeeded, language: " + languageCode_);
  auto destination = localizationDestinationPath();
  if (destination.empty()) {
    updateDownloadState(VLLocalizationDownloadStateFailed);
    notifyFinishedWithError(NSError::errorWithDomain(kErrorDomain, -1, "Failed to get destination path"));
    return;
  }
  if (!exists(destination)) {
    std::string error;
    if (!NSFileManager::defaultManager().createDirectoryAtPath(destination, true, &error)) {
      info("Failed to create directory: " + destination + ", error: " + error);
      updateDownloadState(VLLocalizationDownloadStateFailed);
      notifyFinishedWithError(NSError::errorWithDomain(NSCocoaErrorDomain, NSFileWriteUnknownError, error));
      return;
    }
  }
  download();
}

// Starts a run and ends in one of three ways: a transfer begins, the pack finishes at once because
// the local version matches, or a request id is stored and the run waits for the reply.
void VLLocalizationDownloadObject::download() {
  info("download, language: " + languageCode_ + ", resource: " + i18nResourceName_);
  // Without a reset to the initial stage no new run begins, and the delegate hears nothing.
  if (!resetStageToInitialIfNeeded()) return;
  // The address of an earlier run must go: updateIfNeededWithVersion takes a known address to mean
  // that a transfer is under way and would drop a reply that repeats it.
  setUrl({});
  setStage(VLDownloadStageRequesting);
  updateDownloadState(VLLocalizationDownloadStateRequested);
  auto product = productInfo();
  // Product information helps only when it has both address and version; with one of them missing
  // the web service is asked instead.
  if (product && !product->downloadURL().empty() && !product->version().empty()) {
    latestVersion_ = product->version();
    if (needDownloadWithVersion(latestVersion_)) {
      setUrl(product->downloadURL());
      setStage(VLDownloadStageDownloading);
      startDownload();
    } else {
      info("Local version is up to date, no download needed");
      // Being up to date is reported as success, so the existing bundle is registered again and
      // the delegate hears of a finish without any transfer.
      downloadFinishedWithResult(VLDownloadResultSucceeded, VLDownloadResultReasonNone, nullptr);
    }
    return;
  }
  auto* web = getWebServiceApi();
  if (!web) {
    info("Failed to get WebServiceAPI");
    downloadFinishedWithResult(VLDownloadResultFailed, VLDownloadResultReasonNone, nullptr);
    return;
  }
  resourceRequestID_.clear();
  Bsk::CStringT<char> requestId;
  bool accepted = web->CheckUpdateByName(i18nResourceName_.c_str(), getMainBundleVersion().c_str(), requestId, false);
  info(NSStringWithFormat("CheckResUpdate, resource: %s, result: %d, requestId: %s", i18nResourceName_.c_str(),
                          accepted ? 1 : 0, requestId.c_str()));
  // An accepted request without an id counts as failed, since its reply could not be matched and
  // it could not be stopped.
  if (accepted && !requestId.IsEmpty()) {
    resourceRequestID_ = requestId.str();
    return;
  }
  info("CheckResUpdate request failed");
  downloadFinishedWithResult(VLDownloadResultFailed, VLDownloadResultReasonNone, nullptr);
}

void VLLocalizationDownloadObject::updateIfNeededWithVersion(const std::string& version,
                                                             const std::string& downloadURL) {
  // Only a transfer under way is the same download: a reply without an
  // address while none is known yet must still end the request.
  if (isDownloading() && !url().empty() && version == latestVersion_ && downloadURL == url()) {
    info("Already downloading the same version, abort");
    return;
  }
  // Recorded before the base class takes over, so that later version checks and a repeated reply
  // compare with the version now being handled.
  latestVersion_ = version;
  VLDownloadObject::updateIfNeededWithVersion(version, downloadURL);
}

// Needs the address to be set already. The state moves to HasAddress before service and folder are
// checked, so a listener may see that state followed directly by Failed.
void VLLocalizationDownloadObject::startDownload() {
  info("startDownload, language: " + languageCode_ + ", url: " + VLLogger::rotatePIINSString(url()));
  if (url().empty()) {
    downloadFinishedWithResult(VLDownloadResultFailed, VLDownloadResultReasonNone, nullptr);
    return;
  }
  updateDownloadState(VLLocalizationDownloadStateHasAddress);
  auto* web = getWebServiceApi();
  auto path = downloadPath();
  if (!web || path.empty()) {
    downloadFinishedWithResult(VLDownloadResultFailed, VLDownloadResultReasonNone, nullptr);
    return;
  }
  auto folder = fs::path(path).parent_path().string();
  std::string error;
  if (!exists(folder) && !NSFileManager::defaultManager().createDirectoryAtPath(folder, true, &error)) {
    info("Failed to create download directory: " + folder);
    downloadFinishedWithResult(VLDownloadResultFailed, VLDownloadResultReasonNone,
                               NSError::errorWithDomain(NSCocoaErrorDomain, NSFileWriteUnknownError, error));
    return;
  }
  // Set before the call, so listeners hear of Fetching even if the service then refuses the
  // request.
  updateDownloadState(VLLocalizationDownloadStateFetching);
  Bsk::CStringT<char> requestId;
  bool accepted = web->DownloadFileByUrl(url().c_str(), path.c_str(), true, requestId, false, nullptr, false, 1, -1,
                                         Bsk::CStringT<char>(), Bsk::CStringT<char>(), 0);
  if (!accepted) {
    info("DownloadFileByUrl failed");
    downloadFinishedWithResult(VLDownloadResultFailed, VLDownloadResultReasonNone, nullptr);
    return;
  }
  if (!requestId.IsEmpty()) resourceDownloadRequestID_ = requestId.str();
  // Reached only after the service has accepted the transfer; a refusal has already ended the run
  // above.
  downloadStart();
}

// Takes the host's report that a transfer has ended. The request id is only logged; whether the
// file belongs to this pack is decided by its path.
void VLLocalizationDownloadObject::downloadDidFinishedWithDownloadPath(const std::string& path,
                                                                       const std::string& requestID,
                                                                       std::int32_t result) {
  info(NSStringWithFormat("downloadDidFinishedWithDownloadPath, language: %s, requestID: %s, result: %d",
                          languageCode_.c_str(), requestID.c_str(), result));
  // A pack that has already finished (or was paused) has had its one outcome.
  if (!isInProgress()) return;
  if (result != kHostFileArrived) {
    downloadFinishedWithResult(VLDownloadResultFailed, VLDownloadResultReasonNone, nullptr);
    return;
  }
  setProcess(kFinishedTransferProgress);
  // Only the package this pack asked for is unpacked.
  downloadDidFinished(path == downloadPath() ? path : std::string());
}

// Ends the run for good instead of suspending it: the outcome is Failed, which also removes the
// zip, so a later download starts from the beginning.
void VLLocalizationDownloadObject::pauseDownload() {
  info("pauseDownload, language: " + languageCode_);
  if (!isInProgress()) return;
  if (auto* web = getWebServiceApi()) {
    // The check and a running transfer both stop, so a later download of
    // this pack starts afresh instead of waiting on a reply that never comes.
    for (auto* id : {&resourceRequestID_, &resourceDownloadRequestID_})
      if (!id->empty()) web->StopRequest(Bsk::CStringT<char>(*id), kStopRequestKind, false);
  }
  // Cleared even when no service was available to stop the requests, so that this object no longer
  // answers to the old ids.
  resourceRequestID_.clear();
  resourceDownloadRequestID_.clear();
  logFailure("type: 15, paused");
  downloadFinishedWithResult(VLDownloadResultFailed, VLDownloadResultReasonNone, nullptr);
}

void VLLocalizationDownloadObject::unzipStart() {
  VLDownloadObject::unzipStart();
  updateDownloadState(VLLocalizationDownloadStateUnzipping);
}

// The format needs two %s, first for the path and then for the error text, which is "(null)" when
// there is no error. A missing package is silently accepted.
void VLLocalizationDownloadObject::deletePackageIfPresent(const char* format, bool logSuccess) {
  auto package = downloadPath();
  if (!exists(package)) return;
  NSErrorPtr error;
  bool removed = NSFileManager::defaultManager().removeItemAtPath(package, &error);
  if (!removed || logSuccess)
    info(NSStringWithFormat(format, package.c_str(), error ? error->localizedDescription().c_str() : "(null)"));
}

// Success removes the zip, as the bundle has replaced it. Failure only gathers details for the log
// and leaves the state alone; the zip is removed by the failed branch of
// downloadFinishedWithResult.
void VLLocalizationDownloadObject::unzipFinishedWithSuccess(bool success) {
  VLDownloadObject::unzipFinishedWithSuccess(success);
  if (success) {
    updateDownloadState(VLLocalizationDownloadStateUnzipped);
    deletePackageIfPresent("Failed to remove zip file: %s, error: %s", false);
    return;
  }
  auto package = downloadPath();
  info(NSStringWithFormat("[ERROR] Unzip failed for %s, zip path: %s", languageCode_.c_str(), package.c_str()));
  info(NSStringWithFormat("[ERROR] Unzip failure details - Language: %s, Resource: %s, Destination: %s",
                          languageCode_.c_str(), i18nResourceName_.c_str(), localizationDestinationPath().c_str()));
  std::error_code error;
  if (exists(package))
    info(NSStringWithFormat("[ERROR] Zip file exists, size: %llu bytes",
                            static_cast<unsigned long long>(fs::file_size(package, error))));
  else
    info("[ERROR] Zip file not found at path: " + package);
}

void VLLocalizationDownloadObject::downloadingWithProcess(double process) {
  VLDownloadObject::downloadingWithProcess(process);
  toDelegate([process](VLLocalizationDownloadDelegate& delegate, VLLocalizationDownloadObject& self) {
    delegate.localizationDownloaderDidUpdateProgress(self, process);
  });
}

// The common end of a run. The state changes first and the finish message is queued after
// registration, so a delegate that hears of success can already use the new strings.
void VLLocalizationDownloadObject::downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason,
                                                              NSErrorPtr error) {
  info(NSStringWithFormat("downloadFinished, language: %s, result: %llu, reason: %llu", languageCode_.c_str(),
                          static_cast<unsigned long long>(result), static_cast<unsigned long long>(reason)));
  if (result == VLDownloadResultSucceeded) {
    updateDownloadState(VLLocalizationDownloadStateFinished);
    registerDownloadedBundle();
    VQBundleHelper::refreshPluginLocalizationBundles();
  } else if (result == VLDownloadResultCancelled) {
    updateDownloadState(VLLocalizationDownloadStateCancelled);
  } else {
    updateDownloadState(VLLocalizationDownloadStateFailed);
    // Removing the zip keeps a partial or damaged file from being left behind. A cancelled run
    // does not pass here.
    deletePackageIfPresent("Cleaned up failed download zip: %s, error: %s", true);
  }
  // Must come before the next line, which moves the error away. Many failures carry no error, for
  // example a missing web service, so a listener has to read downloadState to tell failure from
  // success.
  notifyFinishedWithError(result == VLDownloadResultSucceeded ? nullptr : error);
  VLDownloadObject::downloadFinishedWithResult(result, reason, std::move(error));
}

// Asks for the path again instead of taking the unpacked one, so it also works for a linked lproj
// and for a pack that was already installed.
void VLLocalizationDownloadObject::registerDownloadedBundle() {
  auto path = bundlePath();
  if (path.empty()) {
    info("Failed to get bundle path for registration, language: " + languageCode_);
    return;
  }
  if (!exists(path)) {
    info("Bundle not found at path: " + path);
    return;
  }
  auto bundle = NSBundle::bundleWithPath(path);
  if (!bundle) {
    info("Failed to create bundle from path: " + path);
    return;
  }
  PVLLocalized::shared().registerBundle(bundle);
  // Cleared after registration: the other way round, a lookup in between could fill the cache
  // again without the new bundle.
  PVLLocalized::shared().clearCache();
}

// What listeners hear.

void VLLocalizationDownloadObject::toDelegate(
    std::function<void(VLLocalizationDownloadDelegate&, VLLocalizationDownloadObject&)> message) {
  // The block holds the pack until it has run. The delegate is looked up at delivery, not at
  // sending, so one replaced in the meantime gets the message and one that has gone is skipped.
  dispatch_async(dispatch_get_main_queue(), [self = strongSelf(this), message = std::move(message)] {
    if (auto delegate = self->downloadDelegate_.lock()) message(*delegate, *self);
  });
}

// Tells the delegate about each change of state, but the rest of the application only when
// downloading begins or ends. Going from 0 to 1 posts true, 1 to 2 posts nothing, and 6 to 7 posts
// false. Setting the same state again does nothing.
void VLLocalizationDownloadObject::updateDownloadState(VLLocalizationDownloadState state) {
  if (state == downloadState_) return;
  auto old = downloadState_;
  downloadState_ = state;
  toDelegate([state](VLLocalizationDownloadDelegate& delegate, VLLocalizationDownloadObject& self) {
    delegate.localizationDownloaderDidUpdateState(self, state);
  });
  bool downloading = isDownloadingState(state);
  if (downloading == isDownloadingState(old)) return;
  dispatch_async(dispatch_get_main_queue(), [downloading] {
    VLRouterCenter::shared().posterForProtocol<VLOndemandStatusProtocol>().post([&](VLOndemandStatusProtocol& target) {
      target.downloadStateChangedWithType(VLDownloadTypeLocalization, downloading);
    });
    // The router reaches listeners through the poster, while this call broadcasts the same change
    // by its own route; both carry the same type and flag.
    VLDownloadXProcRoute::mainBroadcastStateChangedForType(VLDownloadTypeLocalization, downloading);
  });
}

// The error is captured by value, so the caller may move or drop its own afterwards. Null is
// passed on as it is.
void VLLocalizationDownloadObject::notifyFinishedWithError(NSErrorPtr error) {
  toDelegate([error](VLLocalizationDownloadDelegate& delegate, VLLocalizationDownloadObject& self) {
    delegate.localizationDownloaderDidFinishWithError(self, error);
  });
}
