#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "Foundation/NSObject.h"
#include "Foundation/VLThreadCheck.h"
#include "Plover/PhotorealisticAvatarElement.h"
#include "Starling/VLHexColor.h"

// One entry of the outfit strip: "Use Photo" (the photo's own clothes) or a
// garment of the host's store, with the download state of the garment's
// preview. The host is reached only through the copy's facade (Copy:
// OutfitModel, OutfitElement, backend()), asked afresh each time; nothing
// is cached but the three preview fields, which refreshPreviewStatus reads
// again.
// Main thread only.
template <class Copy>
class VLRAOutfitModelBase : public NSObject {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::OutfitModel;
  using Model = typename Copy::OutfitModel;
  using Element = typename Copy::OutfitElement;
  using Text = std::optional<std::string>;
  static constexpr std::int64_t kUsePhoto = 0;
  static constexpr std::int64_t kGarment = 1;
  static constexpr NSSize kUsePhotoSize{112, 63};
  static constexpr std::uint32_t kUsePhotoColor = 0x232333;

  static std::shared_ptr<Model> usePhotoModel() {
    VL_CHECK_MAIN_THREAD();
    auto model = std::make_shared<Model>();
    model->outfitType_ = kUsePhoto;
    model->isSelected_ = true;
    model->thumbnailImage_ = NSImage::imageWithSize(kUsePhotoSize, [](NSRect rect) {
      auto& context = NSGraphicsContext::currentContext();
      context.setFillColor(NSColorFromHex(kUsePhotoColor));
      context.fill(rect);
      return true;
    });
    return model;
  }
  // The thumbnail is read now, from the host's local file, with no cache;
  // one that is missing or does not decode leaves it nil.
  static std::shared_ptr<Model> initWithElement(std::shared_ptr<Element> element) {
    VL_CHECK_MAIN_THREAD();
    auto model = std::make_shared<Model>();
    model->outfitType_ = kGarment;
    if (element && element->thumbnailPath() && !element->thumbnailPath()->empty())
      model->thumbnailImage_ = NSImage::initWithContentsOfURL(*element->thumbnailPath());
    model->element_ = std::move(element);
    return model;
  }

  std::int64_t outfitType() const { return outfitType_; }
  void setOutfitType(std::int64_t type) { outfitType_ = type; }
  const std::shared_ptr<Element>& element() const { return element_; }
  void setElement(std::shared_ptr<Element> element) { element_ = std::move(element); }
  const std::shared_ptr<NSImage>& thumbnailImage() const { return thumbnailImage_; }
  void setThumbnailImage(std::shared_ptr<NSImage> image) { thumbnailImage_ = std::move(image); }
  bool isSelected() const { return isSelected_; }
  void setIsSelected(bool selected) { isSelected_ = selected; }
  bool isPreviewDownloaded() const { return isPreviewDownloaded_; }
  void setIsPreviewDownloaded(bool on) { isPreviewDownloaded_ = on; }
  bool isPreviewDownloading() const { return isPreviewDownloading_; }
  void setIsPreviewDownloading(bool on) { isPreviewDownloading_ = on; }
  const Text& previewImagePath() const { return previewImagePath_; }
  void setPreviewImagePath(Text path) { previewImagePath_ = std::move(path); }

  void refreshPreviewStatus() {
    VL_CHECK_MAIN_THREAD();
    auto id = garmentId();
    if (!id) {
      isPreviewDownloaded_ = isPreviewDownloading_ = false;
      previewImagePath_.reset();
      return;
    }
    auto& facade = Copy::backend();
    isPreviewDownloaded_ = facade.isGarmentPreviewDownloaded(&*id);
    isPreviewDownloading_ = facade.isGarmentPreviewDownloading(&*id);
    previewImagePath_.reset();
    if (!isPreviewDownloaded_) return;
    auto path = facade.getGarmentPreviewConfig(&*id).previewImagePath;
    if (!path.IsEmpty()) previewImagePath_ = path.str();
  }
  // One request: the flag is set at once, before the host says anything,
  // so a second call asks for nothing.
  void downloadPreviewIfNeeded() {
    VL_CHECK_MAIN_THREAD();
    auto id = garmentId();
    if (!id || isPreviewDownloaded_ || isPreviewDownloading_) return;
    Copy::backend().downloadGarmentPreview(&*id);
    isPreviewDownloading_ = true;
  }

 protected:
  // What the copy's host-record initialiser does: convert, make, read the
  // preview state. Nil for a null record.
  static std::shared_ptr<Model> initWithRecord(const velt_data::PhotorealisticAvatarElement_s* record) {
    if (!record) return nullptr;
    auto model = initWithElement(Element::template fromRecord<Element>(record));
    model->refreshPreviewStatus();
    return model;
  }

 private:
  // The host's id of a garment that has one; "Use Photo" and a garment
  // without element or id have none and act alike.
  std::optional<velt_data::Custom3DAvatarElementId> garmentId() const {
    if (outfitType_ != kGarment || !element_ || !element_->elementId()) return std::nullopt;
    return element_->elementId()->hostId();
  }

  std::int64_t outfitType_ = kUsePhoto;
  std::shared_ptr<Element> element_;
  std::shared_ptr<NSImage> thumbnailImage_;
  bool isSelected_ = false;
  bool isPreviewDownloaded_ = false;
  bool isPreviewDownloading_ = false;
  Text previewImagePath_;
};
