/*
 * Drives the effects page's filters with scripts of velt-host commands and compares the printed
 * text. Each test passes one script to runVeltHostScript, gets back the whole output and whether
 * the run ended cleanly, and looks for fragments in that output. State carries over from line to
 * line within a script, so later commands act on the tiles, selection and alerts that earlier ones
 * left.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

namespace {

// The user picks a filter whose data is missing; its download ends and the
// filter is applied; the consent prompt and the avatar alerts come and go.
TEST(VeltHostFiltersTest, FilterPickConsentAndAlerts) {
  // The 1 5 in filter-downloaded picks the offer 1:5:Warm. The second offer ends in an empty name,
  // and its tile is expected under "Velt App" instead. The missing component comes after Warm is
  // applied, because the prompt depends on the applied filter.
  VeltHostRun run = runVeltHostScript(
      "filters-allowed yes\n"
      "filters-offer 1:5:Warm 3:1000001:\n"
      "effects-window show\n"
      "effects-page\n"
      "effects-click Filters Warm\n"
      "filter-downloaded 1 5 1\n"
      "effects-switch Filters\n"
      "consent-request\n"
      "alert-escape\n"
      "service-event OnPhotorealisticAvatarApplyFailed 1\n"
      "alert-click Close\n"
      "service-event OnThumbError /tmp/clip.mp4 7 99\n"
      "component 4 missing\n"
      "effects-page\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  // Every search starts at the top of the output, so the order here is not checked; an echo such
  // as "> effects-click" ties a fragment to its command. The click only selects Warm and leaves
  // LN_None_75803 applied; the finished download makes Warm both.
  const char* expected[] = {
      "  Filters shown, apply to all meetings off\n    \"LN_None_75803\" selected applied\n"
      "    \"Warm\" downloading\n    \"LN_Apps_Filter_Generated_By_Velt App_AppName_495525\" downloading\n",
      "> effects-click Filters Warm\n  Filters shown, apply to all meetings off\n    \"LN_None_75803\" applied\n"
      "    \"Warm\" selected\n",
      "> filter-downloaded 1 5 1\n  Filters shown, apply to all meetings off\n    \"LN_None_75803\"\n"
      "    \"Warm\" selected applied\n",
      "> effects-switch Filters\n  Filters shown, apply to all meetings on\n",
      "  alert consent: LN_Setting_Using_Face_Effects_Alert_Title_705116 [\"Agree\",\"Cancel\"]\n",
      "> alert-escape\n",
      "  alert modelDownloading: LN_AI_Avatar_VideoModel_Downloading_Title_1107967 [\"Close\"]\n",
      "VideoModelDownloading Close button click (PT)",
      "> service-event OnThumbError /tmp/clip.mp4 7 99\n  kVLVBVideoNote "
      "{\"VideoError\":7,\"kVLVBThumbError\":\"/tmp/clip.mp4\"}\n",
      // The applied filter needs the component now missing.
      "the media-processing component is missing: the page offers prompt kind 3\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
  // Escape refused consent in the service.
  EXPECT_EQ(run.output.find("> alert-escape\n  no such"), std::string::npos);
}
// Filters an app set are removed from their tiles; the confirmation comes
// until the user ticks do-not-ask on a Delete.
TEST(VeltHostFiltersTest, AnAppsFilterIsRemovedFromItsTile) {
  // Cancel has to keep the Sketchy tile, or the second command would have nothing to delete. The
  // last command names no button, since no confirmation should come after dont-ask.
  VeltHostRun run = runVeltHostScript(
      "filters-allowed yes\n"
      "filters-offer 1:5:Warm 3:1000001:Sketchy 3:1000002:Inky\n"
      "effects-window show\n"
      "filter-remove LN_Apps_Filter_Generated_By_Sketchy_AppName_495525 Cancel\n"
      "filter-remove LN_Apps_Filter_Generated_By_Sketchy_AppName_495525 Delete dont-ask\n"
      "filter-remove LN_Apps_Filter_Generated_By_Inky_AppName_495525\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  // Neighbouring lines prove a removal: after Delete, Inky follows Warm directly where Sketchy
  // stood before, and after the last command no tile follows Warm.
  const char* expected[] = {
      "> filter-remove LN_Apps_Filter_Generated_By_Sketchy_AppName_495525 Cancel\n"
      "  confirmation: LN_Apps_Delete_Video_Filter_Set_By_Sketchy_AppName_513821\n"
      "  Filters shown, apply to all meetings off\n    \"LN_None_75803\" selected applied\n    \"Warm\" downloading\n"
      "    \"LN_Apps_Filter_Generated_By_Sketchy_AppName_495525\" downloading\n",
      "> filter-remove LN_Apps_Filter_Generated_By_Sketchy_AppName_495525 Delete dont-ask\n"
      "  confirmation: LN_Apps_Delete_Video_Filter_Set_By_Sketchy_AppName_513821\n"
      "  Filters shown, apply to all meetings off\n    \"LN_None_75803\" selected applied\n    \"Warm\" downloading\n"
      "    \"LN_Apps_Filter_Generated_By_Inky_AppName_495525\" downloading\n",
      "> filter-remove LN_Apps_Filter_Generated_By_Inky_AppName_495525\n"
      "  Filters shown, apply to all meetings off\n    \"LN_None_75803\" selected applied\n    \"Warm\" downloading\n"
      "  no alert on screen\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
}
}  // namespace
