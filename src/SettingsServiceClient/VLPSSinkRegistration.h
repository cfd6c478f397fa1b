#pragma once

#include <memory>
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
