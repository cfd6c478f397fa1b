#pragma once

namespace velt_host {

// Records of what the Audio controller does (VeltHostAudioControllerCommands.cpp):
// cleared, then printed after the main loop ran.
void startAudioRecords();
bool printAudioRecords();

}  // namespace velt_host
