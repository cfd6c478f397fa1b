#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

// The Keyboard Shortcuts page as its user works it: a combination another
// entry has is kept and marked, a bare arrow is refused, the global box and
// the restore button, a group toggled from the keyboard.
TEST(VeltHostShortcutsTest, RecordGlobaliseRestoreAndToggle) {
  VeltHostRun run =
      runVeltHostScript(afterStartUp("shortcuts\n"
                                     "show 12\n"
                                     "record mute-audio cmd+shift+v\n"
                                     "record push-to-talk left\n"
                                     "global on-off-audio on\n"
                                     "restore\n"
                                     "toasts\n"
                                     "click-row 1\n"
                                     "key down\n"
                                     "key space\n"
                                     "shortcuts\n"));
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the first listing comes before the page shows
  const char* expected[] = {
      "> shortcuts\n  the Keyboard Shortcuts page is not on screen: show 12 first\n",
      "> record mute-audio cmd+shift+v\n  1   [open] LN_Hotkey_Group_Meeting_41839\n"
      "  2   ! on-off-audio \"LN_Hotkey_Mute_Audio_123974\" Shift+Cmd+V conflict global [ ]\n",
      "  6   ! on-off-video \"LN_Hotkey_Start_Video_123974\" Shift+Cmd+V global [ ]\n",
      // The conflict names the clashing combination.
      "  error line: \"LN_Settings_Hotkey_Error_Used_By_Velt_41839 ⇧⌘V\"\n  not recorded\n",
      "> global on-off-audio on\n  1   [open] LN_Hotkey_Group_Meeting_41839\n"
      "  2   ! on-off-audio \"LN_Hotkey_Mute_Audio_123974\" Shift+Cmd+V conflict global [x]\n",
      "> restore\n  1   [open] LN_Hotkey_Group_Meeting_41839\n"
      "  2     on-off-audio \"LN_Hotkey_Mute_Audio_123974\" Shift+Cmd+A global [ ]\n",
      "  1. on Settings: LN_Settings_Hotkey_Restore_Toast_41839\n",
      "> click-row 1\n  1   [closed] LN_Hotkey_Group_Meeting_41839\n  error line: hidden\n",
      "> shortcuts\n  1 > [open] LN_Hotkey_Group_Meeting_41839\n",
  };
  for (const char* block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}
