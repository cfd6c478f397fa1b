#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Heron/Controls.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Adapter/VLSTVideoEffectsSinkAdapter.h"
#include "ps/Controls.h"
#include "support/TaskEnvironment.h"

// Everything process-wide put back after the test: app managers, sinks, the
// service's state and registry, the router.
class PSResetTest : public ::testing::Test {
 protected:
  void TearDown() override {
    VLPSMgr::resetForTesting();
    ps_controls::resetForTesting();
    VLSTVideoEffectsSinkAdapter::setSharedForTesting(nullptr);
    VLRouterCenter::shared().resetForTesting();
    heron_controls::setServiceAvailable(true);
  }
  TaskEnvironment env_;
};

// The same, with a settings service installed for the test.
class PSServiceTest : public PSResetTest {
 protected:
  void SetUp() override { ps_controls::installSimulatedService(); }
  // Sets the scenes up with the service (their sinks go on).
  static void setUpScenes(std::initializer_list<VLPSScene> scenes) {
    for (auto scene : scenes) ASSERT_NE(VLPSMgr::appMgrForScene(scene)->ensurePSApp(), nullptr);
  }
  static const void* contextOf(VLPSScene scene) { return VLPSMgr::sceneContextForScene(scene).get(); }
};

// The calls the module made on the service whose record starts with, or
// holds, the text.
inline std::vector<std::string> eventsStartingWith(const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& e : ps_controls::events())
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}
inline std::vector<std::string> eventsContaining(const std::string& part) {
  std::vector<std::string> out;
  for (auto& e : ps_controls::events())
    if (e.find(part) != std::string::npos) out.push_back(e);
  return out;
}

// What a router target heard, one line per call, from any thread.
class CallRecord {
 public:
  void add(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  std::vector<std::string> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
};
