#pragma once

#include <string>

class NSMutableAttributedString;

class VLUtil {
 public:
  // The host's user-interface language, 1..17 (0 when unknown).
  static int getCurrentLaguageIdentifer();
  // The same language as a code ("en-US").
  static std::string getCurrentLaguageCode();
  static long getFloatingWindowLevel();
  // The running system's major version, as the host reads it (0 when unreadable).
  static int systemMajorVersion();
  // The height the text needs when laid out at the width, rounded up.
  static double heightForWidth(double width, const NSMutableAttributedString& attributeString);
};

// The host's localisation of a key; the key itself when no table has it.
std::string localizedString(const std::string& key);
