/*
 * Builds the float panel's frame and video gap and copies them between themes.
 */
#include "Theme/VLMTFloatPanelTheme.h"

#include "Starling/VLHexColor.h"
#include "Starling/VLPigment.h"

std::shared_ptr<VLMTFloatPanelTheme> VLMTFloatPanelTheme::themeForName(VLThemeName) {
  auto theme = std::make_shared<VLMTFloatPanelTheme>();
  auto frame = VLPigment::pigmentWithColor(VLHexColor(0xEBEBEB, 0x1D1E20));
  frame->setCornerRadius(8);
  frame->setCornerMask(VLPigmentAllCorners);
  frame->setMasksToBounds(true);
  theme->setFrame(frame);
  theme->setVideoEdgeGap({6, 6, 6, 6});
  return theme;
}

void VLMTFloatPanelTheme::setTheme(const std::shared_ptr<VLMTFloatPanelTheme>& other) {
  if (!other) return;
  // The frame object stays and takes new contents, so views holding it follow the change. The gap
  // is a plain value and is simply replaced.
  if (auto mine = frame()) mine->setPigment(other->frame());
  setVideoEdgeGap(other->videoEdgeGap());
}
