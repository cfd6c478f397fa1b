/*
 * Measures how much of a core each of the process's threads uses, from the tick counters under
 * /proc/self/task. A reading means something only against an earlier one, so the procfs provider
 * keeps the last sample of each thread and replaces the whole set on every call.
 * MachCurrentTaskThreads asks the provider set through mach_controls, or one shared procfs
 * provider when none is set.
 */
#include "Mach/MachThreads.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {
std::mutex& providerMutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<MachThreadProvider>& overridden() {
  // Allocated once and not deleted, so it stays usable while static destructors run.
  static auto* p = new std::shared_ptr<MachThreadProvider>();
  return *p;
}
ProcfsThreadProvider& linuxProvider() {
  static auto* p = new ProcfsThreadProvider();
  return *p;
}

// utime + stime (clock ticks) of one thread, or -1.
long long threadTicks(int taskDir, const char* tid) {
  char path[64];
  std::snprintf(path, sizeof path, "%s/stat", tid);
  int fd = ::openat(taskDir, path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  char buffer[1024];
  ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
  ::close(fd);
  if (n <= 0) return -1;
  buffer[n] = '\0';
  // The command name may hold spaces and brackets: fields count from the last ')'.
  char* p = std::strrchr(buffer, ')');
  if (!p) return -1;
  ++p;
  // After ')' come fields 3 (state) onwards; utime and stime are fields 14 and 15.
  for (int field = 3; field < 14; ++field) {
    // p moves from the space before this field to the space before the next; after 11 rounds (3 to
    // 13) it stands before field 14.
    p = std::strchr(p + 1, ' ');
    if (!p) return -1;
  }
  char* end = nullptr;
  long long utime = std::strtoll(p + 1, &end, 10);
  if (end == p + 1) return -1;
  long long stime = std::strtoll(end, nullptr, 10);
  return utime + stime;
}
}  // namespace

struct ProcfsThreadProvider::Impl {
  struct Sample {
    long long ticks;
    std::chrono::steady_clock::time_point at;
  };
  std::mutex mutex;
  std::unordered_map<long, Sample> previous;
  const double ticksPerSecond = static_cast<double>(::sysconf(_SC_CLK_TCK));
};

ProcfsThreadProvider::ProcfsThreadProvider() : impl_(std::make_unique<Impl>()) {}
ProcfsThreadProvider::~ProcfsThreadProvider() = default;

MachTaskThreads ProcfsThreadProvider::taskThreads() {
  MachTaskThreads out;
  int taskDir = ::open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (taskDir < 0) return out;
  // On success the stream owns taskDir: closedir closes it, and until then threadTicks opens its
  // paths relative to it.
  DIR* dir = ::fdopendir(taskDir);
  if (!dir) {
    ::close(taskDir);
    return out;
  }
  out.listed = true;
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(impl_->mutex);
  std::unordered_map<long, Impl::Sample> seen;
  while (dirent* entry = ::readdir(dir)) {
    // Skips "." and "..", which are no threads.
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
    const long tid = std::strtol(entry->d_name, nullptr, 10);
    MachThreadBasicInfo info;
    const long long ticks = threadTicks(taskDir, entry->d_name);
    if (ticks < 0) {
      info.infoAvailable = false;
    } else {
      auto it = impl_->previous.find(tid);
      if (it != impl_->previous.end()) {
        const double seconds = std::chrono::duration<double>(now - it->second.at).count();
        // now is read before the lock, so a concurrent call may have stored a later time; a gap of
        // zero or less leaves the usage at 0. At 100 ticks a second, 50 ticks over 2 seconds are a
        // quarter of a core, stored as 250.
        if (seconds > 0)
          info.cpuUsage = static_cast<std::int32_t>((ticks - it->second.ticks) / impl_->ticksPerSecond / seconds *
                                                    kThreadUsageScale);
      }
      seen[tid] = {ticks, now};
    }
    out.threads.push_back(info);
  }
  ::closedir(dir);
  // Threads that ended or could not be read drop out here, so the map does not grow with every
  // thread ever started.
  impl_->previous = std::move(seen);
  return out;
}

MachTaskThreads MachCurrentTaskThreads() {
  std::shared_ptr<MachThreadProvider> provider;
  {
    std::lock_guard lock(providerMutex());
    // The copied pointer keeps the provider alive while it samples outside the lock, even if
    // another thread replaces it meanwhile.
    provider = overridden();
  }
  return provider ? provider->taskThreads() : linuxProvider().taskThreads();
}

namespace mach_controls {
void setThreadProvider(std::shared_ptr<MachThreadProvider> provider) {
  std::lock_guard lock(providerMutex());
  overridden() = std::move(provider);
}
void reset() { setThreadProvider(nullptr); }
}  // namespace mach_controls
