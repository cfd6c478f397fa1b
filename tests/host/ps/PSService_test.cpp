#include <gtest/gtest.h>

#include <fstream>

#include "Heron/Controls.h"
#include "Heron/IBskMQModule.h"
#include "Heron/IBskMQService.h"
#include "ps/Controls.h"
#include "ps/IPSApp.h"
#include "ps/IPSMediaAgent.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/SimApp.h"
#include "ps/SimulatedService.h"
#include "support/TaskEnvironment.h"

namespace {
class CountingSink : public ps::IPSAppSink {};
}  // namespace

TEST(PSServiceTest, RegistryFindsTheRootByModuleAndInterfaceName) {
  TaskEnvironment env;
  ASSERT_NE(BskMQ_GetService(), nullptr);
  EXPECT_EQ(BskMQ_GetService()->GetModule(ps_controls::kModuleID), nullptr);
  ps_controls::installSimulatedService();
  IBskMQModule* module = BskMQ_GetService()->GetModule("com.Nimbrel.module.ps.app");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(static_cast<ps::IPSApp*>(module->GetInterface("veltus.class.IPSApp")), ps_controls::simulatedApp());
  EXPECT_EQ(module->GetInterface("veltus.class.Other"), nullptr);

  heron_controls::setServiceAvailable(false);
  EXPECT_EQ(BskMQ_GetService(), nullptr);
  heron_controls::setServiceAvailable(true);
  ps_controls::uninstallSimulatedService();
  EXPECT_EQ(BskMQ_GetService()->GetModule(ps_controls::kModuleID)->GetInterface(ps_controls::kAppInterfaceID),
            nullptr);
}

TEST(PSServiceTest, SeedFileMakesInterfacesMissingAndRefusesUnknownNames) {
  TaskEnvironment env;
  auto path = env.tempDirectory() / "ps.json";
  std::ofstream(path) << R"({"unavailable": ["IPSVideoConfig"], "reuseSntImage": 0})";
  std::string error;
  ASSERT_TRUE(ps_controls::loadStateFromFile(path, &error)) << error;
  ps::IPSApp* app = ps_controls::simulatedApp();
  ps::IPSVideoAgent* video = app->GetMediaAgent()->GetVideoAgent();
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->GetVideoConfig(), nullptr);
  EXPECT_EQ(app->RequestReuseSntImage(), 0);

  for (const char* bad : {R"({"unavailable": ["IPSNoSuch"]})", R"({"colour": 1})", R"({"reuseSntImage": "1"})",
                          "[1]", "{"}) {
    std::ofstream(path) << bad;
    EXPECT_FALSE(ps_controls::loadStateFromFile(path, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_FALSE(ps_controls::loadStateFromFile(env.tempDirectory() / "missing.json"));
}

TEST(PSServiceTest, SinkCallbacksRunOnTheServiceThreadAndRemovalIsHonoured) {
  TaskEnvironment env;
  auto& app = ps::SimulatedService::shared().app();
  CountingSink first, second;
  app.AddSink(&first);
  app.AddSink(&second);
  EXPECT_EQ(ps_controls::sinkCount("IPSApp"), 2u);

  std::vector<ps::IPSAppSink*> called;
  bool onServiceThread = true;
  ps_controls::runOnServiceThread([&] {
    app.sinks().forEach([&](ps::IPSAppSink* sink) {
      onServiceThread = onServiceThread && ps_controls::isServiceThread();
      called.push_back(sink);
      // A callback that removes a later sink: that one is not called.
      if (sink == &first) app.RemoveSink(&second);
    });
  });
  EXPECT_TRUE(onServiceThread);
  EXPECT_FALSE(ps_controls::isServiceThread());
  EXPECT_EQ(called, (std::vector<ps::IPSAppSink*>{&first}));
  app.RemoveSink(&first);
  EXPECT_EQ(ps_controls::sinkCount("IPSApp"), 0u);
  EXPECT_EQ(ps_controls::events(), (std::vector<std::string>{"AddSink IPSApp", "AddSink IPSApp",
                                                             "RemoveSink IPSApp", "RemoveSink IPSApp"}));
}
