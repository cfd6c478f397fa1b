#pragma once

#include <cstdint>

// Router event protocol the phone module posts to its targets.
class VLSIPCallHelperProtocol {
 public:
  virtual ~VLSIPCallHelperProtocol() = default;
  virtual void onReceiveCallSettingUpdated(bool updated) { (void)updated; }
  virtual void onCallQueueSettingUpdated() {}
  // A phone feature option changed (the status is the option's new state).
  virtual void onFeatureOptionChanged(std::int64_t option, bool status) { (void)option, (void)status; }
};
