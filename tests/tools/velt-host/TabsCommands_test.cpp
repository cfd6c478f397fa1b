#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

// The host registers Rooms (listed, hidden, no page); the General panel shows
// its states and the native Video & Effects page says it has no panel.
TEST(VeltHostTabsTest, RegisteredRoomsIsHiddenAndPanelsShowTheirStates) {
  VeltHostRun run =
      runVeltHostScript(afterStartUp("register-tab rooms\n"
                                     "register-tab nothing\n"
                                     "show 1\n"
                                     "tabs\n"
                                     "panel\n"
                                     "click appearance x\n"
                                     "state general\n"
                                     "show 3\n"
                                     "panel\n"));
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);  // the refused tab and value fail their commands
  expectInOrder(run.output, {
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
                            });
}

// The chat module works the chat settings; the General page follows the
// system's appearance and its toggles carry the user's choice.
TEST(VeltHostTabsTest, ChatOperationsAndTheGeneralPage) {
  VeltHostRun run =
      runVeltHostScript(afterStartUp("chat bounce 1 1\n"
                                     "chat tab-count chat 1\n"
                                     "chat idle-minutes 0\n"
                                     "chat nothing\n"
                                     "show 1\n"
                                     "system-appearance dark\n"
                                     "panel\n"
                                     "click policy45 off\n"
                                     "state general\n"));
  SCOPED_TRACE(run.output);
  expectInOrder(run.output, {
                                "> chat bounce 1 1\n  indexOfBounce: 1\n  isBounceOn: true\n",
                                "> chat tab-count chat 1\n  getTabCountTypeWithIdentifier: 1\n",
                                "> chat idle-minutes 0\n",
                                "> chat nothing\n  no such chat operation\n",
                                "> panel\n  SettingPanelGeneral\n",
                                "    lightAppearance (text) = false\n",
                                "> state general\n",
                                "    lightAppearance: false\n",
                            });
}

// The host opens General at a deep link through a page type it does not
// know; the chat module's translation, drop-thread and blocked-users roads.
TEST(VeltHostTabsTest, GeneralDeepLinkAndTheChatModulesOtherSettings) {
  VeltHostRun run =
      runVeltHostScript(afterStartUp("show-type 99 {\"kVLSettingAnchorKey\":\"assistant\"}\n"
                                     "chat translation 1\n"
                                     "chat drop-thread on cancel\n"
                                     "chat drop-thread on confirm\n"
                                     "chat blocked-users\n"));
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  expectInOrder(
      run.output,
      {
          "> show-type 99 {\"kVLSettingAnchorKey\":\"assistant\"}\n  row 1 selected (tab 1)\n"
          "  scroll general.scrollView to general.assistantView, highlighted\n",
          "> chat translation 1\n  indexOfTranslationTargetLanguage: 1\n"
          "  supportedLanguages: [\"Deutsch\",\"English\",\"Español\",\"Français\",\"日本語\",\"简体中文\"]\n",
          "> chat drop-thread on cancel\n  alert: \"LN_DropSetting_Title_89735\"\n  isDropThread: true\n  restarts: "
          "0\n",
          "> chat drop-thread on confirm\n",
          "  restarts: 1\n",
          "> chat blocked-users\n  done: true\n  blocked-users panel shown\n",
      });
}

// What a page writes, the main application reads back: the user's dark
// appearance, and the chat's idle minutes (policy 481).
TEST(VeltHostTabsTest, TheMainApplicationReadsBackWhatThePagesWrote) {
  VeltHostRun run =
      runVeltHostScript(afterStartUp("signin Ada L\n"
                                     "show 1\n"
                                     "click appearance 2\n"
                                     "state general\n"
                                     "chat idle-minutes 30\n"
                                     "chat idle-minutes\n"));
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  expectInOrder(run.output, {
                                "> state general\n",
                                "    lightAppearance: false\n",
                                "> chat idle-minutes 30\n  minutesOfChangeStatus: 30\n",
                                "> chat idle-minutes\n  minutesOfChangeStatus: 30\n",
                            });
}

// The Video & Effects page's view tree says which section the effects page
// shows and which search hit it highlights. tree lays out the whole window
// first, so the page prints the frames the evaluator gave it (it once printed
// its frame before layout, 0, 0, 480, 628, and its strip unplaced), and its
// list, given a size, has made its tiles by the time the search picks one.
TEST(VeltHostTabsTest, TheVideoPagesTreeSaysWhichSectionAndHitItShows) {
  VeltHostRun run =
      runVeltHostScript(afterStartUp("show 3\ntree\n"
                                     "show-type 7\ntree\n"
                                     "search mirror\npick 1\nadvance 0.1\ntree\n"));
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const std::string page = "VLSTVirtualEffectsView (46, 24, 480, 591) ";
  expectInOrder(
      run.output,
      {"> show 3\n", page + "section=none hit=none\n", "          PVLTabView (0, 286, 480, 32) tabs [Video]",
       "> show-type 7\n", page + "section=\"Backgrounds\" hit=none\n",
       // The Mirror check box's tile was made when the list was laid out.
       "> pick 1\n", page + "section=\"Video\" hit=\"setting.item.LN_Setting_Video_Mirror_1047285 (Video)\"\n"});
}
