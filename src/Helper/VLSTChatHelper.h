#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Foundation/NSObject.h"
#include "Helper/VLSettingHelper.h"

// The five flags of a chat notification option; each query fills its own.
struct VLChatSettingOptionFlags {
  bool on = false;
  bool startAtFirstUnread = false;
  bool unused = false;
  bool privateUnreadBadge = false;
  bool cmcUnreadCount = false;
  bool operator==(const VLChatSettingOptionFlags&) const = default;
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

  // Instance: the mirror into the chat panel's data model.
  void addObservers();
  void updateSeparateChatsAndChannelsOption();
  void onSidebarConfigurationChanged(const nlohmann::json& userInfo);
};
