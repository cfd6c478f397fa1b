/*
 * Holds the look of a button as per-state images, drawers, colours, background pigments and icon
 * sets, and serves it through both the kit's pigment base and the button protocol. A builder
 * creates a pigment, fills in the states it needs and hands it to a theme. On a theme change that
 * pigment stays in place and setPigment writes the new theme's contents into it. The plain setters
 * replace one field each, so the background pigments and map entries that a later copy should
 * reach have to be there beforehand.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Starling/VLButtonPigmentProtocol.h"
#include "Starling/VLPigment.h"

// Declared only, because the map below stores pointers; code that uses the images has to include
// the class's own header.
class VLMTButtonIcons;

// Icon sets of a button by icon id ("default" for a single face).
using VLMTButtonIconsMap = std::map<std::string, std::shared_ptr<VLMTButtonIcons>>;
using VLMTPigmentMap = std::map<std::string, std::shared_ptr<VLPigment>>;

// The look of one toolbar button in each state. A theme change copies another
// button pigment into it in place, so a button keeps its pigment, its
// background pigments and its icon sets as objects and sees new contents.
class VLMTButtonPigment : public VLPigment, public VLButtonPigmentProtocol {
 public:
  // Each call makes a separate object with both alphas at 1.0, every colour absent and no
  // background pigments or icon sets. Two buttons that must change independently each need their
  // own call.
  static std::shared_ptr<VLMTButtonPigment> pigment() { return std::make_shared<VLMTButtonPigment>(); }

  // Copies the title colours, then into the background pigments, icon sets and
  // supplemental pigments this pigment has; never adds entries, and leaves the
  // alphas, images, drawers, background and border colours and the base
  // pigment's own values alone. Anything but a button pigment copies as nil.
  void setPigment(const std::shared_ptr<VLPigment>& other) override;

  // The kit's own image and border colour serve the protocol.
  const std::shared_ptr<NSImage>& image() const override { return VLPigment::image(); }
  // The qualified name is required: a plain setImage here would call this override again and never
  // return. The value lives in the base, so both interfaces read the same image.
  void setImage(std::shared_ptr<NSImage> value) override { VLPigment::setImage(std::move(value)); }
  const std::optional<NSColor>& borderColor() const override { return VLPigment::borderColor(); }
  // Stored in the base like the image, while the per-state border colours further down have fields
  // in this class.
  void setBorderColor(std::optional<NSColor> value) override { VLPigment::setBorderColor(std::move(value)); }

  // Starts false and is not part of what setPigment copies, so the receiving button keeps its own
  // setting.
  bool matchImageColorWithTitle() const override { return matchImageColorWithTitle_; }
  void setMatchImageColorWithTitle(bool value) override { matchImageColorWithTitle_ = value; }
  // The per-state images are null until set, and the getters hand back the stored value without
  // falling back to image(). With only image() set, hoverImage() is still null, so a caller has to
  // handle that case.
  const std::shared_ptr<NSImage>& normalImage() const override { return normalImage_; }
  void setNormalImage(std::shared_ptr<NSImage> value) override { normalImage_ = std::move(value); }
  const std::shared_ptr<NSImage>& hoverImage() const override { return hoverImage_; }
  void setHoverImage(std::shared_ptr<NSImage> value) override { hoverImage_ = std::move(value); }
  const std::shared_ptr<NSImage>& pressImage() const override { return pressImage_; }
  void setPressImage(std::shared_ptr<NSImage> value) override { pressImage_ = std::move(value); }
  const std::shared_ptr<NSImage>& selectImage() const override { return selectImage_; }
  void setSelectImage(std::shared_ptr<NSImage> value) override { selectImage_ = std::move(value); }
  const std::shared_ptr<NSImage>& disableImage() const override { return disableImage_; }
  void setDisableImage(std::shared_ptr<NSImage> value) override { disableImage_ = std::move(value); }
  // Each drawer getter returns a reference into this pigment. After the matching setter runs, the
  // same reference shows the new drawer, and it must not be used once the pigment is gone.
  const VLButtonBackgroundDrawer& backgroundDrawer() const override { return backgroundDrawer_; }
  void setBackgroundDrawer(VLButtonBackgroundDrawer value) override { backgroundDrawer_ = std::move(value); }
  const VLButtonBackgroundDrawer& normalBackgroundDrawer() const override { return normalBackgroundDrawer_; }
  void setNormalBackgroundDrawer(VLButtonBackgroundDrawer value) override {
    normalBackgroundDrawer_ = std::move(value);
  }
  const VLButtonBackgroundDrawer& hoverBackgroundDrawer() const override { return hoverBackgroundDrawer_; }
  void setHoverBackgroundDrawer(VLButtonBackgroundDrawer value) override { hoverBackgroundDrawer_ = std::move(value); }
  const VLButtonBackgroundDrawer& pressBackgroundDrawer() const override { return pressBackgroundDrawer_; }
  void setPressBackgroundDrawer(VLButtonBackgroundDrawer value) override { pressBackgroundDrawer_ = std::move(value); }
  const VLButtonBackgroundDrawer& selectBackgroundDrawer() const override { return selectBackgroundDrawer_; }
  void setSelectBackgroundDrawer(VLButtonBackgroundDrawer value) override {
    selectBackgroundDrawer_ = std::move(value);
  }
  const VLButtonBackgroundDrawer& disableBackgroundDrawer() const override { return disableBackgroundDrawer_; }
  void setDisableBackgroundDrawer(VLButtonBackgroundDrawer value) override {
    disableBackgroundDrawer_ = std::move(value);
  }
  // Background images are stored apart from the background colours and the background pigments.
  // Setting one kind neither clears nor updates the others, so code that switches kinds has to
  // reset the former one itself.
  const std::shared_ptr<NSImage>& backgroundImage() const override { return backgroundImage_; }
  void setBackgroundImage(std::shared_ptr<NSImage> value) override { backgroundImage_ = std::move(value); }
  const std::shared_ptr<NSImage>& normalBackgroundImage() const override { return normalBackgroundImage_; }
  void setNormalBackgroundImage(std::shared_ptr<NSImage> value) override { normalBackgroundImage_ = std::move(value); }
  const std::shared_ptr<NSImage>& hoverBackgroundImage() const override { return hoverBackgroundImage_; }
  void setHoverBackgroundImage(std::shared_ptr<NSImage> value) override { hoverBackgroundImage_ = std::move(value); }
  const std::shared_ptr<NSImage>& pressBackgroundImage() const override { return pressBackgroundImage_; }
  void setPressBackgroundImage(std::shared_ptr<NSImage> value) override { pressBackgroundImage_ = std::move(value); }
  const std::shared_ptr<NSImage>& selectBackgroundImage() const override { return selectBackgroundImage_; }
  void setSelectBackgroundImage(std::shared_ptr<NSImage> value) override { selectBackgroundImage_ = std::move(value); }
  const std::shared_ptr<NSImage>& disableBackgroundImage() const override { return disableBackgroundImage_; }
  void setDisableBackgroundImage(std::shared_ptr<NSImage> value) override {
    disableBackgroundImage_ = std::move(value);
  }
  // An absent colour differs from a clear one: nullopt means nothing was set, whereas a
  // transparent colour is a set value. These colours are not written into bgPigment() and its
  // siblings, which carry their own.
  const std::optional<NSColor>& backgroundColor() const override { return backgroundColor_; }
  void setBackgroundColor(std::optional<NSColor> value) override { backgroundColor_ = std::move(value); }
  const std::optional<NSColor>& normalBackgroundColor() const override { return normalBackgroundColor_; }
  void setNormalBackgroundColor(std::optional<NSColor> value) override { normalBackgroundColor_ = std::move(value); }
  const std::optional<NSColor>& hoverBackgroundColor() const override { return hoverBackgroundColor_; }
  void setHoverBackgroundColor(std::optional<NSColor> value) override { hoverBackgroundColor_ = std::move(value); }
  // The name has to match the protocol's virtual letter for letter, as override rejects any other
  // spelling; a rename must be made in the protocol and here together.
  const std::optional<NSColor>& pressBackgoundColor() const override { return pressBackgoundColor_; }
  void setPressBackgoundColor(std::optional<NSColor> value) override { pressBackgoundColor_ = std::move(value); }
  const std::optional<NSColor>& selectBackgroundColor() const override { return selectBackgroundColor_; }
  void setSelectBackgroundColor(std::optional<NSColor> value) override { selectBackgroundColor_ = std::move(value); }
  const std::optional<NSColor>& disableBackgroundColor() const override { return disableBackgroundColor_; }
  void setDisableBackgroundColor(std::optional<NSColor> value) override { disableBackgroundColor_ = std::move(value); }
  const std::optional<NSColor>& selectedHoverBackgroundColor() const override { return selectedHoverBackgroundColor_; }
  void setSelectedHoverBackgroundColor(std::optional<NSColor> value) override {
    selectedHoverBackgroundColor_ = std::move(value);
  }
  // This colour and the normal, hover and press ones below serve the protocol and are also
  // replaced by setPigment, even by an absent value. None falls back to another: a pigment given
  // only titleColor, as the presenter toolbar's is, returns nullopt from hoverTitleColor().
  const std::optional<NSColor>& titleColor() const override { return titleColor_; }
  void setTitleColor(std::optional<NSColor> value) override { titleColor_ = std::move(value); }
  const std::optional<NSColor>& normalTitleColor() const override { return normalTitleColor_; }
  void setNormalTitleColor(std::optional<NSColor> value) override { normalTitleColor_ = std::move(value); }
  const std::optional<NSColor>& hoverTitleColor() const override { return hoverTitleColor_; }
  void setHoverTitleColor(std::optional<NSColor> value) override { hoverTitleColor_ = std::move(value); }
  const std::optional<NSColor>& pressTitleColor() const override { return pressTitleColor_; }
  void setPressTitleColor(std::optional<NSColor> value) override { pressTitleColor_ = std::move(value); }
  // Kept in its own field, apart from selectedTitleColor_; writing one leaves the other unchanged,
  // and setPigment transfers selectedTitleColor_.
  const std::optional<NSColor>& selectTitleColor() const override { return selectTitleColor_; }
  void setSelectTitleColor(std::optional<NSColor> value) override { selectTitleColor_ = std::move(value); }
  const std::optional<NSColor>& disableTitleColor() const override { return disableTitleColor_; }
  void setDisableTitleColor(std::optional<NSColor> value) override { disableTitleColor_ = std::move(value); }
  // The per-state border colours are independent of borderColor(), and an absent one is returned
  // as absent.
  const std::optional<NSColor>& normalBorderColor() const override { return normalBorderColor_; }
  void setNormalBorderColor(std::optional<NSColor> value) override { normalBorderColor_ = std::move(value); }
  const std::optional<NSColor>& hoverBorderColor() const override { return hoverBorderColor_; }
  void setHoverBorderColor(std::optional<NSColor> value) override { hoverBorderColor_ = std::move(value); }
  const std::optional<NSColor>& pressBorderColor() const override { return pressBorderColor_; }
  void setPressBorderColor(std::optional<NSColor> value) override { pressBorderColor_ = std::move(value); }
  const std::optional<NSColor>& selectBorderColor() const override { return selectBorderColor_; }
  void setSelectBorderColor(std::optional<NSColor> value) override { selectBorderColor_ = std::move(value); }
  const std::optional<NSColor>& disableBorderColor() const override { return disableBorderColor_; }
  void setDisableBorderColor(std::optional<NSColor> value) override { disableBorderColor_ = std::move(value); }
  // Stays with the receiving button when another pigment is copied into it.
  const std::optional<NSColor>& unreadColor() const override { return unreadColor_; }
  void setUnreadColor(std::optional<NSColor> value) override { unreadColor_ = std::move(value); }

  // Title colours of the class, apart from the protocol's selectTitleColor and
  // disableTitleColor.
  const std::optional<NSColor>& disabledTitleColor() const { return disabledTitleColor_; }
  // A value set here lasts until the next setPigment, which overwrites it with the source's colour
  // or clears it if the source has none.
  void setDisabledTitleColor(std::optional<NSColor> value) { disabledTitleColor_ = std::move(value); }
  const std::optional<NSColor>& selectedTitleColor() const { return selectedTitleColor_; }
  void setSelectedTitleColor(std::optional<NSColor> value) { selectedTitleColor_ = std::move(value); }

  // Hands out the shared pigment itself, not a copy, so a change made through it reaches everyone
  // who holds the same object.
  const std::shared_ptr<VLPigment>& bgPigment() const { return bgPigment_; }
  // Swaps the object, unlike setPigment, which writes into the present one. A view still holding
  // the former pigment no longer follows this button. Passing null takes the state out of later
  // theme copies, since a missing pigment is skipped.
  void setBgPigment(std::shared_ptr<VLPigment> value) { bgPigment_ = std::move(value); }
  const std::shared_ptr<VLPigment>& normalBgPigment() const { return normalBgPigment_; }
  void setNormalBgPigment(std::shared_ptr<VLPigment> value) { normalBgPigment_ = std::move(value); }
  const std::shared_ptr<VLPigment>& hoverBgPigment() const { return hoverBgPigment_; }
  void setHoverBgPigment(std::shared_ptr<VLPigment> value) { hoverBgPigment_ = std::move(value); }
  // A separate slot from hoverBgPigment(), with its own object; a theme copy fills it only if this
  // pigment already has one.
  const std::shared_ptr<VLPigment>& parentHoverBgPigment() const { return parentHoverBgPigment_; }
  void setParentHoverBgPigment(std::shared_ptr<VLPigment> value) { parentHoverBgPigment_ = std::move(value); }
  const std::shared_ptr<VLPigment>& pressBgPigment() const { return pressBgPigment_; }
  void setPressBgPigment(std::shared_ptr<VLPigment> value) { pressBgPigment_ = std::move(value); }
  const std::shared_ptr<VLPigment>& selectedBgPigment() const { return selectedBgPigment_; }
  void setSelectedBgPigment(std::shared_ptr<VLPigment> value) { selectedBgPigment_ = std::move(value); }
  const std::shared_ptr<VLPigment>& disabledBgPigment() const { return disabledBgPigment_; }
  void setDisabledBgPigment(std::shared_ptr<VLPigment> value) { disabledBgPigment_ = std::move(value); }

  // Stored as given, without clamping to the range 0 to 1. A theme copy keeps the receiver's
  // values, so both alphas have to be set when the pigment is built.
  double alphaValue() const { return alphaValue_; }
  void setAlphaValue(double value) { alphaValue_ = value; }
  double disableAlphaValue() const { return disableAlphaValue_; }
  void setDisableAlphaValue(double value) { disableAlphaValue_ = value; }

  // Absent when the button has no icon sets.
  const std::optional<VLMTButtonIconsMap>& buttonIcons() const { return buttonIcons_; }
  // The keys given here decide what a theme copy can reach. If this map has "default" and the
  // source has "default" and one more id, only "default" is refreshed. An absent map and an empty
  // one both make the copy skip the icons.
  void setButtonIcons(std::optional<VLMTButtonIconsMap> value) { buttonIcons_ = std::move(value); }
  // The values are typed as the base pigment but may be button pigments; the virtual setPigment
  // then copies their title colours and icons as well.
  const std::optional<VLMTPigmentMap>& supplementalButtonPigment() const { return supplementalButtonPigment_; }
  void setSupplementalButtonPigment(std::optional<VLMTPigmentMap> value) {
    // Replaces the whole map with its pigments, so holders of the earlier entries are no longer
    // updated through this button.
    supplementalButtonPigment_ = std::move(value);
  }

 private:
  bool matchImageColorWithTitle_ = false;
  // Images are shared with whoever set them; replacing one releases only this pigment's hold on
  // it.
  std::shared_ptr<NSImage> normalImage_;
  std::shared_ptr<NSImage> hoverImage_;
  std::shared_ptr<NSImage> pressImage_;
  std::shared_ptr<NSImage> selectImage_;
  std::shared_ptr<NSImage> disableImage_;
  VLButtonBackgroundDrawer backgroundDrawer_;
  VLButtonBackgroundDrawer normalBackgroundDrawer_;
  VLButtonBackgroundDrawer hoverBackgroundDrawer_;
  VLButtonBackgroundDrawer pressBackgroundDrawer_;
  VLButtonBackgroundDrawer selectBackgroundDrawer_;
  VLButtonBackgroundDrawer disableBackgroundDrawer_;
  std::shared_ptr<NSImage> backgroundImage_;
  std::shared_ptr<NSImage> normalBackgroundImage_;
  std::shared_ptr<NSImage> hoverBackgroundImage_;
  std::shared_ptr<NSImage> pressBackgroundImage_;
  std::shared_ptr<NSImage> selectBackgroundImage_;
  std::shared_ptr<NSImage> disableBackgroundImage_;
  // Absent until set. A copy through setPigment leaves this group as it is.
  std::optional<NSColor> backgroundColor_;
  std::optional<NSColor> normalBackgroundColor_;
  std::optional<NSColor> hoverBackgroundColor_;
  std::optional<NSColor> pressBackgoundColor_;
  std::optional<NSColor> selectBackgroundColor_;
  std::optional<NSColor> disableBackgroundColor_;
  std::optional<NSColor> selectedHoverBackgroundColor_;
  // Of the title colours, setPigment copies this one, the normal, hover and press ones, and
  // disabledTitleColor_ and selectedTitleColor_ below.
  std::optional<NSColor> titleColor_;
  std::optional<NSColor> normalTitleColor_;
  std::optional<NSColor> hoverTitleColor_;
  std::optional<NSColor> pressTitleColor_;
  std::optional<NSColor> selectTitleColor_;
  std::optional<NSColor> disableTitleColor_;
  std::optional<NSColor> normalBorderColor_;
  std::optional<NSColor> hoverBorderColor_;
  std::optional<NSColor> pressBorderColor_;
  std::optional<NSColor> selectBorderColor_;
  std::optional<NSColor> disableBorderColor_;
  std::optional<NSColor> unreadColor_;
  std::optional<NSColor> disabledTitleColor_;
  std::optional<NSColor> selectedTitleColor_;
  // Null until set. setPigment writes into these objects and never reassigns the pointers, which
  // is what lets a view keep one across theme changes; a new slot needs its own copyInto line
  // there.
  std::shared_ptr<VLPigment> bgPigment_;
  std::shared_ptr<VLPigment> normalBgPigment_;
  std::shared_ptr<VLPigment> hoverBgPigment_;
  std::shared_ptr<VLPigment> parentHoverBgPigment_;
  std::shared_ptr<VLPigment> pressBgPigment_;
  std::shared_ptr<VLPigment> selectedBgPigment_;
  std::shared_ptr<VLPigment> disabledBgPigment_;
  // Fully opaque unless a builder sets another value.
  double alphaValue_ = 1.0;
  double disableAlphaValue_ = 1.0;
  // Both maps have to be present on the two sides before setPigment looks at their entries, and it
  // matches them by key.
  std::optional<VLMTButtonIconsMap> buttonIcons_;
  std::optional<VLMTPigmentMap> supplementalButtonPigment_;
};
