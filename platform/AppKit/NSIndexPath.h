#pragma once

#include <cstdint>

// A place in a collection view: section, then item.
struct NSIndexPath {
  std::int64_t section = 0;
  std::int64_t item = 0;
  static NSIndexPath indexPathForItem(std::int64_t item, std::int64_t section) { return {section, item}; }
  bool operator==(const NSIndexPath&) const = default;
};
