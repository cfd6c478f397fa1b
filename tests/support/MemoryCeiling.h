#pragma once

#include <cstdint>
#include <functional>

namespace velt_testing {

// Runs body in a child process of its own (a death test in the threadsafe
// style, so the child starts alone) whose address space may grow by at most
// addressSpace bytes: an allocation past that fails there. The test passes
// when body answers true and the child's resident memory grew by less than
// resident bytes. What body prints to stderr shows in a failure.
void expectWithinMemory(const std::function<bool()>& body, std::uint64_t addressSpace, std::uint64_t resident);

// This process's resident memory, now and at its peak since the last
// resetResidentPeak(), in bytes (for benchmarks).
std::uint64_t residentBytes();
std::uint64_t residentPeakBytes();
void resetResidentPeak();

}  // namespace velt_testing
