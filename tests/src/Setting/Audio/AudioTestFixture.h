#pragma once

#include <gtest/gtest.h>

#include "App/AudioHostControls.h"
#include "App/SimulatedHost.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Dunlin/Controls.h"
#include "Egret/Controls.h"
#include "Heron/Controls.h"
#include "Osprey/Controls.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VLModuleLoad.h"
#include "ps/Controls.h"
#include "support/TaskEnvironment.h"

// The simulated host with its audio side, the settings service and a
// meeting that is not there; everything these tests touch is put back.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VLModuleRunLoads();
    app_controls::installSimulatedHost();
    ps_controls::installSimulatedService();
    ps_controls::useDeviceCatalogue();
    dunlin_controls::setEnvironmentPresent(true);
  }
  void TearDown() override {
    env.runUntilIdle();
    ps_controls::drainServiceThread();
    VLPSMgr::resetForTesting();
    ps_controls::resetForTesting();
    egret_controls::reset();
    egret_controls::setConfUIPresent(false);
    osprey_controls::resetAec();
    app_controls::clearAudioHostRecords();
    CAudioPanelDataModel::GetInstance()->resetForTesting();
    dunlin_controls::clearRecords();
    device_catalogue::reset();
    heron_controls::setServiceAvailable(true);
    VLRouterCenter::shared().resetForTesting();
  }
  // Makes this process a meeting process with a meeting running.
  static void becomeMeetingProcess() {
    egret_controls::setConfUIPresent(true);
    egret_controls::setMeetingPresent(true);
  }

  TaskEnvironment env;
};
