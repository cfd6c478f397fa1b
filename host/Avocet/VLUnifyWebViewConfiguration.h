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

  virtual std::string dataStoreIdentity() const { return processDisplayName + "." + std::to_string(appType); }
};
