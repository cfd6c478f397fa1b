#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "AppKit/NSImage.h"
#include "Foundation/NSObject.h"

// The record behind one tile of the Background & Effects page. Every field
// starts as NO, 0 or nil; subclasses compute some of them instead.
class VLVirtualEffectsItemModelBase : public NSObject {
 public:
  using IconCompletion = std::function<void(std::shared_ptr<NSImage>)>;

  virtual std::string name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  virtual std::shared_ptr<NSImage> image() const { return image_; }
  void setImage(std::shared_ptr<NSImage> image) { image_ = std::move(image); }
  std::int32_t index() const { return index_; }
  void setIndex(std::int32_t index) { index_ = index; }
  // The kind of host record behind the tile; each subclass defines its values.
  std::int64_t type() const { return type_; }
  void setType(std::int64_t type) { type_ = type; }
  virtual bool showIcon() const { return showIcon_; }
  void setShowIcon(bool value) { showIcon_ = value; }
  virtual bool showError() const { return showError_; }
  void setShowError(bool value) { showError_ = value; }
  virtual bool showDisable() const { return showDisable_; }
  void setShowDisable(bool value) { showDisable_ = value; }
  virtual bool showDownload() const { return showDownload_; }
  void setShowDownload(bool value) { showDownload_ = value; }
  virtual bool showDownloadError() const { return showDownloadError_; }
  void setShowDownloadError(bool value) { showDownloadError_ = value; }
  virtual bool dataReady() const { return dataReady_; }
  void setDataReady(bool value) { dataReady_ = value; }
  virtual bool canDelete() const { return canDelete_; }
  void setCanDelete(bool value) { canDelete_ = value; }
  virtual std::string disableTip() const { return disableTip_; }
  void setDisableTip(std::string tip) { disableTip_ = std::move(tip); }
  virtual std::string descriptionTip() const { return descriptionTip_; }
  void setDescriptionTip(std::string tip) { descriptionTip_ = std::move(tip); }
  bool isSelected() const { return isSelected_; }
  void setIsSelected(bool value) { isSelected_ = value; }
  virtual bool isEffective() const { return isEffective_; }
  void setIsEffective(bool value) { isEffective_ = value; }

  // Hands the thumbnail over at once; a nil block does nothing.
  virtual void fetchIconCompletion(const IconCompletion& completion) {
    if (completion) completion(image());
  }

 private:
  std::string name_;
  std::shared_ptr<NSImage> image_;
  std::int32_t index_ = 0;
  std::int64_t type_ = 0;
  bool showIcon_ = false;
  bool showError_ = false;
  bool showDisable_ = false;
  bool showDownload_ = false;
  bool showDownloadError_ = false;
  bool dataReady_ = false;
  bool canDelete_ = false;
  std::string disableTip_;
  std::string descriptionTip_;
  bool isSelected_ = false;
  bool isEffective_ = false;
};

// The meeting process's tile record.
class VLVECollectionItemModel : public VLVirtualEffectsItemModelBase {};
// The main process's tile record.
class VLSTVirtualEffectsCollectionItemModel : public VLVirtualEffectsItemModelBase {};
