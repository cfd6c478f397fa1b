#include "App/VLProductBuildMgr.h"

#include <atomic>

namespace {
std::atomic<bool> gITPackage{false};
}

bool VLProductBuildMgr::isITPackage() { return gITPackage; }
void VLProductBuildMgr::setITPackageForTesting(bool isITPackage) { gITPackage = isITPackage; }
