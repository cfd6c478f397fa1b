/*
 * Builds the mini window's rounded, bordered frame and copies it between themes.
 */
#include "Theme/VLMTMiniWindowTheme.h"

#include "Starling/StarlingColor.h"
#include "Starling/VLPigment.h"
#include "Theme/VLMTTheme.h"

std::shared_ptr<VLMTMiniWindowTheme> VLMTMiniWindowTheme::themeForName(VLThemeName) {
  auto theme = std::make_shared<VLMTMiniWindowTheme>();
  // The classic colour is used whatever name was passed in.
  auto frame = VLPigment::pigmentWithColor(VLMTTheme::classicColor());
  frame->setCornerRadius(10);
  frame->setCornerMask(VLPigmentAllCorners);
  frame->setMasksToBounds(true);
  frame->setBorderWidth(1);
  frame->setBorderColor(StarlingColor::borderSubtleNeutral());
  theme->setFrame(frame);
  return theme;
}

void VLMTMiniWindowTheme::setTheme(const std::shared_ptr<VLMTMiniWindowTheme>& other) {
  if (!other) return;
  // Writing into the existing pigment keeps it valid for its holders; without a frame here,
  // nothing is copied.
  if (auto mine = frame()) mine->setPigment(other->frame());
}
