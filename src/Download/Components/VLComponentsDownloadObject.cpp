/*
 * Adds one step before the base class finishes a download: passing on the package folder.
 */
#include "Download/Components/VLComponentsDownloadObject.h"

#include "App/IFileContentMgr.h"
#include "Base/VLOndemandProtocol.h"
#include "Starling/VLRouterCenter.h"

void VLComponentsDownloadObject::downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason,
                                                            NSErrorPtr error) {
  // An already newest package brought no new files, so the folder is not handed over again. A
  // missing manager or empty path skips the step, yet the base class still gets the result.
  if (result == VLDownloadResultSucceeded && reason != VLDownloadResultReasonAlreadyNewest) {
    auto* files = GetFileContentMgrBySessoinId(nullptr);
    auto manager = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
    auto path = files && manager ? manager->bundlePathForType(VLDownloadTypeComponents) : std::string();
    if (!path.empty()) files->SetVComponentsPath(Bsk::CStringT<char>(path));
  }
  VLDownloadObject::downloadFinishedWithResult(result, reason, std::move(error));
}
