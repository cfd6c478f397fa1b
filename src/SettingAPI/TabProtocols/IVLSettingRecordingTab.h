#pragma once

#include <any>
#include <map>
#include <string>

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

// The host's storage callback: "kCMRStorage" holds a pointer to the
// NB_webservice::CMRStorage_s record (const NB_webservice::CMRStorage_s*).
using VLCMRStorageInfo = std::map<std::string, std::any>;
inline constexpr const char* kCMRStorage = "kCMRStorage";

class IVLSettingRecordingTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
  // The user's cloud storage arrived (any thread: it is brought to the main one).
  virtual void onCallbackUserCMRStorageInfo(const VLCMRStorageInfo* info) = 0;
};
