#pragma once

#include <cstdint>
#include <memory>
#include <string>

class NSWindow;

// The scheduled do-not-disturb hours, on a 24-hour clock.
struct VLAutoNotifySettingTime {
  bool enableSetting = false;
  long startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
};

// Router singleton of the main application: its chat notification settings.
// Dialogs open over the window given. Every method is optional.
class IVLSettingNotificationHelper {
 public:
  virtual ~IVLSettingNotificationHelper() = default;
  virtual void onShareLineGroupContactClick(const std::shared_ptr<NSWindow>& window) { (void)window; }
  virtual void onCallQueuesContactClick(const std::shared_ptr<NSWindow>& window) { (void)window; }
  virtual void onShareLineAppearanceContactClick(const std::shared_ptr<NSWindow>& window) { (void)window; }
  virtual void customRingToneManageDidClick(const std::shared_ptr<NSWindow>& window) { (void)window; }
  virtual void chatExceptionManageDidClick(const std::shared_ptr<NSWindow>& window) { (void)window; }
  virtual void onChatKeywordsManageClick(const std::shared_ptr<NSWindow>& window) { (void)window; }
  virtual void chatContactsManageDidClick(const std::shared_ptr<NSWindow>& window) { (void)window; }
  virtual void updateDNDSettingsWithEnable(bool enable) { (void)enable; }
  virtual void settingReceiveNotifyMsgType(std::int64_t type) { (void)type; }
  virtual std::int64_t getGroupNotifySettingType(const std::string& groupId) {
    (void)groupId;
    return 0;
  }
  virtual void openActivityCenter() {}
  virtual std::int64_t getKeywordCount() { return 0; }
  virtual std::int64_t getExceptionContactCount() { return 0; }
  virtual std::int64_t getExceptionGroupCount() { return 0; }
  virtual bool onCallQueueSettingUpdated(const std::shared_ptr<NSWindow>& window) {
    (void)window;
    return false;
  }
  virtual void pageWillAppear() {}
  virtual void pageWillDisappear() {}
  virtual void initDNDSettings() {}
  virtual bool getNotificationStatusInCall() { return false; }
  // Snoozes notifications for the minutes given; NO when refused.
  virtual bool settingDoNotDisturbTime(std::int64_t minutes) {
    (void)minutes;
    return false;
  }
  virtual void turnOffSnoozeOrSchedule() {}
  // Minutes left in the current snooze.
  virtual std::int64_t getNotDisturbSettingRemainingDuration() { return 0; }
  virtual VLAutoNotifySettingTime getAutoNotifySettingTime() { return {}; }
  // How the do-not-disturb row shows its state: 1 the schedule, 2 the snooze left.
  virtual std::int64_t getShowDndTimeType() { return 0; }
  virtual bool isInDNDRange() { return false; }
  virtual bool isInSnoozeRange() { return false; }
  virtual void onAudioPlayChanged(std::int32_t status, std::uint32_t handle) { (void)status, (void)handle; }
};
