/*
 * Shows one effect tile: a thumbnail container over a background plate that carries the selection
 * ring, plus a tip while hovered. setModel() stores the model and updateUI() copies its state into
 * the views; the thumbnail arrives through a completion that may run later. refreshUI() draws the
 * ring from the selected state. The tip lives in the shared popover manager, and tipID_ is the
 * tile's handle to it, so the tile has to close it on hover end and when the view goes away.
 */
#include "VirtualEffects/Common/VLVirtualEffectsCollectionViewItem.h"

#include "Kestrel/VLPopoverManager.h"
#include "Starling/NSView+VLShowing.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"

namespace {
constexpr double kCornerPerHeight = 5;
constexpr double kHoverCornerExtra = 2;

void insetEdges(const std::shared_ptr<NSView>& view, const std::shared_ptr<NSView>& root, double inset) {
  vl_remakeConstraints(view, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).inset(inset);
    make.left().equalTo(root).inset(inset);
    make.bottom().equalTo(root).inset(inset);
    make.right().equalTo(root).inset(inset);
  });
}
}  // namespace

void VLVirtualEffectsCollectionViewItem::setModel(ItemModel model) {
  // updateUI() works on view(), so the view has to exist first.
  loadViewIfNeeded();
  model_ = std::move(model);
  updateUI();
}

void VLVirtualEffectsCollectionViewItem::configUI() {
  VLContentCollectionViewItem::configUI();
  const auto& root = view();
  insetEdges(trackingView(), root, kPlateInset);
  // Added before the image container, so the plate lies beneath the thumbnail. Each view joins
  // root before insetEdges() ties the two together.
  root->addSubview(backgroundView());
  insetEdges(backgroundView(), root, kPlateInset);
  root->addSubview(imageContainerView());
  insetEdges(imageContainerView(), root, kContainerInset);
}

const std::shared_ptr<VLBaseView>& VLVirtualEffectsCollectionViewItem::backgroundView() {
  if (backgroundView_) return backgroundView_;
  backgroundView_ = std::make_shared<VLBaseView>();
  backgroundView_->setVlBackgroundColor(NSColor::withToken("vlBackgroundColor"));
  auto weak = weakSelf(this);
  // The radius depends on the height, which layout decides, so it is recomputed at each size
  // change. A plate 60 high gets 60 / 5 = 12, and the hover view 14. The weak capture keeps the
  // plate's callback from holding its own tile alive.
  backgroundView_->setViewFrameSizeDidChanged([weak] {
    auto self = weak.lock();
    if (!self) return;
    double radius = self->backgroundView_->height() / kCornerPerHeight;
    self->backgroundView_->setCornerRadius(radius);
    self->hoverView()->setCornerRadius(radius + kHoverCornerExtra);
  });
  return backgroundView_;
}

const std::shared_ptr<VLVECollectionViewContainerView>& VLVirtualEffectsCollectionViewItem::imageContainerView() {
  if (imageContainerView_) return imageContainerView_;
  imageContainerView_ = makeImageContainerView();
  auto weak = weakSelf(this);
  imageContainerView_->setViewFrameSizeDidChanged([weak] {
    if (auto self = weak.lock())
      self->imageContainerView_->setCornerRadius(self->imageContainerView_->height() / kCornerPerHeight);
  });
  return imageContainerView_;
}

void VLVirtualEffectsCollectionViewItem::updateUI() {
  // With a null model the views keep what they last showed.
  if (!model_) return;
  setVLSelected(model_->isSelected());
  // Tiles are reused: a late thumbnail of an earlier model must not land here.
  std::weak_ptr<VLVirtualEffectsCollectionViewItem> weak = weakSelf(this);
  // The completion holds the model it asked for and compares it with the tile's current one. If
  // the tile went from model A to B in between, A's image is dropped. The tile itself is held
  // weakly, so a pending fetch does not keep it alive.
  ItemModel asked = model_;
  asked->fetchIconCompletion([weak, asked](std::shared_ptr<NSImage> image) {
    auto self = weak.lock();
    if (self && self->model_ == asked) self->imageContainerView()->setImage(std::move(image));
  });
  const auto& container = imageContainerView();
  container->setShowDownload(model_->showDownload());
  container->setShowDisable(model_->showDisable());
  container->setShowError(model_->showError());
  container->setShowDownloadError(model_->showDownloadError());
  container->setToolTip(model_->name());
  view()->setAccessibilityRoleDescription("");
  // A disabled tile tells assistive tools why it is disabled instead of describing the effect.
  view()->setAccessibilityHelp(model_->showDisable() ? model_->disableTip() : model_->descriptionTip());
  container->setNeedsDisplay(true);
}

void VLVirtualEffectsCollectionViewItem::refreshUI() {
  VLContentCollectionViewItem::refreshUI();
  const auto& plate = backgroundView();
  if (isVLSelected()) {
    plate->setBorderWidth(kRingWidth);
    plate->setBorderColor(VLHexColor(0x0E71EB, 0x4F9AF7));
  } else {
    // The ring has to be undone explicitly, since the same plate serves selected and unselected
    // states in turn.
    plate->setBorderWidth(0);
    plate->setBorderColor(NSColor::clearColor());
  }
}

void VLVirtualEffectsCollectionViewItem::setVLHovered(bool hovered) {
  VLContentCollectionViewItem::setVLHovered(hovered);
  // A hover reported while the view is not showing counts as the end of hovering, so no tip opens
  // for an unseen tile.
  if (!hovered || !vl_isShowing(*view())) return closeTipIfNeeded();
  if (!model_) return;
  const auto& popover = VLPopoverManager::sharedManager();
  // Repeated hover calls must not open a second tip and overwrite the id of the one still open.
  if (popover->isShowing(tipID_)) return;
  std::string tip;
  // The disable reason wins when there is one; a disabled tile with an empty reason falls back to
  // the description, and with neither text no tip opens.
  if (model_->showDisable() && !model_->disableTip().empty())
    tip = model_->disableTip();
  else if (!model_->descriptionTip().empty())
    tip = model_->descriptionTip();
  else
    return;
  tipID_ = popover->showContent(tip, NSRect{}, view(), kTipEdge);
}

void VLVirtualEffectsCollectionViewItem::closeTipIfNeeded() {
  if (!tipID_) return;
  VLPopoverManager::sharedManager()->closeIfShowing(tipID_);
  // Forgetting the id makes further calls do nothing, so hover end and disappearing may both call
  // this in either order.
  tipID_.reset();
}

void VLVirtualEffectsCollectionViewItem::viewWillDisappear() {
  VLContentCollectionViewItem::viewWillDisappear();
  // A tile that disappears under the pointer may get no hover end, so the tip is closed here as
  // well.
  closeTipIfNeeded();
}
