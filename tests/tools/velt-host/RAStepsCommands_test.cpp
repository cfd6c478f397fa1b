/*
 * Drives the appearance and outfit steps with one command script, first in a main process and then
 * in a meeting process, and checks the printed state after the commands. A seed file in a scratch
 * folder supplies the garment, its pictures and the model's state, so both runs begin with the
 * same data. The runs share their expected lines too, apart from the process name and the
 * description and Continue state that the Realistic card starts with.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ImageIO/ImageIO.h"
#include "tools/velt-host/VeltHostScripts.h"

namespace {

// Each process's appearance step shown alone: the cards as the model and
// the cartoon offer leave them, the keyboard moving through the group,
// Continue telling the flow; then its outfit step: a garment's missing
// preview asked for, the host's event showing it, Create telling the flow.
TEST(VeltHostRAStepsTest, AppearanceAndOutfitStepsInBothProcesses) {
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  // The buffer holds width * 4 rows * 4 bytes, so the 16 wide preview takes 256 bytes. The write
  // is checked with EXPECT because ASSERT returns without a value, which a lambda that returns a
  // string cannot do.
  auto picture = [&](const char* name, std::uint32_t width) {
    auto path = (dir / name).string();
    EXPECT_TRUE(ImageIOWritePNG(ImageIOBitmap{width, 4, std::vector<std::uint8_t>(width * 4 * 4, 90)}, path));
    return path;
  };
  // The preview starts as missing although previewPath names a file that is written here, so
  // choosing the garment has to pass through the veil first. The extra braces around the garment
  // make an array of one object; without them "garments" would be the object itself.
  nlohmann::json seed = {{"garments",
                          {{{"type", 7},
                            {"index", 1},
                            {"name", "Blazer"},
                            {"thumbnail", picture("blazer.png", 4)},
                            {"preview", "missing"},
                            {"previewFileId", "pf-7"},
                            {"previewPath", picture("blazer-preview.png", 16)}}}},
                         {"defaultPreview", {{"fileId", "df-1"}, {"path", ""}}},
                         {"model", "downloaded"}};
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before a run reads it.
  std::ofstream(dir / "seed.json") << seed.dump();
  // Left from card 1 of 3 wraps to card 3, and right wraps back to card 1. In between, "meeting
  // yes" turns Continue off for Realistic in the main process, so the first click reports nothing
  // and the one after Cartoon reports. In the garment event, 7 and 1 repeat the seeded type and
  // index.
  const std::string script = "ra-host seed " + (dir / "seed.json").string() +
                             "\n"
                             "avatars-allowed yes\n"
                             "ra-page 1\n"
                             "ra-key tab\n"
                             "ra-key left\n"
                             "meeting yes\n"
                             "ra-key right\n"
                             "ra-click Continue\n"
                             "ra-click Cartoon\n"
                             "ra-click Continue\n"
                             "ra-page 6 realistic\n"
                             "ra-outfit 2\n"
                             "ra-host garment 7 1 1\n"
                             "ra\n"
                             "ra-click Create avatar\n"
                             "ra-host elements-updated\n"
                             "ra\n"
                             "ra-page close\n";
  for (bool meeting : {false, true}) {
    bool clean = false;
    auto output = meeting ? runMeetingScript(script, clean) : runScript(script, clean);
    SCOPED_TRACE(output);
    EXPECT_TRUE(clean);
    const std::string copy = meeting ? "(meeting process)" : "(main process)";
    // Several commands occur twice, such as the click on Continue, so a fragment has meaning only
    // by its place after the ones before it. New fragments must go in at the point where the
    // script prints them.
    expectInOrder(
        output, {"> ra-page 1\n  step 1 " + copy + ":\n",
                 "    Realistic: enabled, selected; VoiceOver \"LN_Realistic_Avatar_1107967 LN_RA_AI_Avatar_1107967, "
                 "LN_Select_Avatar_Appearance_1034845, 1 of 3\" value 1\n",
                 "    Cartoon: enabled; VoiceOver \"LN_Cartoon_Avatar_1107967, LN_Select_Avatar_Appearance_1034845, 3 "
                 "of 3\" value 0\n",
                 // A stand-alone meeting process is in a meeting.
                 meeting ? "  description: \"LN_RA_Introduction_Page_In_Meeting_1180280\"\n  Continue disabled\n"
                         : "  description: \"LN_RA_Introduction_Page_Policy_1107967\"\n  Continue enabled\n",
                 "  reported: nothing\n", "> ra-key tab\n", "    Realistic: enabled, selected, focused;",
                 "> ra-key left\n", "    Cartoon: enabled, selected, focused;", "  description: hidden\n",
                 "> meeting yes\n", "> ra-key right\n", "    Realistic: enabled, selected, focused;",
                 "  description: \"LN_RA_Introduction_Page_In_Meeting_1180280\"\n  Continue disabled\n",
                 "> ra-click Continue\n", "  reported: nothing\n", "> ra-click Continue\n",
                 "  reported: DidSelectCartoon;\n", "> ra-page 6 realistic\n  step 6 " + copy + ":\n",
                 "    1 \"LN_RA_Photo_Outfit_1107967\", selected, caption; position \"1 of 2\"\n",
                 "    2 \"Blazer\"; position \"2 of 2\"\n", "  preview: the photo\n  Create avatar enabled\n",
                 "> ra-outfit 2\n", "    2 \"Blazer\", selected, veil;",
                 "  preview: the photo, veil\n  Create avatar disabled\n", "> ra\n", "    2 \"Blazer\", selected;",
                 "  preview: blazer-preview.png\n  Create avatar enabled\n", "> ra-click Create avatar\n",
                 "  reported: DidConfirmWithOutfitModel Blazer;\n", "> ra\n",
                 "    1 \"LN_RA_Photo_Outfit_1107967\", selected, caption;", "> ra-page close\n  no creation flow\n"});
  }
}

}  // namespace
