#pragma once

#include "Plover/CStringT.h"
#include "ps/IPSBitmapResource.h"

namespace ps {

// Called by the service on its own thread to load image files.
class IPSMediaDataUtil {
 public:
  virtual ~IPSMediaDataUtil() = default;
  // A new resource owned by the caller, never null.
  virtual IPSBitmapResource* GetImageBitmap(const Bsk::CStringT<char>& path) = 0;
  virtual void ReleaseImageBitmap(IPSBitmapResource* resource) = 0;
  virtual IPSBitmapResource* GetLosslessBitmap(const Bsk::CStringT<char>& path) = 0;
};

}  // namespace ps
