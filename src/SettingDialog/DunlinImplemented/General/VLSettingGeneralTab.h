#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "App/HostEventProtocols.h"
#include "App/VLVappInstanceEventsProtocol.h"
#include "Helper/VLSTPolicyUpdateProtocol.h"
#include "Helper/VLSTUserStatusProtocol.h"
#include "SettingAPI/TabProtocols/IVLSettingGeneralTab.h"
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralViewController.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"

// The General tab: serves its panel's events that need the client's
// services and keeps the General data model in step with the appearance,
// the apps platform, the account's assistant options and policy changes.
// Most of it is class methods, which the page calls too. Main thread only.
class VLSettingGeneralTab : public VLSettingPageTab<VLSettingGeneralViewController>,
                            public IVLSettingGeneralTab,
                            public VLSTPolicyUpdateProtocol,
                            public VLSTUserStatusProtocol,
                            public VLVappStatusProtocol,
                            public VLVappInstanceEventsProtocol {
 public:
  VLSettingGeneralTab();
  static std::shared_ptr<VLSettingGeneralTab> shared();
  static void load();

  void registerTab() override;
  void cleanUp() override;
  void onSettingUIEvent(VUIClientSettingEventParam* eventParam) override;
  // Router targets only while the page shows.
  void startObserve();
  void stopObserve();

  void policyUpdate(std::int32_t policyId) override;
  void onUserVeltAssistantOptionChanged() override;
  void onUserVeltAssistantMeetingOptionChanged() override;
  void onUserVeltAssistantPhoneOptionChanged() override;
  void onUserVeltAssistantPhoneHideOptionChanged() override;
  void onVappEnableStatusChanged(bool enabled) override;
  void updateCookieClearDate(const std::string& date) override;

  static bool isShowVeltAssistant();
  static bool isShowVeltAssistantForMeeting();
  static bool isShowVeltAssistantForPhone();
  static void updateAppearanceStatus();
  static void updateColorThemeStatus();
  static void updateLeftSidebarInitValues();
  static void updateSidebarAppearance(bool updateFlag);
  static void updateVeltAppsSetting();
  static void updateEmojiToneSetting();
  static void updateVeltOrchardSetting();
  static void updateVeltAssistantsStatus();
  // current and new are user appearances: 0 system, 1 light, 2 dark.
  static void onAppearanceChanged(long current, long to);
  static void onAssistant4MeetingChanged(bool on);
  static void onAssistant4PhoneChanged(bool on);
  static void onAssistant4PhoneHideChanged(bool on);
  static void onManageAISidekick();

 private:
  bool observing_ = false;
};
