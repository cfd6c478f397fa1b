#pragma once

// The My Account page controller as the encryption manager reaches it: the
// page registers itself as this protocol's singleton with the IM router.
class VLSettingAccountCtrlAPI {
 public:
  virtual ~VLSettingAccountCtrlAPI() = default;
  // Acts as the page's encryption entrance button: opens its encryption window.
  virtual void showEncryptSetting() = 0;
  // The same as refreshEncryptionEntrance.
  virtual void hideEncryptEntranceButton() = 0;
  // While My Account is selected, shows or removes the encryption entrance
  // as isEncryptionEnable of the encryption manager says.
  virtual void refreshEncryptionEntrance() = 0;
};
