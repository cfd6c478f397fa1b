#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"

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
