#pragma once

#include <cstdint>
#include <string>

#include "App/HostEventProtocols.h"
#include "App/VLVoiceNotesProtocol.h"
#include "SettingDialog/Page/VLSettingDeclarativePage.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"

class VLSettingNotificationTab;

// The Notifications & Sounds page: builds its panel as a custom view and
// checks the ringtone bundle each time it does, fills the panel's model when
// shown, follows its deep links and, while shown, relays device,
// ringtone-preview and voice-notes events to the model on the main thread.
class VLSettingNotificationViewController : public VLSettingDeclarativePage,
                                            public IVLDeviceProtocol,
                                            public VLVoiceNotesProtocol,
                                            public VLPSAudioStatusProtocol {
 public:
  // The Notifications & Sounds tab does not show in this build.
  static bool isVisible() { return false; }

  std::shared_ptr<VLSettingNotificationTab> settingTab() const;

  void userWillSearch() override;
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;
  void navigateToDeeplink() override;
  void onIncomingCallRingtoneSettingsChanged();
  void initNewChatSettings();

  // IVLDeviceProtocol.
  void onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t handle) override;
  // VLVoiceNotesProtocol.
  void onVoiceNotesSettingChanged() override;
  // VLPSAudioStatusProtocol.
  void psPlayRingToneSeriallyStopped(unsigned long scene, const std::string& filePath) override;

 protected:
  // The panel through the engine's custom-view template.
  std::unique_ptr<vui::View> makePanel() const override;
  void panelDidLoad() override;

 private:
  void onMain(std::function<void()> block);
};
