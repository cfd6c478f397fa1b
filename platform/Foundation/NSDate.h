#pragma once

#include <compare>
#include <optional>

#include <nlohmann/json.hpp>

#include "Foundation/Clock.h"

// A moment of wall-clock time, in seconds since 1970 (UTC). "Now" is read on
// the main run loop's clock: a virtual clock's zero is kVirtualClockEpoch, so
// a test that moves its clock moves the date too.
class NSDate {
 public:
  static constexpr NSTimeInterval kVirtualClockEpoch = 1767225600;  // 2026-01-01 00:00 UTC

  static NSDate date();
  static NSDate dateWithTimeIntervalSince1970(NSTimeInterval seconds) { return NSDate(seconds); }
  NSTimeInterval timeIntervalSince1970() const { return seconds_; }
  NSDate dateByAddingTimeInterval(NSTimeInterval seconds) const { return NSDate(seconds_ + seconds); }
  auto operator<=>(const NSDate&) const = default;

  // A date as the JSON stores (user defaults) keep it, {"NSDate": seconds};
  // nil for a value of any other kind.
  nlohmann::json propertyListValue() const { return {{kKey, seconds_}}; }
  static std::optional<NSDate> fromPropertyListValue(const nlohmann::json& value);

 private:
  static constexpr const char* kKey = "NSDate";
  explicit NSDate(NSTimeInterval seconds) : seconds_(seconds) {}
  NSTimeInterval seconds_ = 0;
};
