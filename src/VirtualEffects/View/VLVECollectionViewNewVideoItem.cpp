/*
 * Ties the shared Video tile to the meeting's backend and manager, and refills its camera menu
 * when the camera's status or selection changes.
 */
#include "VirtualEffects/View/VLVECollectionViewNewVideoItem.h"

#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

VLVirtualEffectsBackend& VLVECollectionViewNewVideoItem::copyBackend() { return VLVirtualEffectsCopy::backend(); }

double VLVECollectionViewNewVideoItem::calculateHeightForItemWidth(double width) {
  // Made on the first call, reused by later ones and not destroyed at exit.
  static auto* boxes = new VLVideoTileMeasuringBoxes(makeMeasuringBoxes());
  return heightForItemWidth(*boxes, width);
}

void VLVECollectionViewNewVideoItem::onCameraStatusChanged(long status) {
  // Through the cast a negative status becomes a huge number, so it refreshes the menu as well.
  if (static_cast<unsigned long>(status) != kCameraStatusIgnored) updateCameraDevicesPopUpButton();
}

// Always enabled; a record flagged selected is chosen at once, so the last one wins.
void VLVECollectionViewNewVideoItem::updateCameraDevicesPopUpButton() {
  auto cameras = copyBackend().cameras();
  // No list leaves the menu as it is, while an empty list clears it. Records that are null or
  // nameless are skipped below.
  if (!cameras) return;
  const auto& popUp = cameraDevicesPopUpButton();
  popUp->setEnabled(true);
  popUp->removeAllItems();
  if (cameras->empty()) return;
  for (const auto& camera : *cameras) {
    if (!camera || camera->name.empty()) continue;
    auto item = addCameraItem(camera->name, camera->deviceID);
    if (camera->selected) popUp->selectItem(item);
  }
  updateMenuAppearance();
}

std::shared_ptr<IVLVirtualEffectsMgrBase> VLVECollectionViewNewVideoItem::trackingManager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
}
