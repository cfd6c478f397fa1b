#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Kestrel/VLXProcEventBus.h"
#include "Kestrel/VLXProcValueReceiver.h"
#include "support/TaskEnvironment.h"

namespace {
constexpr const char* kKey = "meeting/video/vb/disable-mirror";

bool isTrue(const nlohmann::json& value) { return value == true; }

// A value as the socket transport hands it over from a meeting process.
void arrive(const std::string& path, const nlohmann::json& payload, const std::string& sender) {
  VLXProcEventBus::toPTBus()->deliver(path, payload, sender);
}
}  // namespace

TEST(XProcValueReceiverTest, KeepsTheLatestValueOfEachMeetingProcess) {
  TaskEnvironment env;
  std::vector<nlohmann::json> heard;
  auto receiver = VLXProcValueReceiver::receiverWithKey(kKey, [&](const nlohmann::json& v) { heard.push_back(v); });
  EXPECT_FALSE(receiver->any([](const nlohmann::json&) { return true; }));

  arrive(std::string("xproc-value/") + kKey, {{"value", true}}, "7");
  arrive(std::string("xproc-value/") + kKey, {{"value", false}}, "8");
  env.runUntilIdle();
  EXPECT_TRUE(receiver->any(isTrue));
  EXPECT_EQ(heard, (std::vector<nlohmann::json>{true, false}));

  // A later value replaces that process's earlier one only.
  arrive(std::string("xproc-value/") + kKey, {{"value", false}}, "7");
  env.runUntilIdle();
  EXPECT_FALSE(receiver->any(isTrue));
  arrive(std::string("xproc-value/") + kKey, {{"value", true}}, "8");
  env.runUntilIdle();
  EXPECT_TRUE(receiver->any(isTrue));

  // This process's own publish arrives too, under the main process's id.
  VLXProcValueReceiver::publishValue(kKey, {{"level", 2}});
  env.runUntilIdle();
  EXPECT_EQ(heard.back(), (nlohmann::json{{"level", 2}}));
  EXPECT_TRUE(receiver->any([](const nlohmann::json& v) { return v.is_object() && v.value("level", 0) == 2; }));
}

TEST(XProcValueReceiverTest, IgnoresOtherKeysAndPayloadsWithoutAValue) {
  TaskEnvironment env;
  int changes = 0;
  auto receiver = VLXProcValueReceiver::receiverWithKey(kKey, [&](const nlohmann::json&) { ++changes; });
  const std::string path = std::string("xproc-value/") + kKey;
  arrive(path + "-extra", {{"value", true}}, "7");  // shares the prefix, names another key
  arrive(path, nullptr, "7");
  arrive(path, true, "7");
  arrive(path, nlohmann::json::array({true}), "7");
  arrive(path, {{"val", true}}, "7");
  arrive(kKey, {{"value", true}}, "7");
  env.runUntilIdle();
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(receiver->any([](const nlohmann::json&) { return true; }));
}

TEST(XProcValueReceiverTest, AReleasedReceiverHearsNothingMore) {
  TaskEnvironment env;
  int changes = 0;
  auto receiver = VLXProcValueReceiver::receiverWithKey(kKey, [&](const nlohmann::json&) { ++changes; });
  // Queued for the main thread before the receiver goes.
  arrive(std::string("xproc-value/") + kKey, {{"value", true}}, "7");
  receiver.reset();
  env.runUntilIdle();
  arrive(std::string("xproc-value/") + kKey, {{"value", true}}, "7");
  env.runUntilIdle();
  EXPECT_EQ(changes, 0);
}
