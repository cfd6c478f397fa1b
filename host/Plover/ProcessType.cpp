/*
 * Holds the process kind in one atomic, so threads may read and set it without a lock.
 */
#include "Plover/ProcessType.h"

#include <atomic>

namespace {
std::atomic<int> gProcessType{plover_controls::kMainProcessType};
}

int Bsk::GetProcessType() { return gProcessType; }

void plover_controls::setProcessType(int type) { gProcessType = type; }
