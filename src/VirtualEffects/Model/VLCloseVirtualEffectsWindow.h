#pragma once

// Closes the stand-alone effects window through the effects manager of this
// process: the meeting's in a meeting process, the settings service's in the
// main process (which owns the window there).
void VLCloseVirtualEffectsWindowOfProcess();
