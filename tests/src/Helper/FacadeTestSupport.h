/*
 * Base fixture for the facade tests: the task environment member is constructed first, then the
 * constructor body installs the simulated host whose facts and sources tests adjust.
 */
#pragma once

#include <gtest/gtest.h>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "support/TaskEnvironment.h"

// The simulated host with every main-application source present.
class FacadeTest : public ::testing::Test {
 protected:
  FacadeTest() { app_controls::installSimulatedHost(); }

  app_controls::PTAppFacts& facts() { return app_controls::ptAppFacts(); }
  static void setPresent(app_controls::PTAppSource source, bool present) {
    app_controls::setPTAppSourcePresent(source, present);
  }

  TaskEnvironment env_;
};
