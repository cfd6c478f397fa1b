#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The meeting's host sets and locks the camera appearance; the user works
// the Appearance tile, whose stacked rows keep the manager's height; a
// locked row refuses the hand until the host frees it.
TEST(VeltHostVideoTabTest, TheAppearanceTileFollowsTheMeetingAndTheUser) {
  bool clean = false;
  auto output = runMeetingScript(
      "effects-window show\n"
      "conference-set touch-up 1\n"
      "conference-set touch-up-level 30\n"
      "appearance-tile\n"
      "appearance-slider touch-up 70\n"
      "appearance-toggle low-light\n"
      "appearance-mode auto\n"
      "conference-lock touch-up on\n"
      "appearance-tile\n"
      "appearance-toggle touch-up\n"
      "conference-set sharpness 1\n",
      clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);  // the locked row and the unknown setting
  expectInOrder(
      output,
      {"> appearance-tile\n  Appearance tile:\n    touch-up: on yes, enabled yes", "      slider 30, enabled yes\n",
       "    stacked 176.0 high, the manager asks 176.0\n", "> appearance-slider touch-up 70\n",
       "      slider 70, enabled yes\n", "> appearance-toggle low-light\n", "    low-light: on yes, enabled yes",
       "      mode \"Manual\", enabled yes, menu appearance 1\n", "    stacked 258.0 high, the manager asks 258.0\n",
       "> appearance-mode auto\n", "      mode \"LN_Auto_114898\"", "    stacked 218.0 high, the manager asks 218.0\n",
       "> appearance-tile\n", "    touch-up: on yes, enabled no",
       "> appearance-toggle touch-up\n  the row's toggle cannot be flipped\n",
       "> conference-set sharpness 1\n  no such setting; one of:"});
}

// The meeting's Video tile: the camera list with the current one, a mirror
// click stored as user setting 241 and told to the previews; a greyed box
// refuses the click; a camera status refills nothing visible.
TEST(VeltHostVideoTabTest, TheMeetingsVideoTileMirrorsByTheUserSetting) {
  bool clean = false;
  auto output = runMeetingScript(
      "effects-window show\n"
      "video-tile\n"
      "video-check mirror\n"
      "video-check hd\n"
      "camera-status 26\n"
      "video-tile\n",
      clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);  // HD is greyed without the capability
  expectInOrder(output, {"> video-tile\n  Video tile, ", " high at 434.0, cameras enabled:\n",
                         "    * \"Built-in Camera\" built-in-camera\n", "    [ ] hd greyed", "> video-check mirror\n",
                         "    [x] mirror", "  the previews heard: onChangeMirror\n", "  user setting 241 is 1\n",
                         "> video-check hd\n  the box is greyed\n", "> video-tile\n",
                         "    * \"Built-in Camera\" built-in-camera\n"});
}

// The main process's tile over the settings service: a camera plugged in
// joins the list, the choice switches to it, ratio and mirror write and
// tell the previews, studio publishing greys the mirror until it ends; the
// page prints the header's help and link and each footer's help icon.
TEST(VeltHostVideoTabTest, TheMainProcesssVideoTileFollowsTheService) {
  bool clean = false;
  auto output = runScript(afterStartUp("account velt-domain veltus.example\n"
                                       "effects-answer IsVideoVirtualBkgndEnabled 1\n"
                                       "effects-window show\n"
                                       "video-tile\n"
                                       "plug-camera usb USB Camera\n"
                                       "video-tile\n"
                                       "video-camera USB Camera\n"
                                       "video-check ratio\n"
                                       "video-check mirror\n"
                                       "effects-answer IsVappStudioPublishing 1\n"
                                       "service-event OnIsVappStudioPublishingChanged 1\n"
                                       "video-tile\n"
                                       "effects-answer IsVappStudioPublishing 0\n"
                                       "service-event OnIsVappStudioPublishingChanged 0\n"
                                       "video-tile\n"
                                       "effects-page\n"),
                          clean);
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  expectInOrder(output, {"> video-tile\n  Video tile, ",
                         "      \"Built-in Camera\" built-in-camera\n    [ ] hd",
                         "> plug-camera usb USB Camera\n",
                         "> video-tile\n",
                         "      \"USB Camera\" usb\n",
                         "> video-camera USB Camera\n",
                         "    * \"USB Camera\" usb\n",
                         "> video-check ratio\n",
                         "    [x] ratio",
                         "  the previews heard: updatePreview\n",
                         "> video-check mirror\n",
                         "    [x] mirror",
                         "  the previews heard: onChangeMirror\n",
                         "> service-event OnIsVappStudioPublishingChanged 1\n",
                         "> video-tile\n",
                         "    [ ] mirror greyed",
                         "> service-event OnIsVappStudioPublishingChanged 0\n",
                         "> video-tile\n",
                         "    [x] mirror \"",
                         "> effects-page\n",
                         "  section Video, footer 0.0\n",
                         "    header \"Video\", \"LN_VideoSetting_Trouble_Desc_420123\", help "
                         "\"LN_VideoSetting_Trouble_Tip_420123 / LN_VideoSetting_Trouble_Support_420123\" links to "
                         "\"https://veltus.example/support\"\n",
                         "    switch \"LN_HaveGreenScreen_57873\"",
                         ", help icon yes"});
  EXPECT_EQ(output.find("user setting 241"), std::string::npos);
}

// A government account's header links to the government-edition site.
TEST(VeltHostVideoTabTest, AGovernmentAccountGetsTheGovernmentSite) {
  bool clean = false;
  auto output = runScript(afterStartUp("account velt-domain veltus.example\n"
                                       "account gov-user yes\n"
                                       "effects-window show\n"
                                       "effects-page\n"),
                          clean);
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  expectIn(output, "links to \"https://veltus.example/gov/support\"\n");
}

// The settings service sets and enforces the main process's camera
// appearance; the user works the tile over it, and an enforced row
// refuses the hand until the service frees it and the tile reads again.
TEST(VeltHostVideoTabTest, TheMainAppearanceTileFollowsTheService) {
  bool clean = false;
  auto output = runScript(afterStartUp("effects-window show\n"
                                       "service-set touch-up 1\n"
                                       "service-set touch-up-level 30\n"
                                       "appearance-tile\n"
                                       "appearance-slider touch-up 70\n"
                                       "appearance-toggle low-light\n"
                                       "service-lock touch-up on\n"
                                       "appearance-tile\n"
                                       "appearance-toggle touch-up\n"
                                       "service-lock touch-up off\n"
                                       "appearance-toggle touch-up\n"
                                       "appearance-tile\n"
                                       "appearance-toggle touch-up\n"
                                       "service-set sharpness 1\n"),
                          clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);  // the enforced row and the unknown setting
  expectInOrder(
      output,
      {"> appearance-tile\n  Appearance tile:\n    touch-up: on yes, enabled yes", "      slider 30, enabled yes\n",
       "    stacked 176.0 high, the manager asks 176.0\n", "> appearance-slider touch-up 70\n",
       "      slider 70, enabled yes\n", "> appearance-toggle low-light\n", "    low-light: on yes, enabled yes",
       "      mode \"Manual\", enabled yes", "    stacked 258.0 high, the manager asks 258.0\n", "> appearance-tile\n",
       "    touch-up: on yes, enabled no", "      slider 70, enabled no\n",
       "> appearance-toggle touch-up\n  the row's toggle cannot be flipped\n",
       // Freed, it stays greyed until the tile reads the service again.
       "> service-lock touch-up off\n> appearance-toggle touch-up\n  the row's toggle cannot", "> appearance-tile\n",
       "    touch-up: on yes, enabled yes", "> appearance-toggle touch-up\n", "    touch-up: on no, enabled yes",
       "    stacked 218.0 high, the manager asks 218.0\n", "> service-set sharpness 1\n  no such setting; one of:"});
}

}  // namespace
