#pragma once

#include <vector>

#include "Plover/CStringT.h"
#include "ps/IPSVideoDeviceController.h"
#include "ps/IPSVideoDeviceMgrSink.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideoDeviceMgr {
 public:
  virtual ~IPSVideoDeviceMgr() = default;
  virtual void AddSink(IPSVideoDeviceMgrSink* sink) = 0;
  virtual void RemoveSink(IPSVideoDeviceMgrSink* sink) = 0;
  virtual void GetDeviceList(std::vector<PSVideoDevice>& devices) = 0;
  // Owned by the device manager; null for an unknown camera.
  virtual IPSVideoDeviceController* GetDeviceController(const Bsk::CStringT<char>& deviceID) = 0;
  // The camera the scene is using.
  virtual IPSVideoDeviceController* GetDeviceControllerOfScene(PSScene scene) = 0;
  // 1 while a camera can be shown, 0 while none can.
  virtual int GetCameraState() = 0;
};

}  // namespace ps
