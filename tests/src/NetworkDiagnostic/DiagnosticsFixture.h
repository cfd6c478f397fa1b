/*
 * Prepares a temporary home, a component package with a page on disk and a running engine, then
 * offers helpers that open the window and find its web view. Downloads do not finish by
 * themselves: the package keeps their completions until a test calls finish(), so the test decides
 * when the page may load. openLoaded() runs that whole path, from showing the window to the end of
 * navigation.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Avocet/VLUnifyWebViewService.h"
#include "Base/VLOndemandProtocol.h"
#include "Diagnostic/Controls.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticViewController.h"
#include "Starling/VLPureWindow.h"
#include "Starling/VLRouterCenter.h"
#include "support/VeltModuleTest.h"
#include "testing/Diagnostics/DiagnosticsWindowTestApi.h"

// The components package: installed or not, its folder in the test's home,
// and the download requests it keeps for the test to finish.
class DiagnosticComponents : public VLOndemandProtocol {
 public:
  // Only type 3 is known here; another type reads as not installed, has no folder, and its
  // completion is dropped without being called.
  bool isInstalledForType(VLDownloadType type) override { return type == 3 && installed; }
  std::string bundlePathForType(VLDownloadType type) override { return type == 3 ? folder : ""; }
  void downloadIfNeededForType(VLDownloadType type, std::string*, VLDownloadProgressBlock,
                               VLDownloadCompletionBlock completion) override {
    if (type == 3) completions.push_back(std::move(completion));
  }
  // Ends every waiting request with the result.
  void finish(VLDownloadResult result) {
    // Moved out before the calls, so a completion that asks for another download adds to a fresh
    // list instead of changing the one being walked. The new request waits for the next finish().
    auto pending = std::move(completions);
    completions.clear();
    for (auto& c : pending) c(result, nullptr);
  }
  bool installed = true;
  std::string folder;
  std::vector<VLDownloadCompletionBlock> completions;
};

class DiagnosticsTest : public VeltModuleTest {
 protected:
  using Diagnostics = velt_testing::DiagnosticsWindowTestApi;

  void SetUp() override {
    VeltModuleTest::SetUp();
    home_ = env.tempDirectory() / "home";
    std::filesystem::create_directories(home_ / "Library/Preferences");
    NSSetHomeDirectoryForTesting(home_.string());
    components_->folder = (env.tempDirectory() / "Components/").string();
    pageFolder_ = env.tempDirectory() / "Components/vDiagnostic.bundle/Contents/Resources/dist";
    std::filesystem::create_directories(pageFolder_);
    std::ofstream(pageFolder_ / "index.html") << "<html></html>";
    VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(components_);
    diagnostic_controls::setDiagnosticsEnabled(true);
    // Comes last, when the package, the page file and the engine are already in place.
    manager()->setUp();
  }
  void TearDown() override {
    // Removes the home override so that it does not outlast the test.
    NSSetHomeDirectoryForTesting(std::nullopt);
    VeltModuleTest::TearDown();
  }
  static std::shared_ptr<VLNetworkDiagnosticManager> manager() { return VLNetworkDiagnosticManager::sharedInstance(); }
  // Null until the service has created a view; tests use that to see that nothing was opened.
  static std::shared_ptr<VLSimulatedUnifyWebView> webView() {
    return VLUnifyWebViewService::shareInstance()->newestWebViewForTesting();
  }
  std::string pageUrl() const { return "file://" + (pageFolder_ / "index.html").string(); }
  void writeDeveloperFile(const std::string& value) {
    // Relies on the Preferences folder that SetUp creates in the temporary home.
    NSPropertyListSerialization::writePropertyListToFile({{"diagnostic.localHtmlPath", value}},
                                                         home_ / "Library/Preferences/vDiagnostic.plist");
  }
  // Opens the window, lets the download succeed and the page finish loading.
  std::shared_ptr<VLSimulatedUnifyWebView> openLoaded() {
    manager()->showDiagnosticVC(true, false);
    // Runs the completion on the spot, so the web view can be fetched on the next line without
    // waiting.
    components_->finish(VLDownloadResultSucceeded);
    auto web = webView();
    // No view exists if the opening failed, and the caller then gets null.
    if (web) web->finishNavigationForTesting(web->getUrl(), 0, 200);
    return web;
  }

  std::shared_ptr<DiagnosticComponents> components_ = std::make_shared<DiagnosticComponents>();
  std::filesystem::path home_, pageFolder_;
};
