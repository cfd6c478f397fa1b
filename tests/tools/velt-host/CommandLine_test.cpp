#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

// A mistake on the command line names itself and points to --help, with a
// non-zero exit and nothing run; the usage is not poured out in its place.
TEST(VeltHostCommandLineTest, EachMistakeIsRefusedWithItsReason) {
  ScratchFolder dir;
  ASSERT_TRUE(dir.made());
  struct Case {
    std::string arguments, reason;
  };
  const Case cases[] = {
      {"--frob", "The following argument was not expected: --frob"},
      {"--process foo", "--process: foo not in {main,meeting}"},
      {"--alone", "--alone requires --process"},
      {"--process main --alone", "--alone is for a meeting process: give --process meeting with it"},
      {"--script", "--script: 1 required TEXT missing"},
      {"--tour --script {script}", "--tour excludes --script"},
      {"--script " + (dir / "missing.txt").string(), "--script: " + (dir / "missing.txt").string() + " is not a file"},
      {"--log " + dir.path().string(), "--log: cannot write " + dir.path().string() + ": Is a directory"},
      {"--log /proc/velt-host.log", "--log: cannot write /proc/velt-host.log: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    auto run = runVeltHostArguments(c.arguments, "echo ran\n");
    EXPECT_EQ(run.exitCode, 2);
    expectIn(run.errors, "velt-host: " + c.reason);
    expectIn(run.errors, "Run with --help for more information.\n");
    EXPECT_EQ(run.errors.find("Commands, one per line"), std::string::npos);
    EXPECT_EQ(run.output, "");
  }
}

// --version prints the project's version; --help the usage and every command.
TEST(VeltHostCommandLineTest, VersionAndHelp) {
  auto version = runVeltHostArguments("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output.rfind("velt-host ", 0), 0u) << version.output;
  EXPECT_NE(version.output.find_first_of("0123456789"), std::string::npos) << version.output;

  auto help = runVeltHostArguments("--help");
  EXPECT_EQ(help.exitCode, 0);
  expectInOrder(help.output, {"usage: velt-host [--tour | --script FILE]", "Commands, one per line", "  help [command]",
                              "  show <tab-id> [deeplink]", "  advance <seconds>"});
}
