/*
 * Hands out one data store per identity from a map, so configurations with equal identities share
 * the same object.
 */
#include "Avocet/VLUnifyWebDataStoreHelper.h"

#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"

std::shared_ptr<VLUnifyWebDataStoreHelper> VLUnifyWebDataStoreHelper::shareInstance() {
  return VLKitShared<VLUnifyWebDataStoreHelper>();
}

std::shared_ptr<VLUnifyWebDataStore> VLUnifyWebDataStoreHelper::dataStoreWith(
    const VLUnifyWebViewConfiguration& configuration) {
  auto identity = configuration.dataStoreIdentity();
  auto& store = stores_[identity];
  if (!store) store = std::make_shared<VLUnifyWebDataStore>(identity);
  return store;
}

void VLUnifyWebDataStoreHelper::removeDataStore(const std::string& identity) {
  // Holders of the old shared_ptr keep it alive; the next dataStoreWith for this identity makes a
  // different store.
  stores_.erase(identity);
  vl_recordBounded(removed_, identity);
}

void VLUnifyWebDataStoreHelper::resetForTesting() {
  stores_.clear();
  removed_.clear();
}
