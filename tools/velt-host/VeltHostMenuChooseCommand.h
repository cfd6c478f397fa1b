#pragma once

// Another menu's part in menu-choose (VeltHostProfileMenuCommands.cpp): with
// the profile menu not on screen, the parts in rank order; the first with a
// menu on screen chooses its entry of that title, the others answer nullopt.

#include <functional>
#include <optional>
#include <string>

#include "VeltHostParts.h"

struct VeltHostMenuChoicePart {
  std::function<std::optional<bool>(const std::string& title)> choose;
};
