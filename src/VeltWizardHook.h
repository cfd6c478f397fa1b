#pragma once

#include <nlohmann/json.hpp>

// Developer hook for the simulated host: the wizard's test page as a user
// and the host drive it ({"op": "wizard", "action": "no"}), answered with the
// page's state.
nlohmann::json VeltWizardRequest(const nlohmann::json& request);
