#include "VirtualEffects/View/VLVECollectionViewNewVideoItem.h"

#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

namespace {
VLVirtualEffectsBackend& backend() { return VLVirtualEffectsCopy::backend(); }
}  // namespace

double VLVECollectionViewNewVideoItem::calculateHeightForItemWidth(double width) {
  static auto* boxes = new VLVideoTileMeasuringBoxes(makeMeasuringBoxes());
  return heightForItemWidth(*boxes, width);
}

void VLVECollectionViewNewVideoItem::onCameraStatusChanged(long status) {
  if (static_cast<unsigned long>(status) != kCameraStatusIgnored) updateCameraDevicesPopUpButton();
}

// Always enabled; a record flagged selected is chosen at once, so the last one wins.
void VLVECollectionViewNewVideoItem::updateCameraDevicesPopUpButton() {
  auto cameras = backend().cameras();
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

std::optional<std::string> VLVECollectionViewNewVideoItem::getCameraDeviceIDByName(const std::string& name) {
  return backend().cameraDeviceIDByName(name);
}

std::optional<bool> VLVECollectionViewNewVideoItem::readOriginalRatio() { return backend().originalRatio(); }

bool VLVECollectionViewNewVideoItem::writeOriginalRatio(bool on) { return backend().setOriginalRatio(on); }

std::optional<VLVirtualEffectsVideoTile::Reading> VLVECollectionViewNewVideoItem::readHD() {
  auto reading = backend().hdVideo();
  if (!reading) return std::nullopt;
  return Reading{reading->first, reading->second};
}

// The capability is asked only of a setting the user may change.
bool VLVECollectionViewNewVideoItem::isHDCapable(bool locked) { return backend().isHDVideoCapable(locked); }

std::optional<bool> VLVECollectionViewNewVideoItem::readHDValue() { return backend().hdVideoValue(); }

void VLVECollectionViewNewVideoItem::writeHD(bool on) { backend().setHDVideo(on); }

bool VLVECollectionViewNewVideoItem::hasBackend() { return backend().hasVideoSettings(); }

std::optional<VLVirtualEffectsVideoTile::Reading> VLVECollectionViewNewVideoItem::readMirror() {
  auto reading = backend().mirrorVideo();
  if (!reading) return std::nullopt;
  return Reading{reading->first, reading->second};
}

// The meeting mirrors by the user's setting, then is told the mode.
void VLVECollectionViewNewVideoItem::onMirrorVideoCheckButton(VLCheckButton& box) {
  trackChecked(kTrackMirror, box);
  if (!backend().setMirrorVideo(box.state() == NSControlStateValueOn)) return;
  broadcast(&VLVideoEventProtocol::onChangeMirror);
}

bool VLVECollectionViewNewVideoItem::isMeetingDisableMirror() { return backend().isMirrorDisabledByMeeting(); }

bool VLVECollectionViewNewVideoItem::isStudioPublishing() { return backend().isStudioPublishing(); }

bool VLVECollectionViewNewVideoItem::IsMySelfInVeltAppImmersiveMode() { return backend().isMySelfInImmersiveMode(); }

std::shared_ptr<IVLVirtualEffectsMgrBase> VLVECollectionViewNewVideoItem::trackingManager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
}
