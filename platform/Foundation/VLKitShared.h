#pragma once

#include <memory>
#include <mutex>
#include <utility>

// The kits' one idiom for a process-wide object: `return *VLKitShared<Foo>();`
// (or the pointer, or the shared_ptr, as the accessor hands it out). The
// object is made on first use, from any thread, with the arguments of that
// first call, and never destroyed: modules, service threads and other
// libraries' exit-time clean-up still call in while the process exits. Its
// facts go back through the kit's Controls reset, not by making it again.
// Tag tells two objects of one type apart; a plain list or lock a file keeps
// to itself stays a never-destroyed local.
template <class T, class Tag = T, class... Args>
const std::shared_ptr<T>& VLKitShared(Args&&... args);

// A class whose constructor is private names this its friend.
struct VLKitSharedAccess {
  template <class T, class... Args>
  static T* make(Args&&... args) {
    return new T(std::forward<Args>(args)...);
  }
};

namespace vl_kit_shared {
// Keyed by type and tag alone, so later calls with other arguments find the same object.
template <class T, class Tag>
struct Slot {
  static inline std::once_flag made;
  static inline const std::shared_ptr<T>* object = nullptr;
};
}  // namespace vl_kit_shared

template <class T, class Tag, class... Args>
const std::shared_ptr<T>& VLKitShared(Args&&... args) {
  using Slot = vl_kit_shared::Slot<T, Tag>;
  std::call_once(Slot::made, [&] {
    // No deleter: the holder is never destroyed, and a class may keep its destructor private.
    Slot::object = new std::shared_ptr<T>(VLKitSharedAccess::make<T>(std::forward<Args>(args)...), [](T*) {});
  });
  return *Slot::object;
}
