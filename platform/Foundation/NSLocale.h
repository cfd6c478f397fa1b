#pragma once

#include <string>
#include <vector>

// The user's languages as the system ranks them.
class NSLocale {
 public:
  // BCP 47 codes, most preferred first ("de-DE"). The system's own list is
  // LANGUAGE (colon-separated), else LC_ALL, LC_MESSAGES, LANG; "C" and
  // "POSIX" name no language.
  static std::vector<std::string> preferredLanguages();

  // Test control: the list answered instead of the system's (none: the
  // system's again).
  static void setPreferredLanguagesForTesting(std::vector<std::string> languages);
  static void resetForTesting();
};
