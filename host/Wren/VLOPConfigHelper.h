#pragma once

// The account's presence configuration, as the chat kit reads it.
class VLOPConfigHelper {
 public:
  static VLOPConfigHelper& defaultOPConfig();
  bool isBusyPresenceEnabled() const { return busyPresenceEnabled_; }
  bool isDisableInternalPresence() const { return disableInternalPresence_; }
  void setForTesting(bool busyPresenceEnabled, bool disableInternalPresence) {
    busyPresenceEnabled_ = busyPresenceEnabled;
    disableInternalPresence_ = disableInternalPresence;
  }

 private:
  bool busyPresenceEnabled_ = true, disableInternalPresence_ = false;
};

namespace wren_controls {
// The presence configuration as at start.
void resetOPConfig();
}  // namespace wren_controls
