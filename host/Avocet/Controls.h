#pragma once

#include "Avocet/VLUnifyWebDataStoreHelper.h"
#include "Avocet/VLUnifyWebViewService.h"

// Test and velt-host controls of the web-view kit.
namespace avocet_controls {
// No data stores and no web views, nothing recorded.
inline void reset() {
  VLUnifyWebDataStoreHelper::shareInstance()->resetForTesting();
  VLUnifyWebViewService::shareInstance()->resetForTesting();
}
}  // namespace avocet_controls
