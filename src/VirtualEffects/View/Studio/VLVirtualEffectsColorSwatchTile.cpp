/*
 * Builds a round tile from three stacked views and paints a colour model into it. setModel loads
 * the view, stores the model and runs updateUI, which sets the button's drawer, tooltip and
 * enabled state and ends in refreshUI for the ring, corner radii and mask. refreshUI also runs
 * when the plate changes size, because the radii come from laid-out widths. Hovering a disabled
 * tile opens a popover whose id stays in tipID_ until the tip is closed.
 */
#include "VirtualEffects/View/Studio/VLVirtualEffectsColorSwatchTile.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSGraphicsContext.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/NSView+VLShowing.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"

namespace {
void insetEdges(const std::shared_ptr<NSView>& view, const std::shared_ptr<NSView>& root, double inset) {
  vl_makeConstraints(view, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).inset(inset);
    make.left().equalTo(root).inset(inset);
    make.bottom().equalTo(root).inset(inset);
    make.right().equalTo(root).inset(inset);
  });
}
}  // namespace

void VLVirtualEffectsColorSwatchTile::setModel(std::shared_ptr<Model> model) {
  // updateUI writes to view() and its subviews, so the view has to be loaded before the model is
  // applied.
  loadViewIfNeeded();
  model_ = std::move(model);
  updateUI();
}

const std::shared_ptr<VLBaseView>& VLVirtualEffectsColorSwatchTile::backgroundView() {
  if (backgroundView_) return backgroundView_;
  backgroundView_ = std::make_shared<VLBaseView>();
  backgroundView_->setVlBackgroundColor(NSColor::withToken("vlBackgroundColor"));
  return backgroundView_;
}

const std::shared_ptr<VLVirtualEffectsColorButton>& VLVirtualEffectsColorSwatchTile::colorView() {
  if (colorView_) return colorView_;
  colorView_ = makeColorButton();
  colorView_->setBackgroundColor(NSColor::withToken("vlBackgroundColor"));
  colorView_->setTitle("");
  // The tile owns the button and the button owns this closure; a strong capture would be a cycle
  // that keeps both alive.
  auto weak = weakSelf(this);
  colorView_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onColorView();
  });
  return colorView_;
}

const std::shared_ptr<VLBaseView>& VLVirtualEffectsColorSwatchTile::maskView() {
  if (maskView_) return maskView_;
  maskView_ = std::make_shared<VLBaseView>();
  maskView_->setVlBackgroundColor(VLHexColorWithAlpha(0xFFFFFF, 0x000000, 0.5, 0.5));
  return maskView_;
}

// The mask lies on top; every size change of the plate keeps the circles round.
void VLVirtualEffectsColorSwatchTile::configUI() {
  VLContentCollectionViewItem::configUI();
  const auto& root = view();
  // Later subviews lie above earlier ones, so this order puts the plate at the back, the button
  // over it and the mask in front.
  for (const std::shared_ptr<NSView>& v :
       std::initializer_list<std::shared_ptr<NSView>>{backgroundView(), colorView(), maskView()}) {
    v->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(v);
  }
  insetEdges(backgroundView(), root, kPlateInset);
  insetEdges(colorView(), root, kSwatchInset);
  insetEdges(maskView(), root, kSwatchInset);
  auto weak = weakSelf(this);
  backgroundView()->setViewFrameSizeDidChanged([weak] {
    if (auto self = weak.lock()) self->refreshUI();
  });
}

// Reads the selection from the item and the disabled state from the model, so it may run before a
// model is set; the mask is then hidden.
void VLVirtualEffectsColorSwatchTile::refreshUI() {
  VLContentCollectionViewItem::refreshUI();
  const auto& plate = backgroundView();
  if (isVLSelected()) {
    plate->setBorderWidth(kRingWidth);
    plate->setBorderColor(VLHexColor(0x0E71EB, 0x4F9AF7));
  } else {
    plate->setBorderWidth(0);
    plate->setBorderColor(NSColor::clearColor());
  }
  hoverView()->setCornerRadius(hoverView()->width() / 2);
  plate->setCornerRadius(plate->width() / 2);
  bool disabled = model_ && model_->showDisable();
  maskView()->setHidden(!disabled);
  // The mask is inset 3 points further than the plate on both sides, 6 in total, which equals
  // kSwatchInset. A tile 36 wide has a plate of 30 and a mask of 24, and (30 - 6) / 2 gives the
  // mask's radius of 12.
  if (disabled) maskView()->setCornerRadius((plate->width() - kSwatchInset) / 2);
}

// Uses the model held when the button paints, not the one held when the drawer was set. A colour
// wins over the custom picture, and that over the no-colour picture; a model with none of them
// leaves the button blank.
void VLVirtualEffectsColorSwatchTile::drawSwatch(NSRect rect) const {
  if (!model_) return;
  NSRect inset{{rect.origin.x + kDrawInset, rect.origin.y + kDrawInset},
               {rect.size.width - 2 * kDrawInset, rect.size.height - 2 * kDrawInset}};
  auto oval = NSBezierPath::bezierPathWithOvalInRect(inset);
  // A button not yet laid out can have a rectangle with no room inside the inset.
  if (oval.isEmpty()) return;
  auto& context = NSGraphicsContext::currentContext();
  std::shared_ptr<NSImage> image;
  if (model_->color()) {
    context.setFillColor(*model_->color());
    return oval.fill();
  }
  if (model_->isCustomized())
    image = resourceNamedImage("NewUI_Settings_Custom_color");
  else if (model_->isNone())
    image = resourceNamedImage("NewUI_StudioEffect_None");
  if (image) context.drawImage(*image, inset, kCompositeSourceOver, 1.0, true, kInterpolationHigh);
}

void VLVirtualEffectsColorSwatchTile::updateUI() {
  if (!model_) return;
  auto weak = weakSelf(this);
  colorView()->setBackgroundDrawer([weak](NSRect rect) {
    if (auto self = weak.lock()) self->drawSwatch(rect);
  });
  colorView()->setToolTip(model_->name());
  // Has to come before refreshUI below, which picks the ring from isVLSelected() and not from the
  // model.
  setVLSelected(model_->isSelected());
  bool disabled = model_->showDisable();
  colorView()->setEnabled(!disabled);
  // The empty string clears the help text left by an earlier, disabled model.
  view()->setAccessibilityHelp(disabled ? model_->disableTip() : "");
  colorView()->setNeedsDisplay(true);
  refreshUI();
  // Counts passes with a model; a refreshUI from a resize leaves it alone.
  ++redraws_;
}

// click() ends here too, so a call from code takes the same path as a press on the button.
void VLVirtualEffectsColorSwatchTile::onColorView() { setVLSelectedWithSelectableCheck(!isVLSelected()); }

// Only a disabled swatch with a tip has one; never a description.
void VLVirtualEffectsColorSwatchTile::setVLHovered(bool hovered) {
  VLContentCollectionViewItem::setVLHovered(hovered);
  if (!hovered || !model_ || !model_->showDisable() || model_->disableTip().empty()) return closeTipIfNeeded();
  if (!vl_isShowing(*view())) return closeTipIfNeeded();
  const auto& popover = VLPopoverManager::sharedManager();
  // A repeated hover keeps the tip that is already up instead of opening a second one.
  if (popover->isShowing(tipID_)) return;
  tipID_ = popover->showContent(model_->disableTip(), NSRect{}, view(), kTipEdge);
}

void VLVirtualEffectsColorSwatchTile::closeTipIfNeeded() {
  if (!tipID_) return;
  VLPopoverManager::sharedManager()->closeIfShowing(tipID_);
  tipID_.reset();
}

void VLVirtualEffectsColorSwatchTile::viewWillDisappear() {
  VLContentCollectionViewItem::viewWillDisappear();
  closeTipIfNeeded();
}

// Null without a model. The "color" key is left out for the custom and no-colour swatches when
// they carry no colour.
nlohmann::json VLVirtualEffectsColorSwatchTile::describe() const {
  if (!model_) return nullptr;
  nlohmann::json out = {{"name", model_->name()},
                        {"selected", model_->isSelected()},
                        {"disabled", model_->showDisable()},
                        {"tip", model_->disableTip()},
                        {"downloading", model_->showDownload()},
                        {"accessibility", accessibilityValue() + " (" + accessibilityPosition() + ")"}};
  if (model_->color()) out["color"] = model_->color()->description();
  return out;
}
