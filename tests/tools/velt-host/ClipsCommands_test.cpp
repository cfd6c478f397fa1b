#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Merlin/VLLogSink.h"
#include "tools/velt-host/VeltHostScripts.h"

// The clips page as its owner drives it: a load skipped while the same one
// runs, requests handled or passed on by name and printed without their
// parameters, one from a foreign host refused, replies, downloads and the
// menu of a client that keeps no logs.
TEST(VeltHostClipsTest, OwnerRequestsRepliesDownloadsAndMenu) {
  VeltHostRun run = runVeltHostScript(
      afterStartUp("clips-open https://clips.velt.example/app open\n"
                   "clips-open https://clips.velt.example/app open\n"
                   "web-nav finish https://clips.velt.example/app\n"
                   "web-nav message {\"functionName\":\"open\",\"jsCallId\":\"7\",\"params\":{\"token\":\"s3cr3t\"}}\n"
                   "web-nav message {\"apiName\":\"other\"}\n"
                   "web-nav message {\"functionName\":\"open\"} --from https://evil.example/\n"
                   "clips\n"
                   "clips-reply 7 {\"ok\":true}\n"
                   "clips-download https://h/a.EXE\n"
                   "clips-download https://h/a.dmg\n"
                   "clips-download\n"
                   "clips-menu 1 8 14\n"
                   "nolog yes\n"
                   "clips-menu 1 8 14\n"));
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  expectInOrder(run.output,
                {
                    "SKIP - already loading same url",
                    "> web-nav message {\"functionName\":\"open\",\"jsCallId\":\"7\"",
                    "  page message handled\n",
                    "> web-nav message {\"apiName\":\"other\"}\n  page message refused\n",
                    "skip, sender not allowed, 23 bytes",
                    "> clips\n  clips page https://evil.example/, blank no\n"
                    "  request open jsCallId 7, params yes, handled\n"
                    "  request other jsCallId (none), params no, passed on\n"
                    "  web view type 4, \"velt-host clips\", 1 navigation(s), idle\n",
                    "  script: veltSdk.native2js({\"jsCallId\":\"7\",\"result\":{\"ok\":true},\"returnCode\":0})\n",
                    "> clips-download https://h/a.EXE\n  download refused\n",
                    "> clips-download https://h/a.dmg\n  download offered\n",
                    "> clips-download\n  download refused\n",
                    "> clips-menu 1 8 14\n  menu: 1 8 14\n",
                    "> clips-menu 1 8 14\n  menu: 8 14\n",
                });
  // The page's parameters reach neither the log nor the owner's print; the
  // only echo is the command line itself.
  EXPECT_EQ(run.output.find("s3cr3t"), run.output.rfind("s3cr3t"));
}

// A page's text reaches the log file (and the printed log) escaped and cut:
// a newline in a request's name starts no line of its own, and a 1 MiB name
// makes a line of about 4 KiB.
TEST(VeltHostClipsTest, APageMessageNeitherForgesNorFloodsTheLogFile) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.made());
  const auto logFile = folder / "velt.log";
  const std::string forged = "I VeltSetting_Clips -[VLClipsWebViewController x]:1 forged";
  VeltHostRun run = runVeltHostScript(afterStartUp("clips-open https://clips.velt.example/app open\n"
                                                   "web-nav finish https://clips.velt.example/app\n"
                                                   "web-nav message {\"functionName\":\"a\\n" +
                                                   forged +
                                                   "\"}\n"
                                                   "web-nav message {\"functionName\":\"" +
                                                   std::string(1 << 20, 'n') + "\"}\n"),
                                      {}, "--log " + shellQuoted(logFile.string()));
  EXPECT_TRUE(run.exitedCleanly);
  EXPECT_NE(run.output.find("  log: I VeltSetting_Clips"), std::string::npos);
  EXPECT_NE(run.output.find("a\\x0a" + forged), std::string::npos);
  std::ifstream in(logFile);
  std::size_t lines = 0, escaped = 0, cut = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    EXPECT_NE(line.rfind(forged, 0), 0u) << "a line of the page's own";
    EXPECT_LT(line.size(), VLLogSink::kMaxMessageBytes + 200) << line.substr(0, 200);
    if (line.find("a\\x0a" + forged) != std::string::npos) ++escaped;
    if (line.find(std::string(100, 'n')) != std::string::npos && line.ends_with(" bytes)")) ++cut;
  }
  EXPECT_GT(lines, 0u);
  EXPECT_EQ(escaped, 1u);
  EXPECT_EQ(cut, 1u);
}
