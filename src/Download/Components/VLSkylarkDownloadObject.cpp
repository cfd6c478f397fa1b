/*
 * Relaxes the version rule for one kind of package.
 */
#include "Download/Components/VLSkylarkDownloadObject.h"

#include "App/VLProductBuildMgr.h"
#include "Merlin/VLLogger.h"

bool VLSkylarkDownloadObject::isInstalledForIsInApp(bool isInApp) {
  // The exception covers just the copy outside the application; otherwise the latest version is
  // required.
  if (!isInApp && VLDownloadObject::isInstalledForIsInApp(false) && VLProductBuildMgr::isITPackage()) {
    VLLogger::getLogger()->infoLog("[VLSkylarkDownloadObject isInstalledForIsInApp], IT package");
    return true;
  }
  return isInstalledForIsInAppRequiringLatest(isInApp);
}
