#pragma once

#include <nlohmann/json.hpp>

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingMeetingTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
  // The installed in-meeting apps, as the apps platform lists them.
  virtual void updateVeltAppsWithDatas(const nlohmann::json& apps) = 0;
  virtual void showUnmuteAudioPrivacyView() = 0;
  virtual void allowUnmuteAudioListChange() = 0;
};
