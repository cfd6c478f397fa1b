#pragma once

#include <chrono>
#include <optional>
#include <string>

using NSDate = std::chrono::system_clock::time_point;

// The wall-clock time now ([NSDate date]); a test may fix it.
NSDate NSDateNow();
void NSSetDateForTesting(std::optional<NSDate> date);

// Formats dates in the local time zone by a pattern of the fields yyyy, MM,
// dd, HH, mm and ss; any other character stands as it is.
class NSDateFormatter {
 public:
  void setDateFormat(std::string format) { format_ = std::move(format); }
  const std::string& dateFormat() const { return format_; }
  std::string stringFromDate(NSDate date) const;

 private:
  std::string format_;
};
