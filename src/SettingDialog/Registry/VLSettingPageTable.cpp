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
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingAPI/TabProtocols/IVLSettingChatTab.h"
#include "SettingAPI/TabProtocols/IVLSettingPhoneTab.h"
#include "SettingDialog/SettingItemProtocol/Accessibility/VLAccessibilitySettingController.h"
#include "SettingDialog/SettingItemProtocol/Meeting/VLSettingMeetingController.h"
#include "SettingDialog/SettingItemProtocol/Recording/VLRecordingSettingController.h"
#include "SettingDialog/SettingItemProtocol/Share/VLShareSettingItemController.h"
#include "SettingDialog/SettingItemProtocol/Statistic/VLStatisticSettingController.h"
#include "SettingDialog/Registry/VLSettingBuiltInPageTab.h"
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
  Tab::load();
}

template <class Protocol>
std::shared_ptr<IVLSettingBaseTab> routerTab() {
  return VLRouterCenter::shared().singletonForProtocol<Protocol>();
}

template <class Protocol>
void registerRouterTab() {
  if (auto tab = VLRouterCenter::shared().singletonForProtocol<Protocol>()) tab->registerTab();
}

template <class Controller>
std::shared_ptr<VLSettingItemController> makeController() {
  auto controller = std::make_shared<Controller>();
  controller->init();
  return controller;
}

// The audio controller listens to the host from its creation on.
template <>
std::shared_ptr<VLSettingItemController> makeController<VLAuidoSettingController>() {
  return VLAuidoSettingController::create();
}

template <class Model>
CVUISettingDataModel* dataModel() {
  return Model::GetInstance();
}

bool chatDisabled() { return !VLSTChatHelper::chatEnabled(); }

using Step = VLSettingPageStep;
using Flag = VLSettingMeetingFlag;

// clang-format off
constexpr VLSettingPage kPages[] = {
    {VLSettingTabIDGeneral, "General", "General", 100, true, 0, "iconSettingsGeneral", "iconSettingsGeneral_s",
     VLSettingItemTypeGeneral, VLSettingPanelTypeGeneral,
     {{VLSettingPageTypeGeneral}}, {VLSettingMeetingTypeGeneral, VLSettingMeetingTypeUnserved},
     {{2, 4}, {8, 24}}, Flag::None, true,
     "general.scrollView", "general.scrollView", nullptr, nullptr, 9,
     &loadTab<VLSettingGeneralTab>, &registerRouterTab<IVLSettingGeneralTab>, &routerTab<IVLSettingGeneralTab>, nullptr,
     &dataModel<CGeneralSettingDataModel>},
    {VLSettingTabIDVideo, "Video", "LN_VUIST_Video_A_Effects_819462", 200, true, 1, "iconSettingsVideoAndEffects",
     "iconSettingsVideoAndEffects_selected",
     VLSettingItemTypeVideo, VLSettingPanelTypeVideo,
     {{VLSettingPageTypeVideo}, {VLSettingPageTypeVirtualBackground, Step::ShowVB},
      {VLSettingPageTypeVideoFilters, Step::ShowFilters}, {VLSettingPageTypeAvatar, Step::ShowAvatar},
      {VLSettingPageTypeVirtualEffects, Step::ShowVirtualEffects}},
     {VLSettingMeetingTypeVideo, VLSettingMeetingTypeVideoSecond},
     {}, Flag::None, false,
     nullptr, nullptr, nullptr, nullptr, 0,  // the effects page searches itself
     &loadTab<VLSettingVirtualTab>, &registerRouterTab<IVLSettingVirtualTab>, &routerTab<IVLSettingVirtualTab>, nullptr,
     nullptr},
    {VLSettingTabIDAudio, "Audio", "Audio", 300, true, 0, "iconSettingsAudio", "iconSettingsAudio_selected",
     VLSettingItemTypeAudio, VLSettingPanelTypeAudio,
     {{VLSettingPageTypeAudio}}, {VLSettingMeetingTypeAudio},
     {{53, 74}}, Flag::FirstArgument, true,
     "audio.scrollView", "audio.advanced", nullptr, nullptr, 10,
     &loadTab<VLSettingAudioTab>, &registerRouterTab<IVLSettingAudioTab>, &routerTab<IVLSettingAudioTab>,
     &makeController<VLAuidoSettingController>,
     nullptr},
    {VLSettingTabIDNotification, "Notification", "LN_VUIST_Notifications_A_Sounds_819462", 400, true, 0,
     "iconSettingsNotification", "iconSettingsNotification_selected",
     VLSettingItemTypeNotification, VLSettingPanelTypeNotification,
     {{VLSettingPageTypeRingtone, Step::ShowRingtoneWhileOpen}}, {},
     {{217, 241}}, Flag::None, true,
     "notification.scrollView", "notification.scrollView", nullptr, nullptr, 11,
     &loadTab<VLSettingNotificationTab>, nullptr, &routerTab<IVLSettingNotificationTab>, nullptr,
     &dataModel<CNotifSoundsSettingDataModel>},
    {VLSettingTabIDMeeting, "Meeting", "LN_VUIST_Meetings_A_Webinars_819462", 500, true, 0, "iconSettingsMeeting",
     "iconSettingsMeeting_s",
     VLSettingItemTypeMeeting, VLSettingPanelTypeMeeting,
     {{VLSettingPageTypeUnmuteAudioPrivacy, Step::ShowUnmuteAudioPrivacy}},
     {VLSettingMeetingTypeMeeting1, VLSettingMeetingTypeMeeting2, VLSettingMeetingTypeMeeting3,
      VLSettingMeetingTypeMeeting4, VLSettingMeetingTypeMeeting5},
     {{27, 50}}, Flag::None, true,
     "meeting.scrollView", "meeting.advanced", nullptr, nullptr, 12,
     &loadTab<VLSettingMeetingTab>, &registerRouterTab<IVLSettingMeetingTab>, &routerTab<IVLSettingMeetingTab>,
     &makeController<VLSettingMeetingController>,
     &dataModel<CMeetingSettingDataModel>},
    {VLSettingTabIDRecording, "Recording", "Recording", 600, true, 0, "iconSettingsRecording",
     "iconSettingsRecording_selected",
     VLSettingItemTypeRecording, VLSettingPanelTypeRecording,
     {{VLSettingPageTypeRecording}}, {VLSettingMeetingTypeRecording},
     {{178, 180}}, Flag::SecondArgument, true,
     "recording.scrollView", "recording.advanced", nullptr, nullptr, 13,
     &loadTab<VLSettingRecordingTab>, &registerRouterTab<IVLSettingRecordingTab>, &routerTab<IVLSettingRecordingTab>,
     &makeController<VLRecordingSettingController>,
     &dataModel<CSettingRecordingsDataModel>},
    {VLSettingTabIDShare, "Share", "LN_ShareScreen_124237", 700, true, 0, "iconSettingsShareScreen",
     "iconSettingsShareScreen_s",
     VLSettingItemTypeShare, VLSettingPanelTypeShare,
     {{VLSettingPageTypeShare}}, {VLSettingMeetingTypeShare},
     {}, Flag::None, true,
     "shareScreen.scrollView", "shareScreen.advanced", nullptr, nullptr, 14,
     &VLSettingShareTab::load, &VLSettingShareTab::registerAtStartUp, &VLSettingShareTab::instance,
     &makeController<VLShareSettingItemController>,
     &dataModel<CSettingShareDataModel>},
    {VLSettingTabIDPhone, "Phone", nullptr, 0, false, 0, nullptr, nullptr,
     VLSettingItemTypePhone, VLSettingPanelTypePhone,
     {}, {},
     {{77, 138}, {249, 249}}, Flag::None, true,
     "phone.scrollView", "phone.scrollView", nullptr, nullptr, 15,
     nullptr, nullptr, &routerTab<IVLSettingPhoneTab>, nullptr,
     nullptr},
    {VLSettingTabIDChat, "Chat", nullptr, 0, false, 0, nullptr, nullptr,
     VLSettingItemTypeChat, VLSettingPanelTypeChat,
     {{VLSettingPageTypeChat}}, {},
     {{187, 214}}, Flag::None, true,
     "hiveChat.scrollView", "hiveChat.advanced", "hiveChat.disabledView", &chatDisabled, 17,
     nullptr, nullptr, &routerTab<IVLSettingChatTab>, nullptr,
     nullptr},
    {VLSettingTabIDRooms, "Rooms", "LN_VUIST_Rooms_1327764", 950, false, 0, "iconSettingsRooms", "iconSettingsRooms_s",
     VLSettingItemTypeGeneral, VLSettingPanelTypeRooms,
     {}, {},
     {}, Flag::None, false,
     "velts.scrollView", "velts.scrollView", nullptr, nullptr, 16,
     &loadTab<VLSettingRoomsTab>, nullptr, &routerTab<IVLSettingRoomsTab>, nullptr,
     &dataModel<CRoomsSettingDataModel>},
    {VLSettingTabIDAccessibility, "Accessibility", "Accessibility", 1000, true, 0, "iconSettingsAccessibility",
     "iconSettingsAccessibility_selected",
     VLSettingItemTypeAccessibility, VLSettingPanelTypeAccessibility,
     {{VLSettingPageTypeAccessibility}}, {VLSettingMeetingTypeAccessibility},
     {{149, 175}}, Flag::None, true,
     "accessibility.scrollView", "accessibility.scrollView", nullptr, nullptr, 18,
     &VLSettingAccessibilityTab::load, &VLSettingAccessibilityTab::registerAtStartUp,
     &VLSettingAccessibilityTab::instance, &makeController<VLAccessibilitySettingController>,
     &dataModel<CAccessibilitySettingDataModel>},
    {VLSettingTabIDShortcut, "Shortcuts", "LN_Settings_Hotkey_41839", 1100, false, 1, "iconSettingsShortcuts",
     "iconSettingsShortcuts_selected",
     VLSettingItemTypeGeneral, VLSettingPanelTypeNone,
     {{VLSettingPageTypeShortcut}}, {},
     {}, Flag::None, false,
     nullptr, nullptr, nullptr, nullptr, 0,
     &VLSettingShortcutsTab::load, &VLSettingShortcutsTab::registerAtStartUp, &VLSettingShortcutsTab::instance,
     nullptr,
     nullptr},
    {VLSettingTabIDStatistic, "Statistics", "Statistics", 1200, true, 0, "iconSettingsStatistics",
     "iconSettingsStatistics_selected",
     VLSettingItemTypeStatistic, VLSettingPanelTypeStatistic,
     {{VLSettingPageTypeStatistic}, {VLSettingPageTypeStatisticPlain, Step::ShowWithoutAnchor}},
     {VLSettingMeetingTypeStatistic},
     {{141, 146}}, Flag::None, true,
     nullptr, nullptr, nullptr, nullptr, 0,  // its panel has no search route
     &loadTab<VLSettingStatisticTab>, &registerRouterTab<IVLSettingStatisticTab>, &routerTab<IVLSettingStatisticTab>,
     &makeController<VLStatisticSettingController>,
     nullptr},
    {VLSettingTabIDAccount, "Account", "LN_VUIST_My_Account_819462", 1300, false, 1, "iconSettingsAccount",
     "iconSettingsAccount_selected",
     VLSettingItemTypeGeneral, VLSettingPanelTypeNone,
     {{VLSettingPageTypeAccount}}, {},
     {}, Flag::None, false,
     nullptr, nullptr, nullptr, nullptr, 0,
     &loadTab<VLSettingAccountTab>, &registerRouterTab<IVLSettingAccountTab>, &routerTab<IVLSettingAccountTab>,
     nullptr,
     nullptr},
};
// clang-format on

template <class Match>
const VLSettingPage* find(Match match) {
  for (const auto& page : kPages)
    if (match(page)) return &page;
  return nullptr;
}
}  // namespace

std::span<const VLSettingPage> VLSettingPages() { return kPages; }

const VLSettingPage* VLSettingPageWithTabID(VLSettingTabID tabID) {
  return find([&](const VLSettingPage& p) { return p.tabID == tabID; });
}

const VLSettingPage* VLSettingPageWithPanelType(VLSettingPanelType type) {
  if (type == VLSettingPanelTypeNone) return nullptr;
  return find([&](const VLSettingPage& p) { return p.panelType == type; });
}

const VLSettingPage* VLSettingPageWithMeetingType(VLSettingMeetingType type) {
  return find([&](const VLSettingPage& p) { return p.meetingTypes.contains(type); });
}

const VLSettingPage* VLSettingPageForEventID(std::uint32_t eventID) {
  return find([&](const VLSettingPage& p) {
    for (const auto& range : p.eventRanges)
      if (range.contains(eventID)) return true;
    return false;
  });
}

const VLSettingPage* VLSettingPageRelayingItemType(VLSettingItemType type) {
  return find([&](const VLSettingPage& p) { return p.relaysEvents && p.itemType == type; });
}

const VLSettingPage* VLSettingPageWithPageType(VLSettingPageType type, VLSettingPageRoute* route) {
  for (const auto& page : kPages)
    for (const auto& r : page.pageTypes)
      if (r.pageType == type) {
        if (route) *route = r;
        return &page;
      }
  return nullptr;
}

std::vector<VLSettingTabID> VLSettingSideBarOrder() {
  std::vector<VLSettingTabID> ids;
  for (const auto& page : kPages)
    if (page.registerAtStartUp) ids.push_back(page.tabID);
  return ids;
}

const VLSettingPage* VLSettingPageWithScrollToTopID(std::int32_t id) {
  if (id == 0) return nullptr;
  return find([&](const VLSettingPage& p) { return p.scrollToTopID == id; });
}
