/*
 * Ties each settings page to its ids in several numbering schemes and to the functions that bind,
 * register and build its tab, controller and data model, all in one constant table. The small
 * function templates supply those functions, so a row stores addresses and nothing is created
 * until a caller goes through one of them. The lookups scan the table in row order and return a
 * pointer into it, or nullptr when no row fits. Row order matters twice: the earliest match wins,
 * and the side-bar list follows it.
 */
#include "SettingDialog/Registry/VLSettingPageTable.h"

#include "Curlew/CAccessibilitySettingDataModel.h"
#include "Curlew/CGeneralSettingDataModel.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Curlew/CNotifSoundsSettingDataModel.h"
#include "Curlew/CRoomsSettingDataModel.h"
#include "Curlew/CSettingRecordingsDataModel.h"
#include "Curlew/CSettingShareDataModel.h"
#include "Helper/VLSTChatHelper.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "Setting/Audio/VLSettingAudioTab.h"
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"
#include "SettingDialog/DunlinImplemented/Accessibility/VLSettingAccessibilityViewController.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralTab.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"
#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationTab.h"
#include "SettingDialog/DunlinImplemented/Recording/VLSettingRecordingTab.h"
#include "SettingDialog/DunlinImplemented/Rooms/VLSettingRoomsTab.h"
#include "SettingDialog/DunlinImplemented/Share/VLSettingShareViewController.h"
#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticTab.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualTab.h"
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsViewController.h"
#include "SettingDialog/Registry/VLSettingBuiltInPageTab.h"
#include "SettingDialog/SettingItemProtocol/Accessibility/VLAccessibilitySettingController.h"
#include "SettingDialog/SettingItemProtocol/Meeting/VLSettingMeetingController.h"
#include "SettingDialog/SettingItemProtocol/Recording/VLRecordingSettingController.h"
#include "SettingDialog/SettingItemProtocol/Share/VLShareSettingItemController.h"
#include "SettingDialog/SettingItemProtocol/Statistic/VLStatisticSettingController.h"
#include "Starling/VLRouterCenter.h"

namespace {
// The tabs with nothing of their own: their row, page and icons are the whole page.
using VLSettingShareTab = VLSettingBuiltInPageTab<VLSettingShareViewController, IVLSettingShareTab>;
using VLSettingAccessibilityTab =
    VLSettingBuiltInPageTab<VLSettingAccessibilityViewController, IVLSettingAccessibilityTab>;
using VLSettingShortcutsTab = VLSettingBuiltInPageTab<VLSettingShortcutsViewController, IVLSettingShortcutTab>;

// The load of a tab class of its own, which finds its row by its tab id.
template <class Tab>
void loadTab(const VLSettingPage&) {
  // The row handed in is not passed on. The parameter is there so that the function fits
  // VLSettingPage::load, the same pointer type through which the Share, Accessibility and
  // Shortcuts tabs receive their row.
  Tab::load();
}

// Asks the router when it is called, not when the table is built, so kPages can stay a
// compile-time constant that holds just a function address. What the router yields for Protocol
// must convert to a shared IVLSettingBaseTab, and an empty result reaches the caller as it is.
template <class Protocol>
std::shared_ptr<IVLSettingBaseTab> routerTab() {
  return VLRouterCenter::shared().singletonForProtocol<Protocol>();
}

// Setting this field in a row does two things: start-up registers the tab, and
// VLSettingSideBarOrder lists its id. Notification and Rooms have a load but leave the field out,
// so both passes skip them.
template <class Protocol>
void registerRouterTab() {
  // When the router yields no tab, the page is passed over without a message and start-up goes on
  // with the next row. The protocol therefore has to be bound before this runs.
  if (auto tab = VLRouterCenter::shared().singletonForProtocol<Protocol>()) tab->registerTab();
}

// Each call builds a new controller and hands its ownership to the caller. Nothing is cached here,
// so whoever needs the same controller twice must keep it.
template <class Controller>
std::shared_ptr<VLSettingItemController> makeController() {
  auto controller = std::make_shared<Controller>();
  // A second step on a finished object that already has a shared owner. Inside a constructor,
  // shared_from_this() and the overrides of derived classes would not be available yet. A class
  // used with this template needs a default constructor and an init() that takes no arguments.
  controller->init();
  return controller;
}

// The audio controller listens to the host from its creation on.
template <>
std::shared_ptr<VLSettingItemController> makeController<VLAuidoSettingController>() {
  // Stands in for the make_shared and init() pair of the general template, so create() has to
  // return a controller that is ready to use. The specialisation must stay above kPages: the table
  // takes its address, and a specialisation declared after such a use is ill-formed.
  return VLAuidoSettingController::create();
}

// The conversion to the base pointer needs the full definition of Model, which is why the model
// headers are included here while the table's header merely declares the base class. The raw
// pointer carries no ownership, and a null from GetInstance() is passed on unchanged.
template <class Model>
CVUISettingDataModel* dataModel() {
  return Model::GetInstance();
}

// Turned round because isDisabled must be true while the feature is off. Chat is the one row that
// sets it, paired with its disabledScrollView, and the helper is asked afresh at each call.
bool chatDisabled() { return !VLSTChatHelper::chatEnabled(); }

using Step = VLSettingPageStep;
using Flag = VLSettingMeetingFlag;

// clang-format off
constexpr VLSettingPage kPages[] = {
    {.tabID = VLSettingTabIDGeneral, .name = "General", .title = "General", .priority = 100, .searchable = true,
     .normalIcon = "iconSettingsGeneral", .selectedIcon = "iconSettingsGeneral_s",
     .panelType = VLSettingPanelTypeGeneral,
     .pageTypes = {{VLSettingPageTypeGeneral}},
     .meetingTypes = {VLSettingMeetingTypeGeneral, VLSettingMeetingTypeUnserved},
     .eventRanges = {{2, 4}, {8, 24}}, .relaysEvents = true,
     .scrollView = "general.scrollView", .advancedScrollView = "general.scrollView", .scrollToTopID = 9,
     .load = &loadTab<VLSettingGeneralTab>, .registerAtStartUp = &registerRouterTab<IVLSettingGeneralTab>,
     .tab = &routerTab<IVLSettingGeneralTab>,
     .dataModel = &dataModel<CGeneralSettingDataModel>},
    {.tabID = VLSettingTabIDVideo, .name = "Video", .title = "LN_VUIST_Video_A_Effects_819462", .priority = 200,
     .searchable = true, .implementedBy = 1,
     .normalIcon = "iconSettingsVideoAndEffects", .selectedIcon = "iconSettingsVideoAndEffects_selected",
     .itemType = VLSettingItemTypeVideo, .panelType = VLSettingPanelTypeVideo,
     .pageTypes = {{VLSettingPageTypeVideo}, {VLSettingPageTypeVirtualBackground, Step::ShowVB},
                   {VLSettingPageTypeVideoFilters, Step::ShowFilters}, {VLSettingPageTypeAvatar, Step::ShowAvatar},
                   {VLSettingPageTypeVirtualEffects, Step::ShowVirtualEffects}},
     .meetingTypes = {VLSettingMeetingTypeVideo, VLSettingMeetingTypeVideoSecond},
     // No search route: the effects page searches itself.
     .load = &loadTab<VLSettingVirtualTab>, .registerAtStartUp = &registerRouterTab<IVLSettingVirtualTab>,
     .tab = &routerTab<IVLSettingVirtualTab>},
    {.tabID = VLSettingTabIDAudio, .name = "Audio", .title = "Audio", .priority = 300, .searchable = true,
     .normalIcon = "iconSettingsAudio", .selectedIcon = "iconSettingsAudio_selected",
     .itemType = VLSettingItemTypeAudio, .panelType = VLSettingPanelTypeAudio,
     .pageTypes = {{VLSettingPageTypeAudio}},
     .meetingTypes = {VLSettingMeetingTypeAudio},
     .eventRanges = {{53, 74}}, .meetingFlag = Flag::FirstArgument, .relaysEvents = true,
     .scrollView = "audio.scrollView", .advancedScrollView = "audio.advanced", .scrollToTopID = 10,
     .load = &loadTab<VLSettingAudioTab>, .registerAtStartUp = &registerRouterTab<IVLSettingAudioTab>,
     .tab = &routerTab<IVLSettingAudioTab>,
     .makeController = &makeController<VLAuidoSettingController>},
    {.tabID = VLSettingTabIDNotification, .name = "Notification", .title = "LN_VUIST_Notifications_A_Sounds_819462",
     .priority = 400, .searchable = true,
     .normalIcon = "iconSettingsNotification", .selectedIcon = "iconSettingsNotification_selected",
     .itemType = VLSettingItemTypeNotification, .panelType = VLSettingPanelTypeNotification,
     .pageTypes = {{VLSettingPageTypeRingtone, Step::ShowRingtoneWhileOpen}},
     .eventRanges = {{217, 241}}, .relaysEvents = true,
     .scrollView = "notification.scrollView", .advancedScrollView = "notification.scrollView", .scrollToTopID = 11,
     .load = &loadTab<VLSettingNotificationTab>, .tab = &routerTab<IVLSettingNotificationTab>,
     .dataModel = &dataModel<CNotifSoundsSettingDataModel>},
    {.tabID = VLSettingTabIDMeeting, .name = "Meeting", .title = "LN_VUIST_Meetings_A_Webinars_819462",
     .priority = 500, .searchable = true,
     .normalIcon = "iconSettingsMeeting", .selectedIcon = "iconSettingsMeeting_s",
     .itemType = VLSettingItemTypeMeeting, .panelType = VLSettingPanelTypeMeeting,
     .pageTypes = {{VLSettingPageTypeUnmuteAudioPrivacy, Step::ShowUnmuteAudioPrivacy}},
     .meetingTypes = {VLSettingMeetingTypeMeeting1, VLSettingMeetingTypeMeeting2, VLSettingMeetingTypeMeeting3,
                      VLSettingMeetingTypeMeeting4, VLSettingMeetingTypeMeeting5},
     .eventRanges = {{27, 50}}, .relaysEvents = true,
     .scrollView = "meeting.scrollView", .advancedScrollView = "meeting.advanced", .scrollToTopID = 12,
     .load = &loadTab<VLSettingMeetingTab>, .registerAtStartUp = &registerRouterTab<IVLSettingMeetingTab>,
     .tab = &routerTab<IVLSettingMeetingTab>,
     .makeController = &makeController<VLSettingMeetingController>, .dataModel = &dataModel<CMeetingSettingDataModel>},
    {.tabID = VLSettingTabIDRecording, .name = "Recording", .title = "Recording", .priority = 600, .searchable = true,
     .normalIcon = "iconSettingsRecording", .selectedIcon = "iconSettingsRecording_selected",
     .itemType = VLSettingItemTypeRecording, .panelType = VLSettingPanelTypeRecording,
     .pageTypes = {{VLSettingPageTypeRecording}},
     .meetingTypes = {VLSettingMeetingTypeRecording},
     .eventRanges = {{178, 180}}, .meetingFlag = Flag::SecondArgument, .relaysEvents = true,
     .scrollView = "recording.scrollView", .advancedScrollView = "recording.advanced", .scrollToTopID = 13,
     .load = &loadTab<VLSettingRecordingTab>, .registerAtStartUp = &registerRouterTab<IVLSettingRecordingTab>,
     .tab = &routerTab<IVLSettingRecordingTab>,
     .makeController = &makeController<VLRecordingSettingController>,
     .dataModel = &dataModel<CSettingRecordingsDataModel>},
    {.tabID = VLSettingTabIDShare, .name = "Share", .title = "LN_ShareScreen_124237", .priority = 700,
     .searchable = true,
     .normalIcon = "iconSettingsShareScreen", .selectedIcon = "iconSettingsShareScreen_s",
     .itemType = VLSettingItemTypeShare, .panelType = VLSettingPanelTypeShare,
     .pageTypes = {{VLSettingPageTypeShare}},
     .meetingTypes = {VLSettingMeetingTypeShare},
     .relaysEvents = true,
     .scrollView = "shareScreen.scrollView", .advancedScrollView = "shareScreen.advanced", .scrollToTopID = 14,
     .load = &VLSettingShareTab::load, .registerAtStartUp = &VLSettingShareTab::registerAtStartUp,
     .tab = &VLSettingShareTab::instance,
     .makeController = &makeController<VLShareSettingItemController>, .dataModel = &dataModel<CSettingShareDataModel>},
    {.tabID = VLSettingTabIDPhone, .name = "Phone",
     .itemType = VLSettingItemTypePhone, .panelType = VLSettingPanelTypePhone,
     .eventRanges = {{77, 138}, {249, 249}}, .relaysEvents = true,
     .scrollView = "phone.scrollView", .advancedScrollView = "phone.scrollView", .scrollToTopID = 15,
     .tab = &routerTab<IVLSettingPhoneTab>},
    {.tabID = VLSettingTabIDChat, .name = "Chat",
     .itemType = VLSettingItemTypeChat, .panelType = VLSettingPanelTypeChat,
     .pageTypes = {{VLSettingPageTypeChat}},
     .eventRanges = {{187, 214}}, .relaysEvents = true,
     .scrollView = "hiveChat.scrollView", .advancedScrollView = "hiveChat.advanced",
     .disabledScrollView = "hiveChat.disabledView", .isDisabled = &chatDisabled, .scrollToTopID = 17,
     .tab = &routerTab<IVLSettingChatTab>},
    {.tabID = VLSettingTabIDRooms, .name = "Rooms", .title = "LN_VUIST_Rooms_1327764", .priority = 950,
     .normalIcon = "iconSettingsRooms", .selectedIcon = "iconSettingsRooms_s",
     .panelType = VLSettingPanelTypeRooms,
     .scrollView = "velts.scrollView", .advancedScrollView = "velts.scrollView", .scrollToTopID = 16,
     .load = &loadTab<VLSettingRoomsTab>, .tab = &routerTab<IVLSettingRoomsTab>,
     .dataModel = &dataModel<CRoomsSettingDataModel>},
    {.tabID = VLSettingTabIDAccessibility, .name = "Accessibility", .title = "Accessibility", .priority = 1000,
     .searchable = true,
     .normalIcon = "iconSettingsAccessibility", .selectedIcon = "iconSettingsAccessibility_selected",
     .itemType = VLSettingItemTypeAccessibility, .panelType = VLSettingPanelTypeAccessibility,
     .pageTypes = {{VLSettingPageTypeAccessibility}},
     .meetingTypes = {VLSettingMeetingTypeAccessibility},
     .eventRanges = {{149, 175}}, .relaysEvents = true,
     .scrollView = "accessibility.scrollView", .advancedScrollView = "accessibility.scrollView", .scrollToTopID = 18,
     .load = &VLSettingAccessibilityTab::load, .registerAtStartUp = &VLSettingAccessibilityTab::registerAtStartUp,
     .tab = &VLSettingAccessibilityTab::instance,
     .makeController = &makeController<VLAccessibilitySettingController>,
     .dataModel = &dataModel<CAccessibilitySettingDataModel>},
    {.tabID = VLSettingTabIDShortcut, .name = "Shortcuts", .title = "LN_Settings_Hotkey_41839", .priority = 1100,
     .implementedBy = 1,
     .normalIcon = "iconSettingsShortcuts", .selectedIcon = "iconSettingsShortcuts_selected",
     .pageTypes = {{VLSettingPageTypeShortcut}},
     .load = &VLSettingShortcutsTab::load, .registerAtStartUp = &VLSettingShortcutsTab::registerAtStartUp,
     .tab = &VLSettingShortcutsTab::instance},
    {.tabID = VLSettingTabIDStatistic, .name = "Statistics", .title = "Statistics", .priority = 1200,
     .searchable = true,
     .normalIcon = "iconSettingsStatistics", .selectedIcon = "iconSettingsStatistics_selected",
     .itemType = VLSettingItemTypeStatistic, .panelType = VLSettingPanelTypeStatistic,
     .pageTypes = {{VLSettingPageTypeStatistic}, {VLSettingPageTypeStatisticPlain, Step::ShowWithoutAnchor}},
     .meetingTypes = {VLSettingMeetingTypeStatistic},
     .eventRanges = {{141, 146}}, .relaysEvents = true,
     // Its panel has no search route.
     .load = &loadTab<VLSettingStatisticTab>, .registerAtStartUp = &registerRouterTab<IVLSettingStatisticTab>,
     .tab = &routerTab<IVLSettingStatisticTab>,
     .makeController = &makeController<VLStatisticSettingController>},
    {.tabID = VLSettingTabIDAccount, .name = "Account", .title = "LN_VUIST_My_Account_819462", .priority = 1300,
     .implementedBy = 1,
     .normalIcon = "iconSettingsAccount", .selectedIcon = "iconSettingsAccount_selected",
     .pageTypes = {{VLSettingPageTypeAccount}},
     .load = &loadTab<VLSettingAccountTab>, .registerAtStartUp = &registerRouterTab<IVLSettingAccountTab>,
     .tab = &routerTab<IVLSettingAccountTab>},
};
// clang-format on

template <class Match>
const VLSettingPage* find(Match match) {
  // The loop variable has to be a reference: with a copy, the returned address would be that of a
  // dead local. As it stands the pointer leads into the static table and stays valid for the whole
  // run, so callers neither free nor copy it.
  for (const auto& page : kPages)
    if (match(page)) return &page;
  return nullptr;
}
}  // namespace

// A view of the static array, with the length taken from the array itself. Since kPages is
// constexpr, a row that overfills a VLSettingList does not compile: eventRanges holds two ranges
// and pageTypes six routes, of which Video uses five.
std::span<const VLSettingPage> VLSettingPages() { return kPages; }

// Gives nullptr for an id without a row. There is no guard for VLSettingTabIDNone as in the panel
// type lookup, because each row sets its tabID and none is left at that default.
const VLSettingPage* VLSettingPageWithTabID(VLSettingTabID tabID) {
  return find([&](const VLSettingPage& p) { return p.tabID == tabID; });
}

const VLSettingPage* VLSettingPageWithPanelType(VLSettingPanelType type) {
  // None is the default of panelType, and the Shortcuts and Account rows leave it so. Without this
  // line a search for None would return Shortcuts, the first of the two.
  if (type == VLSettingPanelTypeNone) return nullptr;
  // Compares the row's own field, not recordTabType(). Video shows the difference: it is found
  // here by VLSettingPanelTypeVideo, although its implementedBy of 1 makes recordTabType() return
  // 0.
  return find([&](const VLSettingPage& p) { return p.panelType == type; });
}

// Several types may lead to one row: Meeting1 to Meeting5 all give the Meeting page, and
// VLSettingMeetingTypeUnserved gives General. A row without meetingTypes has a list with count 0
// and never matches.
const VLSettingPage* VLSettingPageWithMeetingType(VLSettingMeetingType type) {
  return find([&](const VLSettingPage& p) { return p.meetingTypes.contains(type); });
}

// Both ends of a range count. With General's {2, 4} and {8, 24}, ids 4 and 8 give General, while 5
// falls in the gap and gives nullptr. Phone's {249, 249} covers that single id. Ranges of
// different rows must not overlap, or the earlier row takes the shared ids.
const VLSettingPage* VLSettingPageForEventID(std::uint32_t eventID) {
  return find([&](const VLSettingPage& p) {
    // Visits just the ranges that were filled in, since end() depends on count. An unused slot is
    // {0, 0} and would otherwise claim event id 0 for the first row that has one.
    for (const auto& range : p.eventRanges)
      if (range.contains(eventID)) return true;
    return false;
  });
}

const VLSettingPage* VLSettingPageRelayingItemType(VLSettingItemType type) {
  // The relaysEvents test is needed because itemType defaults to VLSettingItemTypeGeneral, which
  // Rooms, Shortcuts and Account keep without answering events. It also rules out Video, which has
  // an item type of its own but does not relay, so that type yields nullptr.
  return find([&](const VLSettingPage& p) { return p.relaysEvents && p.itemType == type; });
}

const VLSettingPage* VLSettingPageWithPageType(VLSettingPageType type, VLSettingPageRoute* route) {
  // Loops by hand instead of using find, because the caller needs the matching route as well as
  // the row. VLSettingPageTypeAvatar, for example, gives the Video row together with
  // Step::ShowAvatar.
  for (const auto& page : kPages)
    for (const auto& r : page.pageTypes)
      if (r.pageType == type) {
        // Callers that want just the page may pass null. On a miss the route is left untouched, so
        // it may be read only after a non-null result.
        if (route) *route = r;
        return &page;
      }
  return nullptr;
}

std::vector<VLSettingTabID> VLSettingSideBarOrder() {
  std::vector<VLSettingTabID> ids;
  // The order is that of the rows, not a sort by priority. It agrees with enumerateOrderedTabs as
  // long as the priorities of these rows rise from top to bottom, now 100 for General up to 1300
  // for Account, so a new row belongs where its priority fits.
  for (const auto& page : kPages)
    if (page.registerAtStartUp) ids.push_back(page.tabID);
  return ids;
}

const VLSettingPage* VLSettingPageWithScrollToTopID(std::int32_t id) {
  // Zero means that a page has no such id. Video leaves the field at 0 and would otherwise be
  // returned as the first match.
  if (id == 0) return nullptr;
  return find([&](const VLSettingPage& p) { return p.scrollToTopID == id; });
}
