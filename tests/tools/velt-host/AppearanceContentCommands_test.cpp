/*
 * Plays the same script in two kinds of process and holds both outputs to one shared list of
 * expected blocks. The script text carries no process setup, so each test picks its runner and
 * adds what its own process needs before the shared check.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The panel opened from the photo step, then its controls worked as the
// user would: touch up on and its strength moved, low light on, Auto and
// back to Manual with its level; portrait lighting, unsupported, is hidden.
const char* kScript =
    "ra-page 2\n"
    "ra-click settings\n"
    "ra-panel-content\n"
    "ra-panel-toggle touch-up\n"
    "ra-panel-slider touch-up 70\n"
    "ra-panel-toggle low-light\n"
    "ra-panel-mode auto\n"
    "ra-panel-mode manual\n"
    "ra-panel-slider low-light 30\n"
    "ra-panel-toggle portrait\n"
    "keyboard-access on\n";

void expectContent(const std::string& output) {
  // A slider's value and its visibility change separately. Touch up turns its slider from hidden
  // to enabled while it still reads 0, and only the slider command makes it 70. Auto hides the low
  // light slider but leaves the mode enabled, and Manual brings the slider back at 0, then it
  // moves to 30. The last entry shows that the script goes on after the portrait toggle is turned
  // down.
  expectInOrder(output,
                {
                    "> ra-panel-content\n  \"Touch up my appearance\" off, enabled\n",
                    "  \"LN_Setting_Portrait_Lighting_623945\" off, hidden\n",
                    "  touch-up slider 0, hidden\n  low-light mode \"Manual\", hidden\n  low-light slider 0, hidden\n",
                    "> ra-panel-toggle touch-up\n  \"Touch up my appearance\" on, enabled\n",
                    "  touch-up slider 0, enabled\n",
                    "> ra-panel-slider touch-up 70\n",
                    "  touch-up slider 70, enabled\n",
                    "> ra-panel-toggle low-light\n",
                    "  low-light mode \"Manual\", enabled\n  low-light slider 0, enabled\n",
                    "> ra-panel-mode auto\n",
                    "  low-light mode \"LN_Auto_114898\", enabled\n  low-light slider 0, hidden\n",
                    "> ra-panel-mode manual\n",
                    "  low-light mode \"Manual\", enabled\n  low-light slider 0, enabled\n",
                    "> ra-panel-slider low-light 30\n",
                    "  low-light slider 30, enabled\n",
                    "> ra-panel-toggle portrait\n  portrait is hidden or disabled\n",
                    "> keyboard-access on\n",
                });
}

TEST(VeltHostAppearanceContentTest, ThePanelsControlsInTheMainProcess) {
  bool clean = false;
  // The camera line ends in its own newline so that "ra-page 2" stays a separate command.
  auto output = runScript(std::string("ps-default camera built-in-camera\n") + kScript, clean);
  SCOPED_TRACE(output);
  expectContent(output);
}

TEST(VeltHostAppearanceContentTest, ThePanelsControlsInAMeetingProcess) {
  bool clean = false;
  auto output = runMeetingScript(kScript, clean);
  // The trace must be in scope when expectContent runs, so that a failure inside the helper is
  // reported with this run's output.
  SCOPED_TRACE(output);
  expectContent(output);
}

}  // namespace
