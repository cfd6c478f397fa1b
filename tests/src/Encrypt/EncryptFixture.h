/*
 * Brings the shared state that the encryption tests touch back to a known start and puts recording
 * fakes in place of the download manager and the account page. SetUp resets the routers, the
 * simulated app and the crypto service, registers the fakes and makes a bundle folder on disk;
 * TearDown releases the manager and then drains the queue. With the default mode the bundle answer
 * comes through the main queue, so a test has to run env before a load is complete. Free helpers
 * supply an account whose devices are all reviewed and fire consent prompts.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "Base/VLOndemandProtocol.h"
#include "Dispatch/Dispatch.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Plover/PolicyStore.h"
#include "SettingAPI/VLSettingAccountCtrlAPI.h"
#include "Starling/VLNotificationManager.h"
#include "Starling/VLRouterCenter.h"
#include "VLModuleLoad.h"
#include "VlPTKbCryptoNS/Controls.h"
#include "VlPTKbCryptoNS/IVlKbEscrowEventSink.h"
#include "support/TaskEnvironment.h"

// The download manager's bundle check as the encryption manager sees it:
// answers a folder or nothing, later on the main queue, before returning,
// or when the test says.
class FakeBundleCheck : public VLOndemandProtocol {
 public:
  enum class Mode { MainQueue, BeforeReturning, Held };
  // Always an empty path; this fake hands out its folder through the signature check below alone.
  std::string bundlePathForType(VLDownloadType) override { return {}; }
  void isCodeSignValidForType(std::uint64_t type, const std::vector<std::string>& files,
                              std::function<void(const std::optional<std::string>&)> completion) override {
    // Recorded before answering, so a completion that runs inside this call already finds its
    // question in the list.
    asked.push_back({type, files});
    // An empty folder stands for no bundle and becomes nullopt. The value is taken at the time of
    // the call, so changing folder later does not alter an answer already queued.
    auto answer = folder.empty() ? std::nullopt : std::optional<std::string>(folder);
    switch (mode) {
      case Mode::BeforeReturning:
        completion(answer);
        break;
      case Mode::MainQueue:
        // Both are captured by copy, because the block runs after this call has returned.
        dispatch_async(dispatch_get_main_queue(), [completion, answer] { completion(answer); });
        break;
      case Mode::Held:
        // The answer worked out above is not kept: the test passes its own when it calls the
        // stored completion.
        held.push_back(completion);
        break;
    }
  }
  struct Asked {
    std::uint64_t type;
    std::vector<std::string> files;
  };
  Mode mode = Mode::MainQueue;
  std::string folder;
  std::vector<Asked> asked;
  std::vector<std::function<void(const std::optional<std::string>&)>> held;
};

class RecordingAccountPage : public VLSettingAccountCtrlAPI {
 public:
  void showEncryptSetting() override { heard.push_back("showEncryptSetting"); }
  void hideEncryptEntranceButton() override { heard.push_back("hideEncryptEntranceButton"); }
  void refreshEncryptionEntrance() override { heard.push_back("refreshEncryptionEntrance"); }
  std::vector<std::string> heard;
};

// A single bit, 1 << 20, which setVoicemail writes as the whole entry, clearing any other bits
// there.
constexpr std::uint64_t kVoicemailOption = 0x100000;

// An account whose devices are all reviewed: the key buttons follow the check boxes.
inline constexpr const char* kReviewedAccountJSON = R"({
  "seqno": 40,
  "thisDevice": {"id": "dev-this", "name": "Studio computer", "added": 1714557600},
  "devices": [
    {"id": "dev-this", "name": "Studio computer", "added": 1714557600},
    {"id": "dev-phone", "name": "Pocket phone", "platform": 1, "added": 1715000000},
    {"id": "dev-tablet", "name": "Reading tablet", "platform": 2, "added": 1716000000}
  ],
  "accounts": [{"name": "ada@example.com", "type": 1}]
})";

// The escrow service shows a consent prompt of the command, built from the account.
inline void fireConsentPrompt(std::uint64_t command, const std::string& callId,
                              const std::optional<std::string>& request = std::nullopt) {
  VlPTKbCryptoNS::VlKbErrorOrResult<VlPTKbCryptoNS::VlWebPromptText> result;
  result.result = kb_controls::promptFromAccount(command);
  // Replaces just the request text; the rest of the prompt still comes from the account.
  if (request) result.result.webPromptRequest = *request;
  result.isResult = 1;
  VlPTKbCryptoNS::VlKbString id(callId);
  kb_controls::fireEscrow(
      [result, id](VlPTKbCryptoNS::IVlKbEscrowEventSink& s) { s.DisplayConsentPrompt(id, result); });
}

// Derived fixtures call this SetUp before their own steps and this TearDown after them, so the
// manager is released only when their windows are closed and their references dropped.
class EncryptTest : public ::testing::Test {
 public:
  void SetUp() override {
    bundles = std::make_shared<FakeBundleCheck>();
    page = std::make_shared<RecordingAccountPage>();
    VLRouterCenter::shared().resetForTesting();
    VLModuleRunLoads();
    app_controls::resetSimulatedPTApp();
    app_controls::installSimulatedHost();
    app_controls::imRouter()->resetForTesting();
    // Must follow the router's reset, which clears what was registered before. The same holds for
    // the bundle fake further down.
    app_controls::imRouter()->registerSingletonForProtocol<VLSettingAccountCtrlAPI>(page);
    kb_controls::reset();
    PolicyStore::shared().clear();
    VLNotificationManager::sharedInstance()->resetForTesting();
    VLEncryptIdentifyMgr::resetRequestCounterForTesting();
    VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(bundles);
    // The bundle directory really exists, and the folder answered is its parent, not the bundle
    // itself.
    std::filesystem::create_directories(bundleFolder() / "vPTKBCrypto.bundle");
    bundles->folder = bundleFolder().string();
    setVoicemail(true);
  }
  void TearDown() override {
    // Released before the last run, so blocks still queued are carried out after the fixture has
    // let go of the manager.
    VLEncryptIdentifyMgr::releaseInstance();
    env.runUntilIdle();
  }

  std::filesystem::path bundleFolder() const { return env.tempDirectory() / "Frameworks"; }
  static void setVoicemail(bool on) { app_controls::ptAppFacts().phoneAccountOptions[1] = on ? kVoicemailOption : 0; }
  static std::vector<std::string> methods() {
    std::vector<std::string> out;
    for (auto& c : kb_controls::calls()) out.push_back(c.method);
    return out;
  }
  // Loads the bundle without starting anything.
  std::shared_ptr<VLEncryptIdentifyMgr> loadedManager() {
    // Voicemail stays off until the run has delivered the bundle answer; turned on earlier, it
    // would count as a reason to start the service. The calls are then cleared, so the caller
    // begins with an empty record. In Held mode the load would still be open on return.
    setVoicemail(false);
    auto mgr = VLEncryptIdentifyMgr::shared();
    mgr->loadBundleAndInitKBService(0, 0);
    env.runUntilIdle();
    setVoicemail(true);
    kb_controls::clearCalls();
    return mgr;
  }

  // Declared first, so it is built before the fakes below and destroyed after them.
  TaskEnvironment env;
  std::shared_ptr<FakeBundleCheck> bundles = std::make_shared<FakeBundleCheck>();
  std::shared_ptr<RecordingAccountPage> page = std::make_shared<RecordingAccountPage>();
};
