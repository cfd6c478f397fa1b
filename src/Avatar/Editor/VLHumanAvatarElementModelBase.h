#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "Foundation/NSObject.h"
#include "Plover/Custom3DAvatarElement.h"
#include "SettingsServiceClient/VLPSUIUtil.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLUtil.h"

// The record behind one cell of the avatar editor's grid: an element, a
// colour, an effect or the none item. The manager fills and selects it; the
// grid and the cell read it. Whether the element's data is on the machine is
// asked of the copy's backend at every read: nothing of it is kept.
template <class Copy>
class VLHumanAvatarElementModelBase : public NSObject {
 public:
  using Self = typename Copy::ElementModel;
  using ElementId = velt_data::Custom3DAvatarElementId;
  static constexpr NSSize kSwatchSize{60, 60};
  // A 160-point cell at twice the screen's scale.
  static constexpr double kMaxThumbnailPixels = 320;
  static constexpr std::uint32_t kNoneTileColor = 0x232333;

  static std::shared_ptr<Self> itemWithAvatarElement(const velt_data::Custom3DAvatarElement_s* item) {
    auto model = std::make_shared<Self>();
    return model->initElementWithItem(item) ? model : nullptr;
  }
  static std::shared_ptr<Self> itemWithAvatarElementColor(const velt_data::Custom3DAvatarElementColor_s* item) {
    auto model = std::make_shared<Self>();
    return model->initElementColorWithItem(item) ? model : nullptr;
  }
  static std::shared_ptr<Self> itemWithAvatarElementEffect(const velt_data::Custom3DAvatarElementEffect_s* item) {
    auto model = std::make_shared<Self>();
    return model->initElementEffectWithItem(item) ? model : nullptr;
  }
  static std::shared_ptr<Self> generateNoneItem() {
    auto model = std::make_shared<Self>();
    model->setIcon(
        VLPSUIUtil::generateNoneIconWithSize(kSwatchSize, NSColor::whiteColor(), NSColorFromHex(kNoneTileColor)));
    model->setName(localizedString("LN_None_75803"));
    model->setIsNoneItem(true);
    model->setIsvalid(true);
    return model;
  }
  // Only the low 24 bits are a colour.
  static NSColor bskRGBColorToColor(std::uint64_t value) {
    auto rgb = static_cast<std::uint32_t>(value & 0xFFFFFF);
    return NSColorFromHex(rgb);
  }

  bool initElementWithItem(const velt_data::Custom3DAvatarElement_s* item) {
    if (!item) return false;
    elementID_ = item->elementId;
    fill(item->elementId, item->name, item->thumbPath);
    return true;
  }
  bool initElementEffectWithItem(const velt_data::Custom3DAvatarElementEffect_s* item) {
    if (!item) return false;
    isEffectItem_ = true;
    effectID_ = item->elementId;
    fill(item->elementId, item->name, item->thumbPath);
    return true;
  }
  bool initElementColorWithItem(const velt_data::Custom3DAvatarElementColor_s* item) {
    if (!item) return false;
    isColorItem_ = true;
    isvalid_ = isValidId(item->elementId);
    if (!item->name.IsEmpty()) name_ = item->name.str();
    bskRGBColor_ = item->color;
    icon_ = NSImage::imageWithSize(kSwatchSize, [color = bskRGBColorToColor(item->color)](NSRect rect) {
      auto& context = NSGraphicsContext::currentContext();
      context.setFillColor(color);
      context.fill(rect);
      return true;
    });
    return true;
  }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& thumbPath() const { return thumbPath_; }
  void setThumbPath(std::string path) { thumbPath_ = std::move(path); }
  const std::string& typeTitle() const { return typeTitle_; }
  void setTypeTitle(std::string title) { typeTitle_ = std::move(title); }
  // Loaded from the thumbnail file on the first read that finds one; while
  // there is none, or it does not decode, every read tries again.
  const std::shared_ptr<NSImage>& icon() {
    if (icon_ || thumbPath_.empty()) return icon_;
    std::error_code failed;
    if (!std::filesystem::exists(thumbPath_, failed)) return icon_;
    icon_ = vl_imageSourceThumbnail(thumbPath_, kMaxThumbnailPixels, true, false);
    if (icon_) icon_->setName(std::filesystem::path(thumbPath_).filename().string());
    return icon_;
  }
  void setIcon(std::shared_ptr<NSImage> icon) { icon_ = std::move(icon); }
  int elementCategory() const { return elementCategory_; }
  void setElementCategory(int category) { elementCategory_ = category; }
  int colorCategory() const { return colorCategory_; }
  void setColorCategory(int category) { colorCategory_ = category; }
  int effectCategory() const { return effectCategory_; }
  void setEffectCategory(int category) { effectCategory_ = category; }
  const ElementId& elementID() const { return elementID_; }
  void setElementID(ElementId id) { elementID_ = id; }
  const ElementId& effectID() const { return effectID_; }
  void setEffectID(ElementId id) { effectID_ = id; }
  std::uint64_t bskRGBColor() const { return bskRGBColor_; }
  void setBskRGBColor(std::uint64_t color) { bskRGBColor_ = color; }
  int type() const { return (isEffectItem_ ? effectID_ : elementID_).type; }
  int index() const { return (isEffectItem_ ? effectID_ : elementID_).index; }
  bool isvalid() const { return isvalid_; }
  void setIsvalid(bool valid) { isvalid_ = valid; }
  bool isSelected() const { return isSelected_; }
  void setIsSelected(bool selected) { isSelected_ = selected; }
  bool isNoneItem() const { return isNoneItem_; }
  void setIsNoneItem(bool on) { isNoneItem_ = on; }
  bool isColorItem() const { return isColorItem_; }
  void setIsColorItem(bool on) { isColorItem_ = on; }
  bool isEffectItem() const { return isEffectItem_; }
  void setIsEffectItem(bool on) { isEffectItem_ = on; }

  // None, colour and effect items need no data; an element only what the
  // host answers 1 to.
  bool isElementDataReady() const {
    if (needsNoData()) return true;
    return Copy::backend().elementDataReady(elementID_) == 1;
  }
  bool isDownloading() const {
    if (needsNoData()) return false;
    return Copy::backend().elementDownloading(elementID_) == 1;
  }
  // YES when the host took the request; the manager asks it of elements only.
  bool startDownloadData() { return Copy::backend().downloadElement(elementID_) == 1; }

 private:
  static bool isValidId(const ElementId& id) { return id.type > 0 && id.index > 0; }
  bool needsNoData() const { return isNoneItem_ || isColorItem_ || isEffectItem_; }
  void fill(const ElementId& id, const Bsk::CStringT<char>& name, const Bsk::CStringT<char>& thumbPath) {
    isvalid_ = isValidId(id);
    if (!name.IsEmpty()) name_ = name.str();
    if (!thumbPath.IsEmpty()) thumbPath_ = thumbPath.str();
    icon_ = nullptr;
  }

  std::string name_, thumbPath_, typeTitle_;
  std::shared_ptr<NSImage> icon_;
  int elementCategory_ = 0, colorCategory_ = 0, effectCategory_ = 0;
  ElementId elementID_, effectID_;
  std::uint64_t bskRGBColor_ = 0;
  bool isvalid_ = false, isSelected_ = false, isNoneItem_ = false, isColorItem_ = false, isEffectItem_ = false;
};
