#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/VLSipCallerIDs.h"

// The simulated host's notification side: the main application's chat
// notification-settings helper, the calling module's phone facts, the chat
// module's sessions and the contact centre's listener.
namespace app_controls {

struct NotificationHelperState {
  std::int64_t keywordCount = 0;
  std::int64_t exceptionContactCount = 0;
  std::int64_t exceptionGroupCount = 0;
  std::map<std::string, std::int64_t> groupNotifyTypes;  // 0 when not listed
  bool inCallNotification = false;
  bool callQueueSettingAnswer = false;
  // Do not disturb: whether a snooze length is taken, and the minutes left.
  bool snoozeAccepted = true;
  std::int64_t snoozeRemainingMinutes = 0;
  // The schedule, the row's display type and the two ranges.
  bool scheduleEnabled = false;
  long startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
  std::int64_t dndTimeType = 0;
  bool inDNDRange = false, inSnoozeRange = false;
};
// Registers the helper, the chat module's interface and the contact centre
// (installSimulatedHost does).
void installSimulatedNotificationHost();
// The helper out of the router (NO) or back in (YES), and its facts.
void setNotificationHelperPresent(bool present);
NotificationHelperState& notificationHelperState();
// Each call as "name arg", the window as its title or "window" ("updateDNDSettingsWithEnable 1").
std::vector<std::string> notificationHelperCalls();

// The calling module's phone-system switches are in PhoneHostControls.h.
struct PhoneFacts {
  bool mitelEnabled = false;
  bool focusControl = false;
  std::int32_t blockType = 0;
  bool blockFlag = false;
  std::optional<VLSipCallerIDList> callerIDs;
};
// What the calling module answers; the block type it is given is recorded
// in callingModuleCalls() ("setIncomingCallNotificationBlockType 1").
PhoneFacts& phoneFacts();

// The chat module's sessions: (isGroup, group id or nullopt for none).
struct ChatSessionFact {
  bool isGroup = true;
  std::optional<std::string> groupId;
};
void setChatSessions(const std::vector<ChatSessionFact>& sessions);
// How often the contact centre heard onCCMessageNotifySettingChanged.
int contactCentreNotices();

void resetNotificationHost();
}  // namespace app_controls
