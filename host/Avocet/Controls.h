#pragma once

#include "Avocet/VLUnifyWebDataStoreHelper.h"

// Test and velt-host controls of the web-view kit.
namespace avocet_controls {
// No data stores, nothing recorded.
inline void reset() { VLUnifyWebDataStoreHelper::shareInstance()->resetForTesting(); }
}  // namespace avocet_controls
