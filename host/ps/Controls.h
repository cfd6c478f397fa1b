#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ps {
class IPSApp;
class IPSMediaClientDeviceProxy;
class IPSMediaDataUtil;
}  // namespace ps

// Test and simulated-host controls of the settings-service stand-in. Module
// code never calls these. Interfaces are named by their class name
// ("IPSVideoConfig").
namespace ps_controls {
inline constexpr const char* kModuleID = "com.Nimbrel.module.ps.app";
inline constexpr const char* kAppInterfaceID = "veltus.class.IPSApp";

// Puts the simulated root interface into the registry, or takes it out (the
// service itself stays alive: the module may hold its interfaces).
void installSimulatedService();
void uninstallSimulatedService();
ps::IPSApp* simulatedApp();

// An unavailable interface is answered as null by the interface that hands it out.
void setInterfaceAvailable(const std::string& className, bool available);
// Seeds the state: {"unavailable": ["IPSVideoConfig", ...], "reuseSntImage": 1}.
// Unknown keys or class names are refused, leaving the state unchanged.
bool loadState(const nlohmann::json& state, std::string* error = nullptr);
bool loadStateFromFile(const std::filesystem::path& path, std::string* error = nullptr);
void setReuseSntImageAnswer(std::int32_t answer);
// The context's auto-hide answers; no checked value removes its
// meeting-interface options; no locked value leaves the lock unreported.
void setAutoHideInterfaces(int webEnable, std::optional<int> checked, std::optional<bool> locked);

// Calls the module made on the service, in order: "AddSink IPSApp",
// "RemoveSink IPSVideoConfig", "SetMediaDataUtil", "SetDeviceProxy",
// "SetNeedSmartRecognitionPopup 1 0", "RequestReuseSntImage", ...
std::vector<std::string> events();
void clearEvents();
std::size_t sinkCount(const std::string& className);
ps::IPSMediaDataUtil* mediaDataUtil();
ps::IPSMediaClientDeviceProxy* mediaClientDeviceProxy();

// The service thread, on which sink callbacks are made.
void postToServiceThread(std::function<void()> task);
// Posts and waits for it to have run.
void runOnServiceThread(std::function<void()> task);
void drainServiceThread();
bool isServiceThread();
// Out of the registry, every interface available, no calls recorded; the
// service thread drained, no sinks.
void reset();
}  // namespace ps_controls
