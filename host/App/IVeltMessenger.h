#pragma once

#include "Plover/CStringT.h"

// The chat module's deep-link handler.
class IChatDeepLinkHandler {
 public:
  virtual ~IChatDeepLinkHandler() = default;
};

// The chat messenger of the main application.
class IVeltMessenger {
 public:
  virtual ~IVeltMessenger() = default;
  virtual bool IsChatEnabled() = 0;
  virtual Bsk::CStringT<char> GetMyStatusInfo() = 0;
  virtual bool IsSupportMemlogQuickPaste() = 0;
  virtual IChatDeepLinkHandler* GetChatDeepLinkHandler() = 0;
};
