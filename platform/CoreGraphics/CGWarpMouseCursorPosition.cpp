/*
 * Records requested pointer positions in a process-wide list instead of moving anything; one mutex
 * guards the recording, the copy handed to tests and the reset.
 */
#include "CoreGraphics/CGWarpMouseCursorPosition.h"

#include <mutex>

#include "Foundation/RecordLimit.h"

namespace {
std::mutex gMutex;
std::vector<CGPoint>& warps() {
  static auto* points = new std::vector<CGPoint>();
  return *points;
}
}  // namespace

CGError CGWarpMouseCursorPosition(CGPoint point) {
  std::lock_guard lock(gMutex);
  vl_recordBounded(warps(), point);
  return 0;
}

std::vector<CGPoint> CGWarpedPositionsForTesting() {
  std::lock_guard lock(gMutex);
  return warps();
}

void CGResetWarpsForTesting() {
  std::lock_guard lock(gMutex);
  warps().clear();
}
