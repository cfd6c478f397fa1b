/*
 * Builds a scene's device object from a service record, refusing a null record or one with an
 * empty id.
 */
#include "SettingsServiceClient/VLPSAudioDevice.h"

#include "SettingsServiceClient/VLPSConversions.h"
#include "ps/PSTypes.h"

std::shared_ptr<VLPSAudioDevice> VLPSAudioDevice::initWithAudioDevice(const ps::PSAudioDevice* device,
                                                                      VLPSScene scene) {
  // The null test comes first because the id is read through the pointer.
  if (!device || device->deviceID.IsEmpty()) return nullptr;
  auto result = std::make_shared<VLPSAudioDevice>(scene);
  result->setDeviceID(device->deviceID.str());
  result->setName(vlOptionalString(device->name));
  result->setAlias(vlOptionalString(device->alias));
  return result;
}
