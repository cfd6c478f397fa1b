#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VirtualEffects/View/VLVirtualEffectsVideoTile.h"

// The meeting's Video tile, over the meeting copy's backend: the conference
// video interface of the current session, taken afresh for every operation.
class VLVECollectionViewNewVideoItem : public VLVirtualEffectsVideoTile {
 public:
  static constexpr unsigned long kCameraStatusIgnored = 26;

  static double calculateHeightForItemWidth(double width);

  void onCameraStatusChanged(long status) override;
  void onCameraSelectedChanged() override { updateCameraDevicesPopUpButton(); }
  void updateCameraDevicesPopUpButton() override;

 protected:
  VLVirtualEffectsBackend& copyBackend() override;
  std::shared_ptr<IVLVirtualEffectsMgrBase> trackingManager() override;
};
