/*
 * Checks the avatar facade, the tip and the outfit strip through scripted commands in main and
 * meeting processes. Each test writes a JSON seed into its own scratch folder, has the script load
 * it, and then compares the printed answers with what was seeded. Host commands play the service's
 * part: they allow the model download or finish a preview, and a later query shows the effect.
 * Where paths are checked, the output may name a file but not its folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ImageIO/ImageIO.h"
#include "tools/velt-host/VeltHostScripts.h"

namespace {

// The main process's facade: closed until opened, then what the service
// was seeded with, the model's download refused, accepted and finished, and
// the default camera taken for another maker's virtual camera.
TEST(VeltHostRealisticAvatarTest, TheFacadeAnswersWhatTheServiceHolds) {
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  // Each picture is 4 by 4 pixels at 4 bytes each, so 64 bytes. A failed write is recorded and the
  // test goes on, because a fatal assertion cannot return from a lambda that yields a string.
  auto picture = [&](const char* name) {
    auto path = (dir / name).string();
    EXPECT_TRUE(ImageIOWritePNG(ImageIOBitmap{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 90)}, path));
    return path;
  };
  // The entries differ so that each answer can be told apart. The avatar without a state counts as
  // ready and the one with state 3 does not, giving "avatars 2" but "ready 2:1", printed as
  // type:index. Blazer carries a downloaded preview, while Hoodie has no preview keys and must
  // read as missing. cam-usb is listed as virtual so that making it the default camera changes the
  // last answer to yes.
  nlohmann::json seed = {
      {"avatars",
       {{{"type", 2}, {"index", 1}, {"thumbnail", picture("a.png")}}, {{"type", 2}, {"index", 2}, {"state", 3}}}},
      {"garments",
       {{{"type", 7},
         {"index", 1},
         {"name", "Blazer"},
         {"thumbnail", picture("blazer.png")},
         {"preview", "downloaded"},
         {"previewFileId", "pf-7"},
         {"previewPath", picture("blazer-preview.png")}},
        {{"type", 7}, {"index", 2}, {"name", "Hoodie"}, {"thumbnail", picture("hoodie.png")}}}},
      {"defaultPreview", {{"fileId", "df-1"}, {"path", picture("default.png")}}},
      {"virtualCameras", {"cam-usb"}}};
  std::ofstream(dir / "seed.json") << seed.dump();
  bool clean = false;
  // The facade is queried before anything is set, after the seed, and after the model is there, so
  // each change shows against the earlier answer. The same download command is given twice: it is
  // refused until the host allows it, then accepted. Switching the feature off at the end must
  // show in the facade again.
  auto output = runScript(
      "ra-facade\n"
      "realistic on\n"
      "ra-host device-support yes\n"
      "ra-host seed " +
          (dir / "seed.json").string() +
          "\n"
          "ps-default camera cam-usb\n"
          "ra-facade\n"
          "ra-facade garments\n"
          "ra-model-download\n"
          "ra-host model-download yes\n"
          "ra-model-download\n"
          "effects-window show\n"
          "video-model-downloaded yes\n"
          "ra-facade\n"
          "realistic off\n",
      clean);
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  // These fragments are each searched from the start of the output, so their order here is not
  // checked. Those that must belong to a certain command therefore include its echoed line.
  const char* expected[] = {
      "> ra-facade\n  VLSTRealisticAvatarHelper (main process): enabled no, device support no, video model missing\n"
      "  avatars 0, under the limit, ready none\n  garments 0, default preview \"\" \n"
      "  current avatar -1/-1, virtual camera in use no\n",
      "> realistic on\n  VLSTRealisticAvatarHelper (main process): enabled yes,",
      "  VLSTRealisticAvatarHelper (main process): enabled yes, device support yes, video model missing\n"
      "  avatars 2, under the limit, ready 2:1\n  garments 2, default preview \"df-1\" default.png\n"
      "  current avatar -1/-1, virtual camera in use yes\n",
      "> ra-facade garments\n    \"Blazer\" thumbnail blazer.png, preview downloaded \"pf-7\" blazer-preview.png\n"
      "    \"Hoodie\" thumbnail hoodie.png, preview missing \"\" \n",
      "> ra-model-download\n  video model download refused\n",
      "[VLSTRealisticAvatarHelper] downloadVideoModel accepted:0\n",
      "  video model download accepted\n",
      "[VLSTRealisticAvatarHelper] downloadVideoModel accepted:1\n",
      "enabled yes, device support yes, video model downloaded\n",
      "> realistic off\n  VLSTRealisticAvatarHelper (main process): enabled no,",
  };
  // EXPECT keeps the loop going, so one run names every fragment that is absent.
  for (const char* fragment : expected) EXPECT_NE(output.find(fragment), std::string::npos) << fragment;
  // Files are named, never their folders.
  EXPECT_EQ(printedWithoutCommands(output).find(dir.path().string()), std::string::npos);
}

// A seed with a wrongly typed value is refused with a message naming the key and its list, and the
// facade still reports no avatars afterwards.
TEST(VeltHostRealisticAvatarTest, ASeedThatCannotBeReadChangesNothing) {
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  // "type" is a number in the other seeds; here it is a string, in JSON that is otherwise well
  // formed, so the refusal comes from the value and not from parsing.
  std::ofstream(dir / "bad.json") << R"({"avatars": [{"type": "two"}]})";
  // Starts as true so that the EXPECT_FALSE below can pass only if the run itself clears it.
  bool clean = true;
  // The query follows the failed seed in the same script, which also shows that a failing command
  // does not stop the ones after it.
  auto output = runScript("ra-host seed " + (dir / "bad.json").string() + "\nra-facade\n", clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);
  EXPECT_NE(output.find("bad.json not seeded: bad or unknown key \"type\" in \"avatars\"\n"), std::string::npos);
  EXPECT_NE(output.find("  avatars 0, under the limit, ready none\n"), std::string::npos);
}

}  // namespace

// A lone meeting process answers through its own facade, over the
// conference's video service, with the same seed and the same download rule.
TEST(VeltHostRealisticAvatarTest, TheMeetingFacadeAnswersWhatItsServiceHolds) {
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  auto thumbnail = (dir / "blazer.png").string();
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 90)}, thumbnail));
  // One avatar and one garment are enough here: the counts must read 1 and 1, and the avatar,
  // having no state, must be listed as ready 2:1. The garment names no preview, so it must be
  // reported as missing.
  nlohmann::json seed = {{"avatars", {{{"type", 2}, {"index", 1}}}},
                         {"garments", {{{"type", 7}, {"index", 1}, {"name", "Blazer"}, {"thumbnail", thumbnail}}}}};
  std::ofstream(dir / "seed.json") << seed.dump();
  bool clean = false;
  auto output = runMeetingScript(
      "realistic on\n"
      "ra-host device-support yes\n"
      "ra-host seed " +
          (dir / "seed.json").string() +
          "\n"
          "ra-facade\n"
          "ra-facade garments\n"
          "ra-model-download\n"
          "ra-host model-download yes\n"
          "ra-model-download\n",
      clean);
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  // Each download prints its answer first and logs the accepted value after it, so the refusal
  // pairs with 0 and the second attempt with 1.
  expectInOrder(output, {"> ra-facade\n  VLRealisticAvatarHelper (meeting process): enabled yes, device support yes, "
                         "video model missing\n  avatars 1, under the limit, ready 2:1\n  garments 1,",
                         "> ra-facade garments\n    \"Blazer\" thumbnail blazer.png, preview missing",
                         "  video model download refused\n", "downloadVideoModel accepted:0\n",
                         "  video model download accepted\n", "downloadVideoModel accepted:1\n"});
}

// The tip and the outfit strip of each process, as the steps will use them:
// the tip's two forms and its announcements, the strip's entries with their
// thumbnails, a preview downloaded on demand, failed and asked again.
TEST(VeltHostRealisticAvatarTest, TipAndOutfitStripInBothProcesses) {
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  auto thumbnail = (dir / "blazer.png").string();
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 90)}, thumbnail));
  // Neither gone.png nor hoodie-preview.png is written by this test. The absent thumbnail is what
  // makes Hoodie show the placeholder, while the preview is checked only by the name it is
  // reported under.
  nlohmann::json seed = {{"garments",
                          {{{"type", 7}, {"index", 1}, {"name", "Blazer"}, {"thumbnail", thumbnail}},
                           {{"type", 7},
                            {"index", 2},
                            {"name", "Hoodie"},
                            {"thumbnail", (dir / "gone.png").string()},
                            {"previewPath", (dir / "hoodie-preview.png").string()}}}}};
  std::ofstream(dir / "seed.json") << seed.dump();
  // In the tip commands "-" stands for no icon and "nil" for no text, which leaves the previous
  // text in place. Strip entry 1 is the photo, so Hoodie, garment 7 2 for the host, is entry 3 for
  // the strip. Each host result is followed by a refresh before the entry is checked: the failure
  // returns it to absent, which lets the second download start.
  const std::string script = "ra-host seed " + (dir / "seed.json").string() +
                             "\n"
                             "ra-tip show setting_realistic_avatar_check_mark Photo taken\n"
                             "ra-tip show - Turn left\n"
                             "ra-tip show - nil\n"
                             "ra-tip hide\n"
                             "ra-tip update setting_realistic_avatar_check_mark\n"
                             "ra-outfits\n"
                             "ra-outfits download 3\n"
                             "ra-host preview 7 2 fail\n"
                             "ra-outfits refresh 3\n"
                             "ra-outfits download 3\n"
                             "ra-host preview 7 2 ok\n"
                             "ra-outfits refresh 3\n";
  for (bool meeting : {false, true}) {
    bool clean = false;
    auto output = meeting ? runMeetingScript(script, clean) : runScript(script, clean);
    SCOPED_TRACE(output);
    EXPECT_TRUE(clean);
    const std::string tip = meeting ? "VLRAImageLabelView" : "VLSTRealisticAvatarImageLabelView";
    // Updating the icon shows the tip again after it was hidden. The Hoodie entry has to pass
    // through absent, downloading, absent, downloading and ready, so the repeated fragments are
    // needed to tell the two attempts apart.
    expectInOrder(output,
                  {"> ra-tip show setting_realistic_avatar_check_mark Photo taken\n  " + tip +
                       " shown, icon setting_realistic_avatar_check_mark, \"Photo taken\"",
                   "> ra-tip show - Turn left\n  " + tip + " shown, text only, \"Turn left\"",
                   "announcements asked: \"Photo taken\" after 1.0 s; \"Turn left\" after 1.0 s;\n",
                   "> ra-tip show - nil\n  " + tip + " shown, text only, \"Turn left\"",
                   "> ra-tip hide\n  " + tip + " hidden, text only, \"Turn left\"",
                   "> ra-tip update setting_realistic_avatar_check_mark\n  " + tip + " shown, icon", "> ra-outfits\n",
                   "    \"Use Photo\" thumbnail plate (image), preview absent, selected (frame 2.0), caption;",
                   "    \"Blazer\" thumbnail blazer.png (image), preview absent; VoiceOver \"Blazer, 2 of 3\"\n",
                   "    \"Hoodie\" thumbnail placeholder (placeholder), preview absent; VoiceOver \"Hoodie, 3 of 3\"\n",
                   "> ra-outfits download 3\n",
                   "    \"Hoodie\" thumbnail placeholder (placeholder), preview downloading, veil, spinner;",
                   "> ra-outfits refresh 3\n", "    \"Hoodie\" thumbnail placeholder (placeholder), preview absent;",
                   "> ra-outfits download 3\n", "preview downloading, veil, spinner;", "> ra-outfits refresh 3\n",
                   "    \"Hoodie\" thumbnail placeholder (placeholder), preview ready hoodie-preview.png;"});
    // The seed command contains the folder's path and commands are echoed in the output, so the
    // search has to leave the echoed commands out.
    EXPECT_EQ(printedWithoutCommands(output).find(dir.path().string()), std::string::npos);
  }
}
