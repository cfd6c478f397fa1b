/*
 * Answers the apps platform's questions from two places: facts held in memory, and the files
 * apps.json and settings.json in a home directory. Settings are not cached: a getter reads the
 * file afresh, and a setter reads it whole, changes one key and writes it back.
 * installVappPlatform creates the platform and registers it with the router, and the shared state
 * holds it until uninstallVappPlatform.
 */
#include "App/SimulatedVappPlatform.h"

#include <algorithm>
#include <fstream>

#include "App/VLVappInstanceEventsProtocol.h"
#include "App/VappHostControls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Starling/VLRouterCenter.h"

namespace fs = std::filesystem;

namespace {
// The fallback also sets the expected shape. A file that is missing, malformed or of another JSON
// type gives the fallback, so a settings.json holding [] reads as {}.
nlohmann::json readJson(const fs::path& path, nlohmann::json fallback) {
  std::ifstream in(path);
  auto json = nlohmann::json::parse(in, nullptr, false);
  return in && !json.is_discarded() && json.type() == fallback.type() ? json : fallback;
}

std::string textOf(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

struct Platform {
  std::shared_ptr<SimulatedVappPlatform> platform;
  app_controls::VappPlatformFacts facts;
};
Platform& state() { return *VLKitShared<Platform>(); }
}  // namespace

SimulatedVappPlatform::SimulatedVappPlatform(fs::path home) : home_(std::move(home)) {}

bool SimulatedVappPlatform::getAutoOpenAppsFeatureEnable() { return state().facts.autoOpenFeature; }
bool SimulatedVappPlatform::isVappFeatureEnabled() { return state().facts.vappFeature; }
std::vector<std::string> SimulatedVappPlatform::getAutoOpenAppIdsInMeeting() { return state().facts.openedInMeeting; }
std::string SimulatedVappPlatform::getSettingManageUrl() { return state().facts.manageUrl; }

nlohmann::json SimulatedVappPlatform::getInstallAppsList() {
  nlohmann::json apps = nlohmann::json::array();
  for (const auto& app : readJson(home_ / "apps.json", nlohmann::json::array())) {
    if (!app.is_object()) continue;
    std::string icon = textOf(app, "icon");
    // An app without an icon keeps an empty path, since joining an empty name would give the home
    // directory. With home /h, "a.png" becomes /h/a.png.
    apps.push_back({{"appid", textOf(app, "appid")},
                    {"name", textOf(app, "name")},
                    {"iconPath", icon.empty() ? std::string() : (home_ / icon).string()}});
  }
  return apps;
}

bool SimulatedVappPlatform::getAutoOpenAppsInfo(std::vector<velt_apps::AutoOpenAppInfo>* infos) {
  if (!infos) return false;
  infos->clear();
  // Kept in a named variable because items() refers into it and the loop needs it alive.
  auto saved = settings();
  for (const auto& [appId, type] : saved["autoOpen"].items()) {
    velt_apps::AutoOpenAppInfo info;
    info.appId = Bsk::CStringT<char>(appId);
    // An entry whose type is not an integer is still listed, with type 0.
    info.autoOpenType = type.is_number_integer() ? type.get<std::int32_t>() : 0;
    infos->push_back(info);
  }
  return true;
}

// Puts higher auto-open types first, then orders by name; full ties keep their order. With Zed of
// type 0, Mail of type 2 and Cal of type 0, the result is Mail, Cal, Zed. The input is left
// unchanged.
nlohmann::json SimulatedVappPlatform::sortAutoOpenArray(
    const nlohmann::json& apps, const std::map<std::string, velt_apps::AutoOpenAppInfo>* appsInfoMap) {
  if (!apps.is_array()) return nlohmann::json::array();
  auto typeOf = [&](const nlohmann::json& app) {
    // Without a map, or for an entry that is not an object, the type counts as 0, the same as for
    // an app the map doesn't list.
    if (!appsInfoMap || !app.is_object()) return 0;
    auto it = appsInfoMap->find(textOf(app, "appid"));
    return it == appsInfoMap->end() ? 0 : it->second.autoOpenType;
  };
  auto sorted = apps;
  std::stable_sort(sorted.begin(), sorted.end(), [&](const nlohmann::json& a, const nlohmann::json& b) {
    int ta = typeOf(a), tb = typeOf(b);
    if (ta != tb) return ta > tb;
    // Entries that are not objects compare as having an empty name, so the ordering stays
    // consistent for mixed arrays.
    return (a.is_object() ? textOf(a, "name") : "") < (b.is_object() ? textOf(b, "name") : "");
  });
  return sorted;
}

void SimulatedVappPlatform::setAutoOpenAppInfo(const std::string& appId, std::int32_t type) {
  vl_recordBounded(calls_, "setAutoOpenAppInfo " + appId + " " + std::to_string(type));
  auto saved = settings();
  // Relies on settings() having made autoOpen an object. An app already there gets its type
  // overwritten.
  saved["autoOpen"][appId] = type;
  saveSettings(saved);
}

bool SimulatedVappPlatform::getKeepAppsOpenSetting() { return settings().value("keepAppsOpen", false); }

void SimulatedVappPlatform::setKeepAppsOpenSetting(bool keep) {
  vl_recordBounded(calls_, std::string("setKeepAppsOpenSetting ") + (keep ? "1" : "0"));
  auto saved = settings();
  saved["keepAppsOpen"] = keep;
  saveSettings(saved);
}

void SimulatedVappPlatform::requestConfRealOpenedAppIds() { vl_recordBounded(calls_, "requestConfRealOpenedAppIds"); }

nlohmann::json SimulatedVappPlatform::settings() const {
  auto saved = readJson(home_ / "settings.json", nlohmann::json::object());
  // Indexing a missing key inserts null, which fails the type check and is replaced by the
  // default. Callers can therefore use both keys without checking them.
  if (!saved["autoOpen"].is_object()) saved["autoOpen"] = nlohmann::json::object();
  if (!saved["keepAppsOpen"].is_boolean()) saved["keepAppsOpen"] = false;
  return saved;
}

void SimulatedVappPlatform::saveSettings(const nlohmann::json& settings) {
  // The temporary stream closes at the end of this statement, so the next settings() call reads
  // the finished text.
  std::ofstream(home_ / "settings.json") << settings.dump(2);
}

namespace app_controls {
std::shared_ptr<SimulatedVappPlatform> installVappPlatform(const fs::path& home) {
  // Replaces a platform installed earlier but keeps the facts, so they can be set before
  // installing.
  state().platform = std::make_shared<SimulatedVappPlatform>(home);
  VLRouterCenter::shared().registerSingletonForProtocol<VLVappPTProtocol>(state().platform);
  return state().platform;
}

std::shared_ptr<SimulatedVappPlatform> vappPlatform() { return state().platform; }
VappPlatformFacts& vappPlatformFacts() { return state().facts; }

void uninstallVappPlatform() {
  // The registration is removed only if a platform was installed here.
  if (state().platform) VLRouterCenter::shared().removeSingletonForProtocol<VLVappPTProtocol>();
  // Resets the facts along with the platform; the files in the home directory stay.
  state() = Platform();
}

void postVappEvent(const std::function<void(VLVappInstanceEventsProtocol&)>& event) {
  VLRouterCenter::shared().posterForProtocol<VLVappInstanceEventsProtocol>().post(event);
}

void postUpdateVapp(const std::string& appId, const std::string& name, const std::string& iconPath) {
  // The keys here are appId and appName, unlike the appid and name used in getInstallAppsList.
  NSNotificationCenter::defaultCenter().postNotificationName(
      "kIM_UpdateVapp", nullptr, {{"appId", appId}, {"appName", name}, {"iconPath", iconPath}});
}
}  // namespace app_controls
