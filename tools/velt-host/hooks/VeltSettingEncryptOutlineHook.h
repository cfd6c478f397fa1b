#pragma once

// Developer hook for the simulated host: the encryption outline for the
// encryption manager's current identity, in a window of its own until the
// encryption windows host it. JSON requests ({"op": "show", "type": 2},
// {"op": "click", "row": 1}, {"op": "tick", "row": 2}, {"op": "key", "key":
// "down"}) answer the list's state. The text lives until the next call.
const char* VeltSettingEncryptOutlineRequest(const char* requestJSON);
