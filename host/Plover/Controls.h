#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Plover/IUnifyWebViewServiceEx.h"
#include "Plover/IVeltDALManager.h"
#include "Plover/PolicyStore.h"

// Test and simulated-host controls of the Plover stand-ins: the facts the
// policy, feature-toggle, app-context, user-profile and web-app stores answer.
// Module code never calls these.
namespace plover_controls {
void setPolicy(vpref::vPolicyId id, std::int32_t value);
void setPolicyLocked(vpref::vPolicyId id, bool locked);
void setFeatureToggle(const std::string& serviceName, const std::string& toggleName, const std::string& value);
void removeFeatureToggle(const std::string& serviceName, const std::string& toggleName);
void setAppContextPresent(bool present);
void setAppContextBool(const std::string& section, const std::string& key, bool value);
void setAppContextInt32(const std::string& section, const std::string& key, std::int32_t value);
void setAppContextString(const std::string& section, const std::string& key, const std::string& value);
void setDALManagerPresent(bool present);
void setUserProfileModelPresent(bool present);
void setAICreditInfo(const AICreditInfo_s& info);
void setWebAppListPresent(bool present);
void setWebAppListDeclines(bool declines);
void setWebApps(std::vector<Bsk::WebAppVersionInfo> apps);
// The client's version that Bsk::IsCurrentVersionValid compares ("6.6.5" at start).
void setClientVersion(const std::string& version);
// The custom 3D-avatar folder Bsk::GetVeltVideoCustom3DAvatarPath answers;
// nullopt: the home's "~/Library/Application Support/Velt/data/Custom3DAvatar".
void setCustom3DAvatarPath(std::optional<std::string> path);
// Every store as at start: empty, present, nothing recorded, the main process.
void reset();
}  // namespace plover_controls
