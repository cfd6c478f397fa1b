#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Foundation/NSBundle.h"

namespace {
// Runs a lone velt-host over the script; answers its output, and whether it
// exited with 0.
std::string runScript(const std::string& script, bool& exitedCleanly) {
  char pattern[] = "/tmp/velt-window-XXXXXX";
  exitedCleanly = false;
  if (!::mkdtemp(pattern)) return {};
  const std::filesystem::path dir = pattern;
  std::ofstream(dir / "window.txt") << script;
  const auto host = NSBundle::executablePath().parent_path() / "velt-host";
  auto quoted = [](const std::filesystem::path& path) { return "'" + path.string() + "'"; };
  const std::string command = quoted(host) + " --script " + quoted(dir / "window.txt") + " 2>&1 </dev/null";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;) output.append(buffer, n);
    int status = ::pclose(pipe);
    exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return output;
}
}  // namespace

// The side bar as a user works it: page types, keys and clicks, each printing
// the row selected and the hover mark (rows from 1; General, Video & Effects,
// Audio, ... in priority order).
TEST(VeltHostWindowTest, PageTypesKeysAndClicksPrintTheSideBar) {
  bool clean = false;
  const std::string output = runScript(
      "init\n"
      "startup\n"
      "show-type 2 {\"kVLSettingAnchorKey\": \"camera\"}\n"
      "key up\n"
      "key up\n"
      "key space\n"
      "select 3\n"
      "tree\n"
      "key left\n"
      "key escape\n"
      "show-type 3\n",
      clean);
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  const char* expected[] = {
      "> show-type 2 {\"kVLSettingAnchorKey\": \"camera\"}\n  row 2 selected (tab 3)\n",
      "> key up\n  row 2 selected (tab 3), hover on row 1 (tab 1)\n",
      // Row 0 has nowhere to go up to.
      "> key up\n  row 2 selected (tab 3), hover on row 1 (tab 1)\n",
      "> key space\n  row 1 selected (tab 1), hover on row 1 (tab 1)\n",
      "> select 3\n  row 3 selected (tab 4), hover on row 1 (tab 1)\n",
      "  VLSettingItemMainView (228, 45, 572, 615) page=\"Audio\"\n",
      "> key left\n  row 3 selected (tab 4), hover on row 1 (tab 1)\n",
      "> key escape\n  window closed\n",
      // Page type 3 does nothing.
      "> show-type 3\n  window closed\n",
  };
  for (const char* block : expected) EXPECT_NE(output.find(block), std::string::npos) << block;
}

TEST(VeltHostWindowTest, WindowCommandsNeedTheWindowOnScreen) {
  bool clean = true;
  const std::string output = runScript(
      "init\n"
      "startup\n"
      "key down\n"
      "select 1\n"
      "show 1\n"
      "select 99\n"
      "show-type 1 {not json\n",
      clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);
  EXPECT_NE(output.find("> key down\n  no Settings window on screen\n"), std::string::npos);
  EXPECT_NE(output.find("> select 1\n  no such row on screen\n"), std::string::npos);
  EXPECT_NE(output.find("> select 99\n  no such row on screen\n"), std::string::npos);
  EXPECT_NE(output.find("  bad JSON context\n"), std::string::npos);
}
