/*
 * Cancels download requests at once and adjusts one version value.
 */
#include "Download/Components/VLMailDownloadObject.h"

void VLMailDownloadObject::download() {
  downloadFinishedWithResult(VLDownloadResultCancelled, VLDownloadResultReasonNone, nullptr);
}

std::string VLMailDownloadObject::currentVersionInPath(const std::string& path) {
  auto version = VLDownloadObject::currentVersionInPath(path);
  // Just "1.0" is widened to four parts; "1.0.1" passes unchanged.
  return version == "1.0" ? "1.0.0.0" : version;
}
