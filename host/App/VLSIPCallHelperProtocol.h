#pragma once

// Router event protocol the phone module posts to its targets.
class VLSIPCallHelperProtocol {
 public:
  virtual ~VLSIPCallHelperProtocol() = default;
  virtual void onReceiveCallSettingUpdated(bool updated) { (void)updated; }
  virtual void onCallQueueSettingUpdated() {}
};
