#pragma once

// The Audio page as its user works it, through its controller: the alert
// it shows (the personal-voice panel, or the unmute dialog's confirmation),
// its input-channel and voice-print dialogs while they show; and its flags.
// The dialogs and the alert are read without a controller too: the My
// Account page's voice-print dialog and the unmute dialog show on the
// Settings window before the Audio page ever did.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Kestrel/VLAlertPanel.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "testing/Audio/AudioRecords.h"
#include "testing/Audio/ChannelsDialogTestApi.h"
#include "testing/Audio/VoicePrintDialogTestApi.h"
#include "testing/Result.h"
#include "testing/Window/SettingWindowTestApi.h"

namespace velt_testing {

class AudioPageTestApi {
 public:
  using Controller = VLAuidoSettingController;

  explicit AudioPageTestApi(std::shared_ptr<Controller> controller) : controller_(std::move(controller)) {}
  // Over the controller the settings manager made for the Audio page; none
  // before the page first showed.
  static AudioPageTestApi current();
  // The host shows Settings on the Audio tab, at a deep link.
  static Result<AudioPageTestApi> open(SettingWindowTestApi& window, const std::string& deeplink = {});
  const std::shared_ptr<Controller>& controller() const { return controller_; }

  Result<AudioFlags> flags() const;
  // The user agrees to the personal-voice disclaimer, or the agreement is forgotten.
  void setDisclaimerAgreed(bool agreed);
  Result<AudioDialogsShown> dialogsShown() const;

  // The alert while it is up; nullptr while none is.
  std::shared_ptr<VLAlertPanel> alertPanel() const;
  std::optional<AudioAlertState> alert() const;
  Result<> pressAlertButton(const std::string& title);
  Result<> escapeAlert();

  // The dialogs while they show, on the Settings window or on the floating
  // panel of a meeting's page.
  std::optional<ChannelsDialogTestApi> channelsDialog() const;
  std::optional<VoicePrintDialogTestApi> voicePrintDialog() const;

 private:
  bool dialogShown(const std::shared_ptr<NSView>& view) const;
  std::shared_ptr<VLVoicePrintViewController> voicePrintDialogMade() const;

  std::shared_ptr<Controller> controller_;
};

}  // namespace velt_testing
