/*
 * Tallies state writes made off the main thread in one atomic counter.
 */
#include "Dunlin/StateWrites.h"

#include <atomic>

#include "Dunlin/Controls.h"
#include "Foundation/NSRunLoop.h"

namespace {
std::atomic<std::size_t> gOffMainWrites{0};
}

namespace state_writes {
// State::Set calls this before comparing values, so an off-thread write that changes nothing still
// counts.
bool noteWrite() {
  const bool onMain = NSThread::isMainThread();
  if (!onMain) ++gOffMainWrites;
  return onMain;
}
}  // namespace state_writes

namespace dunlin_controls {
std::size_t offMainThreadStateWrites() { return gOffMainWrites.load(); }
void clearOffMainThreadStateWrites() { gOffMainWrites = 0; }
}  // namespace dunlin_controls
