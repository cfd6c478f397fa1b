/*
 * Keeps the Video tile's mirror checkbox and camera menu in step with the settings service. While
 * registered with the router, the tile receives status events through the psV... and psMy...
 * callbacks. These touch no control themselves: each names an update method and passes it to
 * onMainQueue. The update then reads the current state afresh, so events carry no data to the
 * controls.
 */
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionViewNewVideoItem.h"

#include "Dispatch/Dispatch.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

VLVirtualEffectsBackend& VLSTVirtualEffectsCollectionViewNewVideoItem::copyBackend() {
  return VLSTVirtualEffectsCopy::backend();
}

double VLSTVirtualEffectsCollectionViewNewVideoItem::calculateHeightForItemWidth(double width) {
  // Built on the first call and never deleted, so later calls only measure against the same boxes.
  static auto* boxes = new VLVideoTileMeasuringBoxes(makeMeasuringBoxes());
  return heightForItemWidth(*boxes, width);
}

void VLSTVirtualEffectsCollectionViewNewVideoItem::registerTargets() {
  VLVirtualEffectsVideoTile::registerTargets();
  // The event sender ties the registration to this backend's events; the base tile's own targets
  // are registered first.
  VLRouterCenter::shared().registerTartget<VLPSVideoStatusProtocol>(
      std::static_pointer_cast<VLSTVirtualEffectsCollectionViewNewVideoItem>(strongSelf(this)),
      copyBackend().eventSender());
}

void VLSTVirtualEffectsCollectionViewNewVideoItem::unregisterTargets() {
  VLVirtualEffectsVideoTile::unregisterTargets();
  // Matches the registration above by protocol and object; leaving it out would keep a dead entry
  // in the router.
  VLRouterCenter::shared().unregisterTartget<VLPSVideoStatusProtocol>(this);
}

void VLSTVirtualEffectsCollectionViewNewVideoItem::onMainQueue(
    void (VLSTVirtualEffectsCollectionViewNewVideoItem::*work)()) {
  // The block holds the tile weakly, so a queued event neither keeps it alive nor runs on it once
  // it is gone.
  auto weak = std::weak_ptr<VLSTVirtualEffectsCollectionViewNewVideoItem>(
      std::static_pointer_cast<VLSTVirtualEffectsCollectionViewNewVideoItem>(strongSelf(this)));
  dispatch_async(dispatch_get_main_queue(), [weak, work] {
    if (auto self = weak.lock()) ((*self).*work)();
  });
}

void VLSTVirtualEffectsCollectionViewNewVideoItem::psVappStudioPublishingChanged() {
  onMainQueue(&VLSTVirtualEffectsCollectionViewNewVideoItem::updateMirrorVideoCheckButton);
}
void VLSTVirtualEffectsCollectionViewNewVideoItem::psMySelfInVeltAppImmersiveModeChanged() {
  onMainQueue(&VLSTVirtualEffectsCollectionViewNewVideoItem::updateMirrorVideoCheckButton);
}
void VLSTVirtualEffectsCollectionViewNewVideoItem::psVideoDeviceAdded(const std::shared_ptr<VLPSDevice>&) {
  onMainQueue(&VLSTVirtualEffectsCollectionViewNewVideoItem::updateCameraDevicesPopUpButton);
}
void VLSTVirtualEffectsCollectionViewNewVideoItem::psVideoDeviceRemovedForCurrentDevice(bool) {
  onMainQueue(&VLSTVirtualEffectsCollectionViewNewVideoItem::updateCameraDevicesPopUpButton);
}
void VLSTVirtualEffectsCollectionViewNewVideoItem::psVideoDeviceChanged() {
  onMainQueue(&VLSTVirtualEffectsCollectionViewNewVideoItem::updateCameraDevicesPopUpButton);
}

// Enabled only with a camera; the last entry with the current id is selected.
void VLSTVirtualEffectsCollectionViewNewVideoItem::updateCameraDevicesPopUpButton() {
  auto cameras = copyBackend().cameras();
  // No answer differs from an empty list: the menu stays as it was, while an empty list clears and
  // disables it.
  if (!cameras) return;
  const auto& popUp = cameraDevicesPopUpButton();
  popUp->removeAllItems();
  popUp->setEnabled(!cameras->empty());
  if (cameras->empty()) return;
  std::shared_ptr<NSMenuItem> chosen;
  for (const auto& camera : *cameras) {
    // Null and nameless entries get no row; with "A", "" and "B" the menu shows two.
    if (!camera || camera->name.empty()) continue;
    auto item = addCameraItem(camera->name, camera->deviceID);
    if (camera->selected) chosen = item;
  }
  // When no listed camera is marked selected, chosen is still null here.
  popUp->selectItem(chosen);
  updateMenuAppearance();
}

std::shared_ptr<IVLVirtualEffectsMgrBase> VLSTVirtualEffectsCollectionViewNewVideoItem::trackingManager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
}
