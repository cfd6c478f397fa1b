#pragma once

#include <cstdint>

// What the kit's error page shows besides its page type.
struct VLUnifyWebViewErrorPageParam {
  std::int64_t errorCode = 0;
};
