#pragma once

// What stands where the Audio page and the camera listeners would, hearing
// the broadcasts they would redraw on. Both Audio areas register them again
// on every call, as a router or notification-centre reset forgets them.

#include <string>
#include <vector>

void VeltSettingAudioListen();
// What each heard since the last take.
std::vector<std::string> VeltSettingAudioPageHeard();
std::vector<std::string> VeltSettingCameraHeard();
