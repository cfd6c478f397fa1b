/*
 * Sets up the main run loop, clock, folder and log capture for one test, and on the way out drains
 * the loop before it gives up the virtual clock. The loop, log and defaults are process-wide, so
 * two environments must not overlap.
 */
#include "support/TaskEnvironment.h"

#include <unistd.h>

#include <algorithm>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSUserDefaults.h"
#include "Merlin/VLLogSink.h"
#include "support/ProcessState.h"

TaskEnvironment::TaskEnvironment() : clock_(std::make_shared<VirtualClock>()) {
  velt_testing::resetAfterEachTest();
  auto& loop = NSRunLoop::mainRunLoop();
  loop.attachToCurrentThread();
  loop.setClock(clock_);
  temp_ = std::filesystem::temp_directory_path() / ("velt-test-" + std::to_string(::getpid()));
  // The name depends on the process id alone, so an earlier environment of this process used the
  // same folder.
  std::filesystem::remove_all(temp_);
  std::filesystem::create_directories(temp_);
  NSUserDefaults::setStorageDirectory(temp_ / "config");
  VLLogSink::shared().startCapture();
}

TaskEnvironment::~TaskEnvironment() {
  auto& loop = NSRunLoop::mainRunLoop();
  loop.runUntilIdle();
  // Pool tasks may post back to the main loop, hence the second run, still on the virtual clock.
  DispatchWaitForPoolIdle();
  loop.runUntilIdle();
  loop.setClock(std::make_shared<RealClock>());
  std::error_code ec;
  std::filesystem::remove_all(temp_, ec);
}

void TaskEnvironment::runUntilIdle() { NSRunLoop::mainRunLoop().runUntilIdle(); }
void TaskEnvironment::fastForwardBy(TimeDelta delta) { NSRunLoop::mainRunLoop().advanceBy(delta); }
void TaskEnvironment::fastForwardBySeconds(double seconds) { fastForwardBy(TimeDeltaFromSeconds(seconds)); }
TimeDelta TaskEnvironment::now() const { return clock_->now(); }

bool TaskEnvironment::logContains(const std::string& fragment) const { return VLLogSink::shared().contains(fragment); }

// Counts lines, not occurrences: a line holding the fragment twice counts once.
std::size_t TaskEnvironment::logCount(const std::string& fragment) const {
  auto lines = VLLogSink::shared().capturedLines();
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}
