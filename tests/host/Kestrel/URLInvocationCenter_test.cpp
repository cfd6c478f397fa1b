#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrel/VLURLInvocationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "support/TaskEnvironment.h"

namespace {
VLURLHandlerClass handler(const std::string& className, std::vector<nlohmann::json>& calls) {
  return {className,
          {{"moduleName", VLURLInvocationModuleNamePT}, {"featurePath", "probe"}},
          {{"ring", "ring:", [&calls](const nlohmann::json& payload) { calls.push_back(payload); }}}};
}
}  // namespace

// A call published by another process is served once, however often a
// handler of its feature path was registered.
TEST(URLInvocationCenterTest, ABusCallIsServedOnceAndNotAfterAReset) {
  TaskEnvironment env;
  auto& center = VLURLInvocationCenter::shared();
  std::vector<nlohmann::json> calls;
  center.registerHandlerClass(handler("First", calls));
  center.registerHandlerClass(handler("Again", calls));
  VLXProcEventBus::toPTBus()->publishCallToPath("probe/ring", {{"n", 1}});
  VLXProcEventBus::toPTBus()->publishCallToPath("probe/ring", "not a dictionary");
  VLXProcEventBus::toPTBus()->publishCallToPath("probe/none", {{"n", 2}});
  env.runUntilIdle();
  EXPECT_EQ(calls, (std::vector<nlohmann::json>{{{"n", 1}}, nlohmann::json::object()}));

  center.resetForTesting();
  VLXProcEventBus::toPTBus()->publishCallToPath("probe/ring", {{"n", 3}});
  env.runUntilIdle();
  EXPECT_EQ(calls.size(), 2u);

  center.registerHandlerClass(handler("Fresh", calls));
  VLXProcEventBus::toPTBus()->publishCallToPath("probe/ring", {{"n", 4}});
  env.runUntilIdle();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls.back(), (nlohmann::json{{"n", 4}}));
  EXPECT_FALSE(center.invoke("Meeting", "probe/ring"));  // another module's name
  EXPECT_FALSE(center.invoke(VLURLInvocationModuleNamePT, "probe"));
}

// An action that answers replies to the bus call that asked; with no action
// for the path, or one that gives no answer, the reply is null. It hears
// which process asked as the bus names it.
TEST(URLInvocationCenterTest, AnAnsweringActionRepliesToTheCallThatAsked) {
  TaskEnvironment env;
  std::vector<nlohmann::json> calls;
  VLURLHandlerClass answering = handler("Answering", calls);
  answering.actions.push_back(
      {"count", "count:", nullptr,
       [](const nlohmann::json& payload, const std::string&) -> nlohmann::json { return payload.value("n", 0) + 1; }});
  answering.actions.push_back(
      {"who", "who:", nullptr, [](const nlohmann::json&, const std::string& sender) -> nlohmann::json {
         return "asked by \"" + sender + "\"";
       }});
  VLURLInvocationCenter::shared().registerHandlerClass(std::move(answering));

  std::vector<std::pair<nlohmann::json, NSErrorPtr>> replies;
  auto record = [&](const nlohmann::json& reply, const NSErrorPtr& error) { replies.emplace_back(reply, error); };
  auto bus = VLXProcEventBus::toPTBus();
  bus->publishCallToPath("probe/count", {{"n", 41}}, record);
  bus->publishCallToPath("probe/ring", {{"n", 1}}, record);
  bus->publishCallToPath("probe/none", nullptr, record);
  EXPECT_TRUE(replies.empty());  // replies come later, on the main queue
  env.runUntilIdle();
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[0].first, 42);
  EXPECT_TRUE(replies[1].first.is_null());
  EXPECT_TRUE(replies[2].first.is_null());
  for (const auto& [reply, error] : replies) EXPECT_EQ(error, nullptr);
  EXPECT_EQ(calls.size(), 1u);

  nlohmann::json direct;
  EXPECT_TRUE(VLURLInvocationCenter::shared().invoke(VLURLInvocationModuleNamePT, "probe/count", {{"n", 1}}, &direct));
  EXPECT_EQ(direct, 2);

  std::vector<nlohmann::json> heard;
  bus->deliver("probe/who", {{"sender", "someone-else"}}, "child-7",
               [&](const nlohmann::json& r) { heard.push_back(r); });
  bus->publishCallToPath("probe/who", nullptr, [&](const nlohmann::json& r, const NSErrorPtr&) { heard.push_back(r); });
  env.runUntilIdle();
  EXPECT_EQ(heard, (std::vector<nlohmann::json>{"asked by \"child-7\"", "asked by \"\""}));
}
