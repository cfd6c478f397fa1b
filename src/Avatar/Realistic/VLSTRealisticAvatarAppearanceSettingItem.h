#pragma once

#include <memory>

#include "VirtualEffects/Common/VLVEVideoSettingItem.h"

// The main process's panel row: the same row.
class VLSTRealisticAvatarAppearanceSettingItem : public VLVEVideoSettingItem {
 public:
  using VLVEVideoSettingItem::VLVEVideoSettingItem;
  static std::shared_ptr<VLSTRealisticAvatarAppearanceSettingItem> initWithFrame() {
    return make<VLSTRealisticAvatarAppearanceSettingItem>();
  }
};
