#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/HostEventProtocols.h"
#include "App/IVQMainMenuMgr.h"
#include "App/VLCEventTrackerProtocol.h"
#include "App/VLIMRouterCenterProtocol.h"
#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"
#include "Plover/VeltSDKMemoryStore.h"
#include "Starling/VLPlainWindow.h"

// The simulated host application: its main-menu manager and tracker record
// what they are given, so tests and velt-host can show it.
class RecordingMainMenuMgr : public NSObject, public IVQMainMenuMgr {
 public:
  struct Registration {
    std::weak_ptr<VQMainMenuItemDelegate> delegate;
    unsigned long item;
  };
  void registerDelegate(const std::weak_ptr<VQMainMenuItemDelegate>& delegate, unsigned long systemMenuItem) override;
  std::vector<Registration> registrations();
  // Asks and clicks as the host's menu would; NO when no delegate has the item.
  bool validate(unsigned long item, NSMenuItem* menuItem);
  void click(unsigned long item, NSMenuItem* menuItem);

 private:
  std::mutex mutex_;
  std::vector<Registration> registrations_;
};

class SimulatedSidebarLeftTab;
class SimulatedChatUI;
class SimulatedTranslationManager;
class SimulatedBuddyProfileCard;

class RecordingEventTracker : public NSObject, public VLCEventTrackerProtocol {
 public:
  void trackSettingInteractionOfCategory(std::int32_t category, std::int32_t subcategory, std::int32_t settingName,
                                         std::int32_t settingType, const nlohmann::json& oldValue,
                                         const nlohmann::json& newValue, const nlohmann::json& context) override;
  void trackSettingInteractionWithSource(std::int32_t source, std::int32_t feature, std::int32_t location,
                                         std::int32_t name, const nlohmann::json& context) override;
  void trackChatEventWithNameV2(std::int32_t name, std::int32_t featureName, std::int32_t subFeature,
                                std::int32_t source, std::int32_t location, std::int32_t eventType,
                                const nlohmann::json& jid, const nlohmann::json& context) override;
  // Each event as {"method": ..., fields...}.
  std::vector<nlohmann::json> events();

 private:
  std::mutex mutex_;
  VLRecord<nlohmann::json> events_;
};

namespace app_controls {
// Registers the simulated host's router singletons and tracker class.
void installSimulatedHost();
// Fresh recorders and the simulated application's first facts; the router
// is left as it is.
void resetSimulatedHost();
std::shared_ptr<RecordingMainMenuMgr> mainMenu();
std::shared_ptr<RecordingEventTracker> tracker();
// The main window's side bar (VLSidebarLeftTabProtcol).
std::shared_ptr<SimulatedSidebarLeftTab> sidebarLeftTab();
// The chat module's user interface (VLChatUIInterfaceProtocol); set its home for sessions.
std::shared_ptr<SimulatedChatUI> chatUI();
std::shared_ptr<SimulatedTranslationManager> translationManager();
std::shared_ptr<SimulatedBuddyProfileCard> buddyProfileCard();
// The meeting window's router (IVLMTRouterCenter) and the apps platform
// (VLVappConfProtocol), registered on demand; what they were told, in order:
// "onMyVideoDevideRunStarted 3", "onMyVideoDeviceRunStarted 3",
// "OnVirtualBackgroundSet 1 ev".
void installMeetingWindowRouter();
// The meeting window posts forceUpdateVideo:user: with the flags (no user)
// to the targets of the meeting router in place; answers how many heard it
// (0 without a router).
std::size_t postForceUpdateVideo(std::uint64_t flags);
void installVappConf();
std::vector<std::string> meetingHostCalls();
// The meeting window's hooks (VLMTSettingProtocol), registered on demand,
// answering these facts.
struct MeetingWindowFacts {
  bool immersiveDisableVB = false;
  bool videoEnableAlphaMask = false;
  bool videoCutout = false;
};
void installMeetingWindowHooks();
MeetingWindowFacts& meetingWindowFacts();
// How often the device helper (VLDeviceHelperProtocol) checked camera access.
int videoAuthorizationChecks();
// The application is about to terminate: VLAppProtocol's targets hear it.
void postApplicationWillTerminate();
std::shared_ptr<VeltSDKMemoryStore> sdkMemory();
// The IM router, installed by installSimulatedHost; NO takes it out of the
// main router (nil for every caller), YES puts the same one back.
std::shared_ptr<VLIMRouterCenterProtocol> imRouter();
void setIMRouterInstalled(bool installed);
// The main application's responsible window (IVLPTUIMgr), on screen.
std::shared_ptr<VLPlainWindow> responsibleWindow();
// How often the main application was asked to say a downloaded font is ready.
int fontDownloadToastCount();
}  // namespace app_controls
