#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageIO/ImageIO.h"

#include "tools/velt-host/VeltHostScripts.h"

namespace {

void expectInOrder(const std::string& output, std::initializer_list<const char*> fragments) {
  std::size_t at = 0;
  for (const char* fragment : fragments) {
    auto found = output.find(fragment, at);
    EXPECT_NE(found, std::string::npos) << fragment;
    if (found != std::string::npos) at = found + 1;
  }
}

// The lone meeting's tour: the preview starts with the window, turns twice,
// and a click on the green behind the user makes it the key colour (the
// preview is 448 wide in the window, 252 high); then the window's tabs.
TEST(VeltHostPreviewTest, TheMeetingTourPicksTheGreenScreen) {
  auto run = runVeltHostArguments("--process meeting --alone --tour");
  SCOPED_TRACE(run.output + run.errors);
  EXPECT_EQ(run.exitCode, 0);
  expectInOrder(
      run.output,
      {"> effects-window show\n", "> preview\n", "  preview previewing, frame (0.0, 0.0, 448.0, 252.0)",
       "  camera built-in-camera shows a 64 x 36 picture\n",
       "  meeting told: SaveCameraRotation \"built-in-camera\" 1 in session 1\n",
       "  rotation 180 degrees, label \"LN_Rotate90_24559, current 180°\"\n", "> preview-click color\n",
       "  picking yes, cursor crosshair, monitors 1\n", "> preview-mouse 20 20\n",
       "  meeting told: GetPickColor view1 20 232\n", "  meeting told: setVideoPickColorEnabled 0\n",
       "key colour 40 200 70 255, keyed by colour\n", "  picking no, cursor arrow, monitors 0\n", "> effects-tab 1\n",
       "    * tag 1", "> effects-scroll 0\n", "> advance 0.1\n", "> effects-tabs\n", "    * tag 5"});
}

// Moving the pointer away keeps picking; a click elsewhere cancels it and
// keeps the key colour; the host's camera statuses and its quitting stop
// and start the preview.
TEST(VeltHostPreviewTest, PointerStatusesAndQuitting) {
  bool clean = false;
  auto output = runMeetingScript(
      "effects-window show\n"
      "camera-frame built-in-camera /no/such/picture.png\n"
      "preview-click color\n"
      "preview-mouse 600 10 move\n"
      "preview-mouse -20 10\n"
      "camera-status 0\n"
      "camera-status 26\n"
      "camera-status 1\n"
      "terminate\n"
      "preview\n",
      clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);  // the missing picture
  expectInOrder(
      output, {"  /no/such/picture.png is no image\n", "> preview-mouse 600 10 move\n",
               "  picking yes, cursor crosshair, monitors 1\n", "> preview-mouse -20 10\n",
               "  meeting told: setVideoPickColorEnabled 0\n", "key colour 0 0 0 0, smart keying\n",
               "  picking no, cursor arrow, monitors 0\n", "> camera-status 0\n",
               "  meeting told: ReleaseView view1 in session 1\n  preview idle", "> camera-status 26\n  preview idle",
               "> camera-status 1\n  meeting told: StartPreviewDevice view1 1 0 in session 1\n  preview previewing",
               "> terminate\n", "-[VLVideoPreviewController applicationWillTerminate:]", "> preview\n  preview idle"});
}

// The camera switch goes to the meeting in a meeting process and to the
// settings service in the main one.
TEST(VeltHostPreviewTest, TheCameraSwitchTakesTheProcesssRoad) {
  const std::string cameras =
      R"({"cameras": [{"id": "built-in-camera", "name": "Built-in Camera"}, {"id": "front", "name": "Front Camera"}]})";
  VeltHostRun run = runVeltHostScript(
      "camera-switch front Front Camera\ndevices\ncamera-switch front Front Camera\ncamera-switch built-in-camera\n",
      {{"VELT_DEVICE_CATALOGUE", cameras}}, "--process meeting --alone");
  const auto& meeting = run.output;
  SCOPED_TRACE(meeting);
  EXPECT_TRUE(run.exitedCleanly);
  expectInOrder(meeting, {"  meeting told: SelectCamera \"front\" 1 \"Front Camera\" \"\" 1 1\n",
                          "    front \"Front Camera\" [meeting]\n", "> camera-switch front Front Camera\n",
                          "Camera device is already selected", "deviceId = built-in-camera, deviceName = (null)",
                          "Camera device name is unavailable"});
  EXPECT_EQ(meeting.find("meeting told: SelectCamera", meeting.find("> devices")), std::string::npos);
  bool clean = false;
  auto main = runScript("camera-switch built-in-camera ignored\ncamera-switch nope\npreview\n", clean);
  SCOPED_TRACE(main);
  EXPECT_FALSE(clean);  // the preview needs the effects window
  expectInOrder(main, {"  service told: SetDefaultVideoDevice 1 \"built-in-camera\" \"Built-in Camera\" \"\"\n",
                       "Camera device is invalid", "> preview\n  no effects window on screen\n"});
  EXPECT_EQ(main.find("meeting told"), std::string::npos);
}

// The main process's preview: the service draws it, a rotate click turns
// the camera it shows and the service keeps the turn, and a click on the
// green behind the user, in the camera's real picture, becomes scene 1's key
// colour, shown in the swatch; the meeting processes hear of picking on the
// bus. Cameras plugged out and in stop and start it.
TEST(VeltHostPreviewTest, TheMainProcessPicksTheGreenScreenFromTheServicesPicture) {
  ScratchFolder dir;
  auto beach = (dir / "beach.png").string();
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{32, 18, std::vector<std::uint8_t>(32 * 18 * 4, 60)}, beach));
  bool clean = false;
  auto output = runScript(afterStartUp("effects-answer IsVideoVirtualBkgndEnabled 1\n"
                                       "avatar-applied no\n"
                                       "vapp-vb " +
                                       beach +
                                       " Beach ev1\n"
                                       "effects-window show\n"
                                       "preview\n"
                                       "camera-frame built-in-camera camera-frame.png\n"
                                       "preview-click rotate\n"
                                       "preview-click rotate\n"
                                       "preview-click color\n"
                                       "preview-mouse 600 10 move\n"
                                       "preview-mouse 20 20\n"
                                       "unplug-camera built-in-camera\n"
                                       "plug-camera built-in-camera Built-in Camera\n"
                                       "unplug-camera nope\n"),
                          clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);  // the unknown camera
  // The image stays, keyed by the colour picked.
  auto written = "  service told: SetVBConfig 1 1 \"" + beach + "\" 0 40 200 70 255\n";
  // The page's own preview, started as the window showed, at the page's top.
  expectInOrder(output,
                {"> preview\n",
                 "  preview previewing, frame (0.0, 0.0, 448.0, 252.0), render bound\n",
                 "  rotation 0 degrees of camera \"built-in-camera\"",
                 "> preview-click rotate\n  service told: ApplyRotationAction built-in-camera 1\n",
                 "  service told: SetVideoCameraRotationAction \"built-in-camera\" 1\n",
                 "  rotation 180 degrees of camera \"built-in-camera\", label \"LN_Rotate90_24559, current 180°\"\n",
                 "> preview-click color\n",
                 "  picking yes, cursor crosshair, monitors 1\n",
                 "  bus fromPT: meeting/video/set-pick-color-enabled {\"enabled\":true}\n",
                 "> preview-mouse 600 10 move\n",
                 "  picking yes, cursor crosshair, monitors 1\n",
                 "> preview-mouse 20 20\n",
                 "  service told: Render GetPickColor 1 0 20.000000 232.000000\n",
                 written.c_str(),
                 "  strip shown, swatch #28C846, key colour 40 200 70 255, keyed by colour\n",
                 "  picking no, cursor arrow, monitors 0\n",
                 "  bus fromPT: meeting/video/set-pick-color-enabled {\"enabled\":false}\n",
                 "> unplug-camera built-in-camera\n  camera built-in-camera unplugged\n",
                 "  service told: StopPreview 1\n  service told: ReleaseVideoWindowRender 1\n  preview idle",
                 "> plug-camera built-in-camera Built-in Camera\n",
                 "  service told: CreateVideoWindowRender 2\n",
                 "  preview previewing",
                 "> unplug-camera nope\n  no such camera\n"});
  EXPECT_EQ(output.find("meeting told"), std::string::npos);
}
}  // namespace
