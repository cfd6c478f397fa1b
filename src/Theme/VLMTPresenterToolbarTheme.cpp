/*
 * Builds the presenter toolbar's look from shared colour tokens and copies one such theme into
 * another. theme() starts from toolbarThemeWithName and adds the background; setTheme later
 * refreshes the background, the menu button and the item pigments in place.
 */
#include "Theme/VLMTPresenterToolbarTheme.h"

#include "Starling/StarlingColor.h"
#include "Starling/VLPigment.h"
#include "Theme/VLMTButtonPigment.h"
#include "Theme/VLMTToolbarTheme.h"

std::shared_ptr<VLMTPresenterToolbarTheme> VLMTPresenterToolbarTheme::theme() {
  // The classic name is fixed here, and the builder it calls assigns no background, so that is
  // added below.
  auto theme = toolbarThemeWithName(VLThemeNameClassic);
  auto background = VLPigment::pigmentWithColor(StarlingColor::fillSubtleNeutral());
  background->setCornerRadius(8);
  background->setCornerMask(VLPigmentAllCorners);
  background->setBorderWidth(1);
  background->setBorderColor(StarlingColor::borderSubtleNeutral());
  theme->background_ = background;
  return theme;
}

std::shared_ptr<VLMTPresenterToolbarTheme> VLMTPresenterToolbarTheme::toolbarThemeWithName(VLThemeName name) {
  auto theme = std::make_shared<VLMTPresenterToolbarTheme>();
  theme->fitMenuButtonPigment_ = generateMenuButtonPigmentWithThemeName(name, true);
  // The builder receives a function instead of a finished pigment, and each call of it returns a
  // new object. Items sharing one pigment would all change when any of them is written to.
  theme->itemPigments_ =
      VLMTBuildToolbarItemPigments([name] { return generateButtonPigmentWithThemeName(name); }, false);
  return theme;
}

std::shared_ptr<VLMTButtonPigment> VLMTPresenterToolbarTheme::generateButtonPigmentWithThemeName(VLThemeName) {
  auto pigment = VLMTButtonPigment::pigment();
  pigment->setAlphaValue(1.0);
  pigment->setDisableAlphaValue(VLMTButtonDisableAlpha);
  // Only the general title colour is set; the per-state ones stay absent.
  pigment->setTitleColor(StarlingColor::textStrongNeutral());
  // No press or selected background is created, so a later setPigment skips those two states.
  pigment->setBgPigment(VLPigment::pigmentWithColor(StarlingColor::subtleNeutralPressed()));
  pigment->setNormalBgPigment(VLPigment::pigmentWithColor(StarlingColor::vlClearColor()));
  pigment->setHoverBgPigment(VLPigment::pigmentWithColor(StarlingColor::subtleNeutralHover()));
  pigment->setDisabledBgPigment(VLPigment::pigmentWithColor(StarlingColor::vlClearColor()));
  return pigment;
}

std::shared_ptr<VLMTButtonPigment> VLMTPresenterToolbarTheme::generateMenuButtonPigmentWithThemeName(VLThemeName,
                                                                                                     bool isFitBar) {
  // The meeting toolbar's adaptive menu button: kit tokens, plain arrows.
  return VLMTToolbarTheme::generateMenuButtonPigmentWithThemeName(VLThemeNameClassic, isFitBar);
}

void VLMTPresenterToolbarTheme::setTheme(const std::shared_ptr<VLMTPresenterToolbarTheme>& other) {
  if (!other) return;
  // A background or menu button missing here stays missing, even if the other theme has one.
  if (background_) background_->setPigment(other->background_);
  if (fitMenuButtonPigment_) fitMenuButtonPigment_->setPigment(other->fitMenuButtonPigment_);
  VLMTCopyItemPigments(itemPigments_, other->itemPigments_);
}
