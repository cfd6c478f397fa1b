#pragma once

// The Audio page's dialogs as the user works them: the unmute-privacy
// dialog on the Settings window. Refused while the dialog is not shown.

#include <optional>

#include "VeltHostHooks.h"
#include "testing/Audio/AudioRecords.h"
#include "testing/Result.h"

enum class VeltHostUnmuteAction { Select, Remove, Cancel, Hover, HoverOut };

class IVeltHostAudioPageHooks : public VeltHostHookArea {
 public:
  using Unmute = velt_testing::Result<velt_testing::UnmuteDialogState>;

  virtual Unmute unmute() = 0;
  // The dialog after the act; none after Cancel, which closes it.
  virtual velt_testing::Result<std::optional<velt_testing::UnmuteDialogState>> actOnUnmute(VeltHostUnmuteAction action,
                                                                                            long row) = 0;
};
