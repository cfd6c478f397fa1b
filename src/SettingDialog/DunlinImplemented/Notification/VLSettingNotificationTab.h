#pragma once

#include <cstdint>
#include <memory>

#include "App/VLSIPCallHelperProtocol.h"
#include "Helper/VLSTPolicyUpdateProtocol.h"
#include "SettingAPI/TabProtocols/IVLSettingNotificationTab.h"
#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationViewController.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelperEvent.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"

// The Notifications & Sounds tab: takes the panel's events 217 to 241 to
// the main application's chat notification settings, the calling module,
// the policies and the system's notification settings, fills the model's
// phone and notification values, and turns a failed ringtone download into
// a toast. Router events from other threads are handled on the main thread.
class VLSettingNotificationTab : public VLSettingPageTab<VLSettingNotificationViewController>,
                                 public IVLSettingNotificationTab,
                                 public VLSettingRingToneHelperEvent,
                                 public VLSIPCallHelperProtocol,
                                 public VLSTPolicyUpdateProtocol {
 public:
  static constexpr const char* kRingtonesDownloadFailedToast = "kSettingRingtonesDownloadFailed";
  static constexpr const char* kGroupNotification = "kVQSettingGroupNotification";
  static constexpr const char* kKeywordsNotification = "kVLNotiKeywordsSettingChanged";
  static constexpr const char* kContactsNotification = "kVLNotiContactsSettingChanged";
  static constexpr const char* kMuteNotifications = "MuteNotifications";

  static std::shared_ptr<VLSettingNotificationTab> shared();
  static void load();
  ~VLSettingNotificationTab() override;

  // IVLSettingNotificationTab.
  void registerTab() override;
  void onIncomingCallRingtoneSettingsChanged() override;
  // Also the phone module's event of the same name.
  void onCallQueueSettingUpdated() override;
  void updateIncomingCallFocusControl() override;

  void cleanUp() override;
  // Once per cleanUp cycle: the three chat notifications and the policy target.
  void addObservers();
  void removeObservers();
  bool observersAdded() const { return addObserversIsCalled_; }
  void onSettingUIEvent(VUIClientSettingEventParam* eventParam) override;
  void windowWillActivate() override;
  void windowDidBecomeKey() override;

  // VLSIPCallHelperProtocol.
  void onReceiveCallSettingUpdated(bool updated) override;
  // VLSettingRingToneHelperEvent.
  void onRingtoneDownloadDidFailed() override;
  // VLSTPolicyUpdateProtocol.
  void policyUpdate(std::int32_t policyID) override;

  // Class side: they fill the data model whether or not the tab exists.
  static void onNotiSetting(std::int64_t type);
  static void postSettingNotification(std::int64_t type);
  static void stopNotiPanelRingtonePlayback();
  static void updateNotificationCounts();
  static void updatePhoneRelatedSettings();
  // The class method the instance's updateIncomingCallFocusControl calls.
  static void classUpdateIncomingCallFocusControl();
  static void updateIncomingCallRingtoneSettings();
  // The system's notification settings for this application.
  static std::string systemNotificationSettingsAddress();

 private:
  // Runs the block now on the main thread, else later on the main queue.
  void onMain(std::function<void(VLSettingNotificationTab&)> block);
  bool addObserversIsCalled_ = false;
};
