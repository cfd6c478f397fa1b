/*
 * Measures steady time elapsed since the first call to now().
 */
#include "Foundation/Clock.h"

TimeDelta RealClock::now() const {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<TimeDelta>(std::chrono::steady_clock::now() - start);
}
