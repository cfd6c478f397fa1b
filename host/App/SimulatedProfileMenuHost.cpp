// The profile menu's host: the updater, support and deep links
// (ProfileMenuHostControls.h).

#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "App/IVLCheckUpdateMgr.h"
#include "App/IVLSupportMgr.h"
#include "App/ProfileMenuHostControls.h"
#include "App/VLDeepLinkProtocol.h"
#include "App/VLUpgradeMgrProtocol.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLDataDirectory.h"
#include "Foundation/VLKitShared.h"
#include "Starling/VLRouterCenter.h"

namespace app_controls {
namespace {

struct MenuHost {
  std::mutex mutex;
  UpdateFacts update;
  std::optional<std::string> webChatUrl;
  VLRecord<std::string> calls;
};
MenuHost& host() { return *VLKitShared<MenuHost>(); }

// Takes the host's mutex itself, so a caller must not already hold it.
void record(std::string call) {
  std::lock_guard lock(host().mutex);
  vl_recordBounded(host().calls, std::move(call));
}
const char* yesNo(bool on) { return on ? "YES" : "NO"; }

// Answers straight from the shared UpdateFacts, so a change made through updateFacts() or
// loadUpdateChannels shows at the next call. Requests are written to the call record as text, and
// no update is run.
class SimCheckUpdateMgr : public NSObject, public IVLCheckUpdateMgr {
 public:
  bool isNeedAddDogFoodUpdateChannel() override { return facts().dogfoodChannel; }
  bool isEnableManualCheckUpdate() override { return facts().manualCheck; }
  bool requestUserUpdateCheckWithMode(std::int64_t mode) override {
    record("requestUserUpdateCheckWithMode " + std::to_string(mode));
    return true;
  }
  void openReleaseNotes(std::uint64_t source) override { record("openReleaseNotes " + std::to_string(source)); }
  std::optional<std::string> getAU2UpdatingChannel() override { return facts().currentChannel; }
  std::vector<std::string> getAU2ChannelList() override { return facts().channels; }
  std::vector<std::string> getHistoryChannel() override { return facts().history; }
  // Besides recording the call, this changes the current channel, so getAU2UpdatingChannel returns
  // the new name at once. The name is not checked against the channel list. For "beta" and true
  // the record reads "setAU2UpdatingChannel beta YES".
  void setAU2UpdatingChannel(const std::string& channel, bool forDogfood) override {
    record("setAU2UpdatingChannel " + channel + " " + yesNo(forDogfood));
    facts().currentChannel = channel;
  }
  // The sub-version goes into the record only; the facts keep just the channel name.
  void setAU2UpdatingChannel(const std::string& channel, bool forDogfood, const std::string& subVersion) override {
    record("setAU2UpdatingChannel " + channel + " " + yesNo(forDogfood) + " " + subVersion);
    facts().currentChannel = channel;
  }

 private:
  static UpdateFacts& facts() { return host().update; }
};

class SimSupportMgr : public NSObject, public IVLSupportMgr {
 public:
  std::optional<std::string> getWebChatBrowserUrl() override {
    std::lock_guard lock(host().mutex);
    return host().webChatUrl;
  }
  void loadWebChatPage(const std::string& url) override { record("loadWebChatPage " + url); }
};

class SimDeepLink : public NSObject, public VLDeepLinkProtocol {
 public:
  void makeMyDirectChatLinkWithCallback(LinkCallback callback) override {
    record("makeMyDirectChatLinkWithCallback");
    // The callback runs before this method returns, and an empty one is skipped once the call has
    // been recorded.
    if (callback) callback("https://chat.velt.example/me");
  }
};

class SimUpgradeMgr : public NSObject, public VLUpgradeMgrProtocol {
 public:
  void eventTrackingFrom(std::int32_t source, bool showing) override {
    record("eventTrackingFrom " + std::to_string(source) + " " + yesNo(showing));
  }
  void showUpgradeWindowIn(NSWindow* window) override {
    // A null window is recorded as "none" and an untitled one as "window", so the two can be told
    // apart in the record.
    record(std::string("showUpgradeWindowIn ") + (!window                   ? "none"
                                                  : window->title().empty() ? "window"
                                                                            : window->title()));
  }
};

// P is the interface the router looks up, and Sim must derive from it for the cast to compile.
// Switching a part off only removes the registration, and switching it on again registers what
// VLKitShared returns for Sim.
template <class P, class Sim>
void setPresent(bool present) {
  auto& router = VLRouterCenter::shared();
  if (present)
    router.registerSingletonForProtocol<P>(std::static_pointer_cast<P>(VLKitShared<Sim>()));
  else
    router.removeSingletonForProtocol<P>();
}

// A missing key or a value that is not an array gives an empty list, and elements that are not
// strings are dropped: ["a", 1, "b"] becomes a, b.
std::vector<std::string> strings(const nlohmann::json& json, const char* key) {
  std::vector<std::string> out;
  if (auto it = json.find(key); it != json.end() && it->is_array())
    for (const auto& v : *it)
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

}  // namespace

UpdateFacts& updateFacts() { return host().update; }

std::filesystem::path defaultUpdateChannelsFixture() {
  return VLDataDirectory("App", APP_SOURCE_DATA_DIR) / "update-channels.json";
}

// Returns nothing on success and a message on failure. Both failure checks come before the facts
// are touched, so a bad file leaves the earlier channels in place.
std::optional<std::string> loadUpdateChannels(const std::filesystem::path& fixture) {
  std::ifstream in(fixture);
  if (!in) return "cannot read " + fixture.string();
  // With exceptions turned off, malformed text gives a discarded value, which the next check
  // catches.
  auto json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return fixture.string() + " is not a JSON object";
  // Only the channel list, the history and the current channel are replaced; the other facts, such
  // as manualCheck, keep their values.
  auto& facts = updateFacts();
  facts.channels = strings(json, "channels");
  facts.history = strings(json, "history");
  auto current = json.find("current");
  // A missing or non-string "current" clears the channel instead of keeping the one from an
  // earlier load.
  facts.currentChannel =
      current != json.end() && current->is_string() ? std::optional(current->get<std::string>()) : std::nullopt;
  return std::nullopt;
}

void setWebChatBrowserUrl(std::optional<std::string> url) {
  std::lock_guard lock(host().mutex);
  host().webChatUrl = std::move(url);
}

void setProfileMenuHostPartPresent(ProfileMenuHostPart part, bool present) {
  switch (part) {
    case ProfileMenuHostPart::CheckUpdate:
      return setPresent<IVLCheckUpdateMgr, SimCheckUpdateMgr>(present);
    case ProfileMenuHostPart::Support:
      return setPresent<IVLSupportMgr, SimSupportMgr>(present);
    case ProfileMenuHostPart::DeepLink:
      return setPresent<VLDeepLinkProtocol, SimDeepLink>(present);
    case ProfileMenuHostPart::Upgrade:
      return setPresent<VLUpgradeMgrProtocol, SimUpgradeMgr>(present);
  }
}

// Returns a copy made under the lock, so later calls don't change a list already handed out.
std::vector<std::string> profileMenuHostCalls() {
  std::lock_guard lock(host().mutex);
  return host().calls;
}

// Registers the four parts but leaves the facts and the call record as they are.
void installSimulatedProfileMenuHost() {
  for (auto part : {ProfileMenuHostPart::CheckUpdate, ProfileMenuHostPart::Support, ProfileMenuHostPart::DeepLink,
                    ProfileMenuHostPart::Upgrade})
    setProfileMenuHostPartPresent(part, true);
}

// Clears the facts, the web chat address and the record, but not the router: a part switched off
// before the reset stays off until it is installed again.
void resetProfileMenuHost() {
  std::lock_guard lock(host().mutex);
  // Assigns into the existing object, so references from updateFacts() stay valid and see the
  // defaults.
  host().update = {};
  host().webChatUrl.reset();
  host().calls.clear();
}
}  // namespace app_controls
