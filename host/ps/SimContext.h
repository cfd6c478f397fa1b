#pragma once

#include <atomic>
#include <optional>

#include "ps/IPSContext.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimContext : public IPSContext, public IPSMeetingUIConfig {
 public:
  explicit SimContext(SimState& state) : sinks_("IPSContext", state) {}
  void AddSink(IPSContextSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSContextSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSContextSink>& sinks() { return sinks_; }

  int IsWebEnableAutoHideInterfaces() override { return webEnableAutoHide_; }
  IPSMeetingUIConfig* GetMeetingUIConfig() override { return checked_ ? this : nullptr; }
  int IsCheckedNotAllowAutoHideInterfaces(bool* locked) override {
    if (locked && locked_) *locked = *locked_;
    return checked_.value_or(0);
  }
  // No checked value: the context has no meeting-interface options.
  void setAutoHide(int webEnable, std::optional<int> checked, std::optional<bool> locked) {
    webEnableAutoHide_ = webEnable;
    checked_ = checked;
    locked_ = locked;
  }

 private:
  SimSinkSet<IPSContextSink> sinks_;
  std::atomic<int> webEnableAutoHide_{0};
  std::optional<int> checked_;
  std::optional<bool> locked_;
};

}  // namespace ps
