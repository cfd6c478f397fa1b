/*
 * Routes an event by its type: 1 goes to the meeting handler, anything else to the ordinary one.
 */
#include "SettingDialog/SettingItemProtocol/VLSettingItemController.h"

#include "SettingDialog/VLSettingVuiEvent.h"

void VLSettingItemController::dispatchEvent(const VLSettingVuiEvent& event) {
  if (event.type == 1)
    onSettingUIEventFromMeeting(event.eventParam);
  else
    onSettingUIEvent(event.eventParam);
}
