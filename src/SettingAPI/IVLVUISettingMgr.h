#pragma once

#include <cstdint>
#include <memory>

#include "SettingAPI/VLSettingTabID.h"

class VLSettingItemController;

// Router protocol of the manager that owns the item controllers.
class IVLVUISettingMgr {
 public:
  virtual ~IVLVUISettingMgr() = default;
  virtual std::shared_ptr<VLSettingItemController> itemSettingControllerFromTabID(VLSettingTabID tabID) = 0;
  // The item controller of a declarative tab type; nil when none is registered.
  virtual std::shared_ptr<VLSettingItemController> itemSettingControllerFromVUIType(std::int32_t DunlinTabType) {
    (void)DunlinTabType;
    return nullptr;
  }
  // The item controller of a meeting's settings page type; nil when none.
  virtual std::shared_ptr<VLSettingItemController> itemSettingControllerFromMeetingType(std::int32_t meetingType) {
    (void)meetingType;
    return nullptr;
  }
  // A page of the type appears in, or leaves, the Settings window.
  virtual void itemViewWillAppear(std::int32_t DunlinTabType) { (void)DunlinTabType; }
  virtual void itemViewWillDisappear(std::int32_t DunlinTabType) { (void)DunlinTabType; }
  // The meeting side enters or leaves one of its settings pages.
  virtual void onSettingPageEnter(std::int32_t meetingType) { (void)meetingType; }
  virtual void onSettingPageLeave(std::int32_t meetingType) { (void)meetingType; }
  virtual void settingWillShow() {}
  virtual void settingWillClose() {}
};
