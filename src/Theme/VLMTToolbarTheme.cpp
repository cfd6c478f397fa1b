/*
 * Builds the toolbar theme for a theme name and copies one built theme into another. Each recipe
 * starts from toolbarThemeWithName, which fills in the shared parts, and then either colours the
 * fader or swaps in a rounded panel with its own separator. Whether the name is in the adaptive
 * family decides between light/dark colours and fixed dark ones throughout. setTheme passes new
 * pigments to the objects a theme already holds, so code that kept a pointer to one of them stays
 * attached to the theme.
 */
#include "Theme/VLMTToolbarTheme.h"

#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLPigment.h"
#include "Theme/VLMTButtonPigment.h"
#include "Theme/VLMTTheme.h"
#include "Theme/VLMTToolbarButtonIds.h"

namespace {
std::shared_ptr<VLPigment> rounded(NSColor color) {
  auto pigment = VLPigment::pigmentWithColor(std::move(color));
  pigment->setCornerRadius(8);
  pigment->setCornerMask(VLPigmentAllCorners);
  return pigment;
}

// The kit colour itself for the adaptive family, its dark form otherwise.
NSColor familyColor(bool adaptive, const NSColor& color) { return adaptive ? color : StarlingColor::darkColor(color); }

std::shared_ptr<VLMTToolbarTheme> withFader(std::shared_ptr<VLMTToolbarTheme> theme, NSColor color) {
  theme->setFader(VLPigment::pigmentWithColor(std::move(color)));
  return theme;
}

// The custom toolbar and the toolbar of any unnamed theme: a rounded panel.
std::shared_ptr<VLMTToolbarTheme> withPanel(std::shared_ptr<VLMTToolbarTheme> theme, NSColor color) {
  // Takes the place of the empty background made by toolbarThemeWithName; the fader stays an empty
  // pigment in panel themes.
  theme->setBackground(rounded(std::move(color)));
  // Overrides the 0.3-alpha separator set earlier, so even the adaptive custom theme ends up with
  // this one fixed colour.
  theme->setTempPinSeperator(VLPigment::pigmentWithColor(NSColorFromHex(0x313235)));
  return theme;
}
}  // namespace

bool VLMTToolbarTheme::isAdaptiveFamily(VLThemeName name) {
  return name == VLThemeNameClassic || name == VLThemeNameCustom;
}

std::shared_ptr<VLMTToolbarTheme> VLMTToolbarTheme::themeForName(VLThemeName name) {
  // Classic has no factory of its own and is finished here. Any name not listed reaches the
  // default, where isAdaptiveFamily is false, so it gets the panel with dark colours.
  switch (name) {
    case VLThemeNameBloom:
      return bloomTheme();
    case VLThemeNameAgave:
      return agaveTheme();
    case VLThemeNameRose:
      return roseTheme();
    case VLThemeNameCustom:
      return customTheme();
    case VLThemeNameClassic:
      return withFader(toolbarThemeWithName(name), StarlingColor::colorWithLightHex(0xF1F4F6, 0x050505));
    default:
      return withPanel(toolbarThemeWithName(name), NSColorFromHex(0x131619));
  }
}

std::shared_ptr<VLMTToolbarTheme> VLMTToolbarTheme::bloomTheme() {
  return withFader(toolbarThemeWithName(VLThemeNameBloom), NSColorFromHex(0x143584));
}

std::shared_ptr<VLMTToolbarTheme> VLMTToolbarTheme::agaveTheme() {
  return withFader(toolbarThemeWithName(VLThemeNameAgave), NSColorFromHex(0x11565A));
}

std::shared_ptr<VLMTToolbarTheme> VLMTToolbarTheme::roseTheme() {
  return withFader(toolbarThemeWithName(VLThemeNameRose), NSColorFromHex(0x84192F));
}

std::shared_ptr<VLMTToolbarTheme> VLMTToolbarTheme::customTheme() {
  return withPanel(toolbarThemeWithName(VLThemeNameCustom), VLMTTheme::classicColor());
}

std::shared_ptr<VLMTToolbarTheme> VLMTToolbarTheme::toolbarThemeWithName(VLThemeName name) {
  const bool adaptive = isAdaptiveFamily(name);
  auto theme = std::make_shared<VLMTToolbarTheme>();
  // Empty pigments rather than null, because setTheme skips a null target and could then never
  // fill it in.
  theme->fader_ = VLPigment::pigment();
  theme->background_ = VLPigment::pigment();
  theme->faderHeight_ = kFaderHeight;
  // Both families get this colour pair, while iconColor_ below is a pair only in the adaptive
  // family.
  theme->morePanelIconColor_ = VLHexColor(0x222325, 0xF7F9FA);
  theme->menuButtonPigment_ = generateMenuButtonPigmentWithThemeName(name, false);
  if (adaptive) {
    theme->tempPinSeperator_ = VLPigment::pigmentWithColor(VLHexColorWithAlpha(0x000000, 0xFFFFFF, 0.3, 0.3));
    theme->iconColor_ = VLHexColor(0x222325, 0xF7F9FA);
  } else {
    theme->tempPinSeperator_ = VLPigment::pigmentWithColor(NSColorFromHexWithAlpha(0xFFFFFF, 0.3));
    theme->iconColor_ = NSColorFromHex(0xF7F9FA);
  }
  // The factory runs once per table button, so buttons do not share a pigment. Dark images are
  // requested for the non-adaptive family: false for classic, true for bloom.
  theme->itemPigments_ =
      VLMTBuildToolbarItemPigments([name] { return generateButtonPigmentWithThemeName(name); }, !adaptive);
  return theme;
}

std::shared_ptr<VLMTButtonPigment> VLMTToolbarTheme::generateButtonPigmentWithThemeName(VLThemeName name) {
  const bool adaptive = isAdaptiveFamily(name);
  auto pigment = VLMTButtonPigment::pigment();
  pigment->setAlphaValue(1.0);
  pigment->setDisableAlphaValue(VLMTButtonDisableAlpha);
  const NSColor strong = StarlingColor::textStrongNeutral();
  // The colour picks its own variant by theme: the dark form is the base, and classic and custom
  // override it with the unchanged colour. The name argument therefore has no effect on the title.
  pigment->setTitleColor(StarlingColor::colorWithHex(StarlingColor::hexARGB(StarlingColor::darkColor(strong)),
                                                     {{VLThemeNameClassic, strong}, {VLThemeNameCustom, strong}}));
  pigment->setBgPigment(VLPigment::pigmentWithColor(familyColor(adaptive, StarlingColor::subtleNeutralPressed())));
  pigment->setNormalBgPigment(VLPigment::pigmentWithColor(StarlingColor::vlClearColor()));
  pigment->setHoverBgPigment(VLPigment::pigmentWithColor(familyColor(adaptive, StarlingColor::subtleNeutralHover())));
  pigment->setDisabledBgPigment(VLPigment::pigmentWithColor(StarlingColor::vlClearColor()));
  return pigment;
}

std::shared_ptr<VLMTButtonPigment> VLMTToolbarTheme::generateMenuButtonPigmentWithThemeName(VLThemeName name,
                                                                                            bool isFitBar) {
  const bool adaptive = isAdaptiveFamily(name);
  auto pigment = VLMTButtonPigment::pigment();
  pigment->setAlphaValue(1.0);
  // The menu button keeps full opacity when disabled, unlike the item buttons with
  // VLMTButtonDisableAlpha.
  pigment->setDisableAlphaValue(1.0);
  // One colour serves both the pressed and the hover fill, so pressing a hovered menu button does
  // not change its background. Hovering over the parent uses a separate colour.
  const NSColor pressed = familyColor(adaptive, StarlingColor::subtleNeutralPressed());
  pigment->setBgPigment(VLPigment::pigmentWithColor(pressed));
  pigment->setHoverBgPigment(VLPigment::pigmentWithColor(pressed));
  pigment->setParentHoverBgPigment(
      VLPigment::pigmentWithColor(familyColor(adaptive, StarlingColor::subtleNeutralHovered())));
  pigment->setNormalBgPigment(VLPigment::pigmentWithColor(StarlingColor::vlClearColor()));
  pigment->setDisabledBgPigment(VLPigment::pigmentWithColor(StarlingColor::vlClearColor()));
  auto arrow = resourceSvgImage(isFitBar ? "v2_toolbar_arrow_down" : "v2_toolbar_arrow_up");
  pigment->setButtonIcons(VLMTButtonIconsMap{{VLMTToolbarButtonIconIdDefault, buttonIconsWithImage(arrow, !adaptive)}});
  return pigment;
}

// A null argument changes nothing. A pigment this theme lacks stays null even if the other theme
// has one, whereas the height and the two icon colours are simply overwritten.
void VLMTToolbarTheme::setTheme(const std::shared_ptr<VLMTToolbarTheme>& other) {
  if (!other) return;
  if (fader_) fader_->setPigment(other->fader_);
  faderHeight_ = other->faderHeight_;
  if (background_) background_->setPigment(other->background_);
  if (tempPinSeperator_) tempPinSeperator_->setPigment(other->tempPinSeperator_);
  if (menuButtonPigment_) menuButtonPigment_->setPigment(other->menuButtonPigment_);
  iconColor_ = other->iconColor_;
  morePanelIconColor_ = other->morePanelIconColor_;
  VLMTCopyItemPigments(itemPigments_, other->itemPigments_);
}

void VLMTCopyItemPigments(const VLMTButtonPigmentMap& into, const VLMTButtonPigmentMap& from) {
  // The map is const but the pigments it points to are not. With keys a and b here and b and c in
  // the source, b is updated, a keeps its look and c is ignored.
  for (const auto& [key, theirs] : from)
    if (auto it = into.find(key); it != into.end() && it->second) it->second->setPigment(theirs);
}
