#pragma once

#include <memory>

#include "App/HostEventProtocols.h"
#include "Setting/Audio/VLSettingAudioViewController.h"
#include "SettingAPI/TabProtocols/IVLSettingAudioTab.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"

class VLAuidoSettingController;

// The Audio tab (id 4): its page hosts the declarative Audio panel; the host's
// audio requests and the log-out reach the page's item controller.
class VLSettingAudioTab : public VLSettingPageTab<VLSettingAudioViewController>,
                          public IVLSettingAudioTab,
                          public VLLoginProtocol {
 public:
  static std::shared_ptr<VLSettingAudioTab> shared();
  static void load();
  // Made by shared(): registers the tab for log-in events.
  void init();

  void registerTab() override;
  void onUpdateAudioSettings() override;
  void startSelectedRecordingMic() override;
  void didLogout() override;

  void cleanUp() override;
  void windowWillActivate() override;
  void windowWillClose(const NSNotification& notification) override;

 private:
  std::shared_ptr<VLAuidoSettingController> audioController();
};
