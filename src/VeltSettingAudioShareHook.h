#pragma once

// Developer hook for the simulated host: the host's calls on the virtual
// audio driver installer, as JSON requests ({"op": "install"}, "status",
// "processes") and JSON answers. The text lives until the next call.
const char* VeltSettingAudioShareRequest(const char* requestJSON);
