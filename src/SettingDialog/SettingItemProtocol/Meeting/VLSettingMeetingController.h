#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSWindow.h"
#include "Helper/VLSTPolicyUpdateProtocol.h"
#include "SettingDialog/Page/VLSettingItemController.h"

// What a meeting-panel event names as the settings page to open.
using MeetingSettingType = std::int64_t;

// The meeting panel's controller (item type 4), in the Settings window and
// on a meeting's settings page: opens another tab in the main process,
// switches hand-gesture capture (downloading its component first when it is
// missing) and keeps push-to-talk in step with its policy.
class VLSettingMeetingController : public VLSettingItemController, public VLSTPolicyUpdateProtocol {
 public:
  static constexpr std::int32_t kEventOpenSettingTab = 27;
  static constexpr std::int32_t kEventHandGesture = 40;
  static constexpr std::int32_t kEventPushToTalk = 47;
  static constexpr std::int32_t kPolicyPushToTalkDisabled = 364;
  static constexpr std::int32_t kHandGestureFeature = 1;

  void init() override;
  VLSettingItemType type() const override { return 4; }
  void vlViewWillAppear() override;
  void vlViewWillDisappear() override;
  void setVUIAdvanceMode(bool advanced) override;
  bool DunlinAdvanceMode() override;
  void onSettingUIEvent(VUIClientSettingEventParam* eventParam) override;
  void onSettingUIEventFromMeeting(VUIClientSettingEventParam* eventParam) override;
  void handleSettingUIEvent(VUIClientSettingEventParam* eventParam, bool isInMeeting);

  // YES when a download prompt was started (the component is missing).
  bool checkPinHoleForHandGestureInWindow(const std::shared_ptr<NSWindow>& window);
  static bool isHandGestureCaptureEnabledOfLocalSetting();
  static void enableHandGestureCapture(int enable);
  static std::int32_t tabIDForMeetingSettingType(MeetingSettingType type);

  // VLSTPolicyUpdateProtocol.
  void policyUpdate(std::int32_t policyId) override;

 private:
  void registerForPolicies();
};
