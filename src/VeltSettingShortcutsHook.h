#pragma once

// Developer hook for the simulated host: the Keyboard Shortcuts page on
// screen, as JSON requests ({"op": "state"}, {"op": "record", "entry":
// "mute-audio", "combo": "cmd+shift+a"}, {"op": "clear", "entry": ...},
// {"op": "global", "entry": ..., "on": true}, {"op": "restore"},
// {"op": "click-row", "row": 0}) answering the page's state. An entry is
// named by its id ("on-off-audio") or its label ("mute-audio"). The text
// lives until the next call.
const char* VeltSettingShortcutsRequest(const char* requestJSON);
