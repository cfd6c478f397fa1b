/*
 * Drives scene 1's web agent, share and annotation managers against the simulated settings service
 * and checks what they return, what they send to the service and what they log. Canned answers go
 * in through ps_controls, a manager method is called, and the result or the service's event list
 * is compared. Telemetry loading also passes through a signature check registered with the router,
 * and cloud storage results travel from a service callback to the recordings model by way of the
 * main queue.
 */
#include "Base/VLOndemandProtocol.h"
#include "Curlew/CSettingRecordingsDataModel.h"
#include "PSServiceFixture.h"
#include "Plover/BskTelemetryModuleLoader.h"
#include "SettingsServiceClient/VLPSAnnotationMgr.h"
#include "SettingsServiceClient/VLPSShareMgr.h"
#include "SettingsServiceClient/VLPSWebAgentAPIMgr.h"
#include "ps/IPSWebAgentSink.h"

namespace {

// The download manager's signature check, answering a folder of its choosing.
class SignatureCheck : public VLOndemandProtocol {
 public:
  // No value and an empty string are separate answers here, and the telemetry test uses both as
  // refusals.
  explicit SignatureCheck(std::optional<std::string> folder) : folder_(std::move(folder)) {}
  void isCodeSignValidForType(std::uint64_t type, const std::vector<std::string>& files,
                              std::function<void(const std::optional<std::string>&)> completion) override {
    // The type is noted before the files, so one vector comparison covers both arguments and their
    // order.
    asked.push_back(std::to_string(type));
    for (const auto& f : files) asked.push_back(f);
    // The answer comes before this method returns, so a test can look at the loads straight after
    // loadTelemetryBiz.
    completion(folder_);
  }
  std::vector<std::string> asked;

 private:
  std::optional<std::string> folder_;
};

}  // namespace

class ShareWebAgentTest : public PSServiceTest {
 protected:
  // The service has to be installed before the scene is set up. Events are cleared last of the
  // service steps so that set-up calls don't count in a test. The telemetry loader and the
  // recordings model are process-wide and the base TearDown leaves them alone, so they are reset
  // here.
  void SetUp() override {
    PSServiceTest::SetUp();
    setUpScenes({1});
    ps_controls::clearEvents();
    Bsk::BskTelemetryModuleLoader::resetForTesting();
    CSettingRecordingsDataModel::GetInstance()->resetForTesting();
  }
  // Initialised when the fixture is constructed, which is before SetUp installs the service.
  std::shared_ptr<VLPSAppMgr> appMgr_ = VLPSMgr::appMgrForScene(1);
};

TEST_F(ShareWebAgentTest, DomainGetsASchemeAndEmptyAnswersAreNil) {
  auto web = appMgr_->webAgentAPIMgr();
  // A bare host gains https, while an address that already has a scheme is kept as it is, http
  // included.
  const std::vector<std::pair<std::string, std::optional<std::string>>> domains = {
      {"example.test", "https://example.test"},
      {"http://example.test", "http://example.test"},
      {"https://example.test/x", "https://example.test/x"},
      {"", std::nullopt},
  };
  for (const auto& [answer, expected] : domains) {
    ps_controls::setWebAgentText("domain", answer);
    EXPECT_EQ(web->domain(), expected) << answer;
  }
  EXPECT_EQ(web->libraryUrl(), std::nullopt);
  EXPECT_EQ(web->vak(), std::nullopt);
  ps_controls::setWebAgentText("vak", "session-token-7");
  EXPECT_EQ(web->vak(), "session-token-7");
  // The token may be returned to the caller but must not appear in the log.
  EXPECT_FALSE(env_.logContains("session-token-7"));

  ps_controls::setWebAgentText("shareURLPrefix", "https://rec.test/");
  EXPECT_EQ(web->shareURL(std::string("r1")), "https://rec.test/r1");
  // Drops the calls made so far, so the emptiness check below covers just the empty id and the
  // empty language, neither of which may reach the service.
  ps_controls::clearEvents();
  EXPECT_EQ(web->shareURL(std::string()), std::nullopt);
  web->setLanguageID("");
  EXPECT_TRUE(ps_controls::events().empty());
}

TEST_F(ShareWebAgentTest, TelemetryLoadsOnlyFromTheCheckedFolder) {
  auto web = appMgr_->webAgentAPIMgr();
  web->loadTelemetryBiz();  // no download manager: nothing to check, nothing loaded
  for (const std::optional<std::string>& folder : {std::optional<std::string>(), std::optional<std::string>("")}) {
    // A fresh check for each folder keeps its asked list to a single load.
    auto check = std::make_shared<SignatureCheck>(folder);
    VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(check);
    web->loadTelemetryBiz();
    EXPECT_EQ(check->asked, (std::vector<std::string>{"3", "VeltTelemetry.bundle", "vTelemetryBiz.bundle"}));
  }
  EXPECT_TRUE(Bsk::BskTelemetryModuleLoader::loadsForTesting().empty());

  VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(
      std::make_shared<SignatureCheck>("/plugins/components"));
  web->loadTelemetryBiz();
  EXPECT_EQ(Bsk::BskTelemetryModuleLoader::loadsForTesting(),
            (std::vector<std::string>{"VeltTelemetry /plugins/components", "TelemetryBiz /plugins/components"}));
}

TEST_F(ShareWebAgentTest, CloudStorageReachesTheRecordingPanelOnTheMainQueueOnlyOnSuccess) {
  ps_controls::fireSinks<ps::IPSWebAgentSink>([](auto& s) {
    s.OnCloudStorageResult(1, {100, 50, 0});
    s.OnCloudStorageResult(0, {200, 20, 1});
  });
  // Nothing has arrived yet: the sink queues the update, and the model sees it once the queue
  // runs.
  EXPECT_TRUE(CSettingRecordingsDataModel::GetInstance()->cloudStorageUpdatesForTesting().empty());
  env_.runUntilIdle();
  auto updates = CSettingRecordingsDataModel::GetInstance()->cloudStorageUpdatesForTesting();
  // The first result, with code 1, is dropped; the second, with code 0, gets through with total
  // 200 and used 20.
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].first.total, 200);
  EXPECT_EQ(updates[0].first.used, 20);
  EXPECT_TRUE(updates[0].second);
}

TEST_F(ShareWebAgentTest, ShareSettingsPassTheirValues) {
  auto share = appMgr_->shareMgr();
  EXPECT_FALSE(share->isMultiSelectAppShareTooltipDisabled());
  share->disableMultiSelectAppShareTooltip(true);
  EXPECT_TRUE(share->isMultiSelectAppShareTooltipDisabled());
  share->disableMultiSelectDesktopShareTooltip(false);
  EXPECT_FALSE(share->isMultiSelectDesktopShareTooltipDisabled());
  share->changeShareFilterWindowID(123L, true);
  // A missing window id sends nothing, which is why the count of ChangeShareFilterWindowID below
  // stays at 1.
  share->changeShareFilterWindowID(std::nullopt, true);
  share->updateShareFilterMode();
  share->setSupportCaptureRetina(true);
  appMgr_->annotationMgr()->clearAllAnnotation();
  appMgr_->annotationMgr()->showOrHideAnnoToolbar(true);
  EXPECT_TRUE(appMgr_->annotationMgr()->isAnnoToolbarShown());
  // The tooltip setters take "disable" but the service records the opposite: disabling with true
  // ends in 0, and false ends in 1.
  for (const char* expected :
       {"SetMultiSelectAppShareTooltip 1 0", "SetMultiSelectDesktopShareTooltip 1 1", "ChangeShareFilterWindowID 123 1",
        "UpdateShareFilterMode 1", "SetSupportCaptureRetina 1", "ClearAnnotations 8 0 0"})
    EXPECT_EQ(eventsStartingWith(expected).size(), 1u) << expected;
  EXPECT_EQ(eventsStartingWith("ChangeShareFilterWindowID").size(), 1u);
  EXPECT_TRUE(env_.logContains("enable: 1"));
  EXPECT_EQ(share->getMaxNumberSelectMultiDesktop(), 4);

  // Without the share interface the getters fall back to fixed answers: desktop share disabled,
  // one desktop at most, and the tooltip not disabled although true was set above.
  ps_controls::setInterfaceAvailable("IPSShareConfig", false);
  EXPECT_TRUE(share->isShareDesktopDisabled());
  EXPECT_EQ(share->getMaxNumberSelectMultiDesktop(), 1);
  EXPECT_FALSE(share->isMultiSelectAppShareTooltipDisabled());
}
