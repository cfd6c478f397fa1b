#pragma once

#include <optional>
#include <string>

class NSMutableAttributedString;

class VLUtil {
 public:
  // The host's user-interface language, 1..17 (0 when unknown).
  static int getCurrentLaguageIdentifer();
  // The same language as a code ("en-US").
  static std::string getCurrentLaguageCode();
  static long getFloatingWindowLevel();
  // The level of pop-up menus (the platform's 101).
  static long getPopUpWindowLevel();
  static long getPopUpMenuLevel() { return getPopUpWindowLevel(); }
  // The running system's major version, as the host reads it (0 when unreadable).
  static int systemMajorVersion();
  // The height the text needs when laid out at the width, rounded up.
  static double heightForWidth(double width, const NSMutableAttributedString& attributeString);

  // Version strings (VLUtil+Versions.cpp): 1 when a is newer than b, -1 when
  // older, 0 when the same. Dotted numbers compare part by part, missing
  // parts as 0 ("1.0" is "1.0.0.0"); an empty version is older than any
  // other, and "latest" newer than any other.
  static int compareVersionString(const std::string& a, const std::string& b);
  // Makes inPath/entry a symbolic link to mainPath/entry, replacing what is
  // there. NO, with the reason in error, when it cannot.
  static bool recreateSymbolicLinkForLib(const std::string& entry, const std::string& mainPath,
                                         const std::string& inPath, std::string* error);
};

// The host's localisation of a key; the key itself when no table has it.
std::string localizedString(const std::string& key);

// Empty or missing.
inline bool IsEmptyString(const std::optional<std::string>& text) { return !text || text->empty(); }
