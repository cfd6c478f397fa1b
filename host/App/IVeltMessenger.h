#pragma once

#include <cstdint>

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
};
