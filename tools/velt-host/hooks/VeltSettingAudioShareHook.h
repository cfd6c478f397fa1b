#pragma once

// Developer hook for the simulated host: what the virtual audio driver
// installer reads of the process table ({"op": "processes"}), as JSON. The
// host's own calls on the installer are module entries. The text lives until
// the next call.
const char* VeltSettingAudioShareRequest(const char* requestJSON);
