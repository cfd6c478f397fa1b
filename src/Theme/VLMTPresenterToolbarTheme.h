/*
 * Declares the theme part that carries the look of the presenter toolbar: one background pigment,
 * a map of button pigments and one pigment for the fit menu button. VLMTTheme::basicThemeWithName
 * gives each theme it builds the result of theme(), whatever the name. When the display theme
 * changes, VLMTTheme::setTheme calls setTheme here on the part it already holds instead of
 * swapping the part.
 */
#pragma once

#include <memory>

#include "Foundation/NSObject.h"
#include "Starling/VLThemeName.h"
#include "Theme/VLMTToolbarButtonTable.h"

class NSImage;
class VLPigment;
class VLMTButtonIcons;
class VLMTButtonPigment;

// The presenter toolbar: the meeting toolbar's buttons in adaptive kit
// colours and plain icons, the same under every colour theme.
class VLMTPresenterToolbarTheme : public NSObject {
 public:
  static std::shared_ptr<VLMTPresenterToolbarTheme> theme();
  // Leaves the background unset; theme() sets it. The name is not used.
  static std::shared_ptr<VLMTPresenterToolbarTheme> toolbarThemeWithName(VLThemeName name);
  static std::shared_ptr<VLMTButtonPigment> generateButtonPigmentWithThemeName(VLThemeName name);
  static std::shared_ptr<VLMTButtonPigment> generateMenuButtonPigmentWithThemeName(VLThemeName name, bool isFitBar);
  // Forwards to the shared helper, so with useDarkImage true the icon and normal icon are dark
  // while the more-panel icon keeps the image passed in.
  static std::shared_ptr<VLMTButtonIcons> buttonIconsWithImage(const std::shared_ptr<NSImage>& image,
                                                               bool useDarkImage) {
    return VLMTButtonIconsWithImage(image, useDarkImage);
  }

  void setTheme(const std::shared_ptr<VLMTPresenterToolbarTheme>& other);

  // Returns a reference to the member, so a later setBackground shows through it; copy the
  // shared_ptr to keep the present pigment.
  const std::shared_ptr<VLPigment>& background() const { return background_; }
  void setBackground(std::shared_ptr<VLPigment> pigment) { background_ = std::move(pigment); }
  const VLMTButtonPigmentMap& itemPigments() const { return itemPigments_; }
  void setItemPigments(VLMTButtonPigmentMap pigments) { itemPigments_ = std::move(pigments); }
  const std::shared_ptr<VLMTButtonPigment>& fitMenuButtonPigment() const { return fitMenuButtonPigment_; }
  void setFitMenuButtonPigment(std::shared_ptr<VLMTButtonPigment> pigment) {
    fitMenuButtonPigment_ = std::move(pigment);
  }

 private:
  std::shared_ptr<VLPigment> background_;
  VLMTButtonPigmentMap itemPigments_;
  std::shared_ptr<VLMTButtonPigment> fitMenuButtonPigment_;
};
