/*
 * Moves a date by hours with plain arithmetic, and by days through local broken-down time, so that
 * the clock reading normally survives a daylight-saving change.
 */
#include "Foundation/NSCalendar.h"

#include <cmath>
#include <ctime>

NSCalendar& NSCalendar::currentCalendar() {
  static NSCalendar calendar;
  return calendar;
}

std::optional<NSDate> NSCalendar::dateByAddingUnit(NSCalendarUnit unit, long value, const NSDate& date) const {
  constexpr double kSecondsPerHour = 3600;
  if (unit == NSCalendarUnitHour) return date.dateByAddingTimeInterval(kSecondsPerHour * static_cast<double>(value));
  // floor keeps the fraction non-negative before 1970: -0.5 splits into -1 and 0.5, and the 0.5 is
  // added back at the end.
  double whole = std::floor(date.timeIntervalSince1970());
  auto seconds = static_cast<std::time_t>(whole);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return std::nullopt;
  // mktime carries an overflowing day: 31 January plus 1 is day 32, read as 1 February.
  local.tm_mday += static_cast<int>(value);
  local.tm_isdst = -1;  // the new day's own offset
  std::time_t moved = std::mktime(&local);
  if (moved == static_cast<std::time_t>(-1)) return std::nullopt;
  return NSDate::dateWithTimeIntervalSince1970(static_cast<double>(moved) + (date.timeIntervalSince1970() - whole));
}
