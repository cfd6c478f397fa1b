#pragma once

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingNotificationTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
  // The phone's ringtone settings changed: the shown page rebuilds its rows.
  virtual void onIncomingCallRingtoneSettingsChanged() = 0;
  virtual void onCallQueueSettingUpdated() = 0;
  virtual void updateIncomingCallFocusControl() = 0;
};
