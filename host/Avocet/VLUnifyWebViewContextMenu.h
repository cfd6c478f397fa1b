#pragma once

#include <optional>
#include <vector>

#include "Avocet/VLUnifyWebViewContextMenuItem.h"

// The context menu a page is about to show; a menu may come without a list.
struct VLUnifyWebViewContextMenu {
  std::optional<std::vector<VLUnifyWebViewContextMenuItem>> items;
};
