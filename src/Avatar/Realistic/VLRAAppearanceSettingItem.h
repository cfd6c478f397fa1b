#pragma once

#include <memory>

#include "VirtualEffects/Common/VLVEVideoSettingItem.h"

// One on/off row of the camera appearance panel: the effects page's row
// (icon, title, help, hidden "NEW" badge, toggle), under the panel's name.
class VLRAAppearanceSettingItem : public VLVEVideoSettingItem {
 public:
  using VLVEVideoSettingItem::VLVEVideoSettingItem;
  // initWithFrame: with a zero frame; the owner sizes the row.
  static std::shared_ptr<VLRAAppearanceSettingItem> initWithFrame() { return make<VLRAAppearanceSettingItem>(); }
};
