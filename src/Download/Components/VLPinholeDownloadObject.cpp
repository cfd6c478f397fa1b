/*
 * Builds the download address from a version and retries a failed download under a fixed version
 * name before letting the base class finish.
 */
#include "Download/Components/VLPinholeDownloadObject.h"

#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Merlin/VQBundleHelper.h"

namespace {
constexpr const char* kLatestVersion = "latest";
}

void VLPinholeDownloadObject::download() {
  if (resetStageToInitialIfNeeded()) updateIfNeededWithVersion(getMainBundleVersion());
}

void VLPinholeDownloadObject::updateIfNeededWithVersion(const std::string& version) {
  // Version "6.1.0" gives a path of "/client/6.1.0/pinhole.zip" after the domain; arm64 builds add
  // a query.
  auto address = NSStringWithFormat("%s/client/%s/pinhole.zip", getProductDomain().c_str(), version.c_str());
  if (VQBundleHelper::isBuildForArm64()) address += "?archType=arm64";
  VLLogger::getLogger()->infoLog("[VLPinholeDownloadObject updateIfNeededWithVersion:], download url:" +
                                 VLLogger::rotatePIINSString(address));
  VLDownloadObject::updateIfNeededWithVersion(version, address);
}

void VLPinholeDownloadObject::downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason,
                                                         NSErrorPtr error) {
  // The address itself remembers the retry: once it contains "latest", another failure goes to the
  // base class, which prevents an endless loop.
  if (result == VLDownloadResultFailed && !url().empty() && url().find(kLatestVersion) == std::string::npos) {
    updateIfNeededWithVersion(kLatestVersion);
    return;
  }
  VLDownloadObject::downloadFinishedWithResult(result, reason, std::move(error));
}
