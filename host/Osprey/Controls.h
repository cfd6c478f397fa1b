#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Osprey/IVLMainTabsMgr.h"

class NSWindow;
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
// The presence manager (IVLPresenceMgr): whether the router answers it and
// whether the SDK's screen is locked (until the settings report it).
void setPresenceMgrPresent(bool present);
void setSDKScreenLocked(bool locked);
// What the presence and tab managers were told, in order:
// "notifyIMSDKLockScreenState NO", "showPersonalNoteView".
std::vector<std::string> mainApplicationCalls();
// The headset host's echo-cancellation recommendation for a (microphone,
// speaker) pair; none: it writes nothing for the pair. The queries made, in order.
void setRecommendedAec(const std::string& micID, const std::string& spkID, std::optional<bool> enable);
std::vector<std::pair<std::string, std::string>> aecQueries();
void resetAec();
// The main router's user record (IVLPTUserAvatarMgr) and feedback window
// (IVLPTFeedbackMgr); both are answered until taken away.
struct UserAvatarFacts {
  std::optional<std::string> userName, email;
  std::int32_t loginType = 100;
  bool imEnable = true, imChatEnabled = true, accountChatDisable = false, showPlansBilling = false;
};
UserAvatarFacts& userAvatarFacts();
void setUserAvatarMgrPresent(bool present);
void setFeedbackMgrPresent(bool present);
// The tabs the compact tab bar shows (isVisibleOfTab).
void setTabVisible(const std::string& tabID, bool visible);
// The main window is recorded too: "toggleCompress", and the tab manager's
// "onCrewlinkHelp", "onReport", "showDownloadMobileDialog",
// "closeDownloadMobileDialog" and the feedback window's "showWindow" go to
// mainApplicationCalls().
std::shared_ptr<NSWindow> mainWindowForTesting();
// Every answer and count as at start (the router is left as it is).
void reset();
}  // namespace osprey_controls
