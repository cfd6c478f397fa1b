/*
 * Keeps seven shared images for one button face, which VLMTButtonPigment stores by icon id and
 * refills through setImagesFrom when another pigment is copied into it.
 */
#pragma once

#include <memory>

#include "Foundation/NSObject.h"

class NSImage;

// The images of one button face in each state.
class VLMTButtonIcons : public NSObject {
 public:
  // Takes the other set's images, the same objects; nil clears them all.
  void setImagesFrom(const VLMTButtonIcons* other) {
    // Each slot is overwritten even when the other set has none there: if the source has only
    // icon_ and hoverIcon_, the other five end up null. A new image field needs a line here too,
    // or it would keep the former image after a copy.
    icon_ = other ? other->icon_ : nullptr;
    normalIcon_ = other ? other->normalIcon_ : nullptr;
    hoverIcon_ = other ? other->hoverIcon_ : nullptr;
    pressIcon_ = other ? other->pressIcon_ : nullptr;
    disabledIcon_ = other ? other->disabledIcon_ : nullptr;
    selectedIcon_ = other ? other->selectedIcon_ : nullptr;
    morePanelIcon_ = other ? other->morePanelIcon_ : nullptr;
  }

  // The getters return a reference to the slot itself, so it shows the new image after a later
  // set; copy the pointer to keep the old one.
  const std::shared_ptr<NSImage>& icon() const { return icon_; }
  void setIcon(std::shared_ptr<NSImage> image) { icon_ = std::move(image); }
  const std::shared_ptr<NSImage>& normalIcon() const { return normalIcon_; }
  void setNormalIcon(std::shared_ptr<NSImage> image) { normalIcon_ = std::move(image); }
  const std::shared_ptr<NSImage>& hoverIcon() const { return hoverIcon_; }
  void setHoverIcon(std::shared_ptr<NSImage> image) { hoverIcon_ = std::move(image); }
  const std::shared_ptr<NSImage>& pressIcon() const { return pressIcon_; }
  void setPressIcon(std::shared_ptr<NSImage> image) { pressIcon_ = std::move(image); }
  const std::shared_ptr<NSImage>& disabledIcon() const { return disabledIcon_; }
  void setDisabledIcon(std::shared_ptr<NSImage> image) { disabledIcon_ = std::move(image); }
  const std::shared_ptr<NSImage>& selectedIcon() const { return selectedIcon_; }
  void setSelectedIcon(std::shared_ptr<NSImage> image) { selectedIcon_ = std::move(image); }
  // The image shown when the button sits in the toolbar's overflow panel.
  const std::shared_ptr<NSImage>& morePanelIcon() const { return morePanelIcon_; }
  void setMorePanelIcon(std::shared_ptr<NSImage> image) { morePanelIcon_ = std::move(image); }

 private:
  // Null until set, and shared with the source set after setImagesFrom.
  std::shared_ptr<NSImage> icon_;
  std::shared_ptr<NSImage> normalIcon_;
  std::shared_ptr<NSImage> hoverIcon_;
  std::shared_ptr<NSImage> pressIcon_;
  std::shared_ptr<NSImage> disabledIcon_;
  std::shared_ptr<NSImage> selectedIcon_;
  std::shared_ptr<NSImage> morePanelIcon_;
};
