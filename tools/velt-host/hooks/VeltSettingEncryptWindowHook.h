#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class VLEncryptBaseWindowCtrl;
class VLEncryptKeyViewCtrl;

// Developer hook for the simulated host: the user's hand on an encryption
// window. Answers the ops it knows ("tree", "window", "button", "moreInfo",
// "addKey", "done", "escape", "alertClick") with the window's state, or
// nullopt for another op. Secret key fields print only their lengths.
std::optional<nlohmann::json> VeltSettingEncryptWindowRequest(VLEncryptBaseWindowCtrl& ctrl,
                                                              const nlohmann::json& request);
nlohmann::json VeltSettingEncryptWindowState(VLEncryptBaseWindowCtrl& ctrl);

// The window the outline command shows, until the windows fill their own content.
void VeltSettingEncryptSetOutlineWindow(std::shared_ptr<VLEncryptBaseWindowCtrl> ctrl);
// The window to act on: "settings", "main", "escrow" or "outline" by name;
// with no name the topmost shown one (nil when none is shown).
std::shared_ptr<VLEncryptBaseWindowCtrl> VeltSettingEncryptTargetWindow(const std::string& name);
// The backup-key panel of an encryption window while it is on screen, in
// that window's slot or in its host's.
std::shared_ptr<VLEncryptKeyViewCtrl> VeltSettingEncryptShownKeyPanel();
