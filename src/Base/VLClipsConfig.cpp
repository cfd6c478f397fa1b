/*
 * Answers two questions about clips: meetings always allow them, while the web kernel follows a
 * feature toggle.
 */
#include "Base/VLClipsConfig.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Plover/FeatureToggle.h"

bool VLClipsConfig::allowClipsInMeeting() { return true; }

bool VLClipsConfig::isClipsCEFWebKernelEnabled() {
  std::string value;
  // A failed query and an empty value both count as off.
  if (!Bsk::QueryFeatureToggle("web", "clips_enable_cef_web_kernel", value) || value.empty()) return false;
  // Unlike the account's toggles, letter case does not matter here.
  std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
  // "TRUE" passes; "1" does not.
  return value == "true";
}
