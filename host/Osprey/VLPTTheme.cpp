/*
 * Keeps one shared theme object and recolours its header pigment when a theme name is set. Setting
 * and resetting both go through apply on the object from display.
 */
#include "Osprey/VLPTTheme.h"

#include "Starling/VLHexColor.h"
#include "Starling/VLPigment.h"

std::shared_ptr<VLPTTheme> VLPTTheme::display() {
  static const auto theme = [] {
    auto created = std::make_shared<VLPTTheme>();
    created->apply(VLThemeNameClassic);
    return created;
  }();
  return theme;
}

void VLPTTheme::setThemeWithName(VLThemeName name) { display()->apply(name); }

void VLPTTheme::resetForTesting() { display()->apply(VLThemeNameClassic); }

void VLPTTheme::apply(VLThemeName name) {
  name_ = name;
  // Made once and then only recoloured, so whoever holds headerPigment's pointer sees later themes
  // too.
  if (!headerPigment_) headerPigment_ = VLPigment::pigment();
  // The stand-in's own header colours.
  switch (name) {
    case VLThemeNameBloom:
      headerPigment_->setColor(NSColorFromHex(0x0F5CFF));
      break;
    case VLThemeNameAgave:
      headerPigment_->setColor(NSColorFromHex(0x407676));
      break;
    case VLThemeNameRose:
      headerPigment_->setColor(NSColorFromHex(0xC15E7A));
      break;
    default:
      // A name without a case of its own lands here, classic included, while name_ keeps the name
      // as given.
      headerPigment_->setColor(VLHexColor(0xF1F1F1, 0x1F1F1F));
      break;
  }
}
