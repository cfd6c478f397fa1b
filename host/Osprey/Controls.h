#pragma once

#include <string>
#include <vector>

#include "Osprey/IVLMainTabsMgr.h"

namespace osprey_controls {
// Registers (or removes) the router singleton IVLPTRouterCenter.
void installMainRouter(bool present);
// Makes the main router answer (or not) its tab managers.
void setMiniTabsMgrPresent(bool present);
void setMainTabsMgrPresent(bool present);
void setCurrentTabID(const std::string& tabID);
int resetTabItemsOrderCount();
void setMgrIdentifier(int type, const std::string& identifier);
void setArrangedTabItems(const std::vector<VLMainTabItem>& items);
// Every answer and count as at start (the router is left as it is).
void reset();
}  // namespace osprey_controls
