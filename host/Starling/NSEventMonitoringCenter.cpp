/*
 * Gives each platform event monitor a string id and maps it back when the monitor is removed. Both
 * kinds of monitor are added through one helper and differ only in their event mask. The
 * registry's lock covers the map and the counter, and is not held during calls to the platform.
 */
#include "Starling/NSEventMonitoringCenter.h"

#include <map>
#include <mutex>

namespace {
constexpr std::uint64_t kMouseDowns = NSEvent::maskOf(NSEvent::Type::LeftMouseDown) |
                                      NSEvent::maskOf(NSEvent::Type::RightMouseDown) |
                                      NSEvent::maskOf(NSEvent::Type::OtherMouseDown);

struct Registry {
  std::mutex mutex;
  std::uint64_t next = 1;
  std::map<std::uint64_t, std::uint64_t> live;  // number in the id -> the platform's monitor
};
Registry& registry() {
  // Allocated once and never deleted, so it can still be used during clean-up at exit.
  static auto* r = new Registry();
  return *r;
}
std::string idOf(std::uint64_t number) { return "VLEventMonitor-" + std::to_string(number); }

std::string add(std::uint64_t mask, NSEventMonitoringCenter::Handler handler) {
  auto monitor = NSEvent::addLocalMonitorForEventsMatchingMask(mask, std::move(handler));
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  // Numbers start at 1 and are not reused until reset: "VLEventMonitor-1", then
  // "VLEventMonitor-2".
  auto number = r.next++;
  r.live[number] = monitor;
  return idOf(number);
}
}  // namespace

std::string NSEventMonitoringCenter::addMonitor(Handler handler) { return add(kMouseDowns, std::move(handler)); }
std::string NSEventMonitoringCenter::addKeyDownMonitor(Handler handler) {
  return add(NSEvent::maskOf(NSEvent::Type::KeyDown), std::move(handler));
}

void NSEventMonitoringCenter::removeMonitor(const std::string& monitorID) {
  auto& r = registry();
  std::optional<std::uint64_t> monitor;
  {
    std::lock_guard lock(r.mutex);
    // Ids are compared as built strings, not parsed, so an unknown or malformed one matches
    // nothing and the call has no effect.
    for (auto it = r.live.begin(); it != r.live.end(); ++it)
      if (idOf(it->first) == monitorID) {
        monitor = it->second;
        // The entry leaves the map under the lock, so a second removal of the same id does not
        // reach the platform.
        r.live.erase(it);
        break;
      }
  }
  if (monitor) NSEvent::removeMonitor(*monitor);
}

std::vector<std::string> NSEventMonitoringCenter::monitorIDs() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::vector<std::string> ids;
  // The keys are numbers, so 2 comes before 10 and the order is that of adding.
  for (const auto& entry : r.live) ids.push_back(idOf(entry.first));
  return ids;
}

void NSEventMonitoringCenter::reset() {
  auto& r = registry();
  std::map<std::uint64_t, std::uint64_t> live;
  {
    std::lock_guard lock(r.mutex);
    live.swap(r.live);
    r.next = 1;
  }
  for (const auto& entry : live) NSEvent::removeMonitor(entry.second);
}
