/*
 * Builds the navigation pigments for a theme and copies them into a theme in use.
 */
#include "Theme/VLMTNavigationTheme.h"

#include "Starling/StarlingColor.h"
#include "Starling/VLPigment.h"
#include "Theme/VLMTTheme.h"

std::shared_ptr<VLMTNavigationTheme> VLMTNavigationTheme::themeForName(VLThemeName name) {
  auto theme = std::make_shared<VLMTNavigationTheme>();
  theme->setBar(VLPigment::pigment());
  theme->setNormalItem(VLPigment::pigment());
  theme->setHoverItem(VLPigment::pigmentWithColor(StarlingColor::subtleNeutralHover()));
  // Only the selected item depends on the theme name; the other three pigments are built alike for
  // each theme.
  theme->setSelectedItem(VLPigment::pigmentWithColor(VLMTTheme::themeColorForName(name)));
  return theme;
}

void VLMTNavigationTheme::setTheme(const std::shared_ptr<VLMTNavigationTheme>& other) {
  if (!other) return;
  // Each pigment is updated in place, and one that is missing here is skipped rather than taken
  // from the other theme.
  if (auto mine = bar()) mine->setPigment(other->bar());
  if (auto mine = normalItem()) mine->setPigment(other->normalItem());
  if (auto mine = hoverItem()) mine->setPigment(other->hoverItem());
  if (auto mine = selectedItem()) mine->setPigment(other->selectedItem());
}
