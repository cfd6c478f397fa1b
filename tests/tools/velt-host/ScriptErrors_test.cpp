#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/velt-host/VeltHostScripts.h"

// A failed command is reported where it happened, on standard error as
// "error: line N: ...", after the command's echo; the run ends saying which
// lines failed, with a non-zero exit. Commands asked before the module is
// started, or given what cannot be, say why.
TEST(VeltHostScriptErrorsTest, EachFailedCommandSaysWhereAndWhy) {
  struct Line {
    std::string command, error;  // no error: the command succeeds
  };
  const std::vector<Line> lines = {
      {"shwo 1", "unknown command: shwo (did you mean show?)"},
      {"frobnicate", "unknown command: frobnicate (see help)"},
      {"tabs", "the module is not started: run init and startup first"},
      {"show 1", "the module is not started: run init and startup first"},
      {"search mute", "the module is not started: run init and startup first"},
      {"init", ""},
      {"startup", ""},
      {"show 999", "no such tab: 999 (tabs: "},
      {"show 1", ""},
      {"select 99", "no such row on screen"},
      {"search mute", ""},
      {"pick 0", "results count from 1: pick 1 is the first"},
      {"pick x", "usage: pick <n>"},
      {"sleep 2", "sleep puts the machine to sleep and takes no time: for a pause, advance <seconds>"},
      {"advance 601", "advance on the real clock waits at most 600 seconds"},
      {"download 1", "no component server is set (component-server <url>)"},
      {"help shwo", "no command shwo (did you mean show?)"},
      {"help pick", ""},
      {"effects-click Nowhere x", "no section Nowhere on the page (sections: "},
      {"effects-click Backgrounds Nothing", "no tile Nothing in Backgrounds (tiles: "},
  };
  std::string script, failed;
  std::size_t failures = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    script += lines[i].command + "\n";
    if (lines[i].error.empty()) continue;
    failed += (failures++ ? ", " : "") + std::to_string(i + 1);
  }
  auto run = runVeltHostArguments("--script {script}", script);
  SCOPED_TRACE(run.output + run.errors);
  EXPECT_EQ(run.exitCode, 1);
  std::vector<std::string> errors;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Echoed like every command, unknown ones too.
    expectIn(run.output, "> " + lines[i].command + "\n");
    if (!lines[i].error.empty()) errors.push_back("error: line " + std::to_string(i + 1) + ": " + lines[i].error);
  }
  errors.push_back(std::to_string(failures) + " commands failed: lines " + failed + "\n");
  expectInOrder(run.errors, errors);
  // The reason stays beside the command's output.
  expectIn(run.output, "> select 99\n  no such row on screen\n");
  expectIn(run.output, "> help pick\n  pick <n>\n  picks result n of the search");
}

// The error follows the output of the command it belongs to where the two
// streams meet, and a lone failure is counted as one.
TEST(VeltHostScriptErrorsTest, TheErrorFollowsItsCommandsOutput) {
  VeltHostRun run = runVeltHostScript(afterStartUp("echo before\nselect 99\necho after\n"));
  EXPECT_FALSE(run.exitedCleanly);
  expectInOrder(run.output,
                {"> echo before\nbefore\n> select 99\n  no such row on screen\nerror: line 4: no such row on screen\n",
                 "> echo after\nafter\n", "1 command failed: line 4\n"});
}
