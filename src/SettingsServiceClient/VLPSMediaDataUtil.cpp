#include "SettingsServiceClient/VLPSMediaDataUtil.h"

#include "SettingsServiceClient/VLPSBitmapResource.h"

// Ownership passes to the service, which hands the resource back to ReleaseImageBitmap.
ps::IPSBitmapResource* VLPSMediaDataUtil::GetImageBitmap(const Bsk::CStringT<char>& path) {
  return new VLPSBitmapResource(path.str(), false);
}

void VLPSMediaDataUtil::ReleaseImageBitmap(ps::IPSBitmapResource* resource) { delete resource; }

ps::IPSBitmapResource* VLPSMediaDataUtil::GetLosslessBitmap(const Bsk::CStringT<char>& path) {
  return new VLPSBitmapResource(path.str(), true);
}
