/*
 * Fills the shared alert with the disclaimers, the recording result and the delete questions about
 * voice prints. Each method returns once the alert is set up; the real work sits in the button
 * actions, which run later and get the controller passed in. The two disclaimers for switching the
 * feature on go on to checkPersonalizedVoiceState after OK, the one for recording goes on to
 * onVoicePrint. Cancel in these three records no agreement and only refreshes the audio profile
 * part of the panel.
 */
#include "Setting/Audio/VLAuidoSettingController.h"

#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Helper/VLTextPlaceholder.h"
#include "Setting/Audio/VLAuidoSettingController+Internal.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

using namespace vl_audio_setting;

namespace {
const char* const kOK = "OK";
const char* const kCancel = "Cancel";
const char* const kRecordingDisclaimer = "LN_Create_Voice_Recording_Disclaimer_740471";
const char* const kRecordingDisclaimerInfo = "LN_Create_Voice_Recording_Disclaimer_Info_740471";

constexpr std::uint64_t kVoicePrintSucceeded = 3;
constexpr int kBodyTypography = 6;

NSAttributedString secondaryText(const std::string& text, NSFont font) {
  NSStringAttributes attributes;
  attributes.font = font;
  attributes.color = StarlingColor::vlSecTextColor();
  return NSAttributedString(text, attributes);
}

// Takes a controller it does not need so that it can serve directly as a button's action.
void refreshModeSection(VLAuidoSettingController&) { CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI(); }

NSAttributedString disclaimerText(const char* key) {
  return secondaryText(localizedString(key), NSFont::systemFontOfSize(kPanelTextSize));
}
}  // namespace

void VLAuidoSettingController::showPersonalVoiceDisclaimer() {
  // The new text goes into the same alert object, so one that is still on screen is told to close
  // first.
  closePersonalVoiceDisclaimerIfNeed();
  showPanel(localizedString("LN_PSE_Auto_Record_840003"), disclaimerText("LN_PSE_Enable_Disclaimer_631613"),
            {kOK,
             [](auto& self) {
               // The agreement comes before the check, so that the check can already take it into
               // account.
               self.agreePersonalVoiceDisclaimer();
               self.checkPersonalizedVoiceState();
             }},
            {kCancel, refreshModeSection});
}

void VLAuidoSettingController::showAudioSmartRecognitionDisclaimer() {
  closePersonalVoiceDisclaimerIfNeed();
  showPanel(localizedString(kRecordingDisclaimer), disclaimerText(kRecordingDisclaimerInfo),
            {kOK,
             [](auto& self) {
               self.agreeAudioSmartRecognitionDisclaimer();
               self.checkPersonalizedVoiceState();
             }},
            {kCancel, refreshModeSection});
}

void VLAuidoSettingController::confirmAudioSmartRecognitionDiscalimer() {
  closePersonalVoiceDisclaimerIfNeed();
  showPanel(localizedString(kRecordingDisclaimer), disclaimerText(kRecordingDisclaimerInfo),
            {kOK,
             [](auto& self) {
               self.agreeAudioSmartRecognitionDisclaimer();
               // Recording was what the user asked for, so OK leads straight on to it instead of
               // to the state check.
               self.onVoicePrint();
             }},
            {kCancel, refreshModeSection});
}

void VLAuidoSettingController::showVoicePrintResultIfNeed() {
  auto state = voicePrintVewCtrl()->voicePrintState();
  VLSettingLog("self.isVoicePrint = %d, state = %lu", isVoicePrint_, static_cast<unsigned long>(state));
  // Shown only when isVoicePrint_ is false and the state is exactly 3; with state 2, for example,
  // nothing appears.
  if (isVoicePrint_ || state != kVoicePrintSucceeded) return;
  bool smart = isAudioSmartRecognitionEnable();
  std::string message;
  std::string information;
  if (smart) {
    message = localizedString("LN_Voice_Recorded_Success_740471");
    // The inserted name is a localised text of its own, so both parts follow the user's language.
    information = VLReplaceFirstPlaceholder(localizedString("LN_Voice_Recorded_Success_Info_740471"), {"%@"},
                                            localizedString("LN_Smart_Recognition_740471"));
  } else {
    message = localizedString("LN_Voice_Print_Record_Success_631613");
    information = localizedString("LN_Voice_Print_Record_Success_Tip_631613");
  }
  if (message.empty()) return;
  // A null title makes showPanel leave the second button out. Only with smart recognition enabled
  // does it become the button that opens the account tab.
  PanelButton profile{nullptr, nullptr};
  if (smart) profile = {"LN_Go_Profile_740471", [](auto& self) { self.showAccountSettingTab(); }};
  showPanel(message, secondaryText(information, fontWithTypograph(kBodyTypography, false)), {"Close", nullptr},
            std::move(profile));
}

void VLAuidoSettingController::onDeleteAllVoicePrint() {
  VLSettingLog("%s", "");
  showPanel(localizedString("LN_Disable_Delete_Record_Voiceprint_631613"),
            disclaimerText("LN_Disable_Delete_Record_Voiceprint_Des_631613"),
            {"LN_Delete_Voiceprint_631613",
             [](auto& self) {
               // Deletes the automatic signature (false), then the recorded one (true). The
               // refresh comes last, so the panel is redrawn after both requests.
               self.deletePersonalVoiceSignatureManual(false);
               self.deletePersonalVoiceSignatureManual(true);
               refreshModeSection(self);
             }},
            {kCancel, nullptr});
}

void VLAuidoSettingController::onDeleteAutoVoicePrint() {
  showPanel(localizedString("LN_Delete_audio_Signature_631613"), disclaimerText("LN_Delete_Voice_Signature_631613"),
            {"LN_Delete_Voiceprint_631613",
             [](auto& self) {
               // Only the automatic signature goes; the recorded one is left alone.
               self.deletePersonalVoiceSignatureManual(false);
               refreshModeSection(self);
             }},
            {kCancel, nullptr});
}
