#pragma once

#include <memory>
#include <string>

#include "SettingDialog/Page/VLSettingItemController.h"

class NSWindow;
class VLSettingStatisticPhoneHelper;

// The Statistics panel's events (141 to 146) and its figures: CPU usage,
// bandwidth limits, the phone rows (through its phone helper), the report
// window and the test meeting of the main process. Main thread only, but
// for eventBandWidthLimitChanged, which hops there.
class VLStatisticSettingController : public VLSettingItemController {
 public:
  VLStatisticSettingController();
  ~VLStatisticSettingController() override;
  VLSettingItemType type() const override { return 10; }

  void vlViewWillAppear() override;
  void vlViewWillDisappear() override;
  void refreshModelUI() override;
  void toggleTimer(bool on);
  void eventBandWidthLimitChanged() override;
  void onSettingUIEvent(VUIClientSettingEventParam* eventParam) override;
  void onSettingUIEventFromMeeting(VUIClientSettingEventParam* eventParam) override;
  // None while an event from a meeting is handled, else the Settings window.
  std::shared_ptr<NSWindow> vl_window();
  void onCopyTxtClicked(const std::string& text);
  // The process's CPU usage, in percent of one core.
  static double cpuUsageForApp();

  const std::shared_ptr<VLSettingStatisticPhoneHelper>& phoneHelper() const { return phoneHelper_; }
  bool currentEventFromMeeting() const { return currentEventFromMeeting_; }

 private:
  void handleEvent(VUIClientSettingEventParam& param, bool fromMeeting);

  std::shared_ptr<VLSettingStatisticPhoneHelper> phoneHelper_;
  bool currentEventFromMeeting_ = false;
};
