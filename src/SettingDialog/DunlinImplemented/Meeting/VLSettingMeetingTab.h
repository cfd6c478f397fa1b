#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "App/VLVappPTProtocol.h"
#include "AppKit/NSPanel.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLTapestrySettingViewController.h"
#include "SettingAPI/TabProtocols/IVLSettingMeetingTab.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingViewController.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"

class VLSettingPersonalWallpaperConfigSink;
class VLUnmuteAudioPrivacyViewController;
namespace ps {
class IPSPersonalWallpaperConfig;
struct PSPersonalWallpaperItem;
}  // namespace ps

// The Meetings & Webinars tab: the panel events it serves, the apps
// platform's events, the renames it observes, the dialog of the hosts
// allowed to unmute the user and the personal wallpaper window
// (VLSettingMeetingTab+Wallpaper.cpp).
class VLSettingMeetingTab : public VLSettingPageTab<VLSettingMeetingViewController>,
                            public IVLSettingMeetingTab,
                            public VLVappInstanceEventsProtocol,
                            public VLTapestrySettingViewControllerDelegate {
 public:
  using WallpaperModel = std::shared_ptr<VLTapestryWallpaperModel>;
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

  // The personal wallpaper window.
  void showTapestrySettingWindow();
  void closeTapestrySettingWindow();
  const std::shared_ptr<NSPanel>& tapestrySettingWindow() const { return tapestrySettingWindow_; }
  std::shared_ptr<VLTapestrySettingViewController> tapestrySettingViewController();
  void registerPersonalWallpaperConfigSink();
  void unregisterPersonalWallpaperConfigSink();
  WallpaperModel wallpaperModelForID(const std::string& wallpaperID);
  void handlePersonalWallpaperDownloadStatus(std::int32_t status, const std::string& wallpaperID);
  void handlePersonalWallpaperThumbnailDownloadStatus(std::int32_t status, const std::string& wallpaperID);

  // VLTapestrySettingViewControllerDelegate.
  void tapestrySettingViewControllerDidSelectItem(VLTapestrySettingViewController* controller,
                                                  const WallpaperModel& item) override;
  void tapestrySettingViewControllerDidRetryItem(VLTapestrySettingViewController* controller,
                                                 const WallpaperModel& item) override;
  void tapestrySettingViewControllerDidChangeTransparency(VLTapestrySettingViewController* controller,
                                                          long transparency, bool isChecked, bool isDragging) override;
  void tapestrySettingViewControllerDidChangeContentMode(VLTapestrySettingViewController* controller,
                                                         unsigned long contentMode) override;

  // The settings service's personal wallpapers, with or without the tab.
  static ps::IPSPersonalWallpaperConfig* personalWallpaperConfig();
  static WallpaperModel wallpaperModelFromBskWallpaper(const ps::PSPersonalWallpaperItem* wallpaper);
  static WallpaperModel getWallpaperById(const std::string& wallpaperID);
  static bool isPersonalWallpaperEnabled();
  static WallpaperModel getConfigWallpaper();
  static std::vector<WallpaperModel> getWallpaperList();
  // Mirrors the chosen wallpaper into the meeting panel.
  static void updateWallpaperSetting();
  // The service's layout mode of a gallery content mode, and back.
  static std::int32_t layoutModeForContentMode(unsigned long contentMode);
  static unsigned long contentModeForLayoutMode(std::int32_t layoutMode);

 private:
  void addObservers();
  void removeObservers();
  void fillTapestrySettingViewController();

  bool openVappFromManageApps_ = false;
  std::shared_ptr<VLUnmuteAudioPrivacyViewController> unmuteAudioPrivacyViewCtrl_;
  std::shared_ptr<NSPanel> tapestrySettingWindow_;
  std::shared_ptr<VLTapestrySettingViewController> tapestrySettingViewController_;
  // The configuration the sink is registered with; the service owns it.
  ps::IPSPersonalWallpaperConfig* personalWallpaperConfig_ = nullptr;
  // Let go only after RemoveSink returned: the service then runs none of its callbacks.
  std::shared_ptr<VLSettingPersonalWallpaperConfigSink> personalWallpaperSink_;
};
