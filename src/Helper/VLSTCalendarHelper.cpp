/*
 * Asks the user profile for the calendar side panel switch; no profile means off.
 */
#include "Helper/VLSTCalendarHelper.h"

#include "App/INVQPTUserProfile.h"
#include "Base/VLSettingHelper.h"

bool VLSTCalendarHelper::isCalendarSidePanelEnabled() {
  auto* profile = VLSettingHelper::userProfile();
  return profile && profile->IsCalendarSidePanelEnabled() != 0;
}
