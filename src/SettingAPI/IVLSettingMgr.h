#pragma once

// Router protocol of the Settings window controller.
class IVLSettingMgr {
 public:
  virtual ~IVLSettingMgr() = default;
  virtual void showChatTranslation() {}
};
