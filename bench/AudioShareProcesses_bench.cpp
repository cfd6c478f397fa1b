// The installer and the host read the whole process table to find the sound
// server; each record asks the user database for its owner.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Darwin/Controls.h"
#include "Setting/Audio/VLSettingAudioShareMgr.h"

namespace {
constexpr int kRecords = 5000;

// 5,000 processes of a few users, the sound server last.
void useLargeTable() {
  // Pids run from 1 to 4,999 here and the sound server takes 5,000. Every fourth process belongs
  // to uid 0 and the rest to uid 1000, so pid 8 is uid 0 and pid 9 is uid 1000.
  std::vector<darwin_controls::Process> table;
  for (int i = 1; i < kRecords; ++i)
    table.push_back({i, "process" + std::to_string(i), static_cast<uid_t>(i % 4 == 0 ? 0 : 1000)});
  // Being last, it makes a search from the front pass the 4,999 others before it matches.
  table.push_back({kRecords, "coreaudiod", 202});
  // The owner's uid needs a user entry of its own, so that 202 can be resolved to a name.
  darwin_controls::addUser(202, "_coreaudiod");
  darwin_controls::setProcessTable(table);
}

void BM_ProcessListOf5000(benchmark::State& state) {
  useLargeTable();
  auto mgr = VLSettingAudioShareMgr::shared();
  for (auto _ : state) benchmark::DoNotOptimize(mgr->getProcessList());
  // The table is process-wide, so it is put back before another benchmark runs.
  darwin_controls::reset();
}
BENCHMARK(BM_ProcessListOf5000);

void BM_IsCoreAudioRunningOf5000(benchmark::State& state) {
  useLargeTable();
  auto mgr = VLSettingAudioShareMgr::shared();
  for (auto _ : state) benchmark::DoNotOptimize(mgr->isCoreAudioRunning());
  darwin_controls::reset();
}
BENCHMARK(BM_IsCoreAudioRunningOf5000);

void BM_ProcessListOfThisMachine(benchmark::State& state) {
  darwin_controls::reset();
  auto mgr = VLSettingAudioShareMgr::shared();
  // Kept outside the loop because each list dies with its pass; the counter reports the last one's
  // length.
  std::size_t count = 0;
  for (auto _ : state) {
    auto list = mgr->getProcessList();
    count = list.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["processes"] = static_cast<double>(count);
}
BENCHMARK(BM_ProcessListOfThisMachine);

void BM_IsCoreAudioRunningOfThisMachine(benchmark::State& state) {
  darwin_controls::reset();
  auto mgr = VLSettingAudioShareMgr::shared();
  for (auto _ : state) benchmark::DoNotOptimize(mgr->isCoreAudioRunning());
}
BENCHMARK(BM_IsCoreAudioRunningOfThisMachine);
}  // namespace

BENCHMARK_MAIN();
