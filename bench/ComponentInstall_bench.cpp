// Installing a 50 MB signed component from a local server: the module's
// whole download (transfer, unpacking off the main thread, the signature
// check, copying) against the plain tools, curl -o and unzip, on the same
// archive in the same run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "App/SimulatedHost.h"
#include "App/WebServiceControls.h"
#include "Download/VLDownloadObject.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSRunLoop.h"
#include "Merlin/VLCodeSignature.h"
#include "Merlin/VQBundleHelper.h"
#include "support/ComponentServer.h"
#include "support/TaskEnvironment.h"
#include "support/ZipWriter.h"

namespace fs = std::filesystem;

namespace {

// 50 x 1,048,576 = 52,428,800 bytes unpacked; split over 50 files, each part is exactly 1 MiB.
constexpr std::size_t kComponentBytes = 50u << 20;
constexpr std::size_t kFileCount = 50;

// The key "Bench" has to match the entry under OnDemandModules in the property list that Setup
// writes, which names Bench.bundle as the module's file.
class BenchComponent : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeCodeSnippet; }
  std::int32_t productType() override { return 5; }
  std::string productTypeKey() const override { return "Bench"; }
};

// Everything both benchmarks share. Member order matters: root is read from env, so env must come
// first.
struct Setup {
  TaskEnvironment env;
  ComponentServer server;
  fs::path root = env.tempDirectory();
  std::shared_ptr<BenchComponent> object = std::make_shared<BenchComponent>();
  Setup() {
    app_controls::installSimulatedHost();
    VQBundleHelper::setApplicationBundlePath(root / "Velt.app");
    VQBundleHelper::setApplicationSupportPath(root / "support");
    writeFile(root / "Velt.app/Contents/Resources/VeltModules.plist",
              NSPropertyListSerialization::dataWithPropertyList(
                  {{"OnDemandModules", {{"Bench", {{"files", {"Bench.bundle"}}}}}}})
                  .value());
    std::string chunk(kComponentBytes / kFileCount, '\0');
    // A spread of byte values in place of zeros, which would pack down to almost nothing. Byte 1,
    // for instance, is 2654435761 >> 13 = 324027, cut to its low eight bits, 187. All the parts
    // get this same content.
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>((i * 2654435761u) >> 13);
    auto bundle = root / "build/Bench.bundle";
    for (std::size_t f = 0; f < kFileCount; ++f) writeFile(bundle / ("Contents/part" + std::to_string(f)), chunk);
    // The order is fixed: the bundle is signed once its files are complete and before it is
    // zipped, so the archive carries the signature. The public half of the same pair goes to the
    // helper, as a signature made with another key would not match.
    auto keys = *VLCodeSignature::generateKeyPair();
    VLCodeSignature::signBundle(bundle, keys.privateKeyPem);
    VQBundleHelper::setVeltCodeSignPublicKey(keys.publicKeyPem);
    server.serve("/bench.zip", makeZip(zipEntriesOfFolder(root / "build", "")));
    fs::remove_all(root / "build");
    app_controls::setComponentServer(server.baseURL());
    // The reply supplies the version and the archive's address. Capturing this is sound because
    // the one Setup is never deleted.
    app_controls::setUpdateReplyReceiver([this](const app_controls::UpdateReply&) {
      object->updateIfNeededWithVersion("2.0", server.url("/bench.zip"));
    });
  }
};

Setup& setup() {
  // Built on first use, before the caller's timed loop, then shared. It is left on the heap on
  // purpose of lifetime: no destructor runs at exit while callbacks still refer to it.
  static Setup* s = new Setup();
  return *s;
}

void BM_ModuleInstall(benchmark::State& state) {
  auto& s = setup();
  for (auto _ : state) {
    // Removes the previous pass's install, so that each pass starts without one; the removal is
    // timed too.
    fs::remove_all(s.root / "support/Plugins/Frameworks");
    std::optional<VLDownloadResult> result;
    s.object->downloadWithProgress(nullptr, [&](VLDownloadResult r, NSErrorPtr) { result = r; });
    NSRunLoop::mainRunLoop().runUntil([&] { return result.has_value(); }, std::chrono::minutes(5));
    // An empty result also compares unequal to success, so running out the five minutes is
    // reported as a failure as well.
    if (result != VLDownloadResultSucceeded) state.SkipWithError("install failed");
  }
  // Counts unpacked bytes, not those transferred: ten passes give 524,288,000. The other benchmark
  // uses the same figure, so the two rates compare directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kComponentBytes));
}

void BM_CurlAndUnzip(benchmark::State& state) {
  auto& s = setup();
  auto archive = s.root / "plain.zip";
  auto folder = s.root / "plain";
  // The && runs unzip only after curl succeeds, and a failure of either gives a non-zero status.
  std::string command = "curl -s -o '" + archive.string() + "' '" + s.server.url("/bench.zip") +
                        "' && unzip -q -o -d '" + folder.string() + "' '" + archive.string() + "'";
  for (auto _ : state) {
    fs::remove_all(folder);
    if (std::system(command.c_str()) != 0) state.SkipWithError("curl or unzip failed");
    fs::remove(archive);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kComponentBytes));
}

// Wall time is used because much of the work is done off the main thread or in child processes,
// which this thread's CPU time would miss.
BENCHMARK(BM_ModuleInstall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_CurlAndUnzip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
