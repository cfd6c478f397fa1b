#pragma once

#include <gtest/gtest.h>

#include "App/SimulatedHost.h"
#include "Dunlin/Controls.h"
#include "support/TaskEnvironment.h"

// The shared fixture of the module's tests: it owns the TaskEnvironment and
// installs the simulated host, and fails a case that wrote a data-model
// state off the main thread. When the case is over (the fixture gone too),
// the program's reset puts every process-wide object back to its first state,
// the load list's bindings included (support/ProcessState.h).
class VeltModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { app_controls::installSimulatedHost(); }
  // Data models belong to the main thread.
  void TearDown() override {
    EXPECT_EQ(dunlin_controls::offMainThreadStateWrites(), 0u) << "a data-model state was written off the main thread";
  }

  TaskEnvironment env;
};
