/*
 * Routes traffic between the meeting panel, the apps platform and the settings window. Panel
 * events arrive by number in onSettingUIEvent and end in a platform call, a tab switch or a
 * dialog; platform calls and rename notifications run the other way, into the page or straight
 * into the meeting data model. The shared instance is built in two steps, construction and then
 * init, and cleanUp undoes the registrations before it drops the dialog and the wallpaper window.
 * Page, platform and settings window may each be absent, and the work that needs them is then
 * skipped.
 */
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"

#include "App/VLSpotsPTProtocol.h"
#include "AppKit/NSWorkspace.h"
#include "Base/VLSingleton.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSJSONPayload.h"
#include "Kestrel/VLHotkeyDefines.h"
#include "Setting/Audio/VLUnmuteAudioPrivacyViewController.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingDialog/Registry/VLSettingBuiltInTabs.h"
#include "Starling/NSImage+VLLocated.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr std::uint32_t kEventKeepAppsOpen = 28;
constexpr std::uint32_t kEventAutoOpenType = 43;
constexpr std::uint32_t kEventLimitTipClosed = 44;
constexpr std::uint32_t kEventGeneral = 46;
constexpr std::uint32_t kEventPushToTalk = 47;
constexpr std::uint32_t kEventPersonalWallpaper = 48;
constexpr std::uint32_t kEventUnmuteHosts = 49;
constexpr std::uint32_t kEventManageApps = 50;

CMeetingSettingDataModel* model() { return CMeetingSettingDataModel::GetInstance(); }
std::shared_ptr<VLVappPTProtocol> platform() {
  return VLRouterCenter::shared().singletonForProtocol<VLVappPTProtocol>();
}
}  // namespace

std::shared_ptr<VLSettingMeetingTab> VLSettingMeetingTab::shared() {
  return VLSingleton<VLSettingMeetingTab>::shared([] {
    auto tab = std::make_shared<VLSettingMeetingTab>();
    // Separate from the constructor because init takes a shared reference to the tab, which exists
    // only once make_shared has returned.
    tab->init();
    return tab;
  });
}

void VLSettingMeetingTab::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingMeetingTab>(VLClass<VLSettingMeetingTab>{});
}

void VLSettingMeetingTab::init() {
  addObservers();
  VLRouterCenter::shared().registerTartget<VLVappInstanceEventsProtocol>(strongSelf(this));
}

VLSettingMeetingTab::~VLSettingMeetingTab() {
  // Both steps may already have been done by cleanUp; repeating them changes nothing.
  removeObservers();
  unregisterPersonalWallpaperConfigSink();
}

void VLSettingMeetingTab::addObservers() {
  // The block holds the tab weakly, so the notification center doesn't keep it alive and a late
  // notification does nothing. The observer key is this, which removeObservers has to pass again.
  std::weak_ptr<VLSettingMeetingTab> weak = strongSelf(this);
  NSNotificationCenter::defaultCenter().addObserver(this, kUpdateVappNotification, nullptr,
                                                    [weak](const NSNotification& note) {
                                                      if (auto self = weak.lock()) self->updateDataByNoti(note);
                                                    });
}

void VLSettingMeetingTab::removeObservers() {
  NSNotificationCenter::defaultCenter().removeObserver(this, kUpdateVappNotification);
}

void VLSettingMeetingTab::cleanUp() {
  // The sink goes first, since a report handled after the resets below would build a new gallery
  // controller.
  unregisterPersonalWallpaperConfigSink();
  removeObservers();
  VLRouterCenter::shared().unregisterTartget<VLVappInstanceEventsProtocol>(this);
  // Closed before the pointer is reset, as dropping the reference alone is not a request to take
  // the window off the screen.
  closeTapestrySettingWindow();
  // Another tab's alert stays where it is.
  auto settings = settingWindow();
  // The alert is matched by its view, and isViewLoaded comes first so that a dialog never
  // displayed isn't loaded just for the comparison.
  if (settings && unmuteAudioPrivacyViewCtrl_ && unmuteAudioPrivacyViewCtrl_->isViewLoaded() && settings->alertView() &&
      settings->alertView() == unmuteAudioPrivacyViewCtrl_->view())
    settings->setAlertView(nullptr);
  openVappFromManageApps_ = false;
  unmuteAudioPrivacyViewCtrl_.reset();
  tapestrySettingViewController_.reset();
  tapestrySettingWindow_.reset();
  VLSettingBaseTab::cleanUp();
}

void VLSettingMeetingTab::registerTab() { VLSettingRegisterBuiltInTab(*this, VLSettingTabIDMeeting); }

// The unmute-permission dialog.

std::shared_ptr<VLUnmuteAudioPrivacyViewController> VLSettingMeetingTab::unmuteAudioPrivacyViewCtrl() {
  if (!unmuteAudioPrivacyViewCtrl_) {
    unmuteAudioPrivacyViewCtrl_ = std::make_shared<VLUnmuteAudioPrivacyViewController>();
    // Captures nothing of the tab, so the dialog the tab owns holds no reference back to it.
    unmuteAudioPrivacyViewCtrl_->setRelayoutBlock([] { model()->UpdateAllowedUnmuteAudiolistPanel(); });
  }
  return unmuteAudioPrivacyViewCtrl_;
}

void VLSettingMeetingTab::showUnmuteAudioPrivacyView() {
  // The dialog is built here only if there is a settings window to host it.
  if (auto settings = settingWindow()) settings->setAlertView(unmuteAudioPrivacyViewCtrl()->view());
}

void VLSettingMeetingTab::allowUnmuteAudioListChange() {
  // The settings service calls from its own thread; the model is the main thread's.
  dispatch_async(dispatch_get_main_queue(), [] { model()->UpdateAllowedUnmuteAudiolistPanel(); });
}

// Panel events.

void VLSettingMeetingTab::onSettingUIEvent(VUIClientSettingEventParam* eventParam) {
  if (!eventParam) return;
  switch (eventParam->eventId) {
    case kEventKeepAppsOpen:
      // Flips the platform's stored value and ignores the event's arguments: a stored true becomes
      // false, whatever the panel displays.
      if (auto apps = platform()) apps->setKeepAppsOpenSetting(!apps->getKeepAppsOpenSetting());
      break;
    case kEventAutoOpenType:
      if (auto apps = platform())
        apps->setAutoOpenAppInfo(eventParam->arg2.stringValue(),
                                 static_cast<std::int32_t>(eventParam->arg1.intValue()));
      break;
    case kEventLimitTipClosed:
      model()->appsLimitTip.Set(false, true);
      // With the tip gone, the page's list is rebuilt from the platform's current apps.
      if (auto page = settingItem())
        if (auto apps = platform()) page->updateVeltAppsWithDatas(apps->getInstallAppsList());
      break;
    case kEventGeneral:
      if (auto settings = settingWindow()) settings->showWithTabID(VLSettingTabIDGeneral);
      break;
    case kEventPushToTalk:
      // Told whether or not the controller stored a change.
      if (auto spots = VLRouterCenter::shared().singletonForProtocol<VLSpotsPTProtocol>())
        spots->hotkeySettingChange(kVLHotkeyPushToTalk);
      break;
    case kEventPersonalWallpaper:
      showTapestrySettingWindow();
      break;
    case kEventUnmuteHosts:
      showUnmuteAudioPrivacyView();
      break;
    case kEventManageApps:
      if (auto apps = platform()) NSWorkspace::sharedWorkspace().openURL(apps->getSettingManageUrl());
      break;
    default:
      break;
  }
}

// The apps platform.

void VLSettingMeetingTab::updateVeltAppsWithDatas(const nlohmann::json& apps) {
  // Without a page the data is dropped. Nothing is lost, because the page fetches the installed
  // apps itself when it appears.
  if (auto page = settingItem()) page->updateVeltAppsWithDatas(apps);
}

void VLSettingMeetingTab::updateVeltAppsWithAutoOpenType(std::int32_t type, const std::string& forAppId) {
  if (auto page = settingItem()) page->updateVeltAppsWithAutoOpenType(type, forAppId);
}

void VLSettingMeetingTab::keepAppsLimitTipIfNeeded() {
  // Works as a one-time follow-up to autoOpenManageBtnClick: that call sets the flag, the next
  // call here shows the tip and clears it, and a further call does nothing until the button is
  // clicked again.
  if (!openVappFromManageApps_) return;
  model()->appsLimitTip.Set(true, true);
  openVappFromManageApps_ = false;
}

void VLSettingMeetingTab::autoOpenManageBtnClick() {
  if (auto settings = settingWindow()) settings->showWithTabID(VLSettingTabIDMeeting);
  // Set before OnManageApps, so a keepAppsLimitTipIfNeeded that follows from it finds the flag.
  openVappFromManageApps_ = true;
  model()->OnManageApps(true);
}

void VLSettingMeetingTab::openAutoOpenSettings() {
  if (auto settings = settingWindow()) settings->showWithTabID(VLSettingTabIDMeeting);
  // Opens the same tab as autoOpenManageBtnClick but leaves the flag alone, so this route brings
  // up no limit tip by itself.
  model()->OnManageApps(false);
}

void VLSettingMeetingTab::openAppSettingMenu() { model()->SwitchToVeltAppItem(); }

void VLSettingMeetingTab::markInstallAppsDataFromCallback() { model()->MarkCallbackDataReceived(true); }

// Applies a changed name or icon to the list on display. With entries "a" and "b" and a note
// holding appId "b" and a new appName but no iconPath, "b" gets the name and keeps its icon, and
// "a" goes back unchanged. A note without an appId is ignored.
void VLSettingMeetingTab::updateDataByNoti(const NSNotification& note) {
  NSJSONPayload info(note.userInfo);
  std::string appId = info.string("appId").value_or("");
  if (appId.empty()) return;
  std::string name = info.string("appName").value_or("");
  std::string icon = info.string("iconPath").value_or("");
  // The picture is loaded as a test, so a path that gives no image leaves the old icon in place.
  bool iconLoads = !icon.empty() && vl_locatedImage(icon) != nullptr;
  std::vector<vui::any> renamed;
  for (const auto& entry : model()->GetSelectedVeltApps()) {
    // This is a copy, so a changed entry has to be pushed as a new value and the whole list set
    // again at the end.
    auto data = entry.get<CMeetingSettingDataModel::AppData>();
    if (data.appId.empty()) continue;  // entries without an app id are left out
    if (data.appId == appId) {
      if (!name.empty()) data.appName = name;
      if (iconLoads) data.iconPath = icon;
      renamed.emplace_back(std::move(data));
    } else {
      renamed.push_back(entry);
    }
  }
  model()->SetSelectedVeltApps(renamed);
}
