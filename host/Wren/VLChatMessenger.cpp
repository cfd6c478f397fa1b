/*
 * Simulates the messenger lookup and its presence helper, both steered by one shared
 * MessengerFacts that tests change and read.
 */
#include "Wren/VLChatMessenger.h"

#include "Foundation/VLKitShared.h"

namespace {
wren_controls::MessengerFacts& facts() { return *VLKitShared<wren_controls::MessengerFacts>(); }

class SimPresenceHelper : public IPresenceHelper {
 public:
  void ResetPresence() override { ++facts().presenceResets; }
};

class SimChatMessenger : public IChatMessenger {
 public:
  IPresenceHelper* GetPresenceHelper() override {
    // Checked on each call, so a change also affects messenger pointers handed out earlier.
    return facts().presenceHelperPresent ? VLKitShared<SimPresenceHelper>().get() : nullptr;
  }
};
}  // namespace

IChatMessenger* GetMessengerBySessionId(const std::optional<std::string>& sessionId) {
  // Only the signed-in user's messenger is simulated.
  if (sessionId || !facts().messengerPresent) return nullptr;
  return VLKitShared<SimChatMessenger>().get();
}

namespace wren_controls {
MessengerFacts& messenger() { return facts(); }
// Assigns in place, so references obtained from messenger() stay valid.
void resetMessenger() { facts() = MessengerFacts(); }
}  // namespace wren_controls
