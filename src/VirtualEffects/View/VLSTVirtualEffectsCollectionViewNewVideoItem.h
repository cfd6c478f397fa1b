#pragma once

#include <memory>
#include <optional>
#include <string>

#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "VirtualEffects/View/VLVirtualEffectsVideoTile.h"

// The main process's Video tile, over the settings service of scene 1,
// taken afresh for every operation. The service's events arrive on its
// thread and are handed to the main queue.
class VLSTVirtualEffectsCollectionViewNewVideoItem : public VLVirtualEffectsVideoTile, public VLPSVideoStatusProtocol {
 public:
  static double calculateHeightForItemWidth(double width);

  void psVappStudioPublishingChanged() override;
  void psMySelfInVeltAppImmersiveModeChanged() override;
  void psVideoDeviceAdded(const std::shared_ptr<VLPSDevice>& device) override;
  void psVideoDeviceRemovedForCurrentDevice(bool wasActive) override;
  void psVideoDeviceChanged() override;

  void updateCameraDevicesPopUpButton() override;

 protected:
  VLVirtualEffectsBackend& copyBackend() override;
  std::shared_ptr<IVLVirtualEffectsMgrBase> trackingManager() override;
  void registerTargets() override;
  void unregisterTargets() override;

 private:
  void onMainQueue(void (VLSTVirtualEffectsCollectionViewNewVideoItem::*work)());
};
