/*
 * Keeps up to two gradient layers in step with the stored values. updateLayer creates, updates or
 * removes each layer according to its colours and then sets the geometry; a resize repeats only
 * the geometry. Both layers share the same locations and axis, and the border shows only where its
 * shape mask is stroked.
 */
#include "VirtualEffects/View/VLVEGradientBackgroundView.h"

namespace {
constexpr std::size_t kMinColors = 2;
// No list and a list of one colour count the same.
bool enough(const VLVEGradientBackgroundView::Colors& colors) { return colors && colors->size() >= kMinColors; }
}  // namespace

void VLVEGradientBackgroundView::updateLayer() {
  VLBaseView::updateLayer();
  auto& own = layer();
  own.masksToBounds = true;
  own.cornerRadius = cornerRadius();
  if (enough(fillColors_)) {
    if (!fillLayer_) {
      fillLayer_ = std::make_shared<CAGradientLayer>();
      // Index 0 keeps the fill under the border even when the border layer was made first.
      own.insertSublayerAtIndex(fillLayer_, 0);
    }
    fillLayer_->colors = cgColorsFor(*fillColors_);
    fillLayer_->locations = locations_;
    fillLayer_->startPoint = startPoint_;
    fillLayer_->endPoint = endPoint_;
  } else if (fillLayer_) {
    fillLayer_->removeFromSuperlayer();
    fillLayer_.reset();
  }
  if (enough(borderColors_)) {
    if (!borderLayer_) {
      borderLayer_ = std::make_shared<CAGradientLayer>();
      borderMaskLayer_ = std::make_shared<CAShapeLayer>();
      // Only the mask's opacity counts: the clear inside hides the gradient and the black stroke
      // lets it through as a ring.
      borderMaskLayer_->fillColor = NSColor::clearColor();
      borderMaskLayer_->strokeColor = NSColor::blackColor();
      borderLayer_->mask = borderMaskLayer_;
      own.addSublayer(borderLayer_);
    }
    borderLayer_->colors = cgColorsFor(*borderColors_);
    borderLayer_->locations = locations_;
    borderLayer_->startPoint = startPoint_;
    borderLayer_->endPoint = endPoint_;
  } else if (borderLayer_) {
    borderLayer_->removeFromSuperlayer();
    borderLayer_.reset();
    // Dropped together with the border layer, because the layout tests only that one before using
    // both.
    borderMaskLayer_.reset();
  }
  layoutGradientLayers();
}

void VLVEGradientBackgroundView::layout() { layoutGradientLayers(); }

void VLVEGradientBackgroundView::resizeSubviewsWithOldSize(NSSize oldSize) {
  VLBaseView::resizeSubviewsWithOldSize(oldSize);
  layout();
}

// Without implicit animations, so the layers follow a resize at once.
void VLVEGradientBackgroundView::layoutGradientLayers() {
  CATransaction::begin();
  CATransaction::setDisableActions(true);
  const NSRect box = bounds();
  if (fillLayer_) fillLayer_->setFrame(box);
  if (borderLayer_) {
    borderLayer_->setFrame(box);
    double width = borderLineWidth_ > 0 ? borderLineWidth_ : 1;
    // A stroke is centred on its path, so the path moves in by half the width to stay inside the
    // clipped bounds. With width 1, radius 10 and a box of 100 by 60, the path starts at (0.5,
    // 0.5), measures 99 by 59 and has radius 9.5.
    double half = width * 0.5;
    double radius = cornerRadius() > half ? cornerRadius() - half : 0;
    NSRect inset{{box.origin.x + half, box.origin.y + half}, {box.size.width - width, box.size.height - width}};
    borderMaskLayer_->setFrame(box);
    borderMaskLayer_->setLineWidth(width);
    borderMaskLayer_->setPath(CGPathCreateWithRoundedRect(inset, radius, radius));
  }
  CATransaction::commit();
}
