#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <utility>

// The one way a wrapper holds a sink: created only when the interface it goes
// to is reachable; on removal taken off the interface when that is still
// reachable and deleted in any case. The interface is looked up only when a
// sink is held, so removing nothing never sets the service up.
template <class Sink, class Interface, class... Args>
void VLPSAddSink(std::unique_ptr<Sink>& slot, Interface* interface, Args&&... args) {
  if (!interface) return;
  slot = std::make_unique<Sink>(std::forward<Args>(args)...);
  interface->AddSink(slot.get());
}

template <class Sink, class Lookup>
void VLPSRemoveSink(std::unique_ptr<Sink>& slot, Lookup lookup) {
  if (!slot) return;
  if (auto* interface = lookup()) interface->RemoveSink(slot.get());
  slot.reset();
}

// A scene's hold on the one sink of its kind on a service interface. Every
// scene reaches the same interface, and the service calls each sink added to
// it, so a sink per scene would deliver every callback once per scene. The
// first scene to register adds the sink, later ones are counted, and the
// last to let go takes it off and deletes it. A callback that names a scene
// is routed by that scene, whichever scene added the sink. Sinks that pass on
// only their own scene's callbacks stay one per scene (std::unique_ptr).
template <class Sink>
class VLPSSharedSinkSlot {
 public:
  VLPSSharedSinkSlot() = default;
  VLPSSharedSinkSlot(const VLPSSharedSinkSlot&) = delete;
  VLPSSharedSinkSlot& operator=(const VLPSSharedSinkSlot&) = delete;
  Sink* get() const { return sink_; }
  explicit operator bool() const { return sink_ != nullptr; }

 private:
  template <class S, class I, class... A>
  friend void VLPSAddSink(VLPSSharedSinkSlot<S>& slot, I* interface, A&&... args);
  template <class S, class L>
  friend void VLPSRemoveSink(VLPSSharedSinkSlot<S>& slot, L lookup);

  const void* interface_ = nullptr;
  Sink* sink_ = nullptr;
};

namespace vl_ps_sinks {
// The sinks of one kind, by the interface each was added to, with the number
// of scenes holding it. Touched on the main thread by set-up and teardown.
template <class Sink>
struct Shares {
  struct Entry {
    std::unique_ptr<Sink> sink;
    long holders = 0;
  };
  static Shares& get() {
    static auto* shares = new Shares();
    return *shares;
  }
  std::mutex mutex;
  std::map<const void*, Entry> entries;
};
}  // namespace vl_ps_sinks

template <class Sink, class Interface, class... Args>
void VLPSAddSink(VLPSSharedSinkSlot<Sink>& slot, Interface* interface, Args&&... args) {
  if (!interface || slot) return;
  auto& shares = vl_ps_sinks::Shares<Sink>::get();
  std::lock_guard lock(shares.mutex);
  auto& entry = shares.entries[static_cast<const void*>(interface)];
  if (!entry.sink) {
    entry.sink = std::make_unique<Sink>(std::forward<Args>(args)...);
    interface->AddSink(entry.sink.get());
  }
  ++entry.holders;
  slot.interface_ = interface;
  slot.sink_ = entry.sink.get();
}

template <class Sink, class Lookup>
void VLPSRemoveSink(VLPSSharedSinkSlot<Sink>& slot, Lookup lookup) {
  if (!slot) return;
  std::unique_ptr<Sink> last;
  {
    auto& shares = vl_ps_sinks::Shares<Sink>::get();
    std::lock_guard lock(shares.mutex);
    auto it = shares.entries.find(slot.interface_);
    if (it != shares.entries.end() && --it->second.holders < 1) {
      last = std::move(it->second.sink);
      shares.entries.erase(it);
    }
  }
  slot.interface_ = nullptr;
  slot.sink_ = nullptr;
  if (!last) return;
  // Outside the lock: the service's removal waits for a callback in flight.
  if (auto* interface = lookup()) interface->RemoveSink(last.get());
}
