/*
 * Stores a mouse location and a registry of local monitors, and passes an event through those
 * monitors in turn. Ids ascend and key an ordered map, so walking the map gives the order of
 * adding. The mutex guards the registry but is not held while a handler runs, which lets handlers
 * call back into it.
 */
#include "AppKit/NSEvent.h"

#include <map>
#include <mutex>
#include <vector>

namespace {
NSPoint gMouse;

struct Monitor {
  std::uint64_t mask;
  NSEvent::MonitorHandler handler;
};
struct Monitors {
  std::mutex mutex;
  std::uint64_t next = 1;
  std::map<std::uint64_t, Monitor> live;
};
Monitors& monitors() {
  static auto* m = new Monitors();
  return *m;
}
}  // namespace

NSPoint NSEvent::mouseLocation() { return gMouse; }
void NSEvent::setMouseLocationForTesting(NSPoint location) { gMouse = location; }

std::uint64_t NSEvent::addLocalMonitorForEventsMatchingMask(std::uint64_t mask, MonitorHandler handler) {
  auto& m = monitors();
  std::lock_guard lock(m.mutex);
  auto id = m.next++;
  m.live[id] = {mask, std::move(handler)};
  return id;
}

void NSEvent::removeMonitor(std::uint64_t monitor) {
  auto& m = monitors();
  std::lock_guard lock(m.mutex);
  m.live.erase(monitor);
}

std::optional<NSEvent> NSEvent::runLocalMonitors(const NSEvent& event) {
  auto& m = monitors();
  std::vector<std::uint64_t> ids;
  {
    // Only ids are taken, so the map may change during the run; a monitor added meanwhile first
    // sees the next event.
    std::lock_guard lock(m.mutex);
    for (const auto& [id, monitor] : m.live) ids.push_back(id);
  }
  std::optional<NSEvent> current = event;
  for (auto id : ids) {
    MonitorHandler handler;
    {
      std::lock_guard lock(m.mutex);
      auto it = m.live.find(id);
      // Removed by an earlier handler: it sees nothing more.
      if (it == m.live.end() || !(it->second.mask & maskOf(current->type))) continue;
      // The copy keeps the handler alive if it removes its own monitor while running.
      handler = it->second.handler;
    }
    current = handler(*current);
    if (!current) break;
  }
  return current;
}
