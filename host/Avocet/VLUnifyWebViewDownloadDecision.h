#pragma once

#include <cstdint>

// What the web view does with a download: type 1 nothing, 2 shows its
// download dialog.
struct VLUnifyWebViewDownloadDecision {
  std::int64_t downloadType = 1;
};
