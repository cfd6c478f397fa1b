#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

// The host registers Rooms (listed, hidden, no page); the General panel shows
// its states and the native Video & Effects page says it has no panel.
TEST(VeltHostTabsTest, RegisteredRoomsIsHiddenAndPanelsShowTheirStates) {
  VeltHostRun run = runVeltHostScript(
      "init\nstartup\n"
      "register-tab rooms\n"
      "register-tab nothing\n"
      "show 1\n"
      "tabs\n"
      "panel\n"
      "click appearance x\n"
      "state general\n"
      "show 3\n"
      "panel\n");
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the refused tab and value fail their commands
  const char* expected[] = {
      "> register-tab rooms\n  registered: \"rooms\"\n",
      "> register-tab nothing\n  no such tab\n",
      "  950  tab 2  LN_VUIST_Rooms_1327764  (hidden)\n",
      "> panel\n  SettingPanelGeneral\n",
      "    appearance (choice, event 4 int) = ",
      "    lightAppearance (text) = ",
      "    redraws: ",
      "> click appearance x\n  appearance takes no such value\n",
      "> state general\n  {\"initialized\":true",
      "    appearanceChoice: ",
      "> panel\n  the shown page is native\n",
  };
  std::size_t at = 0;
  for (const char* block : expected) {
    auto found = run.output.find(block, at);
    ASSERT_NE(found, std::string::npos) << block;
    at = found;
  }
}
