/*
 * Presses the voice-print dialog's two buttons and reads its state number, record title, tip and
 * level meter directly from the controls.
 */
#include "testing/Audio/VoicePrintDialogTestApi.h"

#include "AppKit/NSLevelIndicator.h"
#include "Setting/Audio/VLVoicePrintTextView.h"
#include "SettingDialog/Widgets/VLErrorInfoCell.h"
#include "Starling/VLButton.h"

namespace velt_testing {

void VoicePrintDialogTestApi::record() { dialog_->recordBtn()->performClick(); }

void VoicePrintDialogTestApi::cancel() { dialog_->cancelBtn()->performClick(); }

std::optional<VoicePrintTip> VoicePrintDialogTestApi::tip() const {
  auto tip = dialog_->documentView()->tip();
  if (!tip) return std::nullopt;
  // A tip lacking a title or information gives an empty string for it, so nullopt is left to mean
  // that there is no tip at all.
  return VoicePrintTip{tip->titleString().value_or(""), tip->infoString().value_or("")};
}

VoicePrintDialogState VoicePrintDialogTestApi::state() const {
  return {dialog_->voicePrintState(), dialog_->recordBtn()->title(), tip(),
          dialog_->microphoneIndeicator()->intValue()};
}

}  // namespace velt_testing
