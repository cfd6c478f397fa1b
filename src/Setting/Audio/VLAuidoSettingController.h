#pragma once

#include "SettingDialog/SettingItemProtocol/VLSettingItemController.h"

// The Audio page's item controller (the class name keeps its spelling).
class VLAuidoSettingController : public VLSettingItemController {
 public:
  VLSettingItemType type() const override { return 2; }
  // Reached through the Audio tab; their work comes with the controller's own logic.
  virtual void onUpdateAudioSettings() {}
  virtual void startSelectedRecordingMic() {}
  virtual void didLogout() {}
};
