/*
 * Keeps the telemetry events it is handed in one process-wide list, in order of arrival, with one
 * mutex around each access.
 */
#include "VLClientV2EventTracker.h"

#include <mutex>

namespace {
struct Records {
  std::mutex mutex;
  std::vector<VLClientV2EventTelemetry> events;
};
Records& records() {
  // Threads that still track events while the process exits find the mutex and list alive.
  static auto* r = new Records();  // never destroyed
  return *r;
}
}  // namespace

void VLClientV2EventTracker::trackClientEvent(const VLClientV2EventTelemetry& event) {
  std::lock_guard lock(records().mutex);
  records().events.push_back(event);
}

std::vector<VLClientV2EventTelemetry> VLClientV2EventTracker::trackedEventsForTesting() {
  std::lock_guard lock(records().mutex);
  return records().events;
}

void VLClientV2EventTracker::resetForTesting() {
  std::lock_guard lock(records().mutex);
  records().events.clear();
}
