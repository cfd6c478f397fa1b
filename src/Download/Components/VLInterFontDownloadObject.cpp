/*
 * Finds, registers and downloads the font bundle. The availability check looks in the versioned
 * plug-ins folder and registers both fonts for the process; when that fails it schedules a
 * download through the on-demand manager. The download takes its address from the application
 * context and its version from the main bundle. On success a marker file and a toast come before
 * the base class finishes the request.
 */
#include "Download/Components/VLInterFontDownloadObject.h"

#include <filesystem>

#include "App/IVLPTUIMgr.h"
#include "Base/VLOndemandProtocol.h"
#include "CoreText/CTFontManager.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Merlin/VQBundleHelper.h"
#include "Plover/AppContext.h"
#include "Starling/VLRouterCenter.h"

namespace fs = std::filesystem;

namespace {

void info(const std::string& message) { VLLogger::getLogger()->infoLog(message); }

// The error_code overload keeps a file-system failure from throwing; such a failure counts as
// absent.
bool isPresent(const fs::path& path) {
  std::error_code error;
  return !path.empty() && fs::exists(path, error);
}

void scheduleDownload() {
  // Converted to whole nanoseconds for dispatch_time: 2.0 s becomes 2,000,000,000.
  auto delay = static_cast<std::int64_t>(VLInterFontDownloadObject::kRetryDelaySeconds * NSEC_PER_SEC);
  dispatch_after(dispatch_time(DISPATCH_TIME_NOW, delay), dispatch_get_main_queue(), [] {
    // The manager is looked up when the block runs, not when it is scheduled; without one the
    // request is dropped.
    if (auto manager = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>())
      manager->downloadForType(VLDownloadTypeInterFont);
  });
}

// Answers NO and asks for a fresh copy a moment later.
bool unavailable(const std::string& message) {
  info("ensureInterFontAvailable: " + message);
  scheduleDownload();
  return false;
}

// A failed removal is logged and otherwise ignored, so the caller still goes on to schedule a
// download.
void deleteBundle(const fs::path& bundle) {
  NSErrorPtr error;
  if (!NSFileManager::defaultManager().removeItemAtPath(bundle, &error))
    info("ensureInterFontAvailable: Failed to delete bundle: " + (error ? error->localizedDescription() : "(null)"));
}

}  // namespace

bool VLInterFontDownloadObject::isInterFontEnabledViaDesktopPlist() {
  auto desktops = NSFileManager::defaultManager().desktopDirectoryURLs();
  if (desktops.empty()) return false;
  auto file = desktops.front() / kSwitchFile;
  if (!NSFileManager::defaultManager().fileExistsAtPath(file)) return false;
  auto list = NSPropertyListSerialization::propertyListWithContentsOfFile(file);
  if (!list || !list->is_object()) return false;
  auto enabled = list->find("enabled");
  if (enabled == list->end()) return false;
  // Accepts a boolean or a number: true and 1 switch the font on, 0 switches it off, and a string
  // such as "YES" counts as off.
  if (enabled->is_boolean()) return enabled->get<bool>();
  if (enabled->is_number()) return enabled->get<double>() != 0;
  return false;
}

// The checks run from the cheapest precondition to the registration itself, and each failure
// schedules its own download before returning false. A true result therefore means that both
// registrations succeeded in this call.
bool VLInterFontDownloadObject::ensureInterFontAvailable() {
  if (VQBundleHelper::mainBundleVersion().empty()) return unavailable("Failed to get app version");
  if (VQBundleHelper::veltPluginsPath().empty()) return unavailable("Failed to get plugins path");
  auto versioned = VQBundleHelper::versionedPluginsDirectory();
  if (versioned.empty()) return unavailable("Failed to get versioned plugins directory");
  // Downloads are installed into destinationDirectory(), so that folder and this one must be the
  // same for a new bundle to be found here.
  auto bundle = fs::path(versioned) / kBundleName;
  if (!isPresent(bundle)) return unavailable("Inter font bundle not found at " + bundle.string());
  auto regular = bundle / kFontsSubpath / kRegularFontFile;
  auto italic = bundle / kFontsSubpath / kItalicFontFile;
  bool hasRegular = isPresent(regular);
  bool hasItalic = isPresent(italic);
  // One missing file condemns the whole bundle: with regular present and italic absent, the folder
  // is deleted, so the incomplete copy is gone before the new download starts.
  if (!hasRegular || !hasItalic) {
    info(NSStringWithFormat("ensureInterFontAvailable: Required TTF files missing (regular: %d, italic: %d)",
                            hasRegular ? 1 : 0, hasItalic ? 1 : 0));
    deleteBundle(bundle);
    scheduleDownload();
    return false;
  }
  // Both pairs deduce to a path and a const char*, which gives the braced list a single element
  // type. The first failed registration ends the loop, so a bad regular font means the italic one
  // is not tried.
  for (const auto& [font, kind] : {std::pair{regular, "regular"}, std::pair{italic, "italic"}}) {
    if (CTFontManagerRegisterFontsForURL(font, kCTFontManagerScopeProcess, nullptr)) continue;
    info(NSStringWithFormat("ensureInterFontAvailable: Failed to register %s font at %s", kind, font.c_str()));
    deleteBundle(bundle);
    scheduleDownload();
    return false;
  }
  return true;
}

// An empty string stands for both a missing application context and a missing setting.
std::string VLInterFontDownloadObject::packageURL() {
  auto* context = Bsk::GetAppContext();
  Bsk::CStringT<char> value;
  if (!context || !context->GetStringItem(kPackageURLSection, kPackageURLKey, value)) return {};
  return value.str();
}

// Plug-ins folder "/P" and version "6.1.0" give "/P/6.1.0", so each application version keeps its
// own copy. If either part is unknown, the base class chooses the folder.
std::string VLInterFontDownloadObject::destinationDirectory() {
  auto plugins = VQBundleHelper::veltPluginsPath();
  auto version = getMainBundleVersion();
  if (plugins.empty() || version.empty()) return VLDownloadObject::destinationDirectory();
  return expandTilde((fs::path(plugins) / version).string());
}

std::string VLInterFontDownloadObject::bundlePath() {
  auto bundle = fs::path(destinationDirectory()) / kBundleName;
  return isPresent(bundle) ? bundle.string() : std::string();
}

// Starts nothing unless the stage could be reset.
void VLInterFontDownloadObject::download() {
  if (resetStageToInitialIfNeeded()) updateIfNeededWithVersion(getMainBundleVersion());
}

void VLInterFontDownloadObject::updateIfNeededWithVersion(const std::string& version) {
  auto url = packageURL();
  // An empty address is only logged here; the base class is still called and decides how the
  // request ends.
  if (url.empty()) logFailure("type: 17, no package address is configured");
  VLDownloadObject::updateIfNeededWithVersion(version, url);
}

void VLInterFontDownloadObject::downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason,
                                                           NSErrorPtr error) {
  // The toast needs a successful result, a bundle really on disk and a known versioned folder. If
  // one is lacking, the marker and toast are skipped but the result still reaches the base class
  // unchanged.
  auto versioned = VQBundleHelper::versionedPluginsDirectory();
  if (result == VLDownloadResultSucceeded && isPresent(fs::path(destinationDirectory()) / kBundleName) &&
      !versioned.empty()) {
    auto marker = fs::path(versioned) / kToastMarkerFile;
    // A failed write is logged and does not hold back the toast.
    if (!NSPropertyListSerialization::writePropertyListToFile({{"toastHasShown", true}}, marker))
      info("type: 17, toast marker not written at " + marker.string());
    if (auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIMgr>()) ui->showFontDownloadSucceedToast();
  }
  VLDownloadObject::downloadFinishedWithResult(result, reason, std::move(error));
}
