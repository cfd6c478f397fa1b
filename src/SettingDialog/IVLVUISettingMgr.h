#pragma once

#include <memory>

#include "SettingDialog/VLSettingTabID.h"

class VLSettingItemController;

// Router protocol of the manager that owns the item controllers.
class IVLVUISettingMgr {
 public:
  virtual ~IVLVUISettingMgr() = default;
  virtual std::shared_ptr<VLSettingItemController> itemSettingControllerFromTabID(VLSettingTabID tabID) = 0;
};
