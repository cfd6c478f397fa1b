// Event 7: the General page's list of the versions of the web apps that have
// a tab in the main window, rebuilt from scratch on each event.

#include <fstream>
#include <map>

#include "Curlew/CGeneralSettingDataModel.h"
#include "Foundation/NSString.h"
#include "Merlin/VQBundleHelper.h"
#include "Osprey/IVLMainTabsMgr.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Osprey/VLTabsRegisterCenter.h"
#include "Plover/IUnifyWebViewServiceEx.h"
#include "SettingDialog/EventBridge/VLSettingEventHandleMgr.h"
#include "Starling/VLRouterCenter.h"

namespace {
using AppVersionItem = CGeneralSettingDataModel::AppVersionItem;

// Ties a tab identifier to the app type its version is reported under and to the icon the list
// shows. The members point at string literals, so the tables can be constexpr.
struct AppTabRow {
  std::int32_t appType;
  const char* tabIdentifier;
  const char* icon;
};

// Apps of this type are told apart by their name: their versions go into byName, not byType.
constexpr std::int32_t kNamedAppType = 59;
// Passed to the tabs manager, whose answer is the reference identifier that rowForIdentifier
// compares with.
constexpr std::int32_t kMeetingsTabMgrType = 128;

// The main window's web-app tabs. The first two rows are the meetings and
// calendar tabs; the other rows are searched in order by identifier.
constexpr AppTabRow kMeetingsRow = {15, "Meetings", "icon_tab_meetings.svg"};
// Same app type as the row above, so either tab shows the version stored under type 15.
constexpr AppTabRow kCalendarRow = {15, "Calendar", "icon_tab_calendar.svg"};
constexpr AppTabRow kAppTabRows[] = {
    {16, "Mail", "icon_tab_mail.svg"},
    {17, "Whiteboards", "icon_tab_whiteboards.svg"},
    {18, "Docs", "icon_tab_docs.svg"},
    {19, "Clips", "icon_tab_clips.svg"},
    {20, "Tasks", "icon_tab_tasks.svg"},
    {21, "Scheduler", "icon_tab_scheduler.svg"},
    {22, "Workflows", "icon_tab_workflows.svg"},
    {23, "Events", "icon_tab_events.svg"},
    {24, "Webinars", "icon_tab_webinars.svg"},
    {25, "Spaces", "icon_tab_spaces.svg"},
    {26, "Hub", "icon_tab_hub.svg"},
    {27, "Forms", "icon_tab_forms.svg"},
    {28, "Contact Center", "icon_tab_contact_center.svg"},
    {29, "Virtual Agent", "icon_tab_virtual_agent.svg"},
    {30, "Booking", "icon_tab_booking.svg"},
    {31, "Revenue", "icon_tab_revenue.svg"},
    {32, "Quality", "icon_tab_quality.svg"},
    {33, "Analytics", "icon_tab_analytics.svg"},
    {34, "Home", "icon_tab_home.svg"},
    {35, "Directory", "icon_tab_directory.svg"},
    {36, "Files", "icon_tab_files.svg"},
    {37, "Surveys", "icon_tab_surveys.svg"},
    {38, "Polls", "icon_tab_polls.svg"},
    {39, "Rooms", "icon_tab_rooms.svg"},
    {40, "Workspaces", "icon_tab_workspaces.svg"},
    {41, "Learning", "icon_tab_learning.svg"},
    {71, "Notes", "icon_tab_notes.svg"},
};
// Adding or removing a row stops the build until this count is changed too.
static_assert(std::size(kAppTabRows) == 27);

// The reference picks between the two type 15 rows: with the reference "Meetings", the tab
// "Meetings" gets the meetings row; a tab equal to any other non-empty reference gets the calendar
// row. Neither row is in the table, so an identifier that differs from the reference can only
// match one of the rows below, or nothing.
const AppTabRow* rowForIdentifier(const std::string& identifier, const std::string& reference) {
  if (!identifier.empty() && identifier == reference) return identifier == "Meetings" ? &kMeetingsRow : &kCalendarRow;
  for (const auto& row : kAppTabRows)
    if (identifier == row.tabIdentifier) return &row;
  return nullptr;
}

bool isReadableFile(const std::string& path) { return !path.empty() && std::ifstream(path).good(); }

// The icon of a web-app tab that the main window registered under the identifier.
std::string iconOfRegisteredTab(const std::string& identifier) {
  // The cast gives null both for an identifier without a tab and for a tab of another class. The
  // empty answer then keeps that tab out of the list.
  auto tab =
      std::dynamic_pointer_cast<VLTabItemMgr>(VLTabsRegisterCenter::defaultCenter().getTabOfIdentifier(identifier));
  if (!tab) return {};
  std::string name = tab->iconName().value_or("");
  // The tab data is the second choice, used when the tab has no icon name or an empty one. An
  // "icon" value that isn't a string is passed over.
  if (name.empty()) {
    const auto& data = tab->tabData();
    if (data.is_object() && data.contains("icon") && data["icon"].is_string()) name = data["icon"].get<std::string>();
  }
  if (name.empty()) return {};
  // "mail.png" splits into "mail" and "png"; "mail" and "mail." both give "mail" with the default
  // type "svg".
  auto dot = name.rfind('.');
  std::string base = dot == std::string::npos ? name : name.substr(0, dot);
  std::string type = dot == std::string::npos || dot + 1 == name.size() ? "svg" : name.substr(dot + 1);
  auto path = VQBundleHelper::resBundlePathForResource(base, type);
  // Without a readable bundle file the plain name is returned, so the icon stays non-empty and the
  // tab can still be listed.
  return isReadableFile(path) ? path : name;
}
}  // namespace

void VLSettingEventHandleMgr::updateVeltOrchardVersions() {
  std::vector<AppVersionItem> list;
  // Captures the list by reference and hands over what it holds at the time of the call; the early
  // returns below therefore publish an empty list.
  auto publish = [&] { CGeneralSettingDataModel::GetInstance()->SetVeltOrchardVersions(list); };

  auto* service = Bsk::GetUnifyWebViewServiceEx();
  std::shared_ptr<IVLMainTabsMgr> tabs;
  if (auto mainRouter = VLRouterCenter::shared().singletonForProtocol<IVLPTRouterCenter>())
    tabs = mainRouter->singletonForProtocol<IVLMainTabsMgr>();
  if (!service || !tabs) return publish();

  const std::string reference = tabs->vlIdentifierOfMgrWithType(kMeetingsTabMgrType).value_or("");
  std::vector<Bsk::WebAppVersionInfo> apps;
  if (!service->GetInstalledWebApps(apps)) return publish();

  std::map<std::int32_t, std::string> byType;
  std::map<std::string, std::string> byName;
  for (const auto& app : apps) {
    const auto* v = app.version;
    // An all-zero version counts as no version, so the app adds no entry to either map.
    if (v[0] == 0 && v[1] == 0 && v[2] == 0 && v[3] == 0) continue;
    auto text = NSStringWithFormat("%u.%u.%u.%u", v[0], v[1], v[2], v[3]);
    // A later app with the same type or name replaces the earlier one's text.
    if (app.appType != kNamedAppType)
      byType[app.appType] = text;
    else if (app.identifiedByName && !app.appName.IsEmpty())
      byName[app.appName.str()] = text;
  }

  // Walking the arranged tabs gives the list their order, whatever order the apps came in.
  for (const auto& item : tabs->arrangedTabItems()) {
    if (!item.identifier) continue;
    const std::string& identifier = *item.identifier;
    std::string version, icon;
    // A name match goes first: an app of type 59 named "Docs" would supply the version for that
    // tab, and its icon would come from the registered tab, not from the table.
    if (auto named = byName.find(identifier); named != byName.end()) {
      version = named->second;
      icon = iconOfRegisteredTab(identifier);
    } else if (const auto* row = rowForIdentifier(identifier, reference)) {
      auto found = byType.find(row->appType);
      // Type 80 stands in for the "Notes" row only when no version was stored under 71.
      if (found == byType.end() && row->appType == 71) found = byType.find(80);
      if (found != byType.end()) version = found->second;
      icon = row->icon;
    }
    // A row needs a version, an icon and a title; a tab lacking one of them is left out.
    if (!version.empty() && !icon.empty() && item.text) list.push_back({*item.text, icon, version});
  }
  publish();
}
