#pragma once

#include <nlohmann/json.hpp>

// Prints the photo-generated screens as the effects hook describes them
// (VeltSettingDescribePhotoGenerated): the screen, the initial screen's
// flags, error and buttons, the spinner, the announcements and what the
// host received.
void VeltHostPrintPhotoGenerated(const nlohmann::json& screens);
