/*
 * Builds the library's install folder, empty when the application-support path is unknown, and
 * decides whether an offered version is wanted.
 */
#include "Download/ASR/VLASRLibraryDownloadObject.h"

#include "Merlin/VQBundleHelper.h"

std::string VLASRLibraryDownloadObject::destinationDirectory() {
  auto support = VQBundleHelper::veltApplicationSupportPath();
  return support.empty() ? std::string() : support + "/asr/asr_library";
}

// Compares text, not numbers: "1.0" and "1.0.0" count as different.
bool VLASRLibraryDownloadObject::needDownloadWithVersion(const std::string& version) {
  return !version.empty() && version != currentVersion();
}
