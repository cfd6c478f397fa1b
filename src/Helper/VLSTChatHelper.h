#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/VLSettingHelper.h"
#include "Foundation/NSObject.h"

// The five flags of a chat notification option; each query fills its own.
struct VLChatSettingOptionFlags {
  bool on = false;
  bool startAtFirstUnread = false;
  bool unused = false;
  bool privateUnreadBadge = false;
  bool cmcUnreadCount = false;
  bool operator==(const VLChatSettingOptionFlags&) const = default;
};

class VLChatSession;
class VLPopupAlertViewController;

// One chat session that keeps local files, for the chat storage page.
struct ChatChannelStorageData {
  std::string displayName;
  std::string sessionId;
  std::vector<std::string> folderPaths;
  std::uint64_t sizeInBytes = 0;
  std::int32_t pageField = 0;  // the page's own; 0 on load
  bool operator==(const ChatChannelStorageData&) const = default;
};

// The chat-settings facade: class methods that read and write the chat
// settings the pages and the chat module show, translating between the
// pages' choice indexes and the stored form. Nothing is cached. The shared
// instance mirrors outside changes into the chat panel's data model; its
// observers deliver on the main thread, where the model lives.
class VLSTChatHelper : public VLSettingHelper, public NSObject {
 public:
  static std::shared_ptr<VLSTChatHelper> shared();
  ~VLSTChatHelper() override;

  // Availability.
  static bool IMEnabled();
  static bool chatEnabled();
  static bool settingChatTabVisible();
  static bool isNewChatDropdownEnabled();
  static bool isPlaySoundForIMMessage();  // policy 348
  // The default scene's video settings say names show; NO without them.
  static bool isEnableShowUserName();
  // The chat module's sessions, as it hands them out.
  static std::vector<std::shared_ptr<VLChatSession>> chatSessions();
  // 1 without the manager or on a failed query; 2, 1 or 0 by the received-messages mode.
  static std::int64_t receiveNotifyMessagesType();
  // -1 without the setting helper.
  static std::int32_t getMessengerGoIdleInMinutes();
  static std::int32_t minutesOfChangeStatus() { return getMessengerGoIdleInMinutes(); }

  // Notification options.
  static VLChatSettingOptionFlags settingOptionWithStartAtFirstUnreadForChannels();
  static VLChatSettingOptionFlags settingOptionWithShowUnreadForChannels();
  static VLChatSettingOptionFlags settingOptionWithShowUnreadForCMCs();

  // Sidebar configuration (type 5 one section opened, 6 separate chats and channels).
  static bool setSidebarConfigurationOptionWithType(std::int32_t type, bool isChecked, bool notify);
  static bool getSidebarConfigurationOptionWitheType(std::int32_t type, bool* isMandatory);
  static std::int32_t indexOfSeparateChatsAndChannels();
  static bool isEnableSeparateChatsAndChannels();
  static void onSeparateChatsAndChannels(std::int32_t index, bool notify = true);
  static std::int32_t indexOfOneSectionOpened();
  static void onOneSectionOpened(std::int32_t index);
  static void onResetDefault();

  // Unread messages.
  static bool setHintLineForChannels(bool startAtFirstUnread);
  static void onWhenViewingUnread(std::int32_t index);
  static std::int32_t indexOfWhenViewingUnread();
  static void onUnreadBadgeForPrivate(bool show);
  static bool isUnreadBadgeForPrivateShow();
  static bool setShowUnreadForCMCs(bool show);
  static void onCMCsUnreadCount(bool show);
  static bool isCMCsUnreadCountShow();

  // Side bar tab counts: index 0 is count type 1, index n ≥ 1 type n + 2.
  static void onTabCountType(std::int32_t index, const std::string& identifier);
  static std::int32_t getTabCountTypeWithIdentifier(const std::string& identifier);

  // Notifications and sounds.
  static bool settingMuteNoticeInCall(bool mute);
  static void onMuteNoti(bool mute);
  static void onBounce(bool on, std::int32_t index);
  static bool isBounceOn();
  static std::int32_t indexOfBounce();

  // Messages, status and link preview.
  static void onLinkPreview(bool on);
  static bool isLinkPreviewOn();
  static void onChangeStatus(std::int32_t minutes);
  static void onGeneralSettingUpdate(std::int64_t policyId);
  static void notifyAppBridgeEvent(const std::string& name, const nlohmann::json& params);
  // The blocked-users panel over the key window; it closes itself, so the
  // dismissal does nothing.
  static void onManageBlockUser();
  static void dismissManageBlockUser() {}

  // Translation of messages: native names in the order of the sorted codes.
  static std::vector<std::string> supportedLanguages();
  static std::int32_t indexOfTranslationTargetLanguage();
  static void onTranslationTargetLanguage(std::int32_t index);

  // Spell checking and read receipts, in the chat module.
  static void onCheckSpellingWhileTyping(bool on);
  static void onCheckGrammarWithSpelling(bool on);
  static void onCorrectSpellingAutomatically(bool on);
  static bool isReadReceipts();
  static void onChangeReadReceipts(bool on);

  // Threads of replies (policy 719 keeps the sort type).
  static void setThreadSortType(std::uint32_t type);
  static std::uint32_t getThreadSortTypeWithSessionId(const std::optional<std::string>& sessionId);
  static std::uint32_t getThreadSortTypeIfHavePending();
  static bool isDropThread();
  // Instance: asks to restart over the Settings window; Cancel turns the box back.
  void onDropThread(bool on);
  std::shared_ptr<VLPopupAlertViewController> alertViewController();

  // Chat storage (VLSTChatHelper+ChatStorage.cpp). The completion gets the
  // sessions in the chat module's order, or an empty list on error.
  using StorageCompletion = std::function<void(const std::vector<ChatChannelStorageData>& sessions)>;
  static void loadChatStorageDataWithCompletion(StorageCompletion completion);
  // Cleans every folder of the sessions given; the completion gets (YES, the
  // selected size as text) on success, (NO, none) otherwise.
  using CleanupCompletion = std::function<void(bool success, const std::optional<std::string>& freedSize)>;
  static void cleanupChatStorageForSessions(const std::vector<ChatChannelStorageData>& sessions,
                                            std::uint64_t selectedBytes, CleanupCompletion completion);
  static void showChatStorageCleanupToastWithFreedBytes(std::uint64_t bytes);

  // Instance: the mirror into the chat panel's data model.
  void addObservers();
  void updateSeparateChatsAndChannelsOption();
  void onSidebarConfigurationChanged(const nlohmann::json& userInfo);

 private:
  std::shared_ptr<VLPopupAlertViewController> alert_;
};
