#pragma once

// The Audio page as its user works it: its controller's flags, which of its
// dialogs shows where, its alert (the personal-voice panel, or the unmute
// dialog's confirmation), the unmute-privacy dialog on the Settings window,
// and a meeting's own Audio page entered or left. Refused while what it
// reads is not there.

#include <optional>
#include <string>

#include "VeltHostHooks.h"
#include "testing/Audio/AudioRecords.h"
#include "testing/Result.h"

enum class VeltHostUnmuteAction { Select, Remove, Cancel, Hover, HoverOut };

class IVeltHostAudioPageHooks : public VeltHostHookArea {
 public:
  using Unmute = velt_testing::Result<velt_testing::UnmuteDialogState>;

  // Agrees to the personal-voice disclaimer or forgets the agreement first, when given.
  virtual velt_testing::Result<velt_testing::AudioFlags> flags(std::optional<bool> disclaimerAgreed) = 0;
  virtual velt_testing::Result<velt_testing::AudioDialogsShown> shown() = 0;
  // The meeting's own settings page opening or closing, as its host reports it.
  virtual velt_testing::Result<> meetingPage(bool enter) = 0;

  virtual std::optional<velt_testing::AudioAlertState> alert() = 0;
  virtual velt_testing::Result<> answerAlert(const std::string& title) = 0;
  virtual velt_testing::Result<> escapeAlert() = 0;

  virtual Unmute unmute() = 0;
  // The dialog after the act; none after Cancel, which closes it.
  virtual velt_testing::Result<std::optional<velt_testing::UnmuteDialogState>> actOnUnmute(VeltHostUnmuteAction action,
                                                                                           long row) = 0;
};
