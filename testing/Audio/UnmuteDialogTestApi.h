#pragma once

// The unmute-privacy dialog as its user works it: a row selected, Remove and
// Cancel pressed, the pointer on a row or out of the list; and what its rows,
// No one label and Remove show.

#include <cstdint>
#include <memory>
#include <optional>

#include "Setting/Audio/VLUnmuteAudioPrivacyViewController.h"
#include "testing/Audio/AudioRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class UnmuteDialogTestApi {
 public:
  using Dialog = VLUnmuteAudioPrivacyViewController;

  explicit UnmuteDialogTestApi(std::shared_ptr<Dialog> dialog) : dialog_(std::move(dialog)) {}
  // The dialog while it is the Settings window's alert view; nullopt while it is not.
  static std::optional<UnmuteDialogTestApi> shown();
  const std::shared_ptr<Dialog>& dialog() const { return dialog_; }

  Result<> select(std::int64_t row);
  Result<> remove();
  void cancel();
  // Rows past the end continue the list below its last row.
  void hover(std::int64_t row);
  void hoverOut();

  UnmuteDialogState state() const;
  // Each row's hover look.
  std::vector<bool> hovered() const;

 private:
  std::shared_ptr<Dialog> dialog_;
};

}  // namespace velt_testing
