/*
 * Reads memory figures from the kernel's /proc files and has a death-test child run a body under
 * an address-space limit. The child reports through its exit code: 0 when the body answered true
 * and stayed under the resident limit, 1 otherwise.
 */
#include "support/MemoryCeiling.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace velt_testing {

namespace {

// A "Vm..." line of /proc/self/status, in bytes.
std::uint64_t statusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  std::uint64_t kilobytes = 0;
  // Takes the first word of each line and skips the rest: "VmRSS: 2048 kB" gives 2097152, and a
  // field not found gives 0.
  while (status >> name) {
    if (name == field + ":" && status >> kilobytes) return kilobytes * 1024;
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

[[noreturn]] void runLimited(const std::function<bool()>& body, std::uint64_t addressSpace, std::uint64_t resident) {
  rlimit limit{};
  // The limit is on the total, so what the child already has mapped is added.
  limit.rlim_cur = limit.rlim_max = statusBytes("VmSize") + addressSpace;
  if (setrlimit(RLIMIT_AS, &limit) != 0) std::fprintf(stderr, "setrlimit failed\n");
  // Starts the peak afresh from what the child holds now.
  resetResidentPeak();
  std::uint64_t before = residentBytes();
  bool answered = body();
  std::uint64_t grown = residentPeakBytes() - before;
  if (!answered) std::fprintf(stderr, "the body answered false\n");
  if (grown >= resident)
    std::fprintf(stderr, "resident memory grew by %llu bytes\n", static_cast<unsigned long long>(grown));
  std::fflush(stderr);
  // Leaves without running static destructors or exit handlers, which would otherwise run under
  // the limit.
  std::_Exit(answered && grown < resident ? 0 : 1);
}

}  // namespace

std::uint64_t residentBytes() { return statusBytes("VmRSS"); }
std::uint64_t residentPeakBytes() { return statusBytes("VmHWM"); }
void resetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void expectWithinMemory(const std::function<bool()>& body, std::uint64_t addressSpace, std::uint64_t resident) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runLimited(body, addressSpace, resident), ::testing::ExitedWithCode(0), "");
}

}  // namespace velt_testing
