#pragma once

#include <optional>

#include "Foundation/NSDate.h"

enum NSCalendarUnit { NSCalendarUnitHour, NSCalendarUnitDay };

// The user's calendar in the local time zone: a day is a calendar day (23 or
// 25 hours across a daylight-saving change), an hour is 3600 seconds.
class NSCalendar {
 public:
  static NSCalendar& currentCalendar();
  // nil when the result is outside what the calendar can name.
  std::optional<NSDate> dateByAddingUnit(NSCalendarUnit unit, long value, const NSDate& date) const;
};
