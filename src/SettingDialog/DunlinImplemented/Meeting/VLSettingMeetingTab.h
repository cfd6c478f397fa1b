#pragma once

#include <memory>
#include <string>

#include "App/VLVappPTProtocol.h"
#include "Foundation/NSNotificationCenter.h"
#include "SettingDialog/DunlinImplemented/Meeting/IVLSettingMeetingTab.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingViewController.h"
#include "SettingDialog/VLSettingBaseTab.h"

class VLUnmuteAudioPrivacyViewController;

// The Meetings & Webinars tab: the panel events it serves, the apps
// platform's events, the renames it observes and the dialog of the hosts
// allowed to unmute the user.
class VLSettingMeetingTab : public VLSettingPageTab<VLSettingMeetingViewController>,
                            public IVLSettingMeetingTab,
                            public VLVappInstanceEventsProtocol {
 public:
  static constexpr const char* kUpdateVappNotification = "kIM_UpdateVapp";

  static std::shared_ptr<VLSettingMeetingTab> shared();
  static void load();
  // Observes the apps platform; the factory runs it once the tab exists.
  void init();
  ~VLSettingMeetingTab() override;
  void cleanUp() override;
  void onSettingUIEvent(VUIClientSettingEventParam* eventParam) override;

  // IVLSettingMeetingTab (and VLVappInstanceEventsProtocol for the apps).
  void registerTab() override;
  void updateVeltAppsWithDatas(const nlohmann::json& apps) override;
  void showUnmuteAudioPrivacyView() override;
  void allowUnmuteAudioListChange() override;

  // VLVappInstanceEventsProtocol.
  void updateVeltAppsWithAutoOpenType(std::int32_t type, const std::string& forAppId) override;
  void keepAppsLimitTipIfNeeded() override;
  void autoOpenManageBtnClick() override;
  void openAutoOpenSettings() override;
  void openAppSettingMenu() override;
  void markInstallAppsDataFromCallback() override;

  void updateDataByNoti(const NSNotification& note);
  std::shared_ptr<VLUnmuteAudioPrivacyViewController> unmuteAudioPrivacyViewCtrl();
  bool openVappFromManageApps() const { return openVappFromManageApps_; }

 private:
  void addObservers();
  void removeObservers();

  bool openVappFromManageApps_ = false;
  std::shared_ptr<VLUnmuteAudioPrivacyViewController> unmuteAudioPrivacyViewCtrl_;
};
