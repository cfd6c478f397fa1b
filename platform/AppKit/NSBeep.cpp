/*
 * Counts beeps in an atomic, so threads may beep concurrently.
 */
#include "AppKit/NSBeep.h"

#include <atomic>

namespace {
std::atomic<int> gBeeps{0};
}

void NSBeep() { ++gBeeps; }
int NSBeepCountForTesting() { return gBeeps; }
