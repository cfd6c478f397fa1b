/*
 * Fills the meeting data model around the page's appearance. The switches are set before the page
 * shows; the app list and the deep link follow once it is on screen, because list updates are
 * dropped while the page isn't in a visible window. Later updates come in through the tab and pass
 * the same test. Disappearing closes the wallpaper window and clears the flags that belong to a
 * single visit.
 */
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingViewController.h"

#include <map>

#include "App/VLVappPTProtocol.h"
#include "AppKit/NSWindow.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Kestrel/VLHotkeyDefines.h"
#include "Plover/IVeltSDKMemoryHelper.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"
#include "SettingDialog/Page/VLSettingDataModelActivation.h"
#include "SettingDialog/Registry/VLScrollSettingPageToTop.h"
#include "Starling/VLHotkeyConfiguration.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr int kSDKHostKey = 6087;
constexpr const char* kAppsDeeplink = "apps";

CMeetingSettingDataModel* model() { return CMeetingSettingDataModel::GetInstance(); }
std::shared_ptr<VLVappPTProtocol> platform() {
  return VLRouterCenter::shared().singletonForProtocol<VLVappPTProtocol>();
}

// Gives an empty string for a missing key, a value that isn't a string, or an entry that isn't an
// object. An "appid" stored as the number 12 therefore reads as empty, and that app is skipped.
std::string stringOf(const nlohmann::json& app, const char* key) {
  auto it = app.is_object() ? app.find(key) : app.end();
  return it != app.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void VLSettingMeetingViewController::viewWillAppear() {
  VLSettingDeclarativePage::viewWillAppear();
  auto* m = model();
  VLSettingActivateDataModel(m);
  m->pushToTalk.Set(VLHotkeyConfiguration::getHotkeyState(kVLHotkeyPushToTalk, false), false);
  auto apps = platform();
  // True implies that the platform exists, which is why the calls guarded by autoOpen below don't
  // test apps again.
  bool autoOpen = apps && apps->getAutoOpenAppsFeatureEnable();
  if (autoOpen) {
    m->keepAppsOpenShown.Set(true, false);
    m->keepAppsOpenChecked.Set(apps->getKeepAppsOpenSetting(), false);
  } else {
    // The checked state is left as it was, since the row is hidden.
    m->keepAppsOpenShown.Set(false, false);
  }
  bool anyInMeeting = apps && !apps->getAutoOpenAppIdsInMeeting().empty();
  // Needs the feature, the platform's own switch and at least one app id in the meeting; with both
  // switches on and an empty id list the row stays hidden.
  m->autoOpenAppsShown.Set(autoOpen && apps->isVappFeatureEnabled() && anyInMeeting, true);
  VLSettingMeetingTab::updateWallpaperSetting();
  auto memory = VLRouterCenter::shared().singletonForProtocol<IVeltSDKMemoryHelper>();
  // The stored value is the inverse of the switch: a stored true shows it off, and a missing
  // helper shows it on.
  m->sdkHostSwitch.Set(!(memory && memory->getBoolValueForKey(kSDKHostKey)), true);
}

void VLSettingMeetingViewController::viewDidAppear() {
  VLSettingDeclarativePage::viewDidAppear();
  model()->advancedMode.Set(false, true);
  if (auto apps = platform()) {
    apps->requestConfRealOpenedAppIds();
    updateVeltAppsWithDatas(apps->getInstallAppsList());
  } else {
    // A null value is not an array, so this empties the list instead of leaving the apps of an
    // earlier visit.
    updateVeltAppsWithDatas(nullptr);
  }
  // Follows the deep link after the app list has been set, so "apps" leads to a filled list.
  navigateToDeeplink();
}

void VLSettingMeetingViewController::navigateToDeeplink() {
  if (deeplinkID().empty())
    VLScrollSettingPageToTop(kScrollToTopID);
  else if (deeplinkID() == kAppsDeeplink)
    model()->appsDeepLink.Set(true, true);
}

void VLSettingMeetingViewController::viewWillDisappear() {
  VLSettingDeclarativePage::viewWillDisappear();
  // The wallpaper window is a separate panel and would otherwise stay open after the page has
  // gone.
  if (auto meetingTab = std::dynamic_pointer_cast<VLSettingMeetingTab>(tab())) meetingTab->closeTapestrySettingWindow();
  auto* m = model();
  m->advancedMode.Set(false, true);
  // viewDidAppear resets advancedMode but not the tip or the link, so without this both would
  // still be set at the next visit.
  m->appsLimitTip.Set(false, true);
  m->appsDeepLink.Set(false, true);
}

bool VLSettingMeetingViewController::isShownInVisibleWindow() {
  // Tested first, so that asking about visibility doesn't load the view.
  if (!isViewLoaded()) return false;
  auto window = view()->window();
  return window && window->isVisible();
}

void VLSettingMeetingViewController::updateVeltAppsWithDatas(const nlohmann::json& apps) {
  if (!isShownInVisibleWindow()) return;
  if (!apps.is_array() || apps.empty()) {
    model()->SetSelectedVeltApps({});
    return;
  }
  // The leading colons are needed: the local variable hides the function of the same name, even
  // within its own initializer.
  auto platform = ::platform();
  std::vector<velt_apps::AutoOpenAppInfo> records;
  // The platform's auto-open records are joined to the installed apps by id. The map is filled
  // before the sort, which takes it as well.
  if (platform) platform->getAutoOpenAppsInfo(&records);
  std::map<std::string, velt_apps::AutoOpenAppInfo> byId;
  for (const auto& record : records) byId[record.appId.str()] = record;  // the later one wins
  nlohmann::json ordered = platform ? platform->sortAutoOpenArray(apps, &byId) : apps;

  std::vector<vui::any> list;
  // If the sort returns something other than an array, the loop runs over an empty one and the
  // list is cleared.
  for (const auto& app : ordered.is_array() ? ordered : nlohmann::json::array()) {
    std::string appId = stringOf(app, "appid");
    if (appId.empty()) continue;
    CMeetingSettingDataModel::AppData data;
    data.appName = stringOf(app, "name");
    data.appId = appId;
    data.iconPath = stringOf(app, "iconPath");
    if (data.iconPath.empty()) data.iconPath = kDefaultAppIcon;
    // An app without a record gets a default one with its id filled in, so autoOpenInfo names its
    // app in both cases.
    if (auto it = byId.find(appId); it != byId.end())
      data.autoOpenInfo = it->second;
    else
      data.autoOpenInfo.appId = Bsk::CStringT<char>(appId);
    list.emplace_back(std::move(data));
  }
  model()->SetSelectedVeltApps(list);
}

void VLSettingMeetingViewController::updateVeltAppsWithAutoOpenType(std::int32_t type, const std::string& appId) {
  if (appId.empty() || !isShownInVisibleWindow()) return;
  // The list and the entry's data are copies, so the change reaches the model only through
  // SetSelectedVeltApps. With no matching app nothing is written.
  auto list = model()->GetSelectedVeltApps();
  for (auto& entry : list) {
    // Entries of another type are passed over, since get must not be asked for a type the entry
    // doesn't hold.
    if (!entry.holds<CMeetingSettingDataModel::AppData>()) continue;
    auto data = entry.get<CMeetingSettingDataModel::AppData>();
    if (data.appId.empty() || data.appId != appId) continue;
    data.autoOpenInfo.autoOpenType = type;  // the first match only
    entry = vui::any(data);
    model()->SetSelectedVeltApps(list);
    return;
  }
}
