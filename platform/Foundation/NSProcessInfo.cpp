#include "Foundation/NSProcessInfo.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <tuple>

namespace {
constexpr NSOperatingSystemVersion kFirstVersion{15, 0, 0};
std::mutex& versionMutex() {
  static std::mutex m;
  return m;
}
NSOperatingSystemVersion& version() {
  static NSOperatingSystemVersion v = kFirstVersion;
  return v;
}
}  // namespace

NSProcessInfo& NSProcessInfo::processInfo() {
  static NSProcessInfo info;
  return info;
}

NSOperatingSystemVersion NSProcessInfo::operatingSystemVersion() const {
  std::lock_guard lock(versionMutex());
  return version();
}

bool NSProcessInfo::isOperatingSystemAtLeastVersion(const NSOperatingSystemVersion& wanted) const {
  const auto v = operatingSystemVersion();
  return std::tie(v.majorVersion, v.minorVersion, v.patchVersion) >=
         std::tie(wanted.majorVersion, wanted.minorVersion, wanted.patchVersion);
}

bool NSProcessInfo::setOperatingSystemVersionForTesting(const std::string& text) {
  long long major = 0, minor = 0, patch = 0;
  char tail = 0;
  const int n = std::sscanf(text.c_str(), "%lld.%lld.%lld%c", &major, &minor, &patch, &tail);
  if (n < 2 || n > 3 || major < 0 || minor < 0 || patch < 0) return false;
  std::lock_guard lock(versionMutex());
  version() = {major, minor, n == 3 ? patch : 0};
  return true;
}

void NSProcessInfo::resetForTesting() {
  std::lock_guard lock(versionMutex());
  version() = kFirstVersion;
}
