/*
 * Forwards each control to the store that answers the matching query, so one namespace can set up
 * the simulated host. No value is kept here: it stays in its shared store until another call
 * changes it. reset puts the stores back one after another, with no lock around the whole.
 */
#include "Plover/Controls.h"
#include "Plover/SettingUpdateNotifier.h"

#include "Plover/AppContext.h"
#include "Plover/ClientVersion.h"
#include "Plover/FeatureToggle.h"
#include "Plover/ProcessType.h"
#include "Plover/UnifyWebViewStore.h"
#include "Plover/VeltDALStore.h"
#include "Plover/WebAppListStore.h"

namespace plover_controls {
void setPolicy(vpref::vPolicyId id, std::int32_t value) { PolicyStore::shared().setValue(id, value); }
void setPolicyLocked(vpref::vPolicyId id, bool locked) { PolicyStore::shared().setLocked(id, locked); }
void setFeatureToggle(const std::string& serviceName, const std::string& toggleName, const std::string& value) {
  FeatureToggleStore::shared().setValue(serviceName, toggleName, value);
}
void removeFeatureToggle(const std::string& serviceName, const std::string& toggleName) {
  FeatureToggleStore::shared().removeValue(serviceName, toggleName);
}
void setAppContextPresent(bool present) { AppContextStore::shared().setPresent(present); }
void setAppContextBool(const std::string& section, const std::string& key, bool value) {
  // The result can be dropped: SetBoolItem fails only for null pointers, and c_str() never gives
  // one.
  AppContextStore::shared().SetBoolItem(section.c_str(), key.c_str(), value);
}
void setAppContextInt32(const std::string& section, const std::string& key, std::int32_t value) {
  AppContextStore::shared().setInt32Item(section, key, value);
}
void setAppContextString(const std::string& section, const std::string& key, const std::string& value) {
  AppContextStore::shared().setStringItem(section, key, value);
}
void setDALManagerPresent(bool present) { VeltDALStore::shared().setPresent(present); }
void setUserProfileModelPresent(bool present) { VeltDALStore::shared().setUserProfileModelPresent(present); }
void setAICreditInfo(const AICreditInfo_s& info) { VeltDALStore::shared().setAICreditInfo(info); }
void setWebAppListPresent(bool present) { WebAppListStore::shared().setPresent(present); }
void setWebAppListDeclines(bool declines) { WebAppListStore::shared().setDeclines(declines); }
void setWebApps(std::vector<Bsk::WebAppVersionInfo> apps) { WebAppListStore::shared().setApps(std::move(apps)); }
void setClientVersion(const std::string& version) { ClientVersionStore::shared().setVersion(version); }

// The stores are reset by name, so a new control needs its own line here, or its setting carries
// over into the next test. Another thread that reads during the call can see some stores reset and
// others not yet.
void reset() {
  setProcessType(kMainProcessType);
  AppContextStore::shared().clear();
  setAppContextPresent(true);
  FeatureToggleStore::shared().clear();
  PolicyStore::shared().clear();
  setDALManagerPresent(true);
  setUserProfileModelPresent(true);
  setAICreditInfo({});
  setWebAppListPresent(true);
  setWebAppListDeclines(false);
  // This empties only the list; being present and declining are separate settings, put back just
  // above.
  setWebApps({});
  UnifyWebViewStore::shared().reset();
  vstref::resetSettingUpdatesForTesting();
  setClientVersion(ClientVersionStore::kFirstVersion);
  // nullopt drops the override, so GetVeltVideoCustom3DAvatarPath answers its built-in "~" folder
  // again.
  setCustom3DAvatarPath(std::nullopt);
  setProcessType(kMainProcessType);
}
}  // namespace plover_controls
