#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VLVappInstanceEventsProtocol;
class SimulatedVappPlatform;

// Test and velt-host controls of the simulated in-meeting apps platform
// (host/App/SimulatedVappPlatform.cpp). Main thread.
namespace app_controls {

// The platform's switches and what it answers beside its catalogue.
struct VappPlatformFacts {
  bool autoOpenFeature = true;
  bool vappFeature = true;
  std::vector<std::string> openedInMeeting;  // the apps the meeting opened
  std::string manageUrl;
};

// Registers the platform (VLVappPTProtocol) over the catalogue in the home
// folder: "apps.json" lists the installed apps as {"appid", "name", "icon"},
// the icon a file under the home folder (empty: none). Auto-open types and
// the keep-apps-open setting are kept in "settings.json" there, so a later
// platform over the same home finds them.
std::shared_ptr<SimulatedVappPlatform> installVappPlatform(const std::filesystem::path& home);
std::shared_ptr<SimulatedVappPlatform> vappPlatform();
VappPlatformFacts& vappPlatformFacts();
// Out of the router, facts back to their first state.
void uninstallVappPlatform();

// The platform posts to its router targets.
void postVappEvent(const std::function<void(VLVappInstanceEventsProtocol&)>& event);
// It announces an app's new name or icon ("kIM_UpdateVapp"); empty values are
// posted as given.
void postUpdateVapp(const std::string& appId, const std::string& name, const std::string& iconPath);
}  // namespace app_controls
