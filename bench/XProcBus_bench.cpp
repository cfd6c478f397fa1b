// A round trip of a small bus call between two processes, beside a raw
// Unix-socket ping-pong of the same framed bytes in the same run.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLXProcEventBus.h"
#include "XProcSocket/VLXProcFrameCodec.h"
#include "XProcSocket/VLXProcSocketTransport.h"

namespace {

constexpr const char* kEchoFlag = "--bus-echo";

VLXProcFrame pingFrame(int n) { return {VLXProcFrame::Kind::Call, "fromPT", "bench/ping", {{"n", n}}, ""}; }

bool writeAll(int fd, const char* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool readExactly(int fd, char* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    ssize_t n = ::read(fd, data + done, size - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The other end of the raw ping-pong: sends back every byte it reads. Only
// plain system calls, as it runs in a forked copy of this process.
[[noreturn]] void rawEcho(int fd) {
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof(buffer))) > 0;)
    if (!writeAll(fd, buffer, static_cast<std::size_t>(n))) break;
  ::_exit(0);
}

// The other end of the bus round trip: a meeting process answering each ping.
int busEcho(const std::string& socketPath) {
  NSRunLoop::mainRunLoop().attachToCurrentThread();
  auto meeting = VLXProcSocketTransport::startMeeting(socketPath, "bench");
  if (!meeting) return 1;
  VLXProcEventBus::setTransport(meeting);
  VLXProcEventBus::fromPTBus()->subscribe("bench/ping",
                                          [](const std::string&, const nlohmann::json& payload, const std::string&) {
                                            VLXProcEventBus::toPTBus()->publishCallToPath("bench/pong", payload);
                                          });
  NSRunLoop::mainRunLoop().run();  // until the benchmark kills it
  return 0;
}

pid_t spawnBusEcho(const std::string& socketPath) {
  pid_t pid = ::fork();
  if (pid == 0) {
    std::string program = "/proc/self/exe", flag = kEchoFlag, path = socketPath;
    char* argv[] = {program.data(), flag.data(), path.data(), nullptr};
    ::execv(program.c_str(), argv);
    ::_exit(127);
  }
  return pid;
}

void stopChild(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

}  // namespace

// Each iteration does one raw ping-pong and one bus round trip, timed apart,
// so both figures come from the same moments of the same machine.
static void BM_BusRoundTripBesideRawPingPong(benchmark::State& state) {
  NSRunLoop::mainRunLoop().attachToCurrentThread();
  std::string frame = *VLXProcFrameCodec::encode(pingFrame(1));

  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return state.SkipWithError("socketpair");
  pid_t raw = ::fork();
  if (raw == 0) {
    ::close(pair[0]);
    rawEcho(pair[1]);
  }
  ::close(pair[1]);

  auto folder = std::filesystem::temp_directory_path() / ("velt-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string socketPath = (folder / "bus.sock").string();
  auto main = VLXProcSocketTransport::startMain(socketPath);
  if (!main) return state.SkipWithError("cannot listen");
  VLXProcEventBus::setTransport(main);
  int pongs = 0;
  auto token = VLXProcEventBus::toPTBus()->subscribe(
      "bench/pong", [&](const std::string&, const nlohmann::json&, const std::string&) { ++pongs; });
  pid_t echo = spawnBusEcho(socketPath);
  auto& loop = NSRunLoop::mainRunLoop();
  loop.runUntil([&] { return !main->connectedChildIds().empty(); }, std::chrono::seconds(10));
  // A first trip, so the peer's subscription is in place.
  VLXProcEventBus::fromPTBus()->publishCallToPath("bench/ping", {{"n", 1}});
  loop.runUntil([&] { return pongs == 1; }, std::chrono::seconds(10));

  using Clock = std::chrono::steady_clock;
  Clock::duration rawTotal{}, busTotal{};
  std::size_t busWaits = 0;
  std::string reply(frame.size(), '\0');
  // Built once, as the raw side's bytes are: what is timed is the bus, not
  // the making of a JSON value.
  const nlohmann::json ping = {{"n", 1}};
  for (auto _ : state) {
    auto start = Clock::now();
    if (!writeAll(pair[0], frame.data(), frame.size()) || !readExactly(pair[0], reply.data(), reply.size())) {
      state.SkipWithError("raw echo failed");
      break;
    }
    auto middle = Clock::now();
    int expected = pongs + 1;
    std::size_t waitsBefore = loop.waitCount();
    VLXProcEventBus::fromPTBus()->publishCallToPath("bench/ping", ping);
    if (!loop.runUntil([&] { return pongs == expected; }, std::chrono::seconds(10))) {
      state.SkipWithError("no pong");
      break;
    }
    auto end = Clock::now();
    busWaits += loop.waitCount() - waitsBefore;
    rawTotal += middle - start;
    busTotal += end - middle;
    loop.runUntilIdle();
  }
  double iterations = static_cast<double>(state.iterations());
  if (iterations > 0) {
    double rawMicros = std::chrono::duration<double, std::micro>(rawTotal).count() / iterations;
    double busMicros = std::chrono::duration<double, std::micro>(busTotal).count() / iterations;
    state.counters["raw_us"] = rawMicros;
    state.counters["bus_us"] = busMicros;
    state.counters["ratio"] = rawMicros > 0 ? busMicros / rawMicros : 0;
    // The main loop's polls per round trip: one, for the answer, when no leg
    // costs an extra wait.
    state.counters["waits_per_trip"] = static_cast<double>(busWaits) / iterations;
  }

  VLXProcEventBus::toPTBus()->unsubscribe(token);
  VLXProcEventBus::setTransport(nullptr);
  stopChild(echo);
  main.reset();
  ::close(pair[0]);
  stopChild(raw);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_BusRoundTripBesideRawPingPong)->Unit(benchmark::kMicrosecond)->UseRealTime();

namespace {
// Resident memory of this process, in MB.
double residentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int connectTo(const std::string& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}
}  // namespace

// Peers that hold the main process's memory: 400 that send a hello and half
// of a frame declared at the 1 MiB cap and never read, and 200 that never say
// hello or read, while the main process broadcasts 800 kB; then all go. Reports the main process's resident
// memory at the peak and what is left after they closed, against the start.
static void BM_MemoryAfterHostilePeersLeave(benchmark::State& state) {
  NSRunLoop::mainRunLoop().attachToCurrentThread();
  auto folder = std::filesystem::temp_directory_path() / ("velt-soak-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string socketPath = (folder / "bus.sock").string();
  auto& loop = NSRunLoop::mainRunLoop();
  for (auto _ : state) {
    VLXProcSocketLimits limits;
    limits.maxConnections = 1000;
    auto main = VLXProcSocketTransport::startMain(socketPath, nullptr, limits);
    if (!main) return state.SkipWithError("cannot listen");
    double start = residentMegabytes();
    std::vector<int> peers;
    std::string half = std::string("\x00\x10\x00\x00", 4) + std::string(512 * 1024, ' ');
    for (int i = 0; i < 400; ++i) {
      int fd = connectTo(socketPath);
      std::string hello =
          *VLXProcFrameCodec::encode({VLXProcFrame::Kind::Hello, "", "", nullptr, "h" + std::to_string(i)});
      std::string bytes = hello + half;
      for (std::size_t done = 0; fd >= 0 && done < bytes.size();) {
        loop.runUntilIdle();  // the main process reads while the peer writes
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) done += static_cast<std::size_t>(n);
      }
      peers.push_back(fd);
    }
    for (int i = 0; i < 200; ++i)
      if (int fd = connectTo(socketPath); fd >= 0) peers.push_back(fd);  // silent: no hello, no reading
    loop.runUntil([&] { return main->connectedChildIds().size() == 400; }, std::chrono::seconds(30));
    loop.runUntilIdle();
    std::string big(16 * 1024, 'x');
    for (int i = 0; i < 50; ++i) main->send("fromPT", "bench/big", {{"data", big}});
    loop.runUntilIdle();
    double peak = residentMegabytes();
    for (int fd : peers) ::close(fd);
    loop.runUntil([&] { return main->connectedChildIds().empty(); }, std::chrono::seconds(30));
    loop.runUntilIdle();
    double after = residentMegabytes();
    state.counters["start_MB"] = start;
    state.counters["peak_MB"] = peak;
    state.counters["left_MB"] = after - start;
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_MemoryAfterHostilePeersLeave)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kEchoFlag) == 0) return busEcho(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
