/*
 * These tests follow the phone statistics from their sources to the two model blocks, one for the
 * cloud PBX and one for the SIP integration. Account facts decide which block is shown, a
 * diagnostic summary supplies the header and the calls, and the phone service fills in when no
 * summaries come. The helper remembers header texts and interface names between updates, so
 * several tests send updates in a fixed order and check what stays from the one before. A fake
 * network store replaces the system's and counts its queries, and the last test checks that posted
 * summaries reach the model on the main thread.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/AudioHostControls.h"
#include "App/PTAppControls.h"
#include "App/PhoneHostControls.h"
#include "Curlew/CStatisticsDataModel.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticPhoneHelper.h"
#include "SystemConfiguration/SCDynamicStore.h"
#include "support/VeltModuleTest.h"

using nlohmann::json;

namespace {
// A dynamic store with one primary interface per family; counts its queries.
class FakeStore : public SCDynamicStoreProvider {
 public:
  json copyValue(const std::string& key) override {
    // Counted before the lookup, so keys that are not found count too.
    ++queries;
    auto it = values.find(key);
    // An unknown key gives a JSON null, which stands for a value the store does not have.
    return it == values.end() ? json(nullptr) : it->second;
  }
  // A lookup takes two steps for each family: the global key names the primary interface, and that
  // interface's own key lists its addresses. Reading both families therefore costs four queries.
  std::map<std::string, json> values = {
      {"State:/Network/Global/IPv4", {{"PrimaryInterface", "en0"}}},
      {"State:/Network/Interface/en0/IPv4", {{"Addresses", {"10.0.0.2"}}}},
      {"State:/Network/Global/IPv6", {{"PrimaryInterface", "en1"}}},
      {"State:/Network/Interface/en1/IPv6", {{"Addresses", {"fe80::1"}}}},
  };
  int queries = 0;
};

// A complete summary whose id is the only thing that varies. Removing one number, as a later test
// does with sendBandwidth, makes it incomplete.
json summaryFor(const std::string& id) {
  return {{"callID", id},
          {"localIP", "10.0.0.2"},
          {"peerNumber", "100"},
          {"sendCodecType", "OPUS"},
          {"receiveCodecType", "OPUS"},
          {"localPort", 5060},
          {"networkDelay", 20},
          {"sendPacketsCountPerSec", 50},
          {"receivePacketsCountPerSec", 50},
          {"sendFrequency", 16},
          {"receiveFrequency", 16},
          {"sendPacketLoss", 0},
          {"sendPacketLossMax", 0},
          {"receivePacketLoss", 0},
          {"receivePacketLossMax", 0},
          {"sendJitter", 1},
          {"receiveJitter", 1},
          {"sendBandwidth", 30},
          {"receiveBandwidth", 30}};
}

class PhoneStatisticsTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // The helper member is already built when this runs, so the fake store serves the lookups the
    // tests make afterwards.
    sc_controls::setStoreProvider(store);
  }
  app_controls::CallingModuleFacts& facts() { return app_controls::callingModuleFacts(); }
  // Signed in and with all four facts true, both kinds of phone service count as enabled.
  // Summaries then write both blocks, though configPhonePageInfo shows only the cloud one.
  void enableBoth() {
    app_controls::signIn("Ada", "L");
    facts().cloudPBXEnable = facts().psiPhoneEnabled = facts().sipFeatureEnabled = facts().cloudPBXActive = true;
  }
  // Goes through the notification centre, so it reaches the helper only while that is registered
  // as an observer. Most tests call the handler directly instead.
  void post(const json& userInfo) {
    NSNotificationCenter::defaultCenter().postNotificationName("onUpdateDiagnosticCallSessionSummary", nullptr,
                                                               userInfo);
  }
  CStatisticsDataModel& model() { return *CStatisticsDataModel::GetInstance(); }

  std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
  std::shared_ptr<VLSettingStatisticPhoneHelper> helper = VLSettingStatisticPhoneHelper::make();
};
}  // namespace

// With cloud PBX enabled, the block shows when the user is signed in or an SBA server is
// connected, and the SIP feature is on, and cloud PBX is active. Each hidden case breaks one of
// these conditions.
TEST_F(PhoneStatisticsTest, TheVisibilityRuleIsLoggedAndGatesTheEnabledBlock) {
  struct Case {
    bool login, sba, feature, cloudActive, shown;
  };
  const Case cases[] = {
      {false, false, true, true, false},                                   // signed out, no SBA server
      {true, false, false, true, false},                                   // no SIP feature
      {true, false, true, false, false},                                   // cloud PBX enabled but not active
      {true, false, true, true, true},   {false, true, true, true, true},  // the SBA server stands in for signing in
  };
  for (const auto& c : cases) {
    if (c.login)
      app_controls::signIn("Ada", "L");
    else
      app_controls::signOut();
    // Clears the facts of the previous case first, so only the values set below are true.
    facts() = {};
    facts().cloudPBXEnable = true;
    facts().connectSBAServer = c.sba;
    facts().sipFeatureEnabled = c.feature;
    facts().cloudPBXActive = c.cloudActive;
    helper->configPhonePageInfo();
    // The text after the check prints the four inputs of a failing case, since the cases have no
    // names.
    EXPECT_EQ(model().cloudPBX.shown.Get(), c.shown) << c.login << c.sba << c.feature << c.cloudActive;
  }
  // This is the last case of the table: signed out, but connected to an SBA server, which is
  // enough to show the block.
  EXPECT_TRUE(env.logContains(
      "isLogin =0, isFeatureEnable = 1, isCloudPBXEnable = 1, isCloudPBXActive = 1,isConnectedSBAServer = 1"));

  // The SIP integration alone, signed in, feature on: its block shows.
  app_controls::signIn("Ada", "L");
  facts() = {};
  facts().psiPhoneEnabled = facts().sipFeatureEnabled = true;
  helper->configPhonePageInfo();
  EXPECT_TRUE(model().sipIntegration.shown.Get());

  // Neither kind: both hidden.
  facts() = {};
  // The SIP block was shown just before, so this also proves that a visible block is hidden again
  // and not merely left alone.
  helper->configPhonePageInfo();
  EXPECT_FALSE(model().cloudPBX.shown.Get());
  EXPECT_FALSE(model().sipIntegration.shown.Get());
}

TEST_F(PhoneStatisticsTest, SwitchTextJoinsAddressAndPort) {
  // The port goes on a line of its own behind its label. An address that is present but empty
  // keeps its empty line, so the text starts with a line break; only an object without the fields
  // gives the placeholder.
  const std::pair<json, std::string> cases[] = {
      {json::object(), "--"},
      {{{"macAddress", "aa:bb"}}, "aa:bb"},
      {{{"macAddress", "aa:bb"}, {"portId", "Gi1/0/3"}}, "aa:bb\nLN_Phone_Setting_Statistics_Port_281512:Gi1/0/3"},
      {{{"macAddress", ""}, {"portId", "7"}}, "\nLN_Phone_Setting_Statistics_Port_281512:7"},
  };
  for (const auto& [info, text] : cases) {
    facts().switchInfo = info;
    EXPECT_EQ(helper->getSwitchInfo(), text) << info.dump();
  }
  // The last switch data is still set, so the placeholder comes from the missing module.
  app_controls::setCallingModulePresent(false);
  EXPECT_EQ(helper->getSwitchInfo(), "--");
}

TEST_F(PhoneStatisticsTest, BothKindsEnabledConfigureOnlyTheCloudBlockButSummariesWriteBoth) {
  enableBoth();
  facts().switchInfo = {{"macAddress", "aa:bb"}};
  helper->configPhonePageInfo();
  EXPECT_TRUE(model().cloudPBX.shown.Get());
  EXPECT_EQ(model().cloudPBX.switchInfo.Get(), "aa:bb");
  EXPECT_FALSE(model().sipIntegration.shown.Get());
  // Still the model's initial empty text and not the placeholder, which shows that the second
  // block was not written at all.
  EXPECT_EQ(model().sipIntegration.switchInfo.Get(), "");

  // The handler does not choose between the kinds as the page configuration does: each enabled
  // kind gets the same header and calls.
  helper->onUpdateDiagnosticCallSessionSummary(
      {{"callIDs", {"c1"}},
       {"common", {{"registerIP", "1.2.3.4"}, {"registerPort", 5061}, {"registerID", "r-9"}, {"localIP", "10.0.0.2"}}},
       {"callSessionSummaries", {summaryFor("c1")}}});
  for (auto* block : {&model().cloudPBX, &model().sipIntegration}) {
    EXPECT_EQ(block->registerAddress.Get(), "1.2.3.4:5061");
    EXPECT_EQ(block->registerID.Get(), "r-9");
    // The common part carries no switch data, so the text aa:bb set earlier gives way to the
    // placeholder.
    EXPECT_EQ(block->switchInfo.Get(), "--");
    EXPECT_EQ(block->networkInterface.Get(), "en0");
    EXPECT_TRUE(block->hasCalls.Get());
    EXPECT_EQ(block->calls.Get().size(), 1u);
  }
}

TEST_F(PhoneStatisticsTest, SurvivabilityTakesItsThreeForms) {
  enableBoth();
  // Sends only a common part, so each step changes nothing but the header.
  auto update = [&](json common) { helper->onUpdateDiagnosticCallSessionSummary({{"common", common}}); };
  update({{"registerIP", "1.2.3.4"}, {"registerPort", "5061"}, {"nodeServerIndex", 0}, {"nodeServerIps", {"9.9.9.1"}}});
  auto& block = model().cloudPBX;
  EXPECT_EQ(block.survivabilityStatus.Get(), "LN_Setting_Statistic_Phone_Survivability_Registered_601320");
  EXPECT_EQ(block.survivabilityAddresses.Get(), "9.9.9.1");
  EXPECT_TRUE(block.survivabilityShown.Get());
  EXPECT_EQ(block.registerAddress.Get(), "--");

  // Index -1 means that nodes are configured but none is in use: all of them are listed, one per
  // line, and the ordinary registration address shows again.
  update({{"registerIP", "1.2.3.4"},
          {"registerPort", "5061"},
          {"nodeServerIndex", -1},
          {"nodeServerIps", {"9.9.9.1", "9.9.9.2", "9.9.9.3"}}});
  EXPECT_EQ(block.survivabilityStatus.Get(), "LN_Setting_Statistic_Phone_Survivability_Configured_601320");
  EXPECT_EQ(block.survivabilityAddresses.Get(), "9.9.9.1\n9.9.9.2\n9.9.9.3");
  EXPECT_EQ(block.registerAddress.Get(), "1.2.3.4:5061");

  // An index outside the list keeps the list it had and still hides the registration.
  update({{"registerIP", "1.2.3.4"},
          {"registerPort", "5061"},
          {"nodeServerIndex", 5},
          {"nodeServerIps", {"8.8.8.1", "8.8.8.2"}}});
  EXPECT_EQ(block.survivabilityStatus.Get(), "LN_Setting_Statistic_Phone_Survivability_Registered_601320");
  // Index 5 lies outside a list of two, so no address can be picked and the new 8.8.8 list is not
  // shown either.
  EXPECT_EQ(block.survivabilityAddresses.Get(), "9.9.9.1\n9.9.9.2\n9.9.9.3");
  EXPECT_EQ(block.registerAddress.Get(), "--");

  // No node list: the rows hide and keep their last texts.
  update({{"registerIP", "1.2.3.4"}});
  // Only the shown flag may be relied on to tell whether the rows apply, since their texts are
  // left from the update before.
  EXPECT_FALSE(block.survivabilityShown.Get());
  EXPECT_EQ(block.survivabilityStatus.Get(), "LN_Setting_Statistic_Phone_Survivability_Registered_601320");
  EXPECT_EQ(block.registerAddress.Get(), "1.2.3.4");  // an address without a port shows alone
}

TEST_F(PhoneStatisticsTest, CallListsFollowTheSummaries) {
  enableBoth();
  // One block is enough here, because with both kinds enabled the same calls go to each.
  auto& block = model().sipIntegration;
  const json common = {{"registerID", "r-1"}, {"localIP", "10.0.0.2"}};

  // Two complete summaries: two records in call-id order; a later summary of a call wins.
  auto late = summaryFor("c1");
  late["peerNumber"] = "101";
  helper->onUpdateDiagnosticCallSessionSummary(
      {{"callIDs", {"c2", "c1", "c3"}},
       {"common", common},
       {"callSessionSummaries", {summaryFor("c1"), summaryFor("c2"), late, "not a summary"}}});
  // Order and number of rows come from callIDs and not from the summaries: c2 first, then c1. c3
  // has no summary and the plain string is skipped, so three ids give two rows.
  ASSERT_EQ(block.calls.Get().size(), 2u);
  EXPECT_EQ(block.calls.Get()[0].callID, "c2");
  EXPECT_EQ(block.calls.Get()[1].peerNumber, "101");
  EXPECT_TRUE(block.hasCalls.Get());
  EXPECT_EQ(block.registerID.Get(), "r-1");
  // The list is replaced in one step; adding the calls one by one would show as several updates.
  EXPECT_EQ(block.calls.updatesForTesting().size(), 1u);

  // Summaries, none complete: an empty list and no calls; the header stays.
  auto incomplete = summaryFor("c1");
  incomplete.erase("sendBandwidth");
  helper->onUpdateDiagnosticCallSessionSummary(
      {{"callIDs", {"c1"}}, {"common", {{"registerID", "r-2"}}}, {"callSessionSummaries", {incomplete}}});
  // Summaries were sent, so the helper does not fall back to the phone service even though none of
  // them is usable.
  EXPECT_TRUE(block.calls.Get().empty());
  EXPECT_FALSE(block.hasCalls.Get());
  EXPECT_FALSE(block.hasCallRows.Get());
  // The new id r-2 was received and remembered but not written to the model; the next update
  // brings it out.
  EXPECT_EQ(block.registerID.Get(), "r-1");

  // No call: the header is written from the stored texts, the list emptied.
  block.calls.Set({PhoneNodeData()}, true);
  helper->onUpdateDiagnosticCallSessionSummary({{"callIDs", json::array()}});
  EXPECT_TRUE(block.calls.Get().empty());
  // An update without a common part writes the remembered texts, here the r-2 from the update
  // before.
  EXPECT_EQ(block.registerID.Get(), "r-2");
  EXPECT_EQ(block.networkInterface.Get(), "--");  // the last common part had no local address
}

TEST_F(PhoneStatisticsTest, WithoutSummariesTheCallsComeFromThePhoneService) {
  app_controls::signIn("Ada", "L");
  facts().cloudPBXEnable = facts().sipFeatureEnabled = facts().cloudPBXActive = true;
  // p1 has statistics and p2 has none, while p3, asked for below, is not in the service. Only p1
  // can become a row.
  app_controls::loadCallSummaryFixture(
      {{"phoneCalls",
        {{"p1", {{"peerNumber", "200"}, {"statistics", {{"localAddress", "10.0.0.2"}, {"localPort", 7000}}}}},
         {"p2", {{"peerNumber", "201"}}}}}});
  auto& block = model().cloudPBX;
  // Leaving out callSessionSummaries is what sends the helper to the phone service.
  helper->onUpdateDiagnosticCallSessionSummary({{"callIDs", {"p1", "p2", "p3"}}});
  ASSERT_EQ(block.calls.Get().size(), 1u);
  EXPECT_EQ(block.calls.Get()[0].localAddress, "10.0.0.2:7000");
  EXPECT_EQ(block.networkInterface.Get(), "en0");  // the header took the call's own address

  // A missing call service ends the update: the old list and flags stay.
  app_controls::setPhoneCallSourcePresent(app_controls::PhoneCallSource::PBXCallService, false);
  helper->onUpdateDiagnosticCallSessionSummary({{"callIDs", {"p1"}}});
  EXPECT_TRUE(env.logContains("Error!, callService is nil"));
  // The update stops before the list is written, so old calls stay visible instead of an empty
  // list that would look like a finished call.
  EXPECT_EQ(block.calls.Get().size(), 1u);
  EXPECT_TRUE(block.hasCalls.Get());

  // The SIP integration reads through the account's integration module.
  facts().psiPhoneEnabled = true;
  app_controls::setPhoneIntegrationChecks(false, true);
  app_controls::setPhoneCallSourcePresent(app_controls::PhoneCallSource::SIPIntegrationModule, false);
  helper->onUpdateDiagnosticCallSessionSummary({{"callIDs", {"p1"}}});
  EXPECT_TRUE(env.logContains("Error!, integrationModule is nil"));
  // One missing module leaves two log lines, because the call service is reached through it and is
  // then missing too.
  EXPECT_TRUE(env.logContains("Error!, callServiceApi is nil"));
  app_controls::setPhoneCallSourcePresent(app_controls::PhoneCallSource::SIPIntegrationModule, true);
  helper->onUpdateDiagnosticCallSessionSummary({{"callIDs", {"p1"}}});
  // With the module back, the same summary fills the SIP block; the cloud service is still absent,
  // and that does not stop this one.
  EXPECT_EQ(model().sipIntegration.calls.Get().size(), 1u);
}

// A known address is answered from the cache, while an unknown one makes the helper read the store
// again, so an interface that came up later can still be found.
TEST_F(PhoneStatisticsTest, TheInterfaceCacheIsReadOnlyOnAMissAndHoldsPrimaryInterfacesOnly) {
  // These inputs cannot be complete addresses, so they get the placeholder without a query. An
  // empty optional is treated the same way.
  for (const char* placeholder : {"--", "", "1."}) EXPECT_EQ(helper->getNetworkInterfaceWithIP(placeholder), "--");
  EXPECT_EQ(helper->getNetworkInterfaceWithIP(std::nullopt), "--");
  EXPECT_EQ(store->queries, 0);

  // An IPv6 address of the primary IPv6 interface is found on the first miss, both families read.
  EXPECT_EQ(helper->getNetworkInterfaceWithIP("fe80::1"), "en1");
  EXPECT_EQ(store->queries, 4);
  EXPECT_EQ(helper->getNetworkInterfaceWithIP("10.0.0.2"), "en0");
  EXPECT_EQ(store->queries, 4);                                       // cached
  EXPECT_EQ(helper->getNetworkInterfaceWithIP("192.168.1.9"), "--");  // on no primary interface
  // A miss is not remembered as such: the unknown address costs another four queries, which brings
  // the total to eight.
  EXPECT_EQ(store->queries, 8);

  // Gone after clean-up.
  helper->cleanup();
  // This address was answered with en0 before, so the placeholder shows that the cached names were
  // dropped.
  EXPECT_EQ(helper->getNetworkInterfaceWithIP("10.0.0.2"), "--");
}

TEST_F(PhoneStatisticsTest, ASummaryPostedOffTheMainThreadReachesTheModelOnIt) {
  enableBoth();
  // Without this registration the posted notification would not reach the helper.
  helper->addObserver();
  // Written on a pool thread and read on the test's thread, hence atomic.
  std::atomic<bool> posted{false};
  dispatch_async(dispatch_get_global_queue(0, 0), [&] {
    NSNotificationCenter::defaultCenter().postNotificationName(
        "onUpdateDiagnosticCallSessionSummary", nullptr,
        json{{"callIDs", {"c1"}}, {"callSessionSummaries", {summaryFor("c1")}}});
    posted = true;
  });
  // Waits until the post has been made. Otherwise the list could be empty below merely because
  // nothing had been posted yet.
  DispatchWaitForPoolIdle();
  ASSERT_TRUE(posted);
  EXPECT_TRUE(model().cloudPBX.calls.Get().empty());  // not yet: it waits for the main thread
  // Runs the work queued for the main thread, and only now may the record appear in the model.
  env.runUntilIdle();
  EXPECT_EQ(model().cloudPBX.calls.Get().size(), 1u);
  // Checks the thread of each recorded write and not just the final value, since a write from the
  // pool thread could leave the same list behind.
  for (const auto& update : model().cloudPBX.calls.updatesForTesting()) EXPECT_TRUE(update.onMainThread);

  // After clean-up no summary reaches the helper.
  helper->cleanup();
  post({{"callIDs", json::array()}});
  // An empty id list is what clears the calls in the test of call lists, so the remaining record
  // shows that this post did not get through.
  EXPECT_EQ(model().cloudPBX.calls.Get().size(), 1u);
}
