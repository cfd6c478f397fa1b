#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

// The virtual-background app's id as the apps platform knows it, and which
// of its answers it gives. The id may become known at any time.
struct VappAppIdFacts {
  std::optional<std::string> vbAppId;  // nullopt: not known yet
  bool helperAnswersAppId = true;      // VLVappHelperProtocol answers getVBAppId
  bool confAnswersVappAPI = true;      // VLVappConfProtocol answers getConfVappAPI
  bool confVappAPIPresent = true;      // and hands out the conference's apps interface
  bool nonUTF8 = false;                // whose query fills bytes that are not UTF-8
};
VappAppIdFacts& vappAppIdFacts();
// Registers the platform's helper (VLVappHelperProtocol) answering the facts.
void installVappHelper();
// The web-view service, by name: present after load; absent as if the
// platform were not loaded (host/App/VLVAppWebViewService.h).
void setVappWebViewServicePresent(bool present);
// The service present and empty, the data stores gone, the facts first.
void resetVappWebViews();
}  // namespace app_controls
