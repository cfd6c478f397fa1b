#pragma once

// What the realistic-avatar facade tests share: each process's copy
// (testing/Realistic/RealisticAvatarCopies.h) and a fixture over both
// services, seeded from one form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Merlin/VLLogSink.h"
#include "src/VirtualEffects/EffectsFixture.h"
#include "support/VeltModuleTest.h"
#include "testing/Realistic/RealisticAvatarCopies.h"

using velt_testing::kRACamera;
using velt_testing::MainRACopy;
using velt_testing::MeetingRACopy;
using velt_testing::RARequest;

using RACopies = ::testing::Types<MainRACopy, MeetingRACopy>;

// Both services present (a meeting runs, the settings service is installed),
// the copy's default camera chosen; the case works on Copy's facade.
template <class Copy>
class RealisticAvatarCopyTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    MeetingRACopy::setUp();
    MainRACopy::setUp();
    ps_controls::drainServiceThread();
    env.runUntilIdle();
    VLLogSink::shared().takeCapturedLines();
  }
  typename Copy::Helper& helper() { return *Copy::Helper::shared(); }
  // What the facade logged since the last call, without its "[Class] " prefix.
  std::vector<std::string> facadeLines() {
    std::vector<std::string> out;
    const std::string prefix = std::string("[") + Copy::kClassName + "] ";
    for (const auto& line : VLLogSink::shared().takeCapturedLines()) {
      auto at = line.find(prefix);
      if (at != std::string::npos) out.push_back(line.substr(at + prefix.size()));
    }
    return out;
  }
  // The calls the copy's service got since the last call, named as it names them.
  std::vector<std::string> serviceCalls(const std::string& prefix = "") {
    std::vector<std::string> out;
    for (const auto& c : Copy::calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    Copy::clearCalls();
    return out;
  }
};
