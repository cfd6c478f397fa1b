/*
 * Takes one velt-host run through several settings pages and checks the printed model state, bus
 * messages and toasts. The test first writes a call summary to a scratch folder, then builds a
 * script around that file's path and the folder's, and reads everything back from the single
 * output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/velt-host/VeltHostScripts.h"

namespace {
constexpr const char* kSummary = R"({"callIDs": ["c1"],
  "common": {"registerIP": "10.1.1.1", "registerPort": 5061, "registerID": "r-7"},
  "callSessionSummaries": [{"callID": "c1", "localIP": "", "peerNumber": "200", "sendCodecType": "OPUS",
    "receiveCodecType": "OPUS", "localPort": 5060, "networkDelay": 20, "sendPacketsCountPerSec": 50,
    "receivePacketsCountPerSec": 50, "sendFrequency": 16, "receiveFrequency": 16, "sendPacketLoss": 1.5,
    "sendPacketLossMax": 4, "receivePacketLoss": 0, "receivePacketLossMax": 0, "sendJitter": 2,
    "receiveJitter": 3, "sendBandwidth": 31.5, "receiveBandwidth": 30}]})";
}  // namespace

// The Statistics, Recording, Share Screen and Accessibility pages as a user
// and the host work them.
TEST(VeltHostPanelTest, EachPageServesItsControlsAndHostCalls) {
  ScratchFolder dir;
  const std::string summary = (dir / "summary.json").string();
  const std::string folder = dir.path().string();
  {
    // The file is closed before the run starts, so the buffered text is on disk when call-summary
    // reads it.
    FILE* f = std::fopen(summary.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs(kSummary, f);
    std::fclose(f);
  }
  // Page 7 is shown twice with page 13 between, because the recording page has to appear again
  // before its model takes up the keep-temp-files click. The system version and sdk-memory are set
  // before page 8 is shown.
  VeltHostRun run = runVeltHostScript(
      afterStartUp("signin Ada L\nphone-system cloud-pbx active\n"
                   "show 13\nclick report-window\ncall-summary " +
                   summary +
                   "\nstate statistics\n"
                   "show 7\nclick choose\nopen-panel folder " +
                   folder +
                   "\nopen-panel ok\nclick keep-temp-files yes\n"
                   "state recording\nshow 13\nshow 7\nstate recording\n"
                   "os-version 14.1\nsdk-memory 6074 yes\nshow 8\nstate share\n"
                   "show 11\nclick chat-display-size 3\nclick caption-font-size 24\nclick restore-alerts\ntoasts\n"
                   "click chat-display-size big\n"));
  const auto& out = run.output;
  SCOPED_TRACE(out);
  EXPECT_FALSE(run.exitedCleanly);  // the last click's value is no number
  expectIn(out, "> click report-window\n  bus toPT: pt/command-hub/show-report-window\n");
  expectIn(out, "    cloudPBX.registerAddress: \"10.1.1.1:5061\"\n");
  expectIn(out, "\"sendPacketLoss\":\"1.5%(4.0%)\"");
  expectIn(out, "\"timerRunning\":true");
  // Leaving the statistics page for page 7 closes the report window that the earlier click opened.
  expectIn(out, "> show 7\n  bus toPT: pt/command-hub/close-report-window\n");
  expectIn(out, "  in " + folder + "; message \"\"; OK enabled\n");
  // The click stores the choice at once; the page reads it into its model
  // when it next appears (the click itself writes no model state).
  expectInOrder(out, {"> click keep-temp-files yes\n", "> state recording\n",
                      "{\"keepTempFiles\":true,\"transcoderSuite\":\"velt.recording.transcoder\"}",
                      "    keepUnconvertedFiles: false\n", "> show 7\n", "> state recording\n",
                      "    keepUnconvertedFiles: true\n"});
  // The panel line above shows the folder only as offered; this one shows that OK carried it into
  // the page's model.
  expectIn(out, "    localStoragePath: \"" + folder + "\"\n");
  expectIn(out, "    learnMoreVisible: false\n");
  expectIn(out, "    useSystemPickerVisible: false\n");
  expectIn(out, "> toasts\n  1. on Settings: LN_AXAlertsRestored_19946\n");
  expectIn(out, "  bus fromPT: meeting/closed-caption/font-size-changed\n");
}
