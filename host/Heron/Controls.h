#pragma once

#include <string>

// Test and simulated-host controls of the Heron stand-in. Module code never
// calls these.
namespace heron_controls {
// Puts an interface under a module (creating the module), or replaces it.
// The registry does not own it.
void registerInterface(const std::string& moduleID, const std::string& interfaceID, void* interface);
void unregisterInterface(const std::string& moduleID, const std::string& interfaceID);
// While unavailable, BskMQ_GetService answers null.
void setServiceAvailable(bool available);
// Forgets every module and makes the service available again.
void reset();
}  // namespace heron_controls
