/*
 * Holds the process-wide entry count in one atomic, so records on different threads can change it
 * without a lock. Relaxed order is enough because the count guards no other data.
 */
#include "Foundation/RecordLimit.h"

#include <atomic>

namespace {
std::atomic<std::ptrdiff_t>& recorded() {
  static std::atomic<std::ptrdiff_t> total{0};
  return total;
}
}  // namespace

std::size_t vl_recordedTotal() {
  auto total = recorded().load(std::memory_order_relaxed);
  return total > 0 ? static_cast<std::size_t>(total) : 0;
}

std::size_t vl_countRecorded(std::ptrdiff_t change) {
  auto before = change != 0 ? recorded().fetch_add(change, std::memory_order_relaxed)
                            : recorded().load(std::memory_order_relaxed);
  return before > 0 ? static_cast<std::size_t>(before) : 0;
}
