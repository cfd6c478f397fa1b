#pragma once

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingAudioTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
  // The host's requests, passed to the Audio page's item controller.
  virtual void onUpdateAudioSettings() = 0;
  virtual void startSelectedRecordingMic() = 0;
};
