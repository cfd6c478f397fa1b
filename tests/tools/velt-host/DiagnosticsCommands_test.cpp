#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

// The diagnostics window as the host opens it: nothing with the setting
// off, the requests kept; with it on the window floats, the engine is made
// and the certificate viewer's test button reaches it.
TEST(VeltHostDiagnosticsTest, SettingWindowRequestsAndEngine) {
  VeltHostRun run = runVeltHostScript(afterStartUp(
      "diagnostics-open\n"
      "data-viewer\n"
      "cert-test https://h.example\n"
      "diagnostics on\n"
      "diagnostics-open hotkey\n"
      "test-meeting\n"
      "engine-cert\n"
      "cert-trust\n"
      "engine-cert\n"
      "engine-post {\"a\":1}\n"
      "diagnostics\n"));
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const char* expected[] = {
      "> diagnostics-open\n  diagnostics off, engine not ready",
      "  window hidden, level 0, shown no",
      "> cert-test https://h.example\n  the test button is hidden\n",
      "  pending: data viewer yes, test meeting no, certificate test no\n",
      "> diagnostics-open hotkey\n  diagnostics on, engine ready",
      "  window visible, level 3, shown yes",
      "> engine-cert\n  shown: true\n",
      "certificate viewer for diagnostics yes, alerts 1\n",
      "trust anyway yes",
      "> engine-post {\"a\":1}\n  posted: true\n",
  };
  for (const char* fragment : expected) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment;
}
