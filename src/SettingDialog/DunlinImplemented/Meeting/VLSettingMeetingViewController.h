#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "AppKit/NSView.h"
#include "Curlew/SettingPanels.h"
#include "SettingDialog/VLSettingDeclarativePage.h"

// The Meetings & Webinars page: its apps list and the unmute-privacy view it
// offers the window as alert view.
class VLSettingMeetingViewController : public VLSettingPanelPage<SettingPanelMeetings> {
 public:
  void updateVeltAppsWithDatas(const nlohmann::json& apps) { apps_ = apps; }
  const nlohmann::json& veltApps() const { return apps_; }
  std::shared_ptr<NSView> unmuteAudioPrivacyView();
  int allowedUnmuteListRefreshCount() const { return unmuteRefreshes_; }
  void refreshAllowedUnmuteList() { ++unmuteRefreshes_; }

 private:
  nlohmann::json apps_ = nlohmann::json::array();
  std::shared_ptr<NSView> unmuteView_;
  int unmuteRefreshes_ = 0;
};
