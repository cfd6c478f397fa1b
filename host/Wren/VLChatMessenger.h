#pragma once

#include <optional>
#include <string>

// The chat base's presence helper: puts the user's presence back to what
// the chat engine works out by itself.
class IPresenceHelper {
 public:
  virtual ~IPresenceHelper() = default;
  virtual void ResetPresence() = 0;
};

// The chat base's messenger of a session.
class IChatMessenger {
 public:
  virtual ~IChatMessenger() = default;
  virtual IPresenceHelper* GetPresenceHelper() = 0;
};

// The messenger of a session (of the signed-in user without one); none when
// the chat base has none.
IChatMessenger* GetMessengerBySessionId(const std::optional<std::string>& sessionId);

namespace wren_controls {
// The simulated messenger of the signed-in user and its presence helper,
// which counts the resets it was asked for; set and read on the main thread.
struct MessengerFacts {
  bool messengerPresent = true;
  bool presenceHelperPresent = true;
  int presenceResets = 0;
};
MessengerFacts& messenger();
void resetMessenger();
}  // namespace wren_controls
