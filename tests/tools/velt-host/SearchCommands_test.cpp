#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {
// A catalogue of its own, so the items that tabs add to the engine's data
// file later do not change what is printed here. The Video & Effects page
// hands its own entries over.
const char* kCatalogue = R"({"tabs": [
  {"kind": 4, "items": [{"id": "meeting.item.joinMuted", "title": "Mute my microphone when joining"},
                        {"id": "meeting.item.unmuteSpace", "title": "Hold space to unmute", "advanced": true}]},
  {"kind": 12, "items": [{"id": "statistics.item.mute", "title": "Muted time"}]}]})";
}  // namespace

// What the search page would show, and where a picked result goes, as the
// search and pick commands print them.
TEST(VeltHostSearchTest, SearchPrintsTheResultsAndPickPrintsTheTabAndTheScroll) {
  bool clean = false;
  const std::string output = runScript(afterStartUp("show 1\n"
                                                    "search mute\n"
                                                    "pick 2\n"
                                                    "pick 3\n"
                                                    "search mirror\n"
                                                    "pick 1\n"
                                                    "search\n"),
                                       clean, {{"VELT_CURLEW_CATALOGUE", kCatalogue}});
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  const char* expected[] = {
      "> search mute\n"
      "  3 results for \"mute\"\n"
      "  1. Mute my microphone when joining  (kind 4, meeting.item.joinMuted)\n"
      "  2. Hold space to unmute  (kind 4, meeting.item.unmuteSpace, advanced)\n"
      "  3. Muted time  (kind 12, statistics.item.mute)\n",
      "> pick 2\n"
      "  selected tab 6\n"
      "  scroll meeting.advanced to meeting.item.unmuteSpace, highlighted\n",
      // Statistics is searchable, but its results lead nowhere.
      "> pick 3\n"
      "  selected tab 6\n"
      "  no scroll\n",
      "> search mirror\n"
      "  1 result for \"mirror\"\n"
      "  1. LN_Setting_Video_Mirror_1047285 (Video)  (kind 1, setting.item.LN_Setting_Video_Mirror_1047285 (Video))\n",
      // An effects result goes to the Video & Effects page, not to a panel scroll.
      "> pick 1\n"
      "  selected tab 3\n"
      "  no scroll\n",
      ("> search\n"
       "  side bar shown, no search\n"),  // one block: parenthesised, as a compiler may suspect a missing comma
  };
  for (const char* block : expected) EXPECT_NE(output.find(block), std::string::npos) << block;
}

TEST(VeltHostSearchTest, SearchNeedsTheWindowAndPickAResult) {
  bool clean = true;
  const std::string output = runScript(afterStartUp("search mute\n"
                                                    "show 1\n"
                                                    "search nothing-like-this\n"
                                                    "pick 1\n"),
                                       clean, {{"VELT_CURLEW_CATALOGUE", kCatalogue}});
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);
  EXPECT_NE(output.find("> search mute\n  no search field on screen: show Settings first\n"), std::string::npos);
  EXPECT_NE(output.find("  0 results for \"nothing-like-this\"\n"), std::string::npos);
  EXPECT_NE(output.find("> pick 1\n  no result 1: the search shows 0\n"), std::string::npos);
}
