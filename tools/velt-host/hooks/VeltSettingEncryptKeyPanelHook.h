#pragma once

// Developer hook for the simulated host: the backup-key panel on its own,
// in the alert-view slot of the main application's responsible window
// until the encryption windows host it. JSON requests ({"op": "open",
// "mode": "input"}, {"op": "generated", "key": ...}, {"op": "type",
// "group": 1, "text": ...}, "paste", "copy", "confirm", "cancel", "state")
// answer the panel's state, which never holds a character of the key. The
// text lives until the next call.
const char* VeltSettingEncryptKeyPanelRequest(const char* requestJSON);
