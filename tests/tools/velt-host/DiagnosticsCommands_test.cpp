/*
 * Opens the diagnostics window through scripted commands, with its setting off and then on, and
 * feeds it a signed package from a local server. The second test writes, signs, zips and serves
 * the bundles before velt-host starts, because the run fetches the archive while its script is
 * executing. Both tests read the outcome from the printed window, engine and page states.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/velt-host/VeltHostScripts.h"

// The diagnostics window as the host opens it: nothing with the setting
// off, the requests kept; with it on the window floats, the engine is made
// and the certificate viewer's test button reaches it.
TEST(VeltHostDiagnosticsTest, SettingWindowRequestsAndEngine) {
  VeltHostRun run =
      runVeltHostScript(afterStartUp("diagnostics-open\n"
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
  // The hidden test button's refusal does not count as a failed command, so the run still ends
  // cleanly.
  EXPECT_TRUE(run.exitedCleanly);
  // Only the data viewer request is pending: the refused cert-test left none, and test-meeting
  // comes later in the script.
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

// The window opens before the components package is on disk: no page. The
// package's download then installs it, and its finish rebuilds the open
// page from it; a finish of a package already newest changes nothing.
TEST(VeltHostDiagnosticsTest, ComponentDownloadLoadsThePage) {
  ScratchFolder dir;
  ComponentServer server;
  auto build = dir / "build";
  writeBundleVersion(build / "VComponents.bundle/Contents/Info.plist", "2.0");
  writeFile(build / "vDiagnostic.bundle/Contents/Resources/dist/index.html", "<html></html>");
  auto keys = VLCodeSignature::generateKeyPair();
  ASSERT_TRUE(keys);
  // One key signs both bundles. Signing comes after their files are written and before the zip is
  // made, since the signature must match the content that is served. The host gets just the public
  // half, through key.pem.
  for (const char* bundle : {"VComponents.bundle", "vDiagnostic.bundle"})
    ASSERT_TRUE(VLCodeSignature::signBundle(build / bundle, keys->privateKeyPem));
  writeFile(dir / "key.pem", keys->publicKeyPem);
  // 15 is the product number, used by the archive name and by offer-version; the script's download
  // 3 names the same component by its type.
  serveZipOf(server, "/product-15.zip", build);
  auto support = dir / "support";
  auto folder = (support / "Plugins/Frameworks").string();
  auto page = "file://" + folder + "/vDiagnostic.bundle/Contents/Resources/dist/index.html";
  // web-nav finish brings the page to idle first. Without it the page would still be loading from
  // the install, and the final loading state would not prove that download-finished 3 1 0 rebuilt
  // it.
  VeltHostRun run = runVeltHostScript(applicationSupportLine(support) + signingKeyLine(dir / "key.pem") +
                                      componentServerLine(server) +
                                      afterStartUp("offer-version 15 2.0\n"
                                                   "diagnostics on\n"
                                                   "diagnostics-open\n"
                                                   "download 3\n"
                                                   "diagnostics\n"
                                                   "web-nav finish " +
                                                   page +
                                                   "\n"
                                                   "download-finished 3 1 2\n"
                                                   "web-pages\n"
                                                   "download-finished 3 1 0\n"
                                                   "web-pages\n"));
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  // At the first open there is no page although the component counts as installed: no components
  // folder is known yet. The finish with reason 2 prints nothing and leaves the page idle, while
  // the one with reason 0 sets the same address loading again.
  expectInOrder(
      run.output,
      {"> diagnostics-open\n  diagnostics on, engine ready, component installed yes, "
       "components folder (none)\n",
       "  page (none)\n", "> download 3\n", "  finished: result 1 reason 0\n",
       "Notification diagnostic bundle installed",
       "> diagnostics\n  diagnostics on, engine ready, component installed yes, components folder " + folder + "\n",
       "  page " + page + "\n",
       "> download-finished 3 1 2\n> web-pages\n  web view 1: type 0, module 26, \"\"\n    url " + page + ", idle",
       "> download-finished 3 1 0\n",
       "> web-pages\n  web view 1: type 0, module 26, \"\"\n    url " + page + ", loading"});
}
