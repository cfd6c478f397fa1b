// The Video tile's height rule: a pass over 1,000 item widths from 300 to
// 900 points with long option titles, so most widths wrap and judge the
// candidates. One call is three sizeToFit and at most nine measurements.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "Starling/Controls.h"
#include "VirtualEffects/View/VLVECollectionViewNewVideoItem.h"
#include "support/TaskEnvironment.h"

namespace {

void BM_VideoTileHeightOverWidths(benchmark::State& state) {
  TaskEnvironment env;
  starling_controls::loadStringTable(
      {{"LN_Setting_Video_HD_1047285", "Enable HD video"},
       {"LN_Setting_Video_Ratio_1047285", "Keep the original ratio of my camera's picture"},
       {"LN_Setting_Video_Mirror_1047285", "Mirror my video so that I see myself as in a mirror"}});
  constexpr int kWidths = 1000;
  double total = 0;
  for (auto _ : state) {
    for (int i = 0; i < kWidths; ++i)
      total += VLVECollectionViewNewVideoItem::calculateHeightForItemWidth(300 + 600.0 * i / kWidths);
    benchmark::DoNotOptimize(total);
  }
  state.counters["calls"] = kWidths;
  starling_controls::loadStringTable({});
}
BENCHMARK(BM_VideoTileHeightOverWidths);

}  // namespace

BENCHMARK_MAIN();
