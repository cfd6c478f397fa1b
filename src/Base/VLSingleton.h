#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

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
  // Takes the instance out, so the next use makes a fresh one, and hands it
  // to the caller, who decides what it does before it goes.
  static std::shared_ptr<T> release() {
    std::lock_guard lock(slot().mutex);
    return std::exchange(slot().instance, nullptr);
  }
  // Puts another instance in place until the next reset; none: the next use
  // makes a fresh one.
  static void setForTesting(std::shared_ptr<T> instance) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    s.instance.swap(instance);
    if (s.instance) VLRegisterSingletonResetForTesting([] { reset(); });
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
  // The instance goes outside the lock, in case its teardown asks for it.
  static void reset() { release(); }
};
