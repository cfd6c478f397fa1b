#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Curlew/SettingPanels.h"
#include "SettingDialog/Page/VLSettingDeclarativePage.h"

// The Meetings & Webinars page: what it pushes into the meeting data model
// when it is shown and hidden, its "apps" deep link, and the apps list it
// builds from the apps platform's data.
class VLSettingMeetingViewController : public VLSettingPanelPage<SettingPanelMeetings> {
 public:
  static constexpr const char* kDefaultAppIcon = "vapp_logo_velt.png";
  static constexpr std::int32_t kScrollToTopID = 12;

  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;
  void navigateToDeeplink() override;

  // Rebuilds the data model's apps list; only while the page shows.
  void updateVeltAppsWithDatas(const nlohmann::json& apps);
  // Sets one app's auto-open type in the list; only while the page shows.
  void updateVeltAppsWithAutoOpenType(std::int32_t type, const std::string& appId);

 private:
  bool isShownInVisibleWindow();
};
