#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/NSObject.h"
#include "Plover/PhotorealisticAvatarElement.h"

// One garment as the outfit strip knows it, copied from the host's record
// (ElementId: the copy's id class). A string the host leaves empty stays
// nil, never "".
template <class ElementId>
class VLRAOutfitElementBase : public NSObject {
 public:
  using Text = std::optional<std::string>;

  const std::shared_ptr<ElementId>& elementId() const { return elementId_; }
  void setElementId(std::shared_ptr<ElementId> id) { elementId_ = std::move(id); }
  std::int32_t version() const { return version_; }
  void setVersion(std::int32_t version) { version_ = version; }
  // Carried: the strip keeps the host's order.
  std::int32_t order() const { return order_; }
  void setOrder(std::int32_t order) { order_ = order; }
  const Text& thumbnailPath() const { return thumbnailPath_; }
  void setThumbnailPath(Text path) { thumbnailPath_ = std::move(path); }
  const Text& thumbnailFileId() const { return thumbnailFileId_; }
  void setThumbnailFileId(Text id) { thumbnailFileId_ = std::move(id); }
  const Text& fileId() const { return fileId_; }
  void setFileId(Text id) { fileId_ = std::move(id); }
  const Text& name() const { return name_; }
  void setName(Text name) { name_ = std::move(name); }
  const Text& desc() const { return desc_; }
  void setDesc(Text desc) { desc_ = std::move(desc); }

  // The copy's element from the host's record, which is read here and
  // never kept; nil for a null one.
  template <class Element>
  static std::shared_ptr<Element> fromRecord(const velt_data::PhotorealisticAvatarElement_s* record) {
    if (!record) return nullptr;
    auto element = std::make_shared<Element>();
    element->setElementId(std::make_shared<ElementId>(record->elementId.type, record->elementId.index));
    element->setVersion(record->version);
    element->setOrder(record->order);
    element->setThumbnailPath(text(record->thumbPath));
    element->setThumbnailFileId(text(record->thumbFileId));
    element->setFileId(text(record->fileId));
    element->setName(text(record->name));
    element->setDesc(text(record->description));
    return element;
  }

 private:
  static Text text(const Bsk::CStringT<char>& value) {
    if (value.IsEmpty()) return std::nullopt;
    return value.str();
  }

  std::shared_ptr<ElementId> elementId_;
  std::int32_t version_ = 0;
  std::int32_t order_ = 0;
  Text thumbnailPath_, thumbnailFileId_, fileId_, name_, desc_;
};
