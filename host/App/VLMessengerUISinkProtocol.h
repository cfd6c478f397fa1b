#pragma once

#include <cstdint>

// Router event protocol of the chat messenger's device list. The host's
// records are opaque. Every method is optional.
class VLMessengerUISinkProtocol {
 public:
  virtual ~VLMessengerUISinkProtocol() = default;
  virtual void Notify_MyDeviceListInfoReady() {}
  virtual void Notify_MyDeviceListPresenceChange(const void* info) { (void)info; }
  virtual void Notify_MyDeviceListMultiPresenceChange(const void* info) { (void)info; }
  virtual void Notify_DeviceSignedOut(std::int32_t isSuccess, const void* info) { (void)isSuccess, (void)info; }
  virtual void Notify_MyDeviceListNeedRefresh() {}
};
