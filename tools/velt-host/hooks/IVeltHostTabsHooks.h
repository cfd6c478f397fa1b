#pragma once

// The built-in tabs as the host and the modules around the settings reach
// them: tabs only the host registers, its broadcasts, the chat settings
// facade, the Notifications & Sounds panel's events and the recording state.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Result.h"

// The page the window shows, whether it is native, and its declarative panel.
struct VeltHostShownPage {
  std::int64_t tabID = 0;
  bool native = false;
  std::optional<std::string> panel;
};

enum class VeltHostHostTab { Rooms, Notification };

enum class VeltHostVideoEvent { StopPreview, BackgroundsChanged };

// What the embedded effects page of Video & Effects shows.
struct VeltHostVideoContent {
  std::int64_t scene = 0;
  std::int32_t selectedTab = 0;
  int previewStops = 0;
  std::string highlighted;
  std::size_t searchables = 0;
};

// One value per call of the chat settings facade.
enum class VeltHostChatCall {
  Bounce,
  IdleMinutes,
  LinkPreview,
  Sidebar,
  Unread,
  TabCount,
  MuteInCall,
  Translation,
  DropThread,
  BlockedUsers,
  Enabled,
};

// What a chat call reads back; each call fills its own fields.
struct VeltHostChatState {
  std::optional<bool> isBounceOn;
  std::optional<std::int32_t> indexOfBounce;
  std::optional<std::int32_t> minutesOfChangeStatus;
  std::optional<bool> isLinkPreviewOn;
  std::optional<std::int32_t> indexOfSeparateChatsAndChannels;
  std::optional<bool> isEnableSeparateChatsAndChannels;
  std::optional<std::int32_t> indexOfOneSectionOpened;
  std::optional<std::int32_t> indexOfWhenViewingUnread;
  std::optional<bool> isUnreadBadgeForPrivateShow;
  std::optional<bool> isCMCsUnreadCountShow;
  std::optional<std::int64_t> receiveNotifyMessagesType;
  std::optional<std::int32_t> getTabCountTypeWithIdentifier;
  std::optional<bool> done;
  std::optional<std::vector<std::string>> supportedLanguages;
  std::optional<std::int32_t> indexOfTranslationTargetLanguage;
  std::optional<std::string> alert;
  std::optional<bool> isDropThread;
  std::optional<bool> IMEnabled;
  std::optional<bool> chatEnabled;
  std::optional<bool> settingChatTabVisible;
  std::optional<bool> isEnableShowUserName;
};

struct VeltHostChatSession {
  std::string name;
  std::string id;
  std::uint64_t bytes = 0;
};

// Whether the cleanup answered, and what it said.
struct VeltHostChatCleanup {
  bool answered = false;
  std::optional<bool> success;
  std::optional<std::string> freed;
};

enum class VeltHostPhoneEvent { RingtoneSettings, CallQueue };

struct VeltHostRecording {
  std::string transcoderSuite;
  bool keepTempFiles = false;
};

// Each act settles what it posted to the main queue before it answers;
// recording() only reads.
class IVeltHostTabsHooks : public VeltHostHookArea {
 public:
  virtual VeltHostShownPage shownPage() = 0;
  virtual void registerTab(VeltHostHostTab tab) = 0;
  // How many targets heard it.
  virtual std::size_t videoEvent(VeltHostVideoEvent event) = 0;
  // Nothing while the page has no effects page.
  virtual velt_testing::Result<std::optional<VeltHostVideoContent>> videoPage() = 0;
  // The words after the call's name, as the chat module's arguments.
  virtual VeltHostChatState chat(VeltHostChatCall call, const std::vector<std::string>& args) = 0;
  virtual std::vector<VeltHostChatSession> chatSessions() = 0;
  // Cleans the sessions at those positions of a fresh listing (from 1).
  virtual velt_testing::Result<VeltHostChatCleanup> cleanChatSessions(const std::vector<long>& positions) = 0;
  // The engine raises a panel event; answers the id it raised.
  virtual std::uint32_t panelEvent(long id, std::optional<std::variant<bool, long>> value) = 0;
  virtual void phoneEvent(VeltHostPhoneEvent event) = 0;
  virtual VeltHostRecording recording() = 0;
};
