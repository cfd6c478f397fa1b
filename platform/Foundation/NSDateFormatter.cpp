/*
 * Supplies the current time, which a mutex-guarded global can override, and formats dates by
 * scanning a pattern left to right, replacing field tokens and copying other characters.
 */
#include "Foundation/NSDateFormatter.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace {
std::mutex gDateMutex;
std::optional<NSDate> gDate;
}  // namespace

NSDate NSDateNow() {
  std::lock_guard lock(gDateMutex);
  return gDate ? *gDate : std::chrono::system_clock::now();
}

void NSSetDateForTesting(std::optional<NSDate> date) {
  std::lock_guard lock(gDateMutex);
  gDate = date;
}

std::string NSDateFormatter::stringFromDate(NSDate date) const {
  std::time_t seconds = std::chrono::system_clock::to_time_t(date);
  std::tm local{};
  localtime_r(&seconds, &local);
  struct Field {
    const char* token;
    int value;
    int width;
  };
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets. Matching is case-sensitive, so
  // MM is the month and mm the minute.
  const Field fields[] = {{"yyyy", local.tm_year + 1900, 4}, {"MM", local.tm_mon + 1, 2}, {"dd", local.tm_mday, 2},
                          {"HH", local.tm_hour, 2},          {"mm", local.tm_min, 2},     {"ss", local.tm_sec, 2}};
  std::string out;
  for (std::size_t i = 0; i < format_.size();) {
    const Field* match = nullptr;
    for (const auto& field : fields)
      if (format_.compare(i, std::char_traits<char>::length(field.token), field.token) == 0) match = &field;
    if (!match) {
      out += format_[i++];
      continue;
    }
    char text[16];
    // Pads with zeros to the field's width: 5 March 2026 under dd.MM.yyyy gives 05.03.2026.
    std::snprintf(text, sizeof text, "%0*d", match->width, match->value);
    out += text;
    i += std::char_traits<char>::length(match->token);
  }
  return out;
}
