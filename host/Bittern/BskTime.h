#pragma once

#include <cstdint>

namespace Bsk {

// The base library's point in time, whole seconds since 1970 (UTC). A
// default time is null.
class Time {
 public:
  Time() = default;
  static Time FromTimeT(std::int64_t seconds) {
    Time t;
    t.seconds_ = seconds;
    return t;
  }
  std::int64_t ToTimeT() const { return seconds_; }
  bool IsNull() const { return seconds_ == 0; }
  bool operator==(const Time&) const = default;

 private:
  std::int64_t seconds_ = 0;
};

}  // namespace Bsk
