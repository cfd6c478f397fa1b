#include "Foundation/NSProcessInfo.h"

#include <cstdio>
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

bool NSProcessInfo::setOperatingSystemVersionForTesting(const std::string& text) {
  long long major = 0, minor = 0, patch = 0;
  char tail = 0;
  const int n = std::sscanf(text.c_str(), "%lld.%lld.%lld%c", &major, &minor, &patch, &tail);
  if (n < 2 || n > 3 || major < 0 || minor < 0 || patch < 0) return false;
  setOperatingSystemVersionForTesting(NSOperatingSystemVersion{major, minor, n == 3 ? patch : 0});
  return true;
}
