/*
 * Feeds short scripts to a started-up velt-host and checks the text it prints for the Settings
 * window: the side bar's rows, refusals, data-model counters and error lines. A test hands its
 * script to runScript, which returns the printed text and sets a flag for a zero exit. The
 * expected fragments are then looked up one by one, mostly with the echoed command in front, so
 * that an answer is tied to the command that caused it. A single refused command is enough to turn
 * the exit flag false, though the commands after it still run.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

// The side bar as a user works it: page types, keys and clicks, each printing
// the row selected and the hover mark (rows from 1; General, Video & Effects,
// Audio, ... in priority order).
TEST(VeltHostWindowTest, PageTypesKeysAndClicksPrintTheSideBar) {
  bool clean = false;
  // Selection and hover move apart. Page type 2 selects row 2; the first key up moves only the
  // hover mark, to row 1, and space then selects the hovered row. Selecting row 3 directly leaves
  // the hover on row 1. Row and tab numbers differ too: rows 1, 2 and 3 are tabs 1, 3 and 4.
  const std::string output = runScript(afterStartUp("show-type 2 {\"kVLSettingAnchorKey\": \"camera\"}\n"
                                                    "key up\n"
                                                    "key up\n"
                                                    "key space\n"
                                                    "select 3\n"
                                                    "tree\n"
                                                    "key left\n"
                                                    "key escape\n"
                                                    "show-type 3\n"),
                                       clean);
  // Attaches the whole output to a failure below, as the checks themselves print just the fragment
  // they missed.
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  const char* expected[] = {
      "> show-type 2 {\"kVLSettingAnchorKey\": \"camera\"}\n  row 2 selected (tab 3)\n",
      "> key up\n  row 2 selected (tab 3), hover on row 1 (tab 1)\n",
      // Row 0 has nowhere to go up to.
      "> key up\n  row 2 selected (tab 3), hover on row 1 (tab 1)\n",
      "> key space\n  row 1 selected (tab 1), hover on row 1 (tab 1)\n",
      "> select 3\n  row 3 selected (tab 4), hover on row 1 (tab 1)\n",
      // tree lays the window out: the side bar's cells print their solved frames.
      "              NSTextField (36, 9.5, 166, 17) text=\"Audio\"\n",
      "  VLSettingItemMainView (228, 45, 572, 615) page=\"Audio\"\n",
      "> key left\n  row 3 selected (tab 4), hover on row 1 (tab 1)\n",
      "> key escape\n  window closed\n",
      // Page type 3 does nothing.
      "> show-type 3\n  window closed\n",
  };
  // Each block is searched for from the start of the output, so the order of the list is not what
  // is checked; the line breaks inside a block are what bind an answer to its command.
  for (const char* block : expected) EXPECT_NE(output.find(block), std::string::npos) << block;
}

TEST(VeltHostWindowTest, WindowCommandsNeedTheWindowOnScreen) {
  // Starts out as the opposite of the expected value, so the check below passes only if runScript
  // wrote the flag.
  bool clean = true;
  // The first two commands come before show 1 and meet no window. Row 99 is asked for once the
  // window is up, so there it is the row that is missing.
  const std::string output = runScript(afterStartUp("key down\n"
                                                    "select 1\n"
                                                    "show 1\n"
                                                    "select 99\n"
                                                    "show-type 1 {not json\n"),
                                       clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);
  EXPECT_NE(output.find("> key down\n  no Settings window on screen\n"), std::string::npos);
  EXPECT_NE(output.find("> select 1\n  no such row on screen\n"), std::string::npos);
  EXPECT_NE(output.find("> select 99\n  no such row on screen\n"), std::string::npos);
  EXPECT_NE(output.find("  bad JSON context\n"), std::string::npos);
}

TEST(VeltHostWindowTest, StatePrintsADataModelActivatedByEachShow) {
  bool clean = false;
  // The first state comes before any show and reads zeros, so printing a model does not activate
  // it. Two shows at two activations each give 4 refreshes, while initializes stays at 1 because
  // the second show finds the model already initialized.
  const std::string output = runScript(afterStartUp("state CGeneralSettingDataModel\n"
                                                    "show 1\n"
                                                    "close\n"
                                                    "show 1\n"
                                                    "state CGeneralSettingDataModel\n"
                                                    "state CStatisticsDataModel\n"
                                                    "state Nothing\n"),
                                       clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);  // there is no data model Nothing
  const char* expected[] = {
      "> state CGeneralSettingDataModel\n  "
      "{\"initialized\":false,\"initializes\":0,\"model\":\"CGeneralSettingDataModel\","
      "\"refreshes\":0}\n",
      // Each show activates it twice: the window about to become active, then the page on screen.
      "> state CGeneralSettingDataModel\n  "
      "{\"initialized\":true,\"initializes\":1,\"model\":\"CGeneralSettingDataModel\","
      "\"refreshes\":4}\n",
      "> state CStatisticsDataModel\n  {\"bandLimitUpdates\":0,\"initialized\":false,\"initializes\":0,"
      "\"model\":\"CStatisticsDataModel\",\"refreshes\":0,",
      "> state Nothing\n  no data model Nothing\n",
  };
  for (const char* block : expected) EXPECT_NE(output.find(block), std::string::npos) << block;
}

// A command the page's state stops says why and no more; only wrong words
// get the usage line.
TEST(VeltHostWindowTest, AStoppedCommandSaysWhyAndOnlyWrongWordsGetTheUsage) {
  bool clean = true;
  const std::string output = runScript(afterStartUp("pick 3\n"
                                                    "show-type 11\n"
                                                    "unmute-remove\n"
                                                    "alert-escape\n"
                                                    "alert-click OK\n"
                                                    "download-panel-click download\n"
                                                    "verdict yes\n"
                                                    "unmute-select first\n"
                                                    "alert-escape now\n"
                                                    "echo end\n"),
                                       clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);
  // These blocks run on into the echo of the following command. A usage line printed after a
  // reason, or a reason before a usage line, would break the match.
  const char* expected[] = {
      "> pick 3\n  no result 3: the search shows 0\nerror: line 3: no result 3: the search shows 0\n> show-type 11\n",
      "> unmute-remove\n  Remove is disabled\nerror: line 5: Remove is disabled\n"
      "> alert-escape\n  no alert is shown\nerror: line 6: no alert is shown\n"
      "> alert-click OK\n  no alert is shown\nerror: line 7: no alert is shown\n"
      "> download-panel-click download\n  no prompt panel was shown\nerror: line 8: no prompt panel was shown\n"
      "> verdict yes\n  no voice-print dialog is shown\nerror: line 9: no voice-print dialog is shown\n",
      "> unmute-select first\nusage: unmute-select <row>\nerror: line 10: usage: unmute-select <row>\n"
      "> alert-escape now\nusage: alert-escape\nerror: line 11: usage: alert-escape\n> echo end\n",
      "8 commands failed: lines 3, 5, 6, 7, 8, 9, 10, 11\n",
  };
  for (const char* block : expected) EXPECT_NE(output.find(block), std::string::npos) << block;
}
