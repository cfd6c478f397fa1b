/*
 * These tests check how call statistics become display text for the phone page. One path turns a
 * JSON summary into a record and appends it to a list; the other builds a record from a call item
 * of the simulated phone service. On the summary path a missing number rejects the whole record,
 * while a missing text only shows the placeholder. The values are chosen to hit rounding, zero and
 * signed ports.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "App/IPTPhoneCallService.h"
#include "App/PhoneHostControls.h"
#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticPhoneHelper.h"
#include "support/VeltModuleTest.h"

using nlohmann::json;

namespace {
// A summary with all the fields the helper needs. Tests change one field at a time, so a failure
// points to that field. Some numbers are whole and some fractional, because both have to be
// accepted.
json completeSummary() {
  return {{"callID", "c1"},          {"localIP", "10.0.0.2"},        {"peerNumber", "+1 555 0100"},
          {"sendCodecType", "OPUS"}, {"receiveCodecType", "G722"},   {"localPort", 5060},
          {"networkDelay", 12.7},    {"sendPacketsCountPerSec", 50}, {"receivePacketsCountPerSec", 49},
          {"sendFrequency", 16},     {"receiveFrequency", 48},       {"sendPacketLoss", 1.5},
          {"sendPacketLossMax", 4},  {"receivePacketLoss", 0},       {"receivePacketLossMax", 0.25},
          {"sendJitter", 3},         {"receiveJitter", 0},           {"sendBandwidth", 31.96},
          {"receiveBandwidth", 0}};
}

// Each test gets its own helper from make, so nothing carries over between them.
class PhoneRecordsTest : public VeltModuleTest {
 protected:
  std::shared_ptr<VLSettingStatisticPhoneHelper> helper = VLSettingStatisticPhoneHelper::make();
};
}  // namespace

TEST_F(PhoneRecordsTest, ACompleteSummaryFormatsEveryFieldWithItsUnit) {
  std::vector<PhoneNodeData> nodes;
  ASSERT_TRUE(helper->appendHybridPhoneNodeForCallID("c1", completeSummary(), &nodes));
  ASSERT_EQ(nodes.size(), 1u);
  const auto& n = nodes[0];
  EXPECT_EQ(n.callID, "c1");
  EXPECT_EQ(n.peerNumber, "+1 555 0100");
  EXPECT_EQ(n.localAddress, "10.0.0.2:5060");
  // These two columns have no source in the summary and show the placeholder even when it is
  // complete.
  EXPECT_EQ(n.reserved4, "--");
  EXPECT_EQ(n.reserved5, "--");
  EXPECT_EQ(n.networkDelay, "12 ms");  // the fraction is cut
  EXPECT_EQ(n.sendPacketRate, "50 pps");
  EXPECT_EQ(n.receivePacketRate, "49 pps");
  EXPECT_EQ(n.sendSampleRate, "16 KHZ");
  EXPECT_EQ(n.receiveSampleRate, "48 KHZ");
  // Current loss comes first and the maximum in brackets, both with one decimal, so the whole
  // number 4 prints as 4.0.
  EXPECT_EQ(n.sendPacketLoss, "1.5%(4.0%)");
  // 0.25 lies exactly between 0.2 and 0.3 and is stored exactly in binary, so formatting rounds it
  // to the even digit, 0.2. A zero loss is a real reading and is printed.
  EXPECT_EQ(n.receivePacketLoss, "0.0%(0.2%)");
  EXPECT_EQ(n.sendJitter, "3 ms");
  // Unlike loss, a jitter of zero counts as no reading and shows the placeholder. Bandwidth
  // follows the same rule.
  EXPECT_EQ(n.receiveJitter, "--");
  // Bandwidth is rounded and not cut: 31.96 becomes 32.0, whereas the delay of 12.7 above becomes
  // 12.
  EXPECT_EQ(n.sendBandwidth, "32.0 kbps");
  EXPECT_EQ(n.receiveBandwidth, "--");
  EXPECT_EQ(n.sendCodec, "OPUS");
  EXPECT_EQ(n.receiveCodec, "G722");
}

TEST_F(PhoneRecordsTest, AnIncompleteOrUnusableSummaryAddsNothing) {
  struct Case {
    const char* name;
    // Applied to a fresh complete summary in each case, so the changes do not add up.
    std::function<void(json&)> change;
  };
  const Case cases[] = {
      {"no send bandwidth", [](json& s) { s.erase("sendBandwidth"); }},
      {"a number given as text", [](json& s) { s["networkDelay"] = "12"; }},
      {"no local port", [](json& s) { s.erase("localPort"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto summary = completeSummary();
    c.change(summary);
    // The list starts with one record, so the check catches both a record added by mistake and a
    // list that was cleared.
    std::vector<PhoneNodeData> nodes(1);
    EXPECT_FALSE(helper->appendHybridPhoneNodeForCallID("c1", summary, &nodes));
    EXPECT_EQ(nodes.size(), 1u);
  }
  std::vector<PhoneNodeData> nodes;
  // An empty call id and a null list are refused even with a complete summary.
  EXPECT_FALSE(helper->appendHybridPhoneNodeForCallID("", completeSummary(), &nodes));
  EXPECT_FALSE(helper->appendHybridPhoneNodeForCallID("c1", completeSummary(), nullptr));
  EXPECT_TRUE(nodes.empty());
}

TEST_F(PhoneRecordsTest, MissingTextsShowThePlaceholder) {
  auto summary = completeSummary();
  // The summary still has port 5060, but without an address the port is not shown alone.
  summary["localIP"] = "";
  summary["peerNumber"] = 5550100;  // not a string
  summary.erase("sendCodecType");
  std::vector<PhoneNodeData> nodes;
  ASSERT_TRUE(helper->appendHybridPhoneNodeForCallID("c1", summary, &nodes));
  EXPECT_EQ(nodes[0].localAddress, "--");
  EXPECT_EQ(nodes[0].peerNumber, "--");
  EXPECT_EQ(nodes[0].sendCodec, "--");
}

TEST_F(PhoneRecordsTest, ACallItemPrintsItsPortSignedAndAnEmptyAddressAsThePlaceholder) {
  // Call a has statistics with a negative port and zero values, b has a port but no address or
  // number, and c has no statistics at all.
  app_controls::loadCallSummaryFixture(
      {{"phoneCalls",
        {{"a",
          {{"peerNumber", "200"},
           {"statistics",
            {{"localAddress", "10.0.0.2"},
             {"localPort", -1},
             {"sendLoss", 0.0},
             {"sendLossMax", 2.0},
             {"networkDelay", 40},
             {"sendBandwidth", 0.0},
             {"receiveBandwidth", 64.0}}}}},
         {"b", {{"peerNumber", ""}, {"statistics", {{"localAddress", ""}, {"localPort", 7000}}}}},
         {"c", {{"peerNumber", "300"}}}}}});
  auto* service = app_controls::simulatedPBXCallModule()->GetCallService();
  auto a = VLSettingStatisticPhoneHelper::phoneNodeForCallItem("a", *service->FindCallItemByID("a"));
  ASSERT_TRUE(a);
  // The port is printed as a signed number: -1 stays -1 and does not wrap to 65535.
  EXPECT_EQ(a->localAddress, "10.0.0.2:-1");
  EXPECT_EQ(a->peerNumber, "200");
  EXPECT_EQ(a->sendPacketLoss, "0.0%(2.0%)");
  EXPECT_EQ(a->networkDelay, "40 ms");
  // Zero bandwidth shows the placeholder here too, while the zero loss above prints as 0.0%, so
  // both paths format alike.
  EXPECT_EQ(a->sendBandwidth, "--");
  EXPECT_EQ(a->receiveBandwidth, "64.0 kbps");
  auto b = VLSettingStatisticPhoneHelper::phoneNodeForCallItem("b", *service->FindCallItemByID("b"));
  ASSERT_TRUE(b);
  // Port 7000 is dropped together with the empty address.
  EXPECT_EQ(b->localAddress, "--");
  EXPECT_EQ(b->peerNumber, "--");
  // Without statistics there is no record at all, rather than one full of placeholders.
  EXPECT_FALSE(VLSettingStatisticPhoneHelper::phoneNodeForCallItem("c", *service->FindCallItemByID("c")));
}
