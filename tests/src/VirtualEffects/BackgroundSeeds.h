#pragma once

#include <set>
#include <string>
#include <vector>

#include "Egret/Controls.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/Controls.h"
#include "ps/IPSVideoBkgndConfig.h"

// The background list and the stored background of one copy's backend.
namespace background_seeds {

inline void setRecords(bool main, std::vector<velt_data::ConfVideoBackgroundItem_s> records,
                       std::set<std::string> ready) {
  if (main)
    ps_controls::setVirtualBackgrounds(std::move(records), std::move(ready));
  else
    egret_controls::setVirtualBackgrounds(std::move(records), std::move(ready));
}

inline void store(bool main, std::int32_t type, const std::string& path, bool smart) {
  if (main) {
    ps::PSVBConfig config;
    config.type = type;
    config.path = path;
    // The main copy's config holds the switch as 1 or 0; the other setting takes the bool itself.
    config.greenScreen = smart ? 1 : 0;
    VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoBkgndConfig()->SetVBConfig(1, config);
  } else {
    BskVideoBkgndSetting setting;
    setting.bkg_type_ = type;
    setting.path_ = path;
    setting.is_smart_ = smart;
    egret_controls::setBackgroundSetting(setting);
  }
}

}  // namespace background_seeds
