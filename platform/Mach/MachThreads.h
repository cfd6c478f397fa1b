#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The current task's threads as the kernel's thread list reports them.
struct MachThreadBasicInfo {
  bool infoAvailable = true;  // the thread's basic information could be read
  std::int32_t cpuUsage = 0;  // share of one core, scaled by kThreadUsageScale
  bool idle = false;
};
inline constexpr std::int32_t kThreadUsageScale = 1000;

struct MachTaskThreads {
  bool listed = false;         // NO when the list could not be taken
  bool releaseFailed = false;  // releasing the list answered an error
  std::vector<MachThreadBasicInfo> threads;
};

class MachThreadProvider {
 public:
  virtual ~MachThreadProvider() = default;
  virtual MachTaskThreads taskThreads() = 0;
};

// The provider in force: the Linux one unless a test set another.
MachTaskThreads MachCurrentTaskThreads();

// The Linux provider: each thread's user and system time from the kernel's
// per-thread statistics, as a share of the time since this provider's
// previous sample of that thread (0 at the first sample).
class ProcfsThreadProvider : public MachThreadProvider {
 public:
  ProcfsThreadProvider();
  ~ProcfsThreadProvider() override;
  MachTaskThreads taskThreads() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

namespace mach_controls {
// nullptr puts the Linux provider back.
void setThreadProvider(std::shared_ptr<MachThreadProvider> provider);
void reset();
}  // namespace mach_controls
