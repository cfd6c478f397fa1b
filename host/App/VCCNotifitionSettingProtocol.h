#pragma once

// Router event protocol of the contact centre: its message notification
// setting changed.
class VCCNotifitionSettingProtocol {
 public:
  virtual ~VCCNotifitionSettingProtocol() = default;
  virtual void onCCMessageNotifySettingChanged() {}
};
