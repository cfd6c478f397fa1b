#pragma once

#include <memory>
#include <optional>

#include "AppKit/NSColor.h"
#include "Foundation/NSObject.h"
#include "Starling/VLThemeName.h"
#include "Theme/VLMTToolbarButtonTable.h"

class NSImage;
class VLPigment;
class VLMTButtonIcons;
class VLMTButtonPigment;

// The meeting toolbar of one theme. Classic and custom are the adaptive
// family (colours and icons follow the appearance); every other name is the
// coloured family, fixed to the dark appearance's colours and icons.
class VLMTToolbarTheme : public NSObject {
 public:
  static constexpr long kFaderHeight = 58;

  static std::shared_ptr<VLMTToolbarTheme> themeForName(VLThemeName name);
  // The part every name shares.
  static std::shared_ptr<VLMTToolbarTheme> toolbarThemeWithName(VLThemeName name);
  static std::shared_ptr<VLMTToolbarTheme> bloomTheme();
  static std::shared_ptr<VLMTToolbarTheme> agaveTheme();
  static std::shared_ptr<VLMTToolbarTheme> roseTheme();
  static std::shared_ptr<VLMTToolbarTheme> customTheme();
  static std::shared_ptr<VLMTButtonPigment> generateButtonPigmentWithThemeName(VLThemeName name);
  static std::shared_ptr<VLMTButtonPigment> generateMenuButtonPigmentWithThemeName(VLThemeName name, bool isFitBar);
  static std::shared_ptr<VLMTButtonIcons> buttonIconsWithImage(const std::shared_ptr<NSImage>& image,
                                                               bool useDarkImage) {
    return VLMTButtonIconsWithImage(image, useDarkImage);
  }
  // Names 2 and 7.
  static bool isAdaptiveFamily(VLThemeName name);

  // Copies in place; item pigments are copied key by key into the ones this
  // theme has, and the dictionary itself is never replaced.
  void setTheme(const std::shared_ptr<VLMTToolbarTheme>& other);

  const std::shared_ptr<VLPigment>& fader() const { return fader_; }
  void setFader(std::shared_ptr<VLPigment> pigment) { fader_ = std::move(pigment); }
  long faderHeight() const { return faderHeight_; }
  void setFaderHeight(long height) { faderHeight_ = height; }
  const std::shared_ptr<VLPigment>& background() const { return background_; }
  void setBackground(std::shared_ptr<VLPigment> pigment) { background_ = std::move(pigment); }
  const std::shared_ptr<VLPigment>& tempPinSeperator() const { return tempPinSeperator_; }
  void setTempPinSeperator(std::shared_ptr<VLPigment> pigment) { tempPinSeperator_ = std::move(pigment); }
  const VLMTButtonPigmentMap& itemPigments() const { return itemPigments_; }
  void setItemPigments(VLMTButtonPigmentMap pigments) { itemPigments_ = std::move(pigments); }
  const std::shared_ptr<VLMTButtonPigment>& menuButtonPigment() const { return menuButtonPigment_; }
  void setMenuButtonPigment(std::shared_ptr<VLMTButtonPigment> pigment) { menuButtonPigment_ = std::move(pigment); }
  const std::optional<NSColor>& iconColor() const { return iconColor_; }
  void setIconColor(std::optional<NSColor> color) { iconColor_ = std::move(color); }
  const std::optional<NSColor>& morePanelIconColor() const { return morePanelIconColor_; }
  void setMorePanelIconColor(std::optional<NSColor> color) { morePanelIconColor_ = std::move(color); }

 private:
  std::shared_ptr<VLPigment> fader_;
  long faderHeight_ = 0;
  std::shared_ptr<VLPigment> background_;
  std::shared_ptr<VLPigment> tempPinSeperator_;
  VLMTButtonPigmentMap itemPigments_;
  std::shared_ptr<VLMTButtonPigment> menuButtonPigment_;
  std::optional<NSColor> iconColor_;
  std::optional<NSColor> morePanelIconColor_;
};

// Copies each of the other's item pigments into the receiver's pigment of the
// same key; keys the receiver lacks are skipped.
void VLMTCopyItemPigments(const VLMTButtonPigmentMap& into, const VLMTButtonPigmentMap& from);
