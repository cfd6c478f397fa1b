#pragma once

// The system beep; headless, it is counted.
void NSBeep();
int NSBeepCountForTesting();
