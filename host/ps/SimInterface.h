#pragma once

#include <string>
#include <utility>

#include "ps/SimSinkSet.h"
#include "ps/SimState.h"

namespace ps {

// What every simulated interface with sinks has: the shared state its calls
// are recorded in and answered from, and its sinks, which tests reach to
// fire callbacks.
template <class Interface, class Sink>
class SimInterface : public Interface {
 public:
  SimInterface(std::string interfaceName, SimState& state) : state_(state), sinks_(std::move(interfaceName), state) {}
  void AddSink(Sink* sink) override { sinks_.add(sink); }
  void RemoveSink(Sink* sink) override { sinks_.remove(sink); }
  SimSinkSet<Sink>& sinks() { return sinks_; }

 protected:
  SimState& state_;
  SimSinkSet<Sink> sinks_;
};

}  // namespace ps
