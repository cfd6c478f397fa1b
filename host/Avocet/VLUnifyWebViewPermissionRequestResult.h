#pragma once

#include <cstdint>

// A delegate's answer to a permission request: state 1 grants, 2 denies;
// unhandled leaves the decision to the kit.
struct VLUnifyWebViewPermissionRequestResult {
  bool handled = false;
  std::int64_t permissionState = 0;
};
