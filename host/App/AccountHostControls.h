#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Test and velt-host controls of what the My Account page's host does
// (host/App/SimulatedAccountHost.cpp): the contact service (VLBuddyProtocol),
// the host events the page hears, and the events the settings post back.
// Posts are made on the calling thread, any thread.
namespace app_controls {

// The contact service's listeners by kind; a target counts once per kind.
struct BuddyListeners {
  std::size_t mySelf = 0;
  std::size_t buddyList = 0;
};
BuddyListeners buddyListeners();
// The user's own contact as the contact service answers it (set from the
// main thread), and the status messages it was sent, in order.
struct BuddyFacts {
  std::optional<std::string> myJid = "me@xmpp.velt.us";
  std::string pronoun;
  std::int64_t workLocation = 0;
  bool signatureOutOfDate = false;
  bool signatureAccepted = true;
};
BuddyFacts& buddyFacts();
std::vector<std::string> userSignatureCalls();
void setBuddyServicePresent(bool present);
// The contact service tells its listeners of a change.
void fireMySelfBuddyUpdate();
void fireBuddyListUpdate();

// The host's events. onConfStatusChanged reaches every target: the answers
// come back in the order the targets heard it.
std::vector<bool> postConfStatusChanged(std::int32_t cmd, std::int32_t params);
void postRevokeXmppToken(std::uint32_t result);
enum class MessengerUIEvent { InfoReady, PresenceChange, MultiPresenceChange, DeviceSignedOut, NeedRefresh };
void postMessengerUIEvent(MessengerUIEvent event, std::int32_t isSuccess = 0);

// How often the settings posted mySelfBuddyUpdate and smartRecognitionCoachMarkTimer.
int mySelfBuddyUpdatePosts();
int coachMarkTimerPosts();

// Registers the contact service and the host's listeners; called by installSimulatedHost.
void installSimulatedAccountHost();
void resetAccountHost();
}  // namespace app_controls
