/*
 * Places the agent under the application-support folder and decides whether a version offer goes
 * to the base class or to the upgrade handler. Missing input, no installed copy or no version
 * difference that counts leads to the base class; otherwise the handler takes over.
 */
#include "Download/Components/VLCefAgentDownloadObject.h"

#include <filesystem>

#include "Base/VLOndemandProtocol.h"
#include "Merlin/VQBundleHelper.h"
#include "Starling/VLRouterCenter.h"

// An empty result means the support folder is unknown; it avoids a bare relative "CefAgent" path.
std::string VLCefAgentDownloadObject::destinationDirectory() {
  auto support = VQBundleHelper::veltApplicationSupportPath();
  return support.empty() ? std::string() : (std::filesystem::path(support) / "CefAgent").string();
}

void VLCefAgentDownloadObject::updateIfNeededWithVersion(const std::string& version, const std::string& downloadURL) {
  auto manager = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  if (version.empty() || downloadURL.empty() || !manager || !manager->isInstalledForType(downloadType())) {
    VLDownloadObject::updateIfNeededWithVersion(version, downloadURL);
    return;
  }
  auto installed =
      VQBundleHelper::getBundleVersion((std::filesystem::path(destinationDirectory()) / "VeltCefAgent.app").string());
  if (!isVersion(version, installed)) {
    VLDownloadObject::updateIfNeededWithVersion(version, downloadURL);
    return;
  }
  if (!upgradeStartHandler_) {
    // Nobody upgrades it: waiting would leave every caller in stage 2.
    logFailure("type: " + std::to_string(downloadType()) + ", newer version without an upgrade handler");
    downloadFinishedWithResult(VLDownloadResultFailed, nullptr);
    return;
  }
  // The local copy keeps the callable valid even if the member is replaced during abort(), which
  // runs first so the upgrade starts after this download has ended.
  auto handler = upgradeStartHandler_;
  abort();
  handler();
}
