#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Osprey/IVLMainTabsMgr.h"

class PVLToastCoordinator;

namespace osprey_controls {
// The main window's toasts (VQMainWindowProtocol), and whether the main
// router hands the main window out.
std::shared_ptr<PVLToastCoordinator> mainWindowToastCoordinator();
void setMainWindowPresent(bool present);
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
