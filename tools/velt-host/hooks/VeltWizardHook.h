#pragma once

#include <nlohmann/json.hpp>

// Developer hook for the simulated host: the test wizard as the host creates
// and drives it, its user clicks and its back end reports
// ({"op": "wizard", "action": "click", "title": "Yes"}); "state" answers the
// window, the page shown and the host calls received.
nlohmann::json VeltWizardRequest(const nlohmann::json& request);
