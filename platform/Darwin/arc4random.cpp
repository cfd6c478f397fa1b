/*
 * Serves queued draws first, in order, and then numbers from a randomly seeded Mersenne Twister;
 * one mutex guards both the queue and the engine.
 */
#include "Darwin/arc4random.h"

#include <deque>
#include <mutex>
#include <random>

#include "Darwin/Controls.h"

namespace {
struct Draws {
  std::mutex mutex;
  std::deque<std::uint32_t> queued;
  std::mt19937 engine{std::random_device{}()};
};
Draws& draws() {
  static auto* d = new Draws();
  return *d;
}
}  // namespace

std::uint32_t darwin::arc4random_uniform(std::uint32_t upperBound) {
  // Keeps the modulo from dividing by zero and upperBound - 1 from wrapping; no queued draw is
  // used up.
  if (upperBound == 0) return 0;
  auto& d = draws();
  std::lock_guard lock(d.mutex);
  // A queued 7 with a bound of 5 gives 2.
  if (!d.queued.empty()) {
    auto draw = d.queued.front();
    d.queued.pop_front();
    // A set draw stays below the bound, as every real one does.
    return draw % upperBound;
  }
  return std::uniform_int_distribution<std::uint32_t>(0, upperBound - 1)(d.engine);
}

namespace darwin_controls {
void setUniformDraws(std::vector<std::uint32_t> values) {
  auto& d = draws();
  std::lock_guard lock(d.mutex);
  d.queued.assign(values.begin(), values.end());
}
std::size_t pendingUniformDraws() {
  auto& d = draws();
  std::lock_guard lock(d.mutex);
  return d.queued.size();
}
void resetUniformDraws() { setUniformDraws({}); }
}  // namespace darwin_controls
