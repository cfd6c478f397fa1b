/*
 * Builds the title bar pigments for a theme name and copies another theme's values into them in
 * place. The name picks only the plain title bar's colour; the other two pigments are built the
 * same way for each name.
 */
#include "Theme/VLMTTitlebarTheme.h"

#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLPigment.h"
#include "Theme/VLMTTheme.h"

std::shared_ptr<VLMTTitlebarTheme> VLMTTitlebarTheme::themeForName(VLThemeName name) {
  auto theme = std::make_shared<VLMTTitlebarTheme>();
  theme->setTitlebar(VLPigment::pigmentWithColor(VLMTTheme::themeColorForName(name)));
  NSColor overVideo = StarlingColor::darkColor(StarlingColor::fillBlendTransparent());
  // One colour carries the variants: a base plus the same dark override for Bloom, Agave and Rose.
  theme->setVideoTitlebar(VLPigment::pigmentWithColor(StarlingColor::colorWithColor(
      StarlingColor::fillContrarySubtleTransparent(),
      {{VLThemeNameBloom, overVideo}, {VLThemeNameAgave, overVideo}, {VLThemeNameRose, overVideo}})));
  auto header = VLPigment::pigmentWithColor(NSColorFromHexWithAlpha(0x000000, 0.3));
  header->setCornerRadius(24);
  header->setCornerMask(VLPigmentAllCorners);
  header->setMasksToBounds(true);
  theme->setHeaderInfo(header);
  return theme;
}

void VLMTTitlebarTheme::setTheme(const std::shared_ptr<VLMTTitlebarTheme>& other) {
  if (!other) return;
  // Loaded once into a local, so the null check and the write use the same pigment even if a
  // setter swaps it in between.
  if (auto mine = titlebar()) mine->setPigment(other->titlebar());
  if (auto mine = videoTitlebar()) mine->setPigment(other->videoTitlebar());
  if (auto mine = headerInfo()) mine->setPigment(other->headerInfo());
}
