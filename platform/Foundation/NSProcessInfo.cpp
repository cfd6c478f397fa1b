#include "Foundation/NSProcessInfo.h"

#include <mutex>
#include <tuple>

namespace {
constexpr NSOperatingSystemVersion kFirstVersion{14, 0, 0};
std::mutex gMutex;
NSOperatingSystemVersion gVersion = kFirstVersion;
}  // namespace

NSProcessInfo& NSProcessInfo::processInfo() {
  static auto* info = new NSProcessInfo();
  return *info;
}

NSOperatingSystemVersion NSProcessInfo::operatingSystemVersion() const {
  std::lock_guard lock(gMutex);
  return gVersion;
}

bool NSProcessInfo::isOperatingSystemAtLeastVersion(NSOperatingSystemVersion version) const {
  auto running = operatingSystemVersion();
  return std::tie(running.majorVersion, running.minorVersion, running.patchVersion) >=
         std::tie(version.majorVersion, version.minorVersion, version.patchVersion);
}

void NSProcessInfo::setOperatingSystemVersionForTesting(NSOperatingSystemVersion version) {
  std::lock_guard lock(gMutex);
  gVersion = version;
}

void NSProcessInfo::resetForTesting() { setOperatingSystemVersionForTesting(kFirstVersion); }
