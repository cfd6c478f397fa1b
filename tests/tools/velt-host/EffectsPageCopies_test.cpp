#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "support/VeltHostRun.h"

namespace {

// One script over the effects page, played by a main velt-host (the
// default) and by a meeting one. What the processes keep apart is set
// aside: the page's class, where the question's flag lives, the meeting's
// video restart the main process asks for over the bus, and the AI page's
// app type (1 in a stand-alone meeting). The rest must print alike.
std::string alike(const std::string& output) {
  std::istringstream lines(printedWithoutCommands(output));
  std::string kept, line;
  while (std::getline(lines, line)) {
    if (line.rfind("  log: ", 0) == 0 || line.rfind("  bus fromPT: meeting/video/restart-after-vb-setting", 0) == 0)
      continue;
    line = std::regex_replace(line, std::regex("VLSTVirtualEffectsViewController"), "VLVirtualEffectsViewController");
    line = std::regex_replace(
        line, std::regex("the settings service's user flags|the meeting context's first-time flags"), "flags");
    line = std::regex_replace(line, std::regex(", type [01], "), ", type ?, ");
    kept += line + "\n";
  }
  return kept;
}

TEST(VeltHostEffectsPageCopiesTest, TheMainAndTheMeetingPagePrintAlike) {
  const char* script =
      "effects-answer IsVideoVirtualBkgndEnabled 1\n"
      "effects-answer IsGenerativeAIVBEnabled 1\n"
      "effects-answer Is3DAvatarEffectOpened 0\n"
      "first-use green-screen on\n"
      "effects-window show\n"
      "effects-page\n"
      "alert-click LN_DontHaveGreenScreen_166948\n"
      "effects-search\n"
      "effects-click Backgrounds Create\n"
      "effects-back\n"
      "first-use green-screen off\n";
  VeltHostRun main = runVeltHostScript(script);
  VeltHostRun meeting = runVeltHostScript(script, {}, "--process meeting --alone");
  SCOPED_TRACE(main.output);
  EXPECT_TRUE(main.exitedCleanly && meeting.exitedCleanly);
  EXPECT_NE(main.output.find("  page VLSTVirtualEffectsViewController\n"), std::string::npos);
  EXPECT_NE(meeting.output.find("  page VLVirtualEffectsViewController\n"), std::string::npos);
  // The flag is set where each process keeps it.
  EXPECT_NE(main.output.find("  the settings service's user flags 64\n"), std::string::npos);
  EXPECT_NE(meeting.output.find("  the meeting context's first-time flags 64\n"), std::string::npos);
  EXPECT_NE(main.output.find("  alert greenScreen: "), std::string::npos);
  EXPECT_EQ(alike(main.output), alike(meeting.output));
}

}  // namespace
