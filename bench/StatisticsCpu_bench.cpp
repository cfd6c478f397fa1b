// The Statistics panel may ask for the CPU usage on every tick while it
// shows; the Linux provider reads one file per thread of this process.

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "Mach/MachThreads.h"
#include "SettingDialog/SettingItemProtocol/Statistic/VLStatisticSettingController.h"

namespace {
// Idle threads that stand in for the process's own (pool, service, socket).
class ParkedThreads {
 public:
  explicit ParkedThreads(int count) {
    for (int i = 0; i < count; ++i)
      threads_.emplace_back([this] {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return done_; });
      });
  }
  ~ParkedThreads() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::vector<std::thread> threads_;
};

void BM_CpuUsageForApp(benchmark::State& state) {
  mach_controls::setThreadProvider(nullptr);
  ParkedThreads parked(static_cast<int>(state.range(0)) - 1);
  for (auto _ : state) benchmark::DoNotOptimize(VLStatisticSettingController::cpuUsageForApp());
  state.counters["threads"] = static_cast<double>(MachCurrentTaskThreads().threads.size());
}
BENCHMARK(BM_CpuUsageForApp)->Arg(1)->Arg(16)->Arg(64);
}  // namespace

BENCHMARK_MAIN();
