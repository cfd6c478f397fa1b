/*
 * Drives the effects page, its green-screen alert, the create-background flow and a filter's
 * download prompt through scripted commands, and checks the text they print. Each test sends one
 * script to one velt-host run, so a command acts on the state left by those before it. Fragments
 * that begin with the echoed "> " line tie a printed state to the command that caused it.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

namespace {

// The green-screen question on the page's appearing, answered; the search
// entries; the create-background flow waiting for the app's id, loading
// its home address, failing and retried, and left by its back arrow.
TEST(VeltHostCreateBackgroundTest, QuestionSearchAndTheCreateFlow) {
  // The create flow needs its steps in this order: with no app id the first ai-page is waiting
  // with 0 fires, and after ai-app-id and a second on the clock the next one is loading with 1
  // fire. The ai-context line then supplies the address whose load web-nav finishes or fails.
  VeltHostRun run = runVeltHostScript(
      "effects-answer IsVideoVirtualBkgndEnabled 1\n"
      "effects-answer IsGenerativeAIVBEnabled 1\n"
      "first-use green-screen on\n"
      "effects-window show\n"
      "effects-page\n"
      "alert-click LN_DontHaveGreenScreen_166948\n"
      "effects-search\n"
      "effects-click Backgrounds Create\n"
      "ai-page\n"
      "ai-app-id ai-app\n"
      "advance 1\n"
      "ai-page\n"
      "ai-context ok https://apps.example/ai\n"
      "web-nav finish\n"
      "web-nav fail\n"
      "ai-refresh\n"
      "ai-context error\n"
      "effects-back\n",
      {}, "--process meeting --alone");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "  alert greenScreen: LN_RequiresGreenScreenImageNotVideo_166948LN_SettingsLearnMore_167323 "
      "[\"LN_DontHaveGreenScreen_166948\",\"LN_HaveGreenScreen_57873\"]\n",
      "> alert-click LN_DontHaveGreenScreen_166948\n  Filters hidden, apply to all meetings off\n"
      "  backgrounds keyed without a green screen\n  no alert on screen\n",
      "  setting.item.6==LN_Setting_Auto_Framing_923864 (LN_Appearance_643379) "
      "\"LN_Setting_Auto_Framing_923864 (LN_Appearance_643379)\" tab 6 to bottom\n",
      "  tab types [5,6,1], highlighted \"\"\n",
      "  page scene 2, 1 create-background requests\n",
      "> ai-page\n  create-background flow shown\n  AI image page waiting, app id \"\", type 1, 0 fire(s), web view "
      "none\n",
      "> ai-page\n  create-background flow shown\n  AI image page loading, app id \"ai-app\", type 1, 1 fire(s), web "
      "view shown\n",
      // Header names only.
      "  load https://apps.example/ai headers [\"X-Vapp-Token\"]\n",
      "> web-nav finish\n  create-background flow shown\n  AI image page shown,",
      "> web-nav fail\n  create-background flow shown\n  AI image page failed, app id \"ai-app\", type 1, 1 fire(s), "
      "web view hidden\n  error: LN_Apps_WebView_Failed_Loading_282694\n",
      "> ai-refresh\n  create-background flow shown\n  AI image page loading,",
      "> effects-back\n  create-background flow hidden\n",
  };
  // Each fragment is searched from the start of the output, so this loop proves presence and not
  // order.
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
  // The load fragment above requires the header's name, so this check cannot pass merely because
  // headers are left out of the output.
  EXPECT_EQ(run.output.find("velt-host-token"), std::string::npos) << "a header's value is never printed";
}

// A filter applied while the component was there; missing now, the page
// offers its prompt on appearing, and a cancel switches the filter off.
TEST(VeltHostCreateBackgroundTest, ACancelledComponentPromptSwitchesTheEffectOff) {
  VeltHostRun run = runVeltHostScript(
      "filters-allowed yes\n"
      "filters-offer 1:5:Warm\n"
      "effects-window show\n"
      "effects-click Filters Warm\n"
      "filter-downloaded 1 5 1\n"
      "effects-window close\n"
      "component 4 missing\n"
      "effects-window show\n"
      "download-panel-state 3\n"
      "download-panel-click cancel\n"
      "effects-page\n",
      {}, "--process meeting --alone");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  // The newline right after "Warm" matters: it rules out a trailing "selected applied", so the
  // mark has moved to the none entry.
  const char* expected[] = {
      "> download-panel-state 3\n  panel: visible yes",
      "information \"LN_DownloadFiltersPackage_173114\"",
      "> download-panel-click cancel\n",
      "  Filters shown, apply to all meetings off\n    \"LN_None_75803\" selected applied\n    \"Warm\"\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
}

}  // namespace
