#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "Download/ASR/VLLocalAsrTelemetryHelper.h"
#include "Download/VLDownloadMgr.h"
#include "Heron/Controls.h"
#include "RecordingTelemetry.h"
#include "support/TaskEnvironment.h"

namespace {

using Entity = Bsk::LocalAsrTelemetryEntity;
using Helper = VLLocalAsrTelemetryHelper;

constexpr const char* kModule = RecordingTelemetry::kModule;
constexpr const char* kInterface = RecordingTelemetry::kInterface;

class LocalAsrTelemetryTest : public ::testing::Test {
 protected:
  LocalAsrTelemetryTest() { heron_controls::registerInterface(kModule, kInterface, &telemetry_); }
  ~LocalAsrTelemetryTest() override { heron_controls::reset(); }
  TaskEnvironment env_;
  RecordingTelemetry telemetry_;
};

Entity entity(const std::string& name, std::optional<std::string> version = {}, std::optional<bool> result = {}) {
  Entity e;
  e.modelName = name;
  e.modelVersion = version;
  e.result = result;
  return e;
}

TEST_F(LocalAsrTelemetryTest, EachStepSendsItsEventWithOneEntity) {
  struct Case {
    std::function<void()> send;
    int eventId;
    Entity expected;
  };
  const std::vector<Case> cases = {
      {[] { Helper::trackCheckUpdateExecuteWithModelName("en"); }, 59, entity("en")},
      {[] { Helper::trackCheckUpdateExecuteWithModelName("en", false); }, 59, entity("en", {}, false)},
      {[] { Helper::trackCheckUpdateRequestWithModelName("en"); }, 60, entity("en")},
      {[] { Helper::trackCheckUpdateResponseWithModelName("en", "", false); }, 61, entity("en", {}, false)},
      {[] { Helper::trackCheckUpdateResponseWithModelName("en", "2", true); }, 61, entity("en", "2", true)},
      {[] { Helper::trackDownloadRequestWithModelName("en", "2"); }, 62, entity("en", "2")},
      {[] { Helper::trackDownloadResponseWithModelName("en", "2", false); }, 63, entity("en", "2", false)},
      {[] { Helper::trackBeginInstallModelWithModelName("", "2"); }, 64, entity("", "2")},
      {[] { Helper::trackInstallModelResultWithModelName("en", "2", true); }, 65, entity("en", "2", true)},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    telemetry_.records.clear();
    double before = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    cases[i].send();
    ASSERT_EQ(telemetry_.records.size(), 1u);
    const auto& r = telemetry_.records[0];
    EXPECT_TRUE(r.headerFlag1 && r.headerFlag2);
    EXPECT_EQ(r.eventId, cases[i].eventId);
    EXPECT_EQ(r.eventGroup, 38);
    EXPECT_EQ(r.headerValue, 3);
    EXPECT_GE(r.timeSince1970, before);
    EXPECT_LT(r.timeSince1970, before + 60);
    EXPECT_EQ(r.localAsrEntities, std::vector<Entity>{cases[i].expected});
  }
  EXPECT_TRUE(telemetry_.extras.back().empty());
}

TEST_F(LocalAsrTelemetryTest, EntityCarriesOnlyTheFieldsThatAreSet) {
  VLLocalAsrEntityInfo full;
  full.modelName = "de";
  full.modelVersion = "7";
  full.isFirstTime = false;
  full.hasIsFirstTime = true;
  full.downloadStatus = true;
  full.randomDelaySeconds = 0;
  full.hasRandomDelaySeconds = true;
  full.result = false;
  VLLocalAsrEntityInfo unset;
  unset.modelVersion = "";
  unset.isFirstTime = true;  // ignored without its flag
  unset.randomDelaySeconds = 4;

  Helper::trackCheckUpdateModels({full, unset});
  ASSERT_EQ(telemetry_.records.size(), 1u);
  EXPECT_EQ(telemetry_.records[0].eventId, 58);
  Entity expectedFull{"de", false, "7", true, 0.0, false};
  EXPECT_EQ(telemetry_.records[0].localAsrEntities, (std::vector<Entity>{expectedFull, Entity{}}));
}

TEST_F(LocalAsrTelemetryTest, MissingTelemetryDropsTheEvent) {
  const std::vector<std::function<void()>> missing = {
      [] { heron_controls::setServiceAvailable(false); },
      [] { heron_controls::unregisterInterface(kModule, kInterface); },
  };
  for (const auto& makeMissing : missing) {
    heron_controls::reset();
    heron_controls::registerInterface(kModule, kInterface, &telemetry_);
    makeMissing();
    Helper::trackCheckUpdateRequestWithModelName("en");
  }
  EXPECT_TRUE(telemetry_.records.empty());
}

TEST_F(LocalAsrTelemetryTest, ManagerReportsEveryModelTheHostAsksToCheck) {
  VLDownloadMgr::resetForTesting();
  VLDownloadMgr::load();
  std::vector<VLHostOndemandProductInfo> models(2);
  models[0].productName = Bsk::CStringT<char>("en");
  models[1].productName = Bsk::CStringT<char>("fr");
  VLDownloadMgr::shared()->notifyToCheckUpdateASRModels(models);
  VLHostCommonModelInfo common;
  common.productName = Bsk::CStringT<char>("common");
  VLDownloadMgr::shared()->notifyToCheckUpdateASRCommonModel(common);
  std::vector<std::string> names;
  for (const auto& r : telemetry_.records)
    if (r.eventId == 59) names.push_back(r.localAsrEntities.at(0).modelName);
  EXPECT_EQ(names, (std::vector<std::string>{"en", "fr", "common"}));
  VLDownloadMgr::resetForTesting();
}

}  // namespace
