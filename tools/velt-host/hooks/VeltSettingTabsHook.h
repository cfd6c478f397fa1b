#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

// Developer hook for the simulated host: what the host and the user do with
// the built-in tabs, as JSON requests ({"op": "register-tab", "tab": "rooms"})
// and JSON answers ({"error": "..."} when refused). The text lives until the
// next call.
const char* VeltSettingTabsRequest(const char* requestJSON);

// Each page's file adds its own operations when the hooks library loads.
using VeltSettingTabsOp = std::function<nlohmann::json(const nlohmann::json& request)>;
bool VeltSettingRegisterTabsOp(const std::string& op, VeltSettingTabsOp handler);
