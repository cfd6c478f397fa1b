#pragma once

#include <cstdint>
#include <string>

struct NSOperatingSystemVersion {
  std::int64_t majorVersion = 0;
  std::int64_t minorVersion = 0;
  std::int64_t patchVersion = 0;
};

// The running process's facts. Headless, the system version is a fact the
// host or a test sets (14.0.0 at start).
class NSProcessInfo {
 public:
  static NSProcessInfo& processInfo();
  NSOperatingSystemVersion operatingSystemVersion() const;
  bool isOperatingSystemAtLeastVersion(NSOperatingSystemVersion version) const;

  static void setOperatingSystemVersionForTesting(NSOperatingSystemVersion version);
  // Test control; "14.2" or "14.2.1". NO for text that is no version.
  static bool setOperatingSystemVersionForTesting(const std::string& version);
  static void resetForTesting();
};
