#pragma once

// Router protocol of the host's calling module; every method is optional.
class VLSipCallProtocol {
 public:
  virtual ~VLSipCallProtocol() = default;
  virtual void onAudioDeviceUpdated() {}
  virtual void onAudioDeviceUpdatedForCCI() {}
};
