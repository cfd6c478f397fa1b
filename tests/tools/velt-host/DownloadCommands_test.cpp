#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ComponentServer.h"
#include "support/ZipWriter.h"
#include "tools/velt-host/VeltHostScripts.h"

namespace fs = std::filesystem;

namespace {

// The code-snippet component (type 1, product 5) served by a local server,
// downloaded, installed and checked by velt-host; the calendar's archive
// (product 17) is not on the server.
TEST(VeltHostDownloadTest, DownloadsAComponentAndPrintsItsState) {
  ScratchFolder dir;
  ComponentServer server;
  ASSERT_TRUE(serveCodeSnippet(server, dir.path()));
  auto support = dir / "support";
  VeltHostRun run = runVeltHostScript(applicationSupportLine(support) + signingKeyLine(dir / "key.pem") +
                                      componentServerLine(server) +
                                      "offer-version 5 2.0\n"
                                      "components\n"
                                      "download 1\n"
                                      "download 8\n"
                                      "components\n");
  SCOPED_TRACE(run.output);
  auto installed = (support / "Plugins/Frameworks").string();
  const std::string expected[] = {
      "  1 VLCodeSnippetDownloadObject: folder " + installed + ", not present, version -, signature not valid\n",
      "> download 1\n  stage 1 initial\n  stage 2 requesting\n  stage 3 downloading\n  progress 0%\n",
      "  progress 100%\n  stage 4 unpacking\n  stage 5 copying\n  stage 7 finished\n",
      "  finished: result 1 reason 0\n  files in " + installed + "\n",
      "  finished: result 0 reason 0 (HTTP status 404)\n",
      "  1 VLCodeSnippetDownloadObject: folder " + installed + ", present, version 2.0, signature valid\n",
  };
  for (const auto& block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
  EXPECT_TRUE(fs::exists(support / "Plugins/Frameworks/CodeSnippet.bundle/Versions/A/snippet"));
}

// The clips recorder (type 16, product 21) links the application's
// libraries: velt-host's application has frameworks to link, so it installs.
TEST(VeltHostDownloadTest, AComponentThatLinksTheApplicationsLibrariesInstalls) {
  ScratchFolder dir;
  ComponentServer server;
  auto bundle = dir / "build/VeltClips.bundle";
  writeBundleVersion(bundle / "Contents/Info.plist", "2.0");
  ASSERT_TRUE(signWithNewKey(bundle, dir / "key.pem"));
  serveZipOf(server, "/product-21.zip", dir / "build");
  auto support = dir / "support";
  VeltHostRun run = runVeltHostScript(applicationSupportLine(support) + signingKeyLine(dir / "key.pem") +
                                      componentServerLine(server) + "offer-version 21 2.0\ndownload 16\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  expectIn(run.output, "  finished: result 1 reason 0\n  files in " + (support / "Plugins/Frameworks").string() + "\n");
  EXPECT_TRUE(fs::is_symlink(support / "Plugins/Frameworks/Base.framework"));
}

// Without a component server nothing answers a language pack's or a speech
// model's check: velt-host says so at once rather than wait.
TEST(VeltHostDownloadTest, LanguagePacksAndSpeechModelsNeedAComponentServer) {
  ScratchFolder dir;
  VeltHostRun run = runVeltHostScript(applicationSupportLine(dir / "support") + "language-pack de\nspeech-models en\n");
  SCOPED_TRACE(run.output);
  EXPECT_FALSE(run.exitedCleanly);
  const std::string noServer =
      "  no component server is set (component-server <url>): nothing would answer the checks\n";
  expectInOrder(run.output, {"> language-pack de\n" + noServer, "> speech-models en\n" + noServer});
}

// A speech model named by the host is checked by name, fetched by the host's
// web service from the local server and installed; a model the server lacks
// ends failed.
TEST(VeltHostDownloadTest, SpeechModelsAreFetchedByName) {
  ScratchFolder dir;
  auto bundle = dir / "build/en.bundle";
  writeBundleVersion(bundle / "Contents/Info.plist", "1.0.0");
  ASSERT_TRUE(signWithNewKey(bundle, dir / "key.pem"));
  ComponentServer server;
  serveZipOf(server, "/en.zip", dir / "build");
  auto support = dir / "support";
  VeltHostRun run = runVeltHostScript(applicationSupportLine(support) + signingKeyLine(dir / "key.pem") +
                                      componentServerLine(server) + "speech-models en fr\n");
  SCOPED_TRACE(run.output);
  EXPECT_NE(run.output.find("  model finished: result 1 reason 0\n"), std::string::npos);
  EXPECT_NE(run.output.find("  model finished: result 0 reason 0\n"), std::string::npos);
  EXPECT_NE(run.output.find("  installed en.bundle\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(support / "asr/asr_model/en.bundle/Contents/Info.plist"));
  EXPECT_FALSE(fs::exists(support / "asr/asr_model/en"));
}

}  // namespace

namespace {
// A prompt panel shown by velt-host: nothing to download while every
// component counts as installed; with the code-snippet component missing it
// shows, Download fails against a server that is not there, Try Again is
// offered, and Cancel closes it.
TEST(VeltHostDownloadTest, PromptPanelsShowAndTheirButtonsWork) {
  ScratchFolder dir;
  VeltHostRun run = runVeltHostScript(applicationSupportLine(dir / "support") +
                                      "download-panel 0\n"
                                      "component 1 missing\n"
                                      "download-panel 0\n"
                                      "download-panel-click download\n"
                                      "answer-checks http://127.0.0.1:1 2.0\n"
                                      "await-download 1 30\n"
                                      "download-panel-state\n"
                                      "download-panel-click cancel\n");
  SCOPED_TRACE(run.output);
  EXPECT_TRUE(run.exitedCleanly);
  const std::string expected[] = {
      "> download-panel 0\n  prompt finished: result 1\n",
      "  panel: visible yes, sheet no, title \"LN_Code_Snippet_Download_Title_31934\", message \"\", information "
      "\"LN_Code_Snippet_Download_Msg_31934\"\n  progress: hidden",
      "  error: hidden \"Download failed\"\n  button \"Download\"\n  button \"Cancel\"\n",
      "  prompt finished: result 0",
      "  error: shown \"Download failed\"\n  button \"LN_Try_Again_33447\"\n",
      "> download-panel-click cancel\n  prompt finished: result 2\n  panel: visible no,",
  };
  for (const auto& block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}

// Language packs are checked by resource name and fetched by the host's web
// service; a language nobody serves ends failed. The Inter font, unsigned,
// comes from the configured address once velt-host has one, after which it
// registers.
TEST(VeltHostDownloadTest, LanguagePacksAndTheInterFont) {
  ScratchFolder dir;
  ComponentServer server;
  writeBundleVersion(dir / "de/i18n_de.bundle/Contents/Info.plist", "1.0.0");
  ASSERT_TRUE(signWithNewKey(dir / "de/i18n_de.bundle", dir / "key.pem"));
  serveZipOf(server, "/i18n_de.zip", dir / "de");
  const fs::path fonts = "/usr/share/fonts/truetype/dejavu";
  server.serve(
      "/interfont.zip",
      makeZip({{"interfont.bundle/Contents/Resources/inter.ttf", readFile(fonts / "DejaVuSans.ttf")},
               {"interfont.bundle/Contents/Resources/inter_italic.ttf", readFile(fonts / "DejaVuSans-Bold.ttf")}}));
  auto support = dir / "support";
  VeltHostRun run = runVeltHostScript(applicationSupportLine(support) + signingKeyLine(dir / "key.pem") +
                                      componentServerLine(server) +
                                      "preferred-languages pt-BR\n"
                                      "language-pack de\n"
                                      "language-pack fr\n"
                                      "languages\n"
                                      "interfont\n"
                                      "interfont-address " +
                                      server.url("/interfont.zip") + "\n" +
                                      "interfont\n"
                                      "interfont\n");
  SCOPED_TRACE(run.output);
  auto versioned = support / "Plugins/1.0.0";
  const std::string expected[] = {
      "> language-pack de\n  downloading yes\n",
      "  finished: result 1 reason 0\n  downloading no\n",
      "  pack i18n_de (de): state 7, stage finished, installed, version 1.0.0, " +
          (versioned / "i18n_de.bundle").string() + "\n",
      "  pack i18n_fr (fr): state 8, stage failed, not installed, version -, no bundle\n",
      "  system language: pt\n",
      "> interfont\n  available: no\n",
      "  finished: result 0 reason 1\n",  // no address yet
      "  finished: result 1 reason 0\n  bus fromPT: xproc-event/1051 {\"reason\":0,\"result\":1,\"type\":17}\n",
      "  available: yes\n  font-ready toasts so far: 1\n",
  };
  for (const auto& block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
  EXPECT_TRUE(fs::exists(versioned / "interfont_toast_marker.plist"));
  EXPECT_FALSE(fs::exists(versioned / "i18n_de.zip"));
}

}  // namespace

namespace {

// The page's ringtone check, answered with a package velt-host serves: the
// signed bundle is installed and the panel lists its sounds; without the
// network a check retries the remembered address at once.
TEST(VeltHostDownloadTest, RingtoneBundleIsCheckedDownloadedAndListed) {
  ScratchFolder dir;
  auto bundle = dir / "build/RingtoneRes.bundle";
  writeBundleVersion(bundle / "Contents/Info.plist", "3.0");
  writeFile(bundle / "Contents/Resources/bell.mp3", "bell");
  writeFile(bundle / "Contents/Resources/chime.wav", "chime");
  ASSERT_TRUE(signWithNewKey(bundle, dir / "key.pem"));
  writeFile(dir / "ringtone.zip", makeZip(zipEntriesOfFolder(dir / "build", "")));
  auto support = dir / "support";
  VeltHostRun run = runVeltHostScript(afterStartUp(applicationSupportLine(support) + signingKeyLine(dir / "key.pem") +
                                                   "ringtones\n"
                                                   "reachability on\n"
                                                   "ringtone-offer 3.0 " +
                                                   (dir / "ringtone.zip").string() + "\n" + "ringtone-check\n"));
  SCOPED_TRACE(run.output);
  auto resources = (support / "Plugins/Frameworks/RingtoneRes.bundle/Contents/Resources").string();
  const std::string expected[] = {
      "> ringtones\n  resource path: (none)\n  network: off, check , downloading no\n",
      "  ringtone download finished\n  resource path: " + resources + "\n",
      "  ringtone bell.mp3\n  ringtone chime.wav\n",
  };
  for (const auto& block : expected) EXPECT_NE(run.output.find(block), std::string::npos) << block;
}

}  // namespace
