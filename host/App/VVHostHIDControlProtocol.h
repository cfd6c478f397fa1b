#pragma once

// The host's hardware control of calls by a headset's or the earbuds' buttons.
class VVHostHIDControlProtocol {
 public:
  virtual ~VVHostHIDControlProtocol() = default;
  // The pointer (may be null) is the host's "mandatory" flag.
  virtual bool isEnableHIDControl(bool* mandatory) = 0;
  virtual void setEnableHIDControl(bool enable) = 0;
  virtual bool isEnableAirpodsHIDControl(bool* mandatory) = 0;
  virtual void setEnableAirpodsHIDControl(bool enable) = 0;
};
