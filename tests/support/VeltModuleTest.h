#pragma once

#include <gtest/gtest.h>

#include "App/SimulatedHost.h"
#include "support/TaskEnvironment.h"

// The shared fixture of the module's tests: it owns the TaskEnvironment and
// installs the simulated host. When the case is over (the fixture gone too),
// the program's reset puts every process-wide object back to its first state,
// the load list's bindings included (support/ProcessState.h).
class VeltModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { app_controls::installSimulatedHost(); }

  TaskEnvironment env;
};
