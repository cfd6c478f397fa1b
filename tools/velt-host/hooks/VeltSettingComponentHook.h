#pragma once

// Developer hook for the simulated host: what the host asks of the language
// packs, the Inter font and the ringtone bundle updater, and their state, as
// JSON requests ({"op": "languages"}) and JSON answers. The text lives until
// the next call.
const char* VeltSettingComponentRequest(const char* requestJSON);
