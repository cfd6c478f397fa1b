#pragma once

// The main application's notification-setting manager.
class NotificationSettingMgr {
 public:
  virtual ~NotificationSettingMgr() = default;
};
