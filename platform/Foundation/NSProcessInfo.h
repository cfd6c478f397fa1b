#pragma once

#include <cstdint>
#include <string>

struct NSOperatingSystemVersion {
  std::int64_t majorVersion = 0;
  std::int64_t minorVersion = 0;
  std::int64_t patchVersion = 0;
};

// The process's facts. The operating-system version is the desktop system's
// the client would run on; this machine has none, so it is a fact a test or
// velt-host sets (15.0.0 at start).
class NSProcessInfo {
 public:
  static NSProcessInfo& processInfo();
  NSOperatingSystemVersion operatingSystemVersion() const;
  bool isOperatingSystemAtLeastVersion(const NSOperatingSystemVersion& version) const;

  // Test control; "14.2" or "14.2.1". NO for text that is no version.
  static bool setOperatingSystemVersionForTesting(const std::string& version);
  static void resetForTesting();
};
