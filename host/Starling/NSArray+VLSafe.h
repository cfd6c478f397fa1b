#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The element at the index, or nil past either end.
template <class T>
std::shared_ptr<T> safeGetObjectAtIndex(const std::vector<std::shared_ptr<T>>& array, std::int64_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= array.size()) return nullptr;
  return array[static_cast<std::size_t>(index)];
}
