// The diagnostics page's two bridges: an engine text parsed, re-serialised
// in its own order and wrapped for the page, and the page messages' filter.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "NetworkDiagnostic/VLNetworkDiagnosticViewController.h"

namespace {
using VC = VLNetworkDiagnosticViewController;

// An engine report of about 256 KiB: many entries with text and numbers.
std::string engineText() {
  std::string text = R"({"type":"report","items":[)";
  for (int i = 0; text.size() < 256 * 1024; ++i)
    text += (i ? "," : "") + std::string(R"({"host":"h)") + std::to_string(i) + R"(.example","rtt":)" +
            std::to_string(i % 300) + R"(,"ok":true,"note":"naïve text"})";
  return text + "]}";
}

void BM_DiagnosticsEngineToPage(benchmark::State& state) {
  const auto text = engineText();
  for (auto _ : state) benchmark::DoNotOptimize(VC::pageScriptForEngineText(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DiagnosticsEngineToPage)->Unit(benchmark::kMillisecond);

// 10,000 page messages: known names, fallbacks, unknown names and non-objects.
void BM_DiagnosticsFilter(benchmark::State& state) {
  const std::vector<std::string> kinds{R"({"functionName":"StartDiagnostic","params":{"6":1}})",
                                       R"({"functionName":"","apiName":"AboutInfo"})",
                                       R"({"functionName":"Unknown","params":{}})", R"(["GetBasicInfo"])"};
  std::vector<std::optional<std::string>> messages;
  for (int i = 0; i < 10000; ++i) messages.emplace_back(kinds[i % kinds.size()]);
  for (auto _ : state) {
    int kept = 0;
    for (const auto& m : messages) kept += VC::shouldIgnoreScriptMessage(m) ? 0 : 1;
    benchmark::DoNotOptimize(kept);
  }
}
BENCHMARK(BM_DiagnosticsFilter)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
