#pragma once

// Developer hook for the simulated host: what a user of the Audio page does
// through the settings service, as JSON requests ({"op": "microphones"}) and
// JSON answers. The text lives until the next call.
const char* VeltSettingServiceRequest(const char* requestJSON);
