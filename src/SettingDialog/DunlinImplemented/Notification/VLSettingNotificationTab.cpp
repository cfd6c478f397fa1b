/*
 * Connects the notifications panel, the shared data model and the services behind them. Panel
 * events come in through onSettingUIEvent and go out to the chat helper, the phone module or a
 * policy. In the other direction, notifications and router events update the model, which the
 * static methods fill from the helper and the phone module. The tab is a router target from its
 * creation in shared(), while addObservers, run when the page appears, adds the chat notifications
 * and the policy target until cleanUp. Services are looked up at each use, and a missing one leads
 * to a skipped action or an off value.
 */
#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationTab.h"

#include "App/IVLSettingNotificationHelper.h"
#include "App/VCCNotifitionSettingProtocol.h"
#include "App/VLChatUIInterfaceProtocol.h"
#include "App/VLSipCallProtocol.h"
#include "App/VLSipCallerIDs.h"
#include "AppKit/NSWorkspace.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Curlew/CNotifSoundsSettingDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSProcessInfo.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSString.h"
#include "Helper/VLSTChatHelper.h"
#include "Plover/PolicyStore.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelper.h"
#include "SettingDialog/Registry/VLSettingBuiltInTabs.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLToast.h"
#include "Starling/VLUtil.h"

namespace {

using Model = CNotifSoundsSettingDataModel;

// Panel events of the notification range.
enum NotificationEvent : std::uint32_t {
  // These must equal the ids the panel puts in eventId. The numbering has gaps: 222, 223, 227 and
  // 238 have no entry here, and an event with such an id reaches the default case and does
  // nothing.
  kEventShareLineGroupContacts = 217,
  kEventCallQueuesContacts = 218,
  kEventShareLineAppearanceContacts = 219,
  kEventCustomRingtones = 220,
  kEventPlaySoundForChat = 221,
  kEventDoNotDisturb = 224,
  kEventDoNotDisturbFrom = 225,
  kEventDoNotDisturbTo = 226,
  kEventIncomingCallBlock = 228,
  kEventMuteInCall = 229,
  kEventPolicy696 = 230,
  kEventPolicy721 = 231,
  kEventPolicy720 = 232,
  kEventMessageNotifications = 233,
  kEventMessageNotificationChoice = 234,
  kEventChatExceptions = 235,
  kEventChatKeywords = 236,
  kEventChatContacts = 237,
  kEventActivityCenter = 239,
  kEventSystemNotificationSettings = 240,
  kEventContactCentreNotice = 241,
};

constexpr vpref::vPolicyId kPolicyPlaySoundForChat = 348;
constexpr vpref::vPolicyId kPolicy696 = 696;
constexpr vpref::vPolicyId kPolicy720 = 720;
constexpr vpref::vPolicyId kPolicy721 = 721;
// The one policy policyUpdate acts on; updates of other ids are only logged.
constexpr std::int32_t kPolicyReloadWhenLoggedOut = 152;
// The stored type for no chat notifications. The page's initNewChatSettings reads the same 2 back
// as an unchecked box, so the two must stay in step.
constexpr std::int64_t kNotificationsOff = 2;
// The panel's choice runs the other way round: choice 0 is block type 1, and choice 1 is block
// type 0. Both the event handler and classUpdateIncomingCallFocusControl convert between them.
constexpr std::int32_t kBlockTypeBlocked = 1;
constexpr int kCallerIdRingtoneType = 2;
constexpr std::int64_t kNotificationIdFromVersion = 13;

std::shared_ptr<IVLSettingNotificationHelper> helper() {
  return VLRouterCenter::shared().singletonForProtocol<IVLSettingNotificationHelper>();
}
std::shared_ptr<VLSipCallProtocol> callingModule() {
  return VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>();
}

// The settings window the helper's dialogs open over; nil while it was never built.
std::shared_ptr<NSWindow> settingsWindow(const VLSettingNotificationTab& tab) {
  auto settings = tab.settingWindow();
  return settings && settings->isWindowLoaded() ? settings->window() : nullptr;
}

// The value may arrive as a number or as a boolean, so either reading being true stores 1: a
// number 3 and a boolean true both give 1, while 0 and false give 0.
void writePolicy(vpref::vPolicyId id, const vui::any& value) {
  Bsk::UpdateUserSettingAsBoolean(id, static_cast<int>(value.intValue() != 0 || value.boolValue()), 1, nullptr);
}

// 0 and 1 are the selector's two choices; anything else turns chat
// notifications off.
std::int64_t notifyType(std::int64_t choice) { return choice == 0 || choice == 1 ? choice : kNotificationsOff; }

// For the redraw states the change is the signal, not the value: true becomes false on one call
// and true again on the next, so neither value means "redraw needed".
void flip(vui::State<bool>& state, bool flag = true) { state.Set(!state.Get(), flag); }

}  // namespace

// Registration needs the owning shared_ptr, which does not exist yet inside a constructor, so the
// factory registers the tab after make_shared. The policy target is not registered here but in
// addObservers.
std::shared_ptr<VLSettingNotificationTab> VLSettingNotificationTab::shared() {
  return VLSingleton<VLSettingNotificationTab>::shared([] {
    auto tab = std::make_shared<VLSettingNotificationTab>();
    VLRouterCenter::shared().registerTartget<VLSettingRingToneHelperEvent>(tab);
    VLRouterCenter::shared().registerTartget<VLSIPCallHelperProtocol>(tab);
    return tab;
  });
}

// Makes the class known to the router under its protocol, which is how onReceiveCallSettingUpdated
// finds the tab through singletonForProtocol.
void VLSettingNotificationTab::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingNotificationTab>(VLClass<VLSettingNotificationTab>{});
}

// Repeats the removals of cleanUp, so a tab destroyed without that call leaves no registration
// behind. The unnamed removeObserver drops the three chat notifications at once.
VLSettingNotificationTab::~VLSettingNotificationTab() {
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<VLSettingRingToneHelperEvent>(this);
  router.unregisterTartget<VLSIPCallHelperProtocol>(this);
  NSNotificationCenter::defaultCenter().removeObserver(this);
  router.unregisterTartget<VLSTPolicyUpdateProtocol>(this);
}

// The registry gets a visibility test that asks the page class itself, so it needs no tab instance
// and ignores the id passed in.
void VLSettingNotificationTab::registerTab() {
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDNotification,
                              [](VLSettingTabID) { return VLSettingNotificationViewController::isVisible(); });
}

void VLSettingNotificationTab::onMain(std::function<void(VLSettingNotificationTab&)> block) {
  if (NSThread::isMainThread()) {
    block(*this);
    return;
  }
  // The queued block owns a strong reference, so the tab stays alive until it has run. A caller on
  // another thread gets control back before the block's work is done.
  dispatch_async(dispatch_get_main_queue(), [self = strongSelf(this), block = std::move(block)] { block(*self); });
}

// Life cycle and observers.

void VLSettingNotificationTab::cleanUp() {
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<VLSettingRingToneHelperEvent>(this);
  router.unregisterTartget<VLSIPCallHelperProtocol>(this);
  removeObservers();
  // removeObservers leaves this flag alone, so it is cleared here; while it stays true,
  // addObservers returns at once and adds nothing.
  addObserversIsCalled_ = false;
  VLSettingPageTab::cleanUp();
}

void VLSettingNotificationTab::addObservers() {
  // The page calls this each time it appears. Without the flag, the second showing would add the
  // same observers again.
  if (addObserversIsCalled_) return;
  addObserversIsCalled_ = true;
  auto& center = NSNotificationCenter::defaultCenter();
  // Pairs one count state of the model with the helper method that supplies it, so a single
  // handler body serves three notifications. The helper is asked when the notification arrives; if
  // there is none, the old count stays.
  auto count = [](vui::State<int> Model::*state, std::int64_t (IVLSettingNotificationHelper::*ask)()) {
    return [state, ask](const NSNotification&) {
      auto h = helper();
      if (!h) return;
      (Model::GetInstance()->*state).Set(static_cast<int>(((*h).*ask)()), true);
    };
  };
  center.addObserver(this, kGroupNotification, nullptr,
                     count(&Model::exceptionGroupCount, &IVLSettingNotificationHelper::getExceptionGroupCount));
  center.addObserver(this, kKeywordsNotification, nullptr,
                     count(&Model::keywordCount, &IVLSettingNotificationHelper::getKeywordCount));
  center.addObserver(this, kContactsNotification, nullptr,
                     count(&Model::exceptionContactCount, &IVLSettingNotificationHelper::getExceptionContactCount));
  VLRouterCenter::shared().registerTartget<VLSTPolicyUpdateProtocol>(strongSelf(this));
}

void VLSettingNotificationTab::removeObservers() {
  auto& center = NSNotificationCenter::defaultCenter();
  for (const char* name : {kGroupNotification, kKeywordsNotification, kContactsNotification})
    center.removeObserver(this, name);
  VLRouterCenter::shared().unregisterTartget<VLSTPolicyUpdateProtocol>(this);
}

void VLSettingNotificationTab::windowWillActivate() {
  VLSettingPageTab::windowWillActivate();
  Model::GetInstance()->chatEnabled.Set(VLSTChatHelper::chatEnabled(), false);
}

void VLSettingNotificationTab::windowDidBecomeKey() {
  // The permission can change in the system's settings while this window is in the background, so
  // it is read again when the window becomes key. GetInstanceIfExists keeps a mere focus change
  // from creating the model.
  if (auto* model = Model::GetInstanceIfExists()) model->RefreshUpcomingMeetingsNotificationPermission();
}

// IVLSettingNotificationTab and the phone module.

void VLSettingNotificationTab::onIncomingCallRingtoneSettingsChanged() {
  onMain([](VLSettingNotificationTab& self) {
    if (auto page = self.settingItem()) page->onIncomingCallRingtoneSettingsChanged();
  });
}

void VLSettingNotificationTab::onCallQueueSettingUpdated() {
  onMain([](VLSettingNotificationTab& self) {
    auto h = helper();
    // Playback stops only if the helper exists and returns true. The window passed to it can be
    // null when the settings window is not loaded.
    if (h && h->onCallQueueSettingUpdated(settingsWindow(self))) stopNotiPanelRingtonePlayback();
  });
}

void VLSettingNotificationTab::updateIncomingCallFocusControl() { classUpdateIncomingCallFocusControl(); }

// A report with updated false is dropped before any thread change. Otherwise the tab is looked up
// through the router on the main thread, and its ringtone refresh runs.
void VLSettingNotificationTab::onReceiveCallSettingUpdated(bool updated) {
  if (!updated) return;
  onMain([](VLSettingNotificationTab&) {
    if (auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingNotificationTab>())
      tab->onIncomingCallRingtoneSettingsChanged();
  });
}

void VLSettingNotificationTab::policyUpdate(std::int32_t policyID) {
  onMain([policyID](VLSettingNotificationTab& self) {
    VLSettingLog("policy = %d", policyID);
    // Both conditions are needed for a reload: policy 152 while logged in does nothing more, nor
    // does another policy while logged out.
    if (policyID != kPolicyReloadWhenLoggedOut || VLSettingHelper::isLogin()) return;
    if (auto settings = self.settingWindow()) settings->reloadTabs(false);
  });
}

void VLSettingNotificationTab::onRingtoneDownloadDidFailed() {
  onMain([](VLSettingNotificationTab& self) {
    auto page = self.settingItem();
    if (!page || !page->isViewAppeared()) return;
    auto settings = self.settingWindow();
    auto coordinator = settings ? settings->toastCoordinator() : nullptr;
    // The identifier keeps repeated failures from stacking toasts: while one is up, further
    // failures add nothing. The page removes the toast by the same identifier when it disappears.
    if (!coordinator || coordinator->fetchToastWithIdentifier(kRingtonesDownloadFailedToast)) return;
    auto toast = VLToast::toastWithType(VLToastTypeWarning,
                                        localizedString("LN_VUIST_Notification_Ringtones_DownloadFailedToast_906212"));
    // The retry action goes to the ringtone helper's shared instance rather than to the tab, and
    // the cast turns the generic target back into that type before retryDownload.
    toast->setTarget(VLSettingRingToneHelper::shared(), [](const std::shared_ptr<NSObject>& target, const auto&) {
      if (auto updater = std::dynamic_pointer_cast<VLSettingRingToneHelper>(target)) updater->retryDownload();
    });
    toast->setActionName(localizedString("Retry"));
    toast->setAlwaysShowCloseButton(true);
    toast->setIdentifier(kRingtonesDownloadFailedToast);
    coordinator->addToast(toast);
  });
}

// Panel events.

void VLSettingNotificationTab::onSettingUIEvent(VUIClientSettingEventParam* eventParam) {
  if (!eventParam) return;
  const auto& value = eventParam->arg1;
  // Opens one of the helper's dialogs over the settings window. stopFirst is true for the ringtone
  // events 217 to 220, so a preview does not play on beneath the dialog, and false for the chat
  // dialogs.
  auto withHelper = [this](void (IVLSettingNotificationHelper::*open)(const std::shared_ptr<NSWindow>&),
                           bool stopFirst) {
    if (stopFirst) stopNotiPanelRingtonePlayback();
    if (auto h = helper()) ((*h).*open)(settingsWindow(*this));
  };
  switch (eventParam->eventId) {
    case kEventShareLineGroupContacts:
      return withHelper(&IVLSettingNotificationHelper::onShareLineGroupContactClick, true);
    case kEventCallQueuesContacts:
      return withHelper(&IVLSettingNotificationHelper::onCallQueuesContactClick, true);
    case kEventShareLineAppearanceContacts:
      return withHelper(&IVLSettingNotificationHelper::onShareLineAppearanceContactClick, true);
    case kEventCustomRingtones:
      return withHelper(&IVLSettingNotificationHelper::customRingToneManageDidClick, true);
    case kEventPlaySoundForChat:
      return writePolicy(kPolicyPlaySoundForChat, value);
    case kEventDoNotDisturb:
      if (auto h = helper()) h->updateDNDSettingsWithEnable(value.boolValue());
      return;
    case kEventDoNotDisturbFrom:
    case kEventDoNotDisturbTo:
      // Editing either end of the period counts as switching do-not-disturb on, so true is passed
      // whatever the event's value holds.
      if (auto h = helper()) h->updateDNDSettingsWithEnable(true);
      return;
    case kEventIncomingCallBlock:
      if (auto phone = callingModule())
        phone->setIncomingCallNotificationBlockType(value.intValue() == 0 ? kBlockTypeBlocked : 0);
      return;
    case kEventMuteInCall:
      VLSTChatHelper::onMuteNoti(value.boolValue());
      // Posted after onMuteNoti has taken the new value, so an observer that reacts by reading the
      // setting does not run ahead of it.
      NSNotificationCenter::defaultCenter().postNotificationName(kMuteNotifications, this);
      return;
    case kEventPolicy696:
      return writePolicy(kPolicy696, value);
    case kEventPolicy721:
      return writePolicy(kPolicy721, value);
    case kEventPolicy720:
      return writePolicy(kPolicy720, value);
    case kEventMessageNotifications:
      // Switching on brings back the choice the model still holds: with choice 1 stored, on sends
      // type 1 and off sends type 2. The stored choice is not changed by switching off here.
      onNotiSetting(value.boolValue() ? notifyType(Model::GetInstance()->messageNotificationChoice.Get())
                                      : kNotificationsOff);
      return;
    case kEventMessageNotificationChoice:
      return onNotiSetting(notifyType(value.intValue()));
    case kEventChatExceptions:
      return withHelper(&IVLSettingNotificationHelper::chatExceptionManageDidClick, false);
    case kEventChatKeywords:
      return withHelper(&IVLSettingNotificationHelper::onChatKeywordsManageClick, false);
    case kEventChatContacts:
      return withHelper(&IVLSettingNotificationHelper::chatContactsManageDidClick, false);
    case kEventActivityCenter:
      if (auto h = helper()) h->openActivityCenter();
      return;
    case kEventSystemNotificationSettings:
      NSWorkspace::sharedWorkspace().openURL(systemNotificationSettingsAddress());
      return;
    case kEventContactCentreNotice:
      VLRouterCenter::shared().posterForProtocol<VCCNotifitionSettingProtocol>().post(
          [](VCCNotifitionSettingProtocol& target) { target.onCCMessageNotifySettingChanged(); });
      return;
    default:
      return;
  }
}

// Major version 12 gets the plain address. From 13 on, the application's bundle identifier is
// added as a query, which stays empty if there is no main bundle.
std::string VLSettingNotificationTab::systemNotificationSettingsAddress() {
  constexpr const char* kAddress = "x-apple.systempreferences:com.apple.preference.notifications";
  if (NSProcessInfo::processInfo().operatingSystemVersion().majorVersion < kNotificationIdFromVersion) return kAddress;
  auto app = NSBundle::mainBundle();
  return std::string(kAddress) + "?id=" + (app ? app->bundleIdentifier() : std::string());
}

// Class side.

void VLSettingNotificationTab::onNotiSetting(std::int64_t type) {
  auto h = helper();
  if (!h) return;
  h->settingReceiveNotifyMsgType(type);
  postSettingNotification(type);
}

// Collects the groups whose own setting type is 0 and maps each id to the new type. With group a
// at 0, group b at 1 and type 2, the result is {"a": 2}. Null sessions, single chats and groups
// without an id are skipped, and without a helper no group qualifies.
void VLSettingNotificationTab::postSettingNotification(std::int64_t type) {
  auto sessions = VLSTChatHelper::chatSessions();
  if (sessions.empty()) return;
  auto h = helper();
  nlohmann::json groups = nlohmann::json::object();
  for (const auto& session : sessions) {
    if (!session || !session->isGroup()) continue;
    auto group = session->getSessionGroup();
    if (!group || group->m_gID.empty()) continue;
    if (h && h->getGroupNotifySettingType(group->m_gID) == 0) groups[group->m_gID] = type;
  }
  // An empty map is not posted. The tab observes this same name once addObservers has run, so
  // posting also refreshes exceptionGroupCount.
  if (!groups.empty()) NSNotificationCenter::defaultCenter().postNotificationName(kGroupNotification, nullptr, groups);
}

void VLSettingNotificationTab::stopNotiPanelRingtonePlayback() {
  auto* model = Model::GetInstance();
  // With no preview running there is nothing to stop, and returning here spares every row a
  // needless redraw.
  if (model->previewRingtone() == Model::kNoPreview) return;
  model->OnStopPlayRingtone();
  // Cleared before the redraw states are flipped, so a row that redraws in response no longer
  // finds itself as the preview.
  model->setPreviewRingtone(Model::kNoPreview);
  flip(model->callerIdRowsRedraw);
  flip(model->sharedLineGroupsRedraw);
  flip(model->callQueuesRedraw);
  flip(model->sharedLineAppearancesRedraw);
  for (const auto& row : model->callerIdRingtones.Get())
    if (row.holds<Model::RingtoneData>()) {
      auto data = row.get<Model::RingtoneData>();  // shares the model's states
      flip(data.redraw);
    }
}

void VLSettingNotificationTab::updateNotificationCounts() {
  auto* model = Model::GetInstance();
  auto h = helper();
  if (!h) {
    // Without the helper the counts are unknown: they keep their last values and are marked not
    // ready, instead of being shown as zero.
    for (auto* ready :
         {&model->keywordCountReady, &model->exceptionGroupCountReady, &model->exceptionContactCountReady})
      ready->Set(false, true);
    return;
  }
  auto keywords = h->getKeywordCount();
  auto contacts = h->getExceptionContactCount();
  auto groups = h->getExceptionGroupCount();
  model->keywordCount.Set(static_cast<std::int32_t>(keywords), true);
  model->exceptionGroupCount.Set(static_cast<std::int32_t>(groups), true);
  model->exceptionContactCount.Set(static_cast<std::int32_t>(contacts), true);
  // The ready states are set last, so a count is never announced as ready before its new value is
  // in the model.
  for (auto* ready : {&model->keywordCountReady, &model->exceptionGroupCountReady, &model->exceptionContactCountReady})
    ready->Set(true, true);
}

// Run when the page appears and before a search. A missing phone module gives false for every
// feature here, and the two calls at the end handle its absence themselves.
void VLSettingNotificationTab::updatePhoneRelatedSettings() {
  auto* model = Model::GetInstance();
  auto phone = callingModule();
  model->sipFeatureEnabled.Set(phone && phone->isSIPFeatureEnabled(), true);
  model->sipFeatureEnabledForRingtones.Set(phone && phone->isSIPFeatureEnabled(), true);
  model->mitelEnabled.Set(phone && phone->isMitelEnabled(), true);
  classUpdateIncomingCallFocusControl();
  updateIncomingCallRingtoneSettings();
}

void VLSettingNotificationTab::classUpdateIncomingCallFocusControl() {
  auto* model = Model::GetInstance();
  auto phone = callingModule();
  model->focusControlAvailable.Set(
      phone && phone->isCloudPBXEnable() && phone->isEnableIncomingCallNotificationFocusControl(), true);
  // The flag is filled by the phone module. Without one it stays false and the type is 0, so the
  // model gets choice 1 and a negated flag of true.
  bool flag = false;
  std::int32_t type = phone ? phone->getIncomingCallNotificationBlockType(&flag) : 0;
  model->incomingCallBlockChoice.Set(type == kBlockTypeBlocked ? 0 : 1, false);
  model->incomingCallBlockFlagNegated.Set(!flag, true);
}

void VLSettingNotificationTab::updateIncomingCallRingtoneSettings() {
  auto* model = Model::GetInstance();
  model->callerIdRingtones.Set({}, true);
  // These stay false unless the phone feature is on and returns a list, so switching the feature
  // off also clears the presence of all three kinds of shared rows.
  bool groupsFound = false, queuesFound = false, appearancesFound = false;
  auto phone = callingModule();
  bool phoneOn = phone && phone->isSIPFeatureEnabled();
  std::vector<vui::any> rows;
  if (phoneOn) {
    if (auto list = phone->getCallerIDListForRingtone()) {
      for (const auto& caller : list->userCallerIDs) {
        if (!caller.firstNumber) continue;
        // The label depends on the extension: a caller without one gets the direct-number text,
        // another the extension text. The first number follows after a space in both cases.
        auto label = localizedString(caller.extensionNumber.empty() ? "LN_Setting_Phone_DirectNum_Txt_31438"
                                                                    : "LN_Phone_Setting_Extension_Txt_166156");
        Model::RingtoneData data;
        data.displayName = label + " " + *caller.firstNumber;
        data.number = *caller.firstNumber;
        // The number is the key to the row's ringtone choice, so data.number must be set before
        // this lookup.
        data.selectedIndex.Set(model->GetSelectRingtoneIndex(kCallerIdRingtoneType, data.number), true);
        rows.emplace_back(data);
      }
      groupsFound = !list->slgCallerIDs.empty();
      queuesFound = !list->cqCallerIDs.empty();
      appearancesFound = !list->slaCallerIDs.empty();
    }
  }
  model->callerIdRingtones.Set(rows, true);
  flip(model->callerIdRowsRedraw);
  model->phoneAndHelperPresent.Set(phoneOn && helper() != nullptr, true);
  flip(model->sharedLineGroupsRedraw);
  model->sharedLineGroupsPresent.Set(groupsFound, true);
  flip(model->callQueuesRedraw);
  model->callQueuesPresent.Set(queuesFound, true);
  flip(model->sharedLineAppearancesRedraw);
  model->sharedLineAppearancesPresent.Set(appearancesFound, true);
}
