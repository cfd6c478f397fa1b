#include "Base/VLSingleton.h"

#include <vector>

namespace {
struct Resets {
  std::mutex mutex;
  std::vector<std::function<void()>> list;
};
Resets& resets() {
  static auto* r = new Resets();  // never destroyed
  return *r;
}
}  // namespace

void VLRegisterSingletonResetForTesting(std::function<void()> reset) {
  std::lock_guard lock(resets().mutex);
  resets().list.push_back(std::move(reset));
}

void VLResetSingletonsForTesting() {
  // A release may make another singleton again (a destructor asking for its
  // owner); that one is released on the next pass.
  for (int pass = 0; pass < 8; ++pass) {
    std::vector<std::function<void()>> list;
    {
      std::lock_guard lock(resets().mutex);
      list.swap(resets().list);
    }
    if (list.empty()) return;
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
  }
}
