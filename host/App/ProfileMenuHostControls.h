#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Test and velt-host controls of what the profile menu's host answers
// (host/App/SimulatedProfileMenuHost.cpp): the updater (IVLCheckUpdateMgr),
// support (IVLSupportMgr), deep links (VLDeepLinkProtocol) and the upgrade
// manager (VLUpgradeMgrProtocol). Each is
// registered by installSimulatedHost and can be taken away. Main thread.
namespace app_controls {

struct UpdateFacts {
  bool dogfoodChannel = false, manualCheck = true;
  std::optional<std::string> currentChannel;
  std::vector<std::string> channels, history;
};
UpdateFacts& updateFacts();
// {"current": ..., "channels": [...], "history": [...]}; an error text when
// the file does not read. A channel set through the updater becomes current.
std::filesystem::path defaultUpdateChannelsFixture();
std::optional<std::string> loadUpdateChannels(const std::filesystem::path& fixture);

// The web support chat's address; none or empty: the account has none.
void setWebChatBrowserUrl(std::optional<std::string> url);

enum class ProfileMenuHostPart { CheckUpdate, Support, DeepLink, Upgrade };
void setProfileMenuHostPartPresent(ProfileMenuHostPart part, bool present);

// Every call the three received, in order: "requestUserUpdateCheckWithMode 0",
// "openReleaseNotes 1", "setAU2UpdatingChannel Beta YES",
// "setAU2UpdatingChannel Developer (Nightly) YES 6.4.0 (31005)",
// "loadWebChatPage <url>", "makeMyDirectChatLinkWithCallback",
// "eventTrackingFrom 2 NO", "showUpgradeWindowIn Main window".
std::vector<std::string> profileMenuHostCalls();

void installSimulatedProfileMenuHost();
void resetProfileMenuHost();
}  // namespace app_controls
