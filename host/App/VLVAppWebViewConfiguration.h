#pragma once

#include <cstdint>
#include <string>

#include "Avocet/VLUnifyWebViewConfiguration.h"

// What the apps platform makes a web view from; found by name
// ("VLVAppWebViewConfiguration"). Equal configurations make equal web views.
class VLVAppWebViewConfiguration : public VLUnifyWebViewConfiguration {
 public:
  std::string appId;
  bool isLauncherApp = false;
  bool usedForAuthorize = false;
  std::int64_t appLocation = 0;

  bool isEqual(const VLVAppWebViewConfiguration& other) const {
    return processDisplayName == other.processDisplayName && appType == other.appType && appId == other.appId &&
           isLauncherApp == other.isLauncherApp && usedForAuthorize == other.usedForAuthorize &&
           appLocation == other.appLocation && websiteDataStore == other.websiteDataStore;
  }
};
