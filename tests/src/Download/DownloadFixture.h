#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "App/IFileContentMgr.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLProductBuildMgr.h"
#include "App/WebServiceControls.h"
#include "Base/VLOndemandProtocol.h"
#include "Download/VLDownloadObject.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLAuthentication.h"
#include "Kestrel/VLZipArchive.h"
#include "Merlin/VLCodeSignature.h"
#include "Merlin/VQBundleHelper.h"
#include "Plover/AppContext.h"
#include "Starling/VLRouterCenter.h"
#include "support/ComponentServer.h"
#include "support/TaskEnvironment.h"
#include "support/ZipWriter.h"

namespace fs = std::filesystem;
using nlohmann::json;

inline constexpr auto kWait = std::chrono::seconds(20);
inline constexpr std::int32_t kProductType = 11;
inline const std::vector<std::string> kFiles = {"Comp.bundle", "Lib.bundle", "Extra.bundle"};

inline void writePlist(const json& value, const fs::path& path) {
  writeFile(path, NSPropertyListSerialization::dataWithPropertyList(value).value());
}

class StatusListener : public VLOndemandStatusProtocol {
 public:
  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                const std::shared_ptr<NSError>&) override {
    outcomes.push_back({type, result, reason});
  }
  std::vector<std::vector<std::uint64_t>> outcomes;
};

struct Requester {
  std::vector<std::pair<VLDownloadStage, double>> progress;
  std::vector<std::pair<VLDownloadResult, NSErrorPtr>> results;
  VLDownloadProgressBlock progressBlock() {
    return [this](VLDownloadStage s, double p) { progress.emplace_back(s, p); };
  }
  VLDownloadCompletionBlock completionBlock() {
    return [this](VLDownloadResult r, NSErrorPtr e) { results.emplace_back(r, e); };
  }
  std::vector<VLDownloadStage> stages() const {
    std::vector<VLDownloadStage> out;
    for (auto [s, p] : progress)
      if (out.empty() || out.back() != s) out.push_back(s);
    return out;
  }
};

class DownloadFixture : public ::testing::Test {
 protected:
  DownloadFixture() {
    app_controls::installSimulatedHost();
    keys_ = *VLCodeSignature::generateKeyPair();
    VQBundleHelper::setApplicationBundlePath(app());
    VQBundleHelper::setApplicationSupportPath(env_.tempDirectory() / "support");
    VQBundleHelper::setVeltCodeSignPublicKey(keys_.publicKeyPem);
    writePlist({{"CFBundleVersion", "5.0.0"}}, app() / "Contents/Info.plist");
    setModules({{"testcomp", {{"files", kFiles}}}});
    VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(listener_);
  }
  ~DownloadFixture() override {
    env_.runUntilIdle();
    VQBundleHelper::resetForTesting();
    VLZipArchive::resetLimitsForTesting();
    VLAuthentication::sharedInstance().resetForTesting();
    NSFileManager::clearWriteRefusalsForTesting();
    VLRouterCenter::shared().resetForTesting();
    app_controls::resetFileContentMgr();
    VLProductBuildMgr::setITPackageForTesting(false);
    VQBundleHelper::setBuildForArm64ForTesting(false);
    AppContextStore::shared().clear();
    app_controls::resetSimulatedPTApp();
  }

  fs::path app() const { return env_.tempDirectory() / "Velt.app"; }
  fs::path plugins() const { return env_.tempDirectory() / "support/Plugins"; }
  fs::path installed() const { return plugins() / "Frameworks"; }

  // A signed component of the version, as a folder of its three bundles.
  void buildComponent(const fs::path& folder, const std::string& version,
                      const std::vector<std::string>& files = kFiles) {
    for (const auto& name : files) {
      writeFile(folder / name / "Contents/MacOS/bin", name + " " + version);
      writePlist({{"CFBundleVersion", version}}, folder / name / "Contents/Info.plist");
      ASSERT_TRUE(VLCodeSignature::signBundle(folder / name, keys_.privateKeyPem));
    }
  }
  std::string componentZip(const std::string& version, const std::vector<std::string>& files = kFiles) {
    auto folder = env_.tempDirectory() / ("build-" + version);
    fs::remove_all(folder);
    buildComponent(folder, version, files);
    return makeZip(zipEntriesOfFolder(folder, ""));
  }
  // Answers the last update check as the web back end would.
  void answer(const std::string& version, const std::string& url) {
    auto checks = app_controls::updateChecks();
    ASSERT_FALSE(checks.empty());
    app_controls::deliverUpdateReply({0, version, url, "", checks.back().requestId, 0});
  }
  bool waitFinished(Requester& r) {
    return NSRunLoop::mainRunLoop().runUntil([&] { return !r.results.empty(); }, kWait);
  }
  std::optional<std::string> signedFolder(VLDownloadObject& object) {
    std::optional<std::optional<std::string>> answer;
    object.isCodeSignValidWithCompletion([&](const std::optional<std::string>& path) { answer = path; });
    EXPECT_TRUE(NSRunLoop::mainRunLoop().runUntil([&] { return answer.has_value(); }, kWait));
    return answer.value_or(std::nullopt);
  }
  // The modules list names the files of each key.
  void setModules(const json& modules) {
    writePlist({{"OnDemandModules", modules}}, app() / "Contents/Resources/VeltModules.plist");
  }

  TaskEnvironment env_;
  ComponentServer server_;
  VLCodeSignature::KeyPair keys_;
  std::shared_ptr<StatusListener> listener_ = std::make_shared<StatusListener>();
};
