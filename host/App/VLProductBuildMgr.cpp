#include "App/VLProductBuildMgr.h"

#include <atomic>

namespace {
std::atomic<bool> gITPackage{false};
std::atomic<bool> gQRV{false};
}  // namespace

bool VLProductBuildMgr::isITPackage() { return gITPackage; }
void VLProductBuildMgr::setITPackageForTesting(bool isITPackage) { gITPackage = isITPackage; }
bool VLProductBuildMgr::isBuildForQRV() { return gQRV; }
void VLProductBuildMgr::setBuildForQRVForTesting(bool on) { gQRV = on; }
