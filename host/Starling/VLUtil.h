#pragma once

#include <string>

class VLUtil {
 public:
  // The host's user-interface language, 1..17 (0 when unknown).
  static int getCurrentLaguageIdentifer();
  static long getFloatingWindowLevel();
  // The running system's major version, as the host reads it (0 when unreadable).
  static int systemMajorVersion();
};

// The host's localisation of a key; the key itself when no table has it.
std::string localizedString(const std::string& key);
