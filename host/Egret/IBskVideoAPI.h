#pragma once

#include <vector>

#include "Egret/BskDeviceInfo.h"
#include "Plover/CStringT.h"

// The meeting's video interface, as far as the settings use it.
class IBskVideoAPI {
 public:
  virtual ~IBskVideoAPI() = default;
  virtual void GetCameraList(std::vector<BskDeviceInfo*>& devices) = 0;
  virtual void GetDefaultCameraId(Bsk::CStringT<char>& deviceID) = 0;
  // The camera in use; empty for none.
  virtual Bsk::CStringT<char> GetCurrentCameraId() = 0;
  virtual int SelectCamera(const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& deviceName) = 0;
};
