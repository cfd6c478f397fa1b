#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class IVLHomeTab;
class VLCoachMarkProtocol;

// Test and velt-host controls of the main router's coach-mark service and
// home tab (host/Osprey/SimulatedCoachMark.cpp); reset by osprey_controls::reset.
namespace osprey_controls {
// What the service answers isCoachMarkAvailableWithIdentifier (NO at start).
void setCoachMarkAvailable(const std::string& identifier, bool available);
// What it was told, in order: "showing <id>", "shown <id>",
// "register <id> <priority> <min> <max> <count>", "unregister <id>".
std::vector<std::string> coachMarkCalls();
// The coach marks registered now, as the register lines above.
std::vector<std::string> registeredCoachMarks();
std::size_t coachMarkTimerListeners();
// The service's timer fires for an identifier: every listener hears it.
void fireCoachMarkTimer(const std::string& identifier);
// How often the home tab's onboarding view was told to show the new picture.
int onboardingAvatarUpdates();

// What the main router hands out (SimulatedMainRouter.cpp).
std::shared_ptr<VLCoachMarkProtocol> simulatedCoachMarkService();
std::shared_ptr<IVLHomeTab> simulatedHomeTab();
void resetCoachMarks();
}  // namespace osprey_controls
