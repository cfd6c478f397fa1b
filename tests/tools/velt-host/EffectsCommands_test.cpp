#include <gtest/gtest.h>

#include <string>

#include "support/VeltHostRun.h"

namespace {

// The stand-alone window as a user opens it twice, asks for a tab and closes
// it; a camera start for a share re-applies nothing.
TEST(VeltHostEffectsTest, WindowStateAndCameraStart) {
  VeltHostRun run = runVeltHostScript(
      "effects-window show\n"
      "effects-window vb\n"
      "effects-state\n"
      "camera-started 2\n"
      "camera-started 0\n"
      "effects-window close\n"
      "effects-state\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "> effects-window show\n  effects window visible, frame (",
      "> effects-window vb\n  effects window visible",
      "page scene 2 on screen, tab 1,",
      "  VLSTVirtualEffectsMgr\n",
      "  isVideoVBEnable = false\n",
      "> camera-started 2\n  render view none\n  nothing re-applied\n",
      "> effects-window close\n  no effects window\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
}

// A meeting process's published value reaches the main copy's answer.
TEST(VeltHostEffectsTest, PublishedImmersiveValueChangesTheAnswer) {
  VeltHostRun run = runVeltHostScript(
      "effects-window show\n"
      "publish toPT xproc-value/meeting/video/vb/immersive-disable {\"value\": true}\n"
      "effects-state\n");
  SCOPED_TRACE(run.output);
  EXPECT_NE(run.output.find("  isImmersiveDisableVB = true\n"), std::string::npos);
  EXPECT_NE(run.output.find("page scene 2 on screen, tab 0, 1 reloads"), std::string::npos);
}

}  // namespace
