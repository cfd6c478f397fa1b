#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Avocet/VLUnifyWebDataStore.h"
#include "Foundation/NSObject.h"

// What a web view of the kit is made from. Web views of one process
// display name and app type share a data store, whose identity this is.
class VLUnifyWebViewConfiguration : public NSObject {
 public:
  std::string processDisplayName;
  std::int64_t appType = 0;
  std::shared_ptr<VLUnifyWebDataStore> websiteDataStore;
  // The kind of web view and the module that hosts it, as the kit numbers them.
  std::int64_t webViewType = 0;
  std::int64_t moduleType = 0;
  std::string instanceName;
  bool enableMediaDevices = false;
  bool enableFullScreen = false;
  bool enableFullScreenObserver = false;
  bool tabFocusesLinks = false;
  bool enableContextMenu = false;
  bool showLoadingView = false;
  bool showProblemReportButton = false;
  bool allowDownloadsInNavigation = false;
  bool transparentBackground = false;
  bool silentEngineDownload = false;

  virtual std::string dataStoreIdentity() const { return processDisplayName + "." + std::to_string(appType); }
};
