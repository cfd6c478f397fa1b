#pragma once

#include "App/AudioHostControls.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "DeviceCatalogue/DeviceCatalogue.h"
#include "Dunlin/Controls.h"
#include "Egret/Controls.h"
#include "Osprey/Controls.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

// The simulated host with its audio side and the settings service over the
// device catalogue; no meeting in this process.
class AudioTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    ps_controls::installSimulatedService();
    ps_controls::useDeviceCatalogue();
  }
  // Makes this process a meeting process with a meeting running.
  static void becomeMeetingProcess() {
    egret_controls::setConfUIPresent(true);
    egret_controls::setMeetingPresent(true);
  }
};
