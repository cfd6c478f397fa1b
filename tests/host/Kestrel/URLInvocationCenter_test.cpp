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
