#pragma once

// The voice-print dialog as its user works it: Record (or Stop) and Cancel
// pressed; and its state, button, tip and level meter.

#include <memory>

#include "Setting/Audio/VLVoicePrintViewController.h"
#include "testing/Audio/AudioRecords.h"

namespace velt_testing {

class VoicePrintDialogTestApi {
 public:
  using Dialog = VLVoicePrintViewController;

  explicit VoicePrintDialogTestApi(std::shared_ptr<Dialog> dialog) : dialog_(std::move(dialog)) {}
  const std::shared_ptr<Dialog>& dialog() const { return dialog_; }

  void record();
  void cancel();

  VoicePrintDialogState state() const;
  // nullopt while the dialog shows no tip.
  std::optional<VoicePrintTip> tip() const;

 private:
  std::shared_ptr<Dialog> dialog_;
};

}  // namespace velt_testing
