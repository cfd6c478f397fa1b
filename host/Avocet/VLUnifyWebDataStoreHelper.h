#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Avocet/VLUnifyWebDataStore.h"
#include "Avocet/VLUnifyWebViewConfiguration.h"
#include "Foundation/NSObject.h"

// The kit's data stores, one per identity, made on first request. Main thread.
class VLUnifyWebDataStoreHelper : public NSObject {
 public:
  static std::shared_ptr<VLUnifyWebDataStoreHelper> shareInstance();

  // The store of the configuration's identity.
  std::shared_ptr<VLUnifyWebDataStore> dataStoreWith(const VLUnifyWebViewConfiguration& configuration);
  // Forgets the store and its data; recorded.
  void removeDataStore(const std::string& identity);

  // The identities removed, in order; whether one is held now.
  const std::vector<std::string>& removedDataStoresForTesting() const { return removed_; }
  bool hasDataStoreForTesting(const std::string& identity) const { return stores_.count(identity) != 0; }
  void resetForTesting();

 private:
  std::map<std::string, std::shared_ptr<VLUnifyWebDataStore>> stores_;
  std::vector<std::string> removed_;
};
