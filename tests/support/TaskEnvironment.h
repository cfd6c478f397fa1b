#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "Foundation/Clock.h"

// Puts the process on a virtual clock with the test's thread as the main
// thread, and gives the test a private configuration folder and a captured
// log. Nothing sleeps: the test moves time and drains the main queue.
class TaskEnvironment {
 public:
  TaskEnvironment();
  ~TaskEnvironment();

  // Runs every ready main-queue task and every timer due now.
  void runUntilIdle();
  // Moves the virtual clock forward, firing what falls due in time order.
  void fastForwardBy(TimeDelta delta);
  void fastForwardBySeconds(double seconds);
  TimeDelta now() const;
  const std::filesystem::path& tempDirectory() const { return temp_; }

  bool logContains(const std::string& fragment) const;
  std::size_t logCount(const std::string& fragment) const;

 private:
  std::shared_ptr<VirtualClock> clock_;
  std::filesystem::path temp_;
};
