#pragma once

#include <optional>

#include <nlohmann/json.hpp>

// Developer hook for the simulated host: the Audio page's controller, its
// personal-voice panel and dialogs ("audio-flags", "audio-shown"), a
// meeting's settings page entered or left ("meeting-page"); the alert the
// page or the unmute-privacy dialog shows ("alert", "alert-click",
// "alert-escape"). Nullopt for any other request.
std::optional<nlohmann::json> VeltAudioControllerRequest(const nlohmann::json& request);
