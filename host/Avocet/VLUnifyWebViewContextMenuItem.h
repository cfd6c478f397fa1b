#pragma once

#include <cstdint>
#include <string>

// One entry of a page's context menu, by the kit's item id.
struct VLUnifyWebViewContextMenuItem {
  std::int64_t menuId = 0;
  std::string title;
};
