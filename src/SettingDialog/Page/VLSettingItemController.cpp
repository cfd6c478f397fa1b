#include "SettingDialog/SettingItemProtocol/VLSettingItemController.h"

#include "SettingDialog/IVLSettingWindow.h"
#include "SettingDialog/VLSettingVuiEvent.h"
#include "Starling/VLRouterCenter.h"

void VLSettingItemController::dispatchEvent(const VLSettingVuiEvent& event) {
  if (event.type == 1)
    onSettingUIEventFromMeeting(event.eventParam);
  else
    onSettingUIEvent(event.eventParam);
}

std::shared_ptr<IVLSettingWindow> VLSettingItemController::settingWindow() const {
  return VLRouterCenter::shared().singletonForProtocol<IVLSettingWindow>();
}
