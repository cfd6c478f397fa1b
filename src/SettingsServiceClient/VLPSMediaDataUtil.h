#pragma once

#include "ps/IPSMediaDataUtil.h"

// Loads image files for the service, on the service's thread. Holds no state.
class VLPSMediaDataUtil : public ps::IPSMediaDataUtil {
 public:
  ps::IPSBitmapResource* GetImageBitmap(const Bsk::CStringT<char>& path) override;
  void ReleaseImageBitmap(ps::IPSBitmapResource* resource) override;
  ps::IPSBitmapResource* GetLosslessBitmap(const Bsk::CStringT<char>& path) override;
};
