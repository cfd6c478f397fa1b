#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tools/velt-host/VeltHostScripts.h"

// Without application-support, velt-host keeps the components in a folder of
// the run's own, removed at exit: nothing lands in the user's own folder.
TEST(VeltHostRunDefaultsTest, TheApplicationSupportFolderIsTheRunsOwn) {
  ScratchFolder home;
  ASSERT_TRUE(home.made());
  auto run = runVeltHostArguments("--script {script}", "components\n",
                                  "HOME=" + shellQuoted(home.path().string()) + " XDG_DATA_HOME=");
  SCOPED_TRACE(run.output + run.errors);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(home / ".local/share/Velt"));
  std::smatch folder;
  ASSERT_TRUE(std::regex_search(run.output, folder, std::regex("folder (/tmp/velt-host-[^/]+)/application-support/")));
  EXPECT_FALSE(std::filesystem::exists(folder[1].str()));
}

// The log file's lines carry their time and process; --log-to-stderr keeps the
// module's lines off standard output, and --mask-pointers prints no pointer.
TEST(VeltHostRunDefaultsTest, LogLinesAndComparableOutput) {
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  const std::string script = afterStartUp("show 1\necho at 0x7ffc1234abcd\n");
  auto run = runVeltHostArguments(
      "--log " + (dir / "velt.log").string() + " --log-to-stderr --mask-pointers --script {script}", script);
  SCOPED_TRACE(run.output + run.errors);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output.find("  log: "), std::string::npos);
  expectIn(run.errors, "  log: ");
  expectIn(run.output, "> echo at 0x?\nat 0x?\n");
  EXPECT_EQ(run.output.find("0x7ffc"), std::string::npos);

  std::ifstream log(dir / "velt.log");
  const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z main \d+ .+)");
  std::size_t lines = 0;
  for (std::string line; std::getline(log, line); ++lines) EXPECT_TRUE(std::regex_match(line, stamped)) << line;
  EXPECT_GT(lines, 0u);

  // Two runs of one script print the same, line for line.
  auto again = runVeltHostArguments("--log-to-stderr --mask-pointers --script {script}", script);
  EXPECT_EQ(again.output, run.output);
}
