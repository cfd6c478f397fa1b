/*
 * Sends a panel event to one of two handlers by its type, and looks the Settings window up in the
 * router on every call instead of storing it.
 */
#include "SettingDialog/Page/VLSettingItemController.h"

#include "SettingAPI/IVLSettingWindow.h"
#include "SettingDialog/Page/VLSettingVuiEvent.h"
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
