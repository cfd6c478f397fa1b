#pragma once

#include <cstdint>
#include <vector>

#include "Plover/CStringT.h"

// The app-bridge record the chat module's deep-link handler takes.
struct AppBridgeEvent_s {
  std::int32_t kind = 0;
  Bsk::CStringT<char> params;  // JSON text
  Bsk::CStringT<char> name;
  std::int32_t last = 0;
};

// The chat module's deep-link handler.
class IChatDeepLinkHandler {
 public:
  virtual ~IChatDeepLinkHandler() = default;
  virtual void NotifyAppBridgeEvent(const AppBridgeEvent_s& event) = 0;
};

// The messenger's mode object.
class IVeltMessengerMode {
 public:
  virtual ~IVeltMessengerMode() = default;
  virtual std::int32_t GetMode() = 0;
};

// The messenger's record of a user: the chat address and the status message
// the user's contacts see.
class IVeltMessengerBuddy {
 public:
  virtual ~IVeltMessengerBuddy() = default;
  virtual Bsk::CStringT<char> GetJid() = 0;
  virtual Bsk::CStringT<char> GetSignature() = 0;
};

// A chat presence: its code, sub-status and meeting text.
struct VeltIMPresenceInfo_s {
  std::int32_t _presence = 0;
  std::int32_t _presenceStatus = 0;
  Bsk::CStringT<char> _meetInfo;
};

namespace nvq_xmpp {
struct XmppMeetingInfo_s {
  Bsk::CStringT<char> meetingID;
};
}  // namespace nvq_xmpp

// One chat device signed in to the account. Resource types: 1 desktop,
// 2 phone, 3 tablet, 4 personal room system (0 and 5 are the host's own).
struct vDeviceInfo {
  Bsk::CStringT<char> name;
  Bsk::CStringT<char> id;
  Bsk::CStringT<char> resource;
  std::int32_t current = 0;
  std::int32_t signOutSupported = 0;
  VeltIMPresenceInfo_s presence;
  std::int32_t resourceType = 0;
  std::vector<nvq_xmpp::XmppMeetingInfo_s> meetings;
};

// The sign-out of one chat device.
struct vDeviceSignOutRequest {
  Bsk::CStringT<char> deviceID;
  Bsk::CStringT<char> resource;
};

// The chat messenger of the main application.
class IVeltMessenger {
 public:
  virtual ~IVeltMessenger() = default;
  virtual IVeltMessengerMode* GetModeObject() = 0;
  virtual std::int32_t GetChatOptionValue() = 0;
  virtual std::int32_t IsChatTabRestricted() = 0;
  virtual std::int32_t IsNewChatDropdownEnabled() = 0;
  virtual Bsk::CStringT<char> GetMyStatusInfo() = 0;
  // The signed-in user's own record; none before the messenger knows it.
  virtual IVeltMessengerBuddy* GetMyself() = 0;
  virtual bool IsSupportMemlogQuickPaste() = 0;
  virtual IChatDeepLinkHandler* GetChatDeepLinkHandler() = 0;
  // The account's chat devices, in the order they are shown.
  virtual bool GetMyDeviceList(std::vector<vDeviceInfo>* devices) = 0;
  // Fetches the list again; Notify_MyDeviceListInfoReady follows.
  virtual bool RefreshMyDeviceList() = 0;
  // True when the request went out.
  virtual bool SignOutDevice(const vDeviceSignOutRequest* request) = 0;
};
