#pragma once

#include <string>

#include <nlohmann/json.hpp>

class VLPhotoGeneratedAvatarController;

// The photo-generated avatar flow as velt-host prints and works it, for
// whichever container is on screen (the avatar window's, or one shown
// alone): the screen shown, the initial screen's flags, error text and
// buttons, the spinner, the last announcement and what the host received.
nlohmann::json VeltSettingDescribePhotoGenerated(VLPhotoGeneratedAvatarController& flow);
// Presses a button of the screen on show by its name: "Take picture",
// "Select image", "Build myself", "Retake picture", "Use picture", "Select
// new image", "Use image" or "Close"; false when the screen has no such button.
bool VeltSettingPressPhotoGenerated(VLPhotoGeneratedAvatarController& flow, const std::string& button);
