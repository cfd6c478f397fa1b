#pragma once

#include <cstdint>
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
