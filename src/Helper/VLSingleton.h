#pragma once

#include <functional>
#include <memory>
#include <mutex>

// The module's one singleton idiom: `return VLSingleton<VLFoo>::shared();`.
// The instance is made on first use, from any thread, and the process never
// destroys it: service threads may still call in while the process exits.
// Tests put every singleton back to its first state with
// VLResetSingletonsForTesting(); the next use makes a fresh one.
void VLRegisterSingletonResetForTesting(std::function<void()> reset);
// Releases every singleton made so far, the last made first.
void VLResetSingletonsForTesting();

template <class T>
class VLSingleton {
 public:
  static std::shared_ptr<T> shared() {
    return shared([] { return std::make_shared<T>(); });
  }
  // make runs once, on first use, like a function-local static's initializer.
  template <class Make>
  static std::shared_ptr<T> shared(Make&& make) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    if (!s.instance) {
      s.instance = make();
      VLRegisterSingletonResetForTesting([] { reset(); });
    }
    return s.instance;
  }

 private:
  struct Slot {
    std::mutex mutex;
    std::shared_ptr<T> instance;
  };
  static Slot& slot() {
    static auto* s = new Slot();  // never destroyed
    return *s;
  }
  static void reset() {
    std::shared_ptr<T> old;
    {
      std::lock_guard lock(slot().mutex);
      old.swap(slot().instance);
    }
  }
};
