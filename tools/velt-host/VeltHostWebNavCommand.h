#pragma once

// Another web view's part in web-nav (VeltHostCreateBackgroundCommands.cpp,
// whose own is the AI image page's): the parts in rank order; the first
// that takes the words plays them, the others answer nullopt.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VeltHostParts.h"

struct VeltHostWebNavPart {
  std::function<std::optional<bool>(const std::vector<std::string>& words)> navigate;
};
