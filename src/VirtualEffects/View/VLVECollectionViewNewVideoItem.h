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
  std::optional<std::string> getCameraDeviceIDByName(const std::string& name) override;
  void onMirrorVideoCheckButton(VLCheckButton& box) override;
  bool isMeetingDisableMirror() override;
  bool isStudioPublishing() override;
  bool IsMySelfInVeltAppImmersiveMode() override;

 protected:
  std::optional<bool> readOriginalRatio() override;
  bool writeOriginalRatio(bool on) override;
  std::optional<Reading> readHD() override;
  bool isHDCapable(bool locked) override;
  std::optional<bool> readHDValue() override;
  void writeHD(bool on) override;
  bool hasBackend() override;
  std::optional<Reading> readMirror() override;
  std::shared_ptr<IVLVirtualEffectsMgrBase> trackingManager() override;
};
