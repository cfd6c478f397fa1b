#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewItem.h"

// None, Blur, Add and Create.
class VLVECollectionViewVBActionItem : public VLVirtualEffectsCollectionViewItem {};
class VLSTVirtualEffectsCollectionViewVBActionItem : public VLVECollectionViewVBActionItem {};

// Asked to delete the tile's background when the user removes it.
class VLVirtualEffectsCollectionViewVBItemDelegate {
 public:
  virtual ~VLVirtualEffectsCollectionViewVBItemDelegate() = default;
  virtual void deleteVBItemWithModel(const VLVirtualEffectsCollectionViewItem::ItemModel& model) = 0;
};
using VLSTVirtualEffectsCollectionViewVBItemDelegate = VLVirtualEffectsCollectionViewVBItemDelegate;

// An image or video background.
class VLVirtualEffectsCollectionViewVBItem : public VLVirtualEffectsCollectionViewItem {
 public:
  std::int64_t scene() const { return scene_; }
  void setScene(std::int64_t scene) { scene_ = scene; }
  std::shared_ptr<VLVirtualEffectsCollectionViewVBItemDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLVirtualEffectsCollectionViewVBItemDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  // The tile's delete command.
  void deleteItem() {
    if (auto d = delegate()) d->deleteVBItemWithModel(model());
  }

 private:
  std::int64_t scene_ = 0;
  std::weak_ptr<VLVirtualEffectsCollectionViewVBItemDelegate> delegate_;
};
class VLSTVirtualEffectsCollectionViewVBItem : public VLVirtualEffectsCollectionViewVBItem {};

// The wide tile that sends the user to the web settings.
class VLVECollectionNavigateToWebSettingItem : public NSCollectionViewItem {
 public:
  // 0 backgrounds, 1 filters, 2 avatars.
  void setItemType(std::int64_t type) {
    static const char* const kTexts[] = {"LN_VBDisabled_259492", "LN_FiltersDisabled_259492",
                                         "LN_AvatarsDisabled_326342"};
    itemType_ = type;
    text_ = type >= 0 && type < 3 ? localizedString(kTexts[type]) : std::string();
  }
  std::int64_t itemType() const { return itemType_; }
  const std::string& text() const { return text_; }

 private:
  std::int64_t itemType_ = 0;
  std::string text_;
};
class VLSTVirtualEffectsCollectionNavigateToWebSettingItem : public VLVECollectionNavigateToWebSettingItem {};
