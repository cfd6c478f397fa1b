/*
 * Declares an abstract set of button looks and the callable type that paints a button's
 * background. Images, background drawers, background images, background colours, title colours and
 * border colours each come as an unprefixed property plus normal, hover, press, select and disable
 * variants. Apart from the destructor the members are pure virtual, so storage, fallback between
 * variants and redrawing are left to the implementing class. Nearly all getters return references,
 * so an implementer needs a lasting member behind them, not a temporary. VLButton takes the drawer
 * type from here and calls it with its full bounds.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"

// A forward declaration is enough because images appear here only as shared_ptr; code that looks
// inside an image needs its full header.
class NSImage;

// Draws a button's background into the current context.
using VLButtonBackgroundDrawer = std::function<void(NSRect dirtyRect)>;

// The per-state look of a button, as the kit's VLButton takes it: images,
// background drawers, images and colours, title and border colours.
class VLButtonPigmentProtocol {
 public:
  // Virtual so that deleting an implementation through a pointer to this interface runs its own
  // destructor.
  virtual ~VLButtonPigmentProtocol() = default;
  // The one plain flag among the properties; it is returned by value, so no reference has to stay
  // valid.
  virtual bool matchImageColorWithTitle() const = 0;
  virtual void setMatchImageColorWithTitle(bool value) = 0;
  // The reference is to the implementer's own pointer, which may be null, so copy it to keep the
  // image past a later setter call.
  virtual const std::shared_ptr<NSImage>& image() const = 0;
  // Setters take their argument by value, so an implementer can move it into place while a
  // caller's own copy stays untouched.
  virtual void setImage(std::shared_ptr<NSImage> value) = 0;
  virtual const std::shared_ptr<NSImage>& normalImage() const = 0;
  virtual void setNormalImage(std::shared_ptr<NSImage> value) = 0;
  virtual const std::shared_ptr<NSImage>& hoverImage() const = 0;
  virtual void setHoverImage(std::shared_ptr<NSImage> value) = 0;
  virtual const std::shared_ptr<NSImage>& pressImage() const = 0;
  virtual void setPressImage(std::shared_ptr<NSImage> value) = 0;
  virtual const std::shared_ptr<NSImage>& selectImage() const = 0;
  virtual void setSelectImage(std::shared_ptr<NSImage> value) = 0;
  virtual const std::shared_ptr<NSImage>& disableImage() const = 0;
  virtual void setDisableImage(std::shared_ptr<NSImage> value) = 0;
  // An empty drawer is a possible value, and calling one throws std::bad_function_call, so test it
  // before use, as VLButton::drawRect does.
  virtual const VLButtonBackgroundDrawer& backgroundDrawer() const = 0;
  virtual void setBackgroundDrawer(VLButtonBackgroundDrawer value) = 0;
  virtual const VLButtonBackgroundDrawer& normalBackgroundDrawer() const = 0;
  virtual void setNormalBackgroundDrawer(VLButtonBackgroundDrawer value) = 0;
  virtual const VLButtonBackgroundDrawer& hoverBackgroundDrawer() const = 0;
  virtual void setHoverBackgroundDrawer(VLButtonBackgroundDrawer value) = 0;
  virtual const VLButtonBackgroundDrawer& pressBackgroundDrawer() const = 0;
  virtual void setPressBackgroundDrawer(VLButtonBackgroundDrawer value) = 0;
  virtual const VLButtonBackgroundDrawer& selectBackgroundDrawer() const = 0;
  virtual void setSelectBackgroundDrawer(VLButtonBackgroundDrawer value) = 0;
  virtual const VLButtonBackgroundDrawer& disableBackgroundDrawer() const = 0;
  virtual void setDisableBackgroundDrawer(VLButtonBackgroundDrawer value) = 0;
  // Held apart from the drawers and the fill colours; the interface sets no precedence for when
  // several are present in one state.
  virtual const std::shared_ptr<NSImage>& backgroundImage() const = 0;
  virtual void setBackgroundImage(std::shared_ptr<NSImage> value) = 0;
  virtual const std::shared_ptr<NSImage>& normalBackgroundImage() const = 0;
  virtual void setNormalBackgroundImage(std::shared_ptr<NSImage> value) = 0;
  virtual const std::shared_ptr<NSImage>& hoverBackgroundImage() const = 0;
  virtual void setHoverBackgroundImage(std::shared_ptr<NSImage> value) = 0;
  virtual const std::shared_ptr<NSImage>& pressBackgroundImage() const = 0;
  virtual void setPressBackgroundImage(std::shared_ptr<NSImage> value) = 0;
  virtual const std::shared_ptr<NSImage>& selectBackgroundImage() const = 0;
  virtual void setSelectBackgroundImage(std::shared_ptr<NSImage> value) = 0;
  virtual const std::shared_ptr<NSImage>& disableBackgroundImage() const = 0;
  virtual void setDisableBackgroundImage(std::shared_ptr<NSImage> value) = 0;
  // Optional, so an unset colour (nullopt) stays distinct from a set one, even a fully transparent
  // one.
  virtual const std::optional<NSColor>& backgroundColor() const = 0;
  virtual void setBackgroundColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& normalBackgroundColor() const = 0;
  virtual void setNormalBackgroundColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& hoverBackgroundColor() const = 0;
  virtual void setHoverBackgroundColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& pressBackgoundColor() const = 0;
  // VLButton's own setter of this name takes a plain NSColor; this one also accepts nullopt, which
  // lets the colour be cleared.
  virtual void setPressBackgoundColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& selectBackgroundColor() const = 0;
  virtual void setSelectBackgroundColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& disableBackgroundColor() const = 0;
  virtual void setDisableBackgroundColor(std::optional<NSColor> value) = 0;
  // Covers two states at once, selected and hovered; background colour is the one group with such
  // a variant.
  virtual const std::optional<NSColor>& selectedHoverBackgroundColor() const = 0;
  virtual void setSelectedHoverBackgroundColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& titleColor() const = 0;
  virtual void setTitleColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& normalTitleColor() const = 0;
  virtual void setNormalTitleColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& hoverTitleColor() const = 0;
  virtual void setHoverTitleColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& pressTitleColor() const = 0;
  virtual void setPressTitleColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& selectTitleColor() const = 0;
  virtual void setSelectTitleColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& disableTitleColor() const = 0;
  virtual void setDisableTitleColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& borderColor() const = 0;
  virtual void setBorderColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& normalBorderColor() const = 0;
  virtual void setNormalBorderColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& hoverBorderColor() const = 0;
  virtual void setHoverBorderColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& pressBorderColor() const = 0;
  virtual void setPressBorderColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& selectBorderColor() const = 0;
  virtual void setSelectBorderColor(std::optional<NSColor> value) = 0;
  virtual const std::optional<NSColor>& disableBorderColor() const = 0;
  virtual void setDisableBorderColor(std::optional<NSColor> value) = 0;
  // Stands alone, with no per-state variants.
  virtual const std::optional<NSColor>& unreadColor() const = 0;
  virtual void setUnreadColor(std::optional<NSColor> value) = 0;
};
