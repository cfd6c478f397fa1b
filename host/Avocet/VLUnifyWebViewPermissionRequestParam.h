#pragma once

#include <cstdint>
#include <string>

// A page asks for a permission (type 2 is the camera) from its origin.
struct VLUnifyWebViewPermissionRequestParam {
  std::int64_t permissionType = 0;
  std::string origin;
};
