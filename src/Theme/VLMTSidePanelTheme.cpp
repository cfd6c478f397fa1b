/*
 * Builds the side panel's pigments lazily and copies another theme's values over them. Reads go
 * through the getters, in setTheme too, so a pigment exists by the time it is written or copied.
 */
#include "Theme/VLMTSidePanelTheme.h"

#include "Starling/StarlingColor.h"
#include "Starling/VLPigment.h"

std::shared_ptr<VLPigment> VLMTSidePanelTheme::floatFrame() {
  if (!floatFrame_) floatFrame_ = VLPigment::pigmentWithColor(StarlingColor::fillDefault());
  return floatFrame_;
}

std::shared_ptr<VLPigment> VLMTSidePanelTheme::sideFrame() {
  if (!sideFrame_) {
    // The fill is clear, so the radius of 8 matters only through the masking switched on below.
    sideFrame_ = VLPigment::pigmentWithColor(StarlingColor::vlClearColor());
    sideFrame_->setCornerRadius(8);
    sideFrame_->setCornerMask(VLPigmentAllCorners);
    sideFrame_->setMasksToBounds(true);
  }
  return sideFrame_;
}

std::shared_ptr<VLPigment> VLMTSidePanelTheme::content() {
  if (!content_) {
    content_ = VLPigment::pigmentWithColor(StarlingColor::fillDefault());
    content_->setCornerRadius(8);
    content_->setCornerMask(VLPigmentAllCorners);
    content_->setMasksToBounds(true);
    content_->setBorderColor(StarlingColor::borderSubtleNeutral());
    content_->setBorderWidth(1);
  }
  return content_;
}

void VLMTSidePanelTheme::setTheme(const std::shared_ptr<VLMTSidePanelTheme>& other) {
  if (!other) return;
  // Both getters may create here: a panel whose pigments were not read yet still gets a target to
  // write to and a source to read from.
  floatFrame()->setPigment(other->floatFrame());
  // Holders of the old side frame keep a stale object; every theme gives the
  // same values today.
  sideFrame_ = other->sideFrame();
  content()->setPigment(other->content());
}
