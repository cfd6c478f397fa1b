/*
 * Verifies a reported success against the installed check before the base class sees it.
 */
#include "Download/Components/VLPhoneDownloadObject.h"

void VLPhoneDownloadObject::downloadFinishedWithResult(VLDownloadResult result, VLDownloadResultReason reason,
                                                       NSErrorPtr error) {
  // Failed and cancelled results pass unchanged, as does the reason.
  if (result == VLDownloadResultSucceeded) result = isInstalled() ? VLDownloadResultSucceeded : VLDownloadResultFailed;
  VLDownloadObject::downloadFinishedWithResult(result, reason, std::move(error));
}
