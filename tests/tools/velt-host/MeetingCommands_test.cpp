#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tools/velt-host/VeltHostScripts.h"

// The Meetings & Webinars page's host side: the wallpaper window over the
// service's catalogue, the apps platform's posts and the panel's choices,
// and the hand-gesture component's prompt.
TEST(VeltHostMeetingTest, TheWallpaperWindowTheAppsPlatformAndTheHandGesturePrompt) {
  VeltHostRun run = runVeltHostScript(afterStartUp(
      "show 6\nclick wallpaper\ngallery\ngallery-pick 2\ngallery-layout 0\ngallery-close\n"
      "click wallpaper\ngallery\n"
      "apps-event rename polls Voting\napps-event type notes 2\napps-event manage\napps-event limit-tip\n"
      "click autoOpenType 3 polls\nclick keepAppsOpen\napps\n"
      "component 4 missing\nclick handGesture\ndownload-panel cancel\nclick handGesture\ndownload-panel success\n"
      "state meeting\nclick unmuteHosts\ntree\ngallery-pick 9\n"));
  const auto& out = run.output;
  SCOPED_TRACE(out);
  EXPECT_FALSE(run.exitedCleanly);  // there is no ninth wallpaper
  expectIn(out, "> gallery\n  window \"LN_Tapestry_Personal_Wallpaper_Title_725385\": visible, key,");
  expectIn(out, "style 131, behaviour 258\n");
  expectIn(out, "  1   aurora \"Aurora\" none, image present\n  2   harbor \"Harbor\" none\n");
  expectIn(out, "  2 * harbor \"Harbor\" downloaded, image present\n");
  expectIn(out, "  reported: download harbor 1\n");
  expectIn(out, "transparency hidden checked 0, content mode 2\n");  // reloaded with layout 2
  expectIn(out, "> gallery-close\n  window \"LN_Tapestry_Personal_Wallpaper_Title_725385\": closed");
  expectIn(out,
           "> apps-event rename polls Voting\n  app notes \"Notes\" auto-open 0, icon vapp_logo_velt.png\n"
           "  app polls \"Voting\" auto-open 0, icon polls.png\n");
  expectIn(out, "> apps-event type notes 2\n  app notes \"Notes\" auto-open 2");
  expectIn(out, "  polls \"Polls\" auto-open 3\n");
  expectIn(out, "  keep apps open: yes\n");
  expectIn(
      out,
      "  asked: requestConfRealOpenedAppIds\n  asked: setAutoOpenAppInfo polls 3\n  asked: setKeepAppsOpenSetting 1\n");
  expectIn(out, "    appsLimitTip: true\n");
  expectIn(out, "    handGestureCapture: true\n");
  expectIn(out, "    personalWallpaperSet: true\n");
  expectIn(out, "thumbs/harbor.png\"\n");
  // The unmute dialog over the window, laid out with it (its title once
  // printed the frame it kept before layout, 0, 0, 400, 32).
  expectIn(out,
           "\nalert view:\nVLBaseView (0, 0, 590, 490)\n"
           "  VLLabel (32, 32, 526, 32) text=\"LN_Audio_Privacy_Title_169862\"\n");
}

// The simulated host's files live in a folder of the run's own, gone when the
// run ends: a folder named after the pid once outlived a killed run and broke
// a later run given the same pid.
TEST(VeltHostMeetingTest, ARunLeavesNoFilesInTheTemporaryFolder) {
  ScratchFolder tmp("velt-tmpdir");
  ASSERT_TRUE(tmp.made());
  ::setenv("TMPDIR", tmp.path().c_str(), 1);
  VeltHostRun run = runVeltHostScript(afterStartUp("show 6\nclick wallpaper\ngallery\nstudio-styles eyebrows 1\n"));
  ::unsetenv("TMPDIR");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  expectIn(run.output, "  1   aurora \"Aurora\" none, image present\n");
  EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}
