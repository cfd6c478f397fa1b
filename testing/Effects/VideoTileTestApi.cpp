/*
 * Wraps one Video tile and works it through its own controls, so a click or camera choice runs the
 * tile's real handlers. The action methods first check that the control can be used and return a
 * refusal when it can't. Reading goes the other way: state() lays the tile out, then copies what
 * the controls show into plain records.
 */
#include "testing/Effects/VideoTileTestApi.h"

#include <utility>

#include "VirtualEffects/View/VLSTVirtualEffectsCollectionViewNewVideoItem.h"
#include "VirtualEffects/View/VLVECollectionViewNewVideoItem.h"
#include "VirtualEffects/View/VLVirtualEffectsVideoTile.h"
#include "testing/Effects/VideoTabTileLayout.h"

namespace velt_testing {

VideoTileTestApi::VideoTileTestApi(std::shared_ptr<VLVirtualEffectsVideoTile> tile) : tile_(std::move(tile)) {}

// A null item and an item of another class both fail the cast, so both end in the same refusal.
Result<VideoTileTestApi> VideoTileTestApi::of(const std::shared_ptr<NSCollectionViewItem>& item) {
  auto tile = std::dynamic_pointer_cast<VLVirtualEffectsVideoTile>(item);
  if (!tile) return Result<VideoTileTestApi>::refused("no Video tile on screen");
  return VideoTileTestApi(std::move(tile));
}

Result<> VideoTileTestApi::pickCamera(const std::string& name) {
  if (!tile_->cameraDevicesPopUpButton()->pickItemWithTitle(name)) return Result<>::refused("no such camera to choose");
  return Result<>::done();
}

Result<> VideoTileTestApi::check(Box which) {
  auto box = buttonOf(which);
  // Checked before the click, so a greyed box is reported as a refusal and not as a click that was
  // done.
  if (!box->isEnabled()) return Result<>::refused("the box is greyed");
  box->performClick();
  return Result<>::done();
}

const std::shared_ptr<VLCheckButton>& VideoTileTestApi::buttonOf(Box box) const {
  switch (box) {
    case Box::Hd:
      return tile_->hdItem();
    case Box::Ratio:
      return tile_->originalRatioItem();
    // Mirror leaves the switch for the final return, which also serves as the fallback the
    // compiler needs after a switch with no default.
    case Box::Mirror:
      break;
  }
  return tile_->mirrorItem();
}

std::vector<VideoTileCamera> VideoTileTestApi::cameras() const {
  std::vector<VideoTileCamera> out;
  const auto& popUp = *tile_->cameraDevicesPopUpButton();
  for (long i = 0; i < popUp.numberOfItems(); ++i) {
    const auto& item = *popUp.itemAtIndex(i);
    // Selection is compared by index, so two cameras with the same title are still told apart.
    out.push_back({item.title(), item.representedObject(), popUp.indexOfSelectedItem() == i});
  }
  return out;
}

VideoTileCheckBox VideoTileTestApi::box(Box which) const {
  const auto& box = *buttonOf(which);
  return {box.title(), box.state() == NSControlStateValueOn, box.isEnabled()};
}

VideoTileState VideoTileTestApi::state() {
  VideoTileState s;
  s.cameras = cameras();
  s.width = videoTabTileWidth(*tile_);
  // The tile's class picks the height formula, since each copy works out its own height from the
  // width.
  bool main = dynamic_cast<VLSTVirtualEffectsCollectionViewNewVideoItem*>(tile_.get()) != nullptr;
  s.height = main ? VLSTVirtualEffectsCollectionViewNewVideoItem::calculateHeightForItemWidth(s.width)
                  : VLVECollectionViewNewVideoItem::calculateHeightForItemWidth(s.width);
  // Needs the width and height set above.
  layOutVideoTabTile(*tile_, s.height);
  s.popUpEnabled = tile_->cameraDevicesPopUpButton()->isEnabled();
  s.hd = box(Box::Hd);
  s.ratio = box(Box::Ratio);
  s.mirror = box(Box::Mirror);
  return s;
}

}  // namespace velt_testing
