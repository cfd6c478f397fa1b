#include "Foundation/NSDate.h"

#include <chrono>

#include "Foundation/NSRunLoop.h"

NSDate NSDate::date() {
  const auto& clock = NSRunLoop::mainRunLoop().clock();
  double now = std::chrono::duration<double>(clock.now()).count();
  if (clock.isVirtual()) return NSDate(kVirtualClockEpoch + now);
  // The real clock counts from its first reading: the wall time then is its zero.
  static const double zero =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() - now;
  return NSDate(zero + now);
}

std::optional<NSDate> NSDate::fromPropertyListValue(const nlohmann::json& value) {
  if (!value.is_object() || value.size() != 1) return std::nullopt;
  auto it = value.find(kKey);
  if (it == value.end() || !it->is_number()) return std::nullopt;
  return NSDate(it->get<double>());
}
