/*
 * Reads and writes chat settings kept in several places: the notification manager, the policy
 * store, user defaults, the sidebar and the chat module. Read methods turn stored values into page
 * indexes or flags, with a fixed answer when the store is missing. Write methods do the reverse,
 * and many of them also report the change and post a notification. The shared instance observes
 * such notifications and mostly reads the setting again into the data model, so a write must come
 * before its post. The thread choice differs: it is stored only once a restart is confirmed.
 */
#include "Helper/VLSTChatHelper.h"

#include <algorithm>
#include <cctype>

#include "App/INBPTSettingHelper.h"
#include "App/IPTAccountService.h"
#include "App/IVLPTUIHelper.h"
#include "App/IVeltMessenger.h"
#include "App/NotificationSettingMgr.h"
#include "App/VLBuddyProfileCardProtocol.h"
#include "App/VLCEventTrackerProtocol.h"
#include "App/VLChatUIInterfaceProtocol.h"
#include "App/VLSidebarLeftTabProtcol.h"
#include "App/VLTranslationManagerProtocol.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Base/VLPTServiceNumbers.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Curlew/CHiveChatSettingDataModel.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSUserDefaults.h"
#include "Plover/PolicyStore.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSScene.h"
#include "Starling/VLPopupAlertViewController.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "Wren/VLThreadDataProvider.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"

namespace {
constexpr vpref::vPolicyId kPolicyPlaySoundForIMMessage = 348;
constexpr vpref::vPolicyId kPolicyGoIdleMinutes = 481;
constexpr vpref::vPolicyId kPolicyNoLinkPreview = 694;
constexpr vpref::vPolicyId kPolicyChatListLook = 712;
constexpr vpref::vPolicyId kPolicyThreadSortType = 719;
// The one sort type for which isDropThread answers false; 0 and other values answer true.
constexpr std::uint32_t kThreadSortDropped = 1;

constexpr std::int32_t kOptionStartAtFirstUnread = 3;
constexpr std::int32_t kOptionUnreadForChannels = 5;
constexpr std::int32_t kOptionUnreadForCMCs = 6;
constexpr std::int32_t kOptionReceivedMessages = 7;
constexpr std::int32_t kSidebarOneSectionOpened = 5;
constexpr std::int32_t kSidebarSeparateChatsAndChannels = 6;
constexpr std::int32_t kTrackTypeButton = 8;

constexpr const char* kBounceKey = "BounceApplicationSetting";
constexpr const char* kAppBridgeGeneralSettingUpdate = "DLEv_Ntf_GeneralSettingUpdate";

// Setting names of the interaction reports.
enum : std::int32_t {
  kTrackOneSection = 70,
  kTrackSeparate = 71,
  kTrackLinkPreview = 76,
  kTrackStatusMinutes = 77,
  kTrackBounce = 78,
  kTrackBlockedUsers = 79,
  kTrackDropThread = 82,
  kTrackWhenViewingUnread = 83,
  kTrackMuteInCall = 92,
};

// The option record with its pre-set fields, filled by the manager; none
// without the manager or when the query fails.
std::optional<NotificationSettingOption> queryOption(std::int32_t type) {
  auto* mgr = VLSettingHelper::notifySettingMgr();
  if (!mgr) return std::nullopt;
  NotificationSettingOption option;
  // The type has to be set before the query, since it tells the manager which option is wanted.
  option.type = type;
  if (!mgr->GetOption(option)) return std::nullopt;
  return option;
}

std::int32_t policyInt(vpref::vPolicyId id) {
  std::int32_t value = 0;
  // The result is not checked: value starts at 0, and that is what callers get if the query leaves
  // it untouched.
  Bsk::QueryInt32PolicyValueFromMemory(id, value);
  return value;
}

bool policyBool(vpref::vPolicyId id) {
  bool value = false;
  // A policy that cannot be read counts as false, whatever the query left in value.
  return Bsk::QueryBooleanPolicyValueFromMemory(id, value) && value;
}

std::shared_ptr<VLSidebarLeftTabProtcol> sidebar() {
  return VLRouterCenter::shared().singletonForProtocol<VLSidebarLeftTabProtcol>();
}

std::shared_ptr<VLChatUIInterfaceProtocol> chatUI() {
  return VLRouterCenter::shared().singletonForProtocol<VLChatUIInterfaceProtocol>();
}

// localizedStandardCompare: case-insensitive, digits compared as numbers.
bool standardLess(const std::string& a, const std::string& b) {
  // Digit runs compare by value, so "a2" sorts before "a10", although the character 1 comes before
  // 2.
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      std::size_t i2 = i, j2 = j;
      while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
      while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
      // At most 18 digits are converted, because stoull throws when a number does not fit, and 18
      // nines still fit in 64 bits.
      const auto x = std::stoull(a.substr(i, std::min<std::size_t>(i2 - i, 18)));
      const auto y = std::stoull(b.substr(j, std::min<std::size_t>(j2 - j, 18)));
      if (x != y) return x < y;
      // Equal numbers are skipped as whole runs, so "a01b" and "a1c" go on to compare b with c.
      i = i2, j = j2;
      continue;
    }
    const int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[j]));
    if (ca != cb) return ca < cb;
    ++i, ++j;
  }
  // At least one text is used up here, and the one with less left sorts first: "en" comes before
  // "en-US". Equal rests give false, as std::stable_sort needs a strict ordering.
  return a.size() - i < b.size() - j;
}

// Pages see only positions in this order. supportedLanguages lists names by it and
// onTranslationTargetLanguage turns a position back into a code, so both must use this same sort.
std::vector<std::string> sortedLanguageCodes(VLTranslationManagerProtocol& translation) {
  auto codes = translation.supportedLanguages();
  std::stable_sort(codes.begin(), codes.end(), standardLess);
  return codes;
}

// Gives notifications a sender where there is no instance. Only the address of the tag counts: it
// is the same on each call and belongs to no other object.
const void* chatHelperClass() {
  static const char tag = 0;
  return &tag;
}
}  // namespace

std::shared_ptr<VLSTChatHelper> VLSTChatHelper::shared() {
  return VLSingleton<VLSTChatHelper>::shared([] {
    auto helper = std::make_shared<VLSTChatHelper>();
    // Observers are added after make_shared because they take weak pointers, and those need a
    // shared owner, which does not exist yet inside a constructor.
    helper->addObservers();
    return helper;
  });
}

// The observers are registered under this address, so they have to be removed before the object is
// gone.
VLSTChatHelper::~VLSTChatHelper() { NSNotificationCenter::defaultCenter().removeObserver(this); }

// Availability.

bool VLSTChatHelper::IMEnabled() {
  auto account = accountService();
  if (isServiceInterfaceMissing(account)) return false;
  auto* profile = account.QueryInterface<IPTAccountProfile>(VLPTServiceNumbers::kAccountProfileInterface);
  return profile && profile->IsIMEnabled() != 0;
}

bool VLSTChatHelper::chatEnabled() {
  if (!IMEnabled()) return false;
  auto* messenger = veltMessenger();
  auto* mode = messenger ? messenger->GetModeObject() : nullptr;
  if (!mode) return false;
  const std::int32_t value = messenger->GetChatOptionValue();
  // In mode 2 chat is on unless the option is 1; in other modes it is on only if the option is 2.
  // An option of 0 therefore means on in mode 2 and off elsewhere.
  return mode->GetMode() == 2 ? value != 1 : value == 2;
}

bool VLSTChatHelper::settingChatTabVisible() {
  auto* messenger = veltMessenger();
  auto* mode = messenger ? messenger->GetModeObject() : nullptr;
  if (!mode) return false;
  // The restriction counts only in mode 2; in other modes the tab is visible even when it is set.
  return !(mode->GetMode() == 2 && messenger->IsChatTabRestricted() != 0);
}

bool VLSTChatHelper::isNewChatDropdownEnabled() {
  auto* messenger = veltMessenger();
  return messenger && messenger->IsNewChatDropdownEnabled() != 0;
}

bool VLSTChatHelper::isPlaySoundForIMMessage() { return policyBool(kPolicyPlaySoundForIMMessage); }

bool VLSTChatHelper::isEnableShowUserName() {
  auto* agent = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoAgent();
  auto* config = agent ? agent->GetVideoConfig() : nullptr;
  return config && config->IsShowUserNameEnabled(VLPSSceneDefault, nullptr) != 0;
}

std::vector<std::shared_ptr<VLChatSession>> VLSTChatHelper::chatSessions() {
  auto ui = chatUI();
  return ui ? ui->chatSessions() : std::vector<std::shared_ptr<VLChatSession>>{};
}

std::int64_t VLSTChatHelper::receiveNotifyMessagesType() {
  auto option = queryOption(kOptionReceivedMessages);
  if (!option) return 1;
  if (option->receiveMode == 2) return 2;
  // Sub-mode 4 gives 1 and other sub-modes give 0. A mode other than 1 or 2 also gives 0, unlike a
  // failed query, which gives 1.
  if (option->receiveMode == 1) return option->receiveSubMode == 4 ? 1 : 0;
  return 0;
}

std::int32_t VLSTChatHelper::getMessengerGoIdleInMinutes() {
  auto* helper = ptSettingHelper();
  return helper ? helper->GetGoIdleInMinutes() : -1;
}

// Notification options.

VLChatSettingOptionFlags VLSTChatHelper::settingOptionWithStartAtFirstUnreadForChannels() {
  VLChatSettingOptionFlags flags;
  auto option = queryOption(kOptionStartAtFirstUnread);
  if (!option) {
    // Starting at the first unread message is the default when nothing can be read, while the
    // other flags stay false. The two unread queries below leave all their flags false in that
    // case.
    flags.startAtFirstUnread = true;
    return flags;
  }
  flags.on = option->value != 0;
  flags.startAtFirstUnread = option->hintLineMode == 1;
  return flags;
}

VLChatSettingOptionFlags VLSTChatHelper::settingOptionWithShowUnreadForChannels() {
  VLChatSettingOptionFlags flags;
  if (auto option = queryOption(kOptionUnreadForChannels)) {
    flags.on = option->value != 0;
    flags.privateUnreadBadge = option->privateUnreadBadge != 0;
  }
  return flags;
}

VLChatSettingOptionFlags VLSTChatHelper::settingOptionWithShowUnreadForCMCs() {
  VLSettingLogEmpty();
  VLChatSettingOptionFlags flags;
  if (auto option = queryOption(kOptionUnreadForCMCs)) {
    flags.on = option->value != 0;
    flags.cmcUnreadCount = option->cmcUnreadCount != 0;
  }
  return flags;
}

// Sidebar configuration.

bool VLSTChatHelper::setSidebarConfigurationOptionWithType(std::int32_t type, bool isChecked, bool notify) {
  auto* mgr = notifySettingMgr();
  if (!mgr) return false;
  std::int32_t value = isChecked ? 1 : 0;
  const std::int32_t result = mgr->SetSidebarOption(type, value);
  // Posted after the write and whatever its result, because onSidebarConfigurationChanged reads
  // the option back from the manager. The post carries only the type and the notify flag, not the
  // new value.
  NSNotificationCenter::defaultCenter().postNotificationName("kVQSettingSidebarConfigurationChanged", nullptr,
                                                             {{"type", type}, {"notify", notify ? 1 : 0}});
  return result != 0;
}

bool VLSTChatHelper::getSidebarConfigurationOptionWitheType(std::int32_t type, bool* isMandatory) {
  auto* mgr = notifySettingMgr();
  // On this exit isMandatory is left untouched, so a caller that passes a pointer must set the
  // variable first.
  if (!mgr) return false;
  std::int32_t mandatory = 0;
  const std::int32_t on = mgr->GetSidebarOption(type, mandatory);
  if (isMandatory) *isMandatory = mandatory != 0;
  return on != 0;
}

std::int32_t VLSTChatHelper::indexOfSeparateChatsAndChannels() {
  return getSidebarConfigurationOptionWitheType(kSidebarSeparateChatsAndChannels, nullptr) ? 1 : 0;
}

bool VLSTChatHelper::isEnableSeparateChatsAndChannels() {
  bool mandatory = false;
  getSidebarConfigurationOptionWitheType(kSidebarSeparateChatsAndChannels, &mandatory);
  // The user may choose unless the option is mandatory. Since mandatory starts as false, a missing
  // manager leaves the choice enabled.
  return !mandatory;
}

void VLSTChatHelper::onSeparateChatsAndChannels(std::int32_t index, bool notify) {
  const bool separate = index == 1;
  VLSettingLog("isSeparate:%d", separate);
  trackSettingInteractionWithName(kTrackSeparate, separate);
  setSidebarConfigurationOptionWithType(kSidebarSeparateChatsAndChannels, separate, notify);
}

std::int32_t VLSTChatHelper::indexOfOneSectionOpened() {
  // The order is the reverse of the separate chats setting: on is index 0 here and index 1 there.
  // A missing manager reads as off, which gives 1 here and 0 there.
  return getSidebarConfigurationOptionWitheType(kSidebarOneSectionOpened, nullptr) ? 0 : 1;
}

void VLSTChatHelper::onOneSectionOpened(std::int32_t index) {
  const bool oneSection = index == 0;
  VLSettingLog("isOneSection:%d", oneSection);
  trackSettingInteractionWithName(kTrackOneSection, oneSection);
  setSidebarConfigurationOptionWithType(kSidebarOneSectionOpened, oneSection, true);
}

void VLSTChatHelper::onResetDefault() {
  NSNotificationCenter::defaultCenter().postNotificationName("kVQSettingResetSidebarLeftTab");
}

// Unread messages.

bool VLSTChatHelper::setHintLineForChannels(bool startAtFirstUnread) {
  auto* mgr = notifySettingMgr();
  // The stored modes are 1 for the first unread message and 2 for the other choice; the reading
  // side tests for 1. Only a result of exactly 1 counts as success.
  return mgr && mgr->SetHintLine(startAtFirstUnread ? 1 : 2) == 1;
}

void VLSTChatHelper::onWhenViewingUnread(std::int32_t index) {
  // The old state must be read before the write, or the report would show the new one twice. Going
  // from index 0 to index 1 reports "1" and then "0".
  const bool wasFirst = settingOptionWithStartAtFirstUnreadForChannels().startAtFirstUnread;
  trackSettingInteractionWithName(kTrackWhenViewingUnread, 5, wasFirst ? "1" : "0", index == 0 ? "1" : "0", nullptr);
  setHintLineForChannels(index == 0);
}

std::int32_t VLSTChatHelper::indexOfWhenViewingUnread() {
  const bool first = settingOptionWithStartAtFirstUnreadForChannels().startAtFirstUnread;
  VLSettingLog("bStartFirstUnread: %d", first);
  return first ? 0 : 1;
}

void VLSTChatHelper::onUnreadBadgeForPrivate(bool show) {
  auto* mgr = notifySettingMgr();
  if (!mgr) return;
  // The observer in addObservers reads the badge setting back, so the write has to come before the
  // post. Without the manager nothing is posted.
  mgr->SetPrivateUnreadBadge(show);
  NSNotificationCenter::defaultCenter().postNotificationName("kVQSettingOnlyShowUnreadForPrivateAndMentions");
}

bool VLSTChatHelper::isUnreadBadgeForPrivateShow() {
  return settingOptionWithShowUnreadForChannels().privateUnreadBadge;
}

bool VLSTChatHelper::setShowUnreadForCMCs(bool show) {
  auto* mgr = notifySettingMgr();
  return mgr && mgr->SetCMCUnreadCount(show) != 0;
}

void VLSTChatHelper::onCMCsUnreadCount(bool show) {
  VLSettingLogEmpty();
  // The result is ignored and the post goes out even if the write fails. The observer then reads
  // what the manager holds, so the model follows the stored value and not the requested one.
  setShowUnreadForCMCs(show);
  NSNotificationCenter::defaultCenter().postNotificationName("kVQSettingOnlyShowUnreadForCMCs");
}

bool VLSTChatHelper::isCMCsUnreadCountShow() { return settingOptionWithShowUnreadForCMCs().cmcUnreadCount; }

// Side bar tab counts.

void VLSTChatHelper::onTabCountType(std::int32_t index, const std::string& identifier) {
  auto bar = sidebar();
  if (!bar) return;
  // The inverse of the read below.
  const std::int32_t countType = index <= 0 ? 1 : index + 2;
  // Indexes 0, 1 and 2 arrive here as types 1, 3 and 4, and a negative index as type 1. The badge
  // is told of the change only when the sidebar accepts the new type.
  if (bar->setTabCountTypeWithTabIdentifier(identifier, countType))
    bar->didSidebarLeftTabTabBadgeLocalDateChangedWithTabIdentifier(identifier, true);
}

std::int32_t VLSTChatHelper::getTabCountTypeWithIdentifier(const std::string& identifier) {
  auto bar = sidebar();
  if (!bar) return 0;
  const std::int32_t type = bar->getTabCountTypeWithTabIdentifier(identifier);
  // Types 1, 3 and 4 give indexes 0, 1 and 2. Type 2, which onTabCountType never writes, also
  // reads as index 0.
  return type <= 1 ? type - 1 : type - 2;
}

// Notifications and sounds.

bool VLSTChatHelper::settingMuteNoticeInCall(bool mute) {
  auto* mgr = notifySettingMgr();
  if (!mgr) return false;
  std::int32_t current = 0;
  // The value read is not used; the query matters only because its failure stops the write.
  if (!mgr->GetInCallMute(current, 0)) return false;
  std::int32_t value = mute ? 1 : 0;
  return mgr->SetInCallMute(value) != 0;
}

void VLSTChatHelper::onMuteNoti(bool mute) {
  trackSettingInteractionWithName(kTrackMuteInCall, mute);
  settingMuteNoticeInCall(mute);
  // Posted even when the setting could not be written. It carries no value, so a receiver has to
  // read the state itself.
  NSNotificationCenter::defaultCenter().postNotificationName("MuteNotifications", chatHelperClass());
}

void VLSTChatHelper::onBounce(bool on, std::int32_t index) {
  VLSettingLogEmpty();
  // One number keeps both the switch and the choice. Index 1 is stored as 3 when on and as 1 when
  // off, so the choice survives switching off. This works only for indexes 0 and 1.
  const std::int64_t value = on ? index + 2 : index;
  auto& defaults = NSUserDefaults::standardUserDefaults();
  // The report needs the old number, so it must run before setInteger overwrites it.
  trackSettingInteractionWithName(kTrackBounce, 4, std::to_string(defaults.integerForKey(kBounceKey)),
                                  std::to_string(value), nullptr);
  defaults.setInteger(value, kBounceKey);
  defaults.synchronize();
  NSNotificationCenter::defaultCenter().postNotificationName(kBounceKey, chatHelperClass(), {{"BounceType", value}});
}

bool VLSTChatHelper::isBounceOn() { return NSUserDefaults::standardUserDefaults().integerForKey(kBounceKey) > 1; }

std::int32_t VLSTChatHelper::indexOfBounce() {
  const auto value = NSUserDefaults::standardUserDefaults().integerForKey(kBounceKey);
  // Takes off the offset that onBounce adds: 3 and 1 both give index 1, while 2 and 0 both give
  // index 0.
  return static_cast<std::int32_t>(value > 1 ? value - 2 : value);
}

// Messages, status and link preview.

void VLSTChatHelper::onLinkPreview(bool on) {
  VLSettingLog("checked:%d", on);
  trackSettingInteractionWithName(kTrackLinkPreview, on);
  // The policy holds the opposite of the switch, so preview on is written as 0. The write comes
  // before both messages, because onGeneralSettingUpdate reads the policy again.
  Bsk::UpdateUserSettingAsBoolean(kPolicyNoLinkPreview, on ? 0 : 1, 1);
  NSNotificationCenter::defaultCenter().postNotificationName("kIM_NotifyLinkPreviewSettingUpdated");
  onGeneralSettingUpdate(kPolicyNoLinkPreview);
}

// An unreadable policy makes policyBool false, so the preview then counts as on.
bool VLSTChatHelper::isLinkPreviewOn() { return !policyBool(kPolicyNoLinkPreview); }

void VLSTChatHelper::onChangeStatus(std::int32_t minutes) {
  trackSettingInteractionWithName(kTrackStatusMinutes, 4, std::to_string(getMessengerGoIdleInMinutes()),
                                  std::to_string(minutes), nullptr);
  // From here on 0 stands for 15 minutes, in the log and in the store. The report above has
  // already gone out with the number as passed.
  if (minutes == 0) minutes = 15;
  VLSettingLog("minute:%d", minutes);
  Bsk::UpdateUserSettingAsInt32(kPolicyGoIdleMinutes, minutes, 1);
  onGeneralSettingUpdate(kPolicyGoIdleMinutes);
}

void VLSTChatHelper::onGeneralSettingUpdate(std::int64_t policyId) {
  nlohmann::json params = nlohmann::json::object();
  if (policyId == kPolicyGoIdleMinutes) {
    // nlohmann turns a list of pairs with text keys into an object, so 30 stored minutes give
    // {"func":8,"goIdleInMinutes":30}. The number comes from the policy store, so the new value
    // must be written before this method is called.
    params = {{"func", 8}, {"goIdleInMinutes", policyInt(kPolicyGoIdleMinutes)}};
  } else if (policyId == kPolicyNoLinkPreview) {
    params = {{"func", 7}, {"showLinkPreview", !policyBool(kPolicyNoLinkPreview)}};
  } else if (policyId == kPolicyChatListLook) {
    params = {{"func", 5}, {"theme", policyInt(kPolicyChatListLook)}};
  }
  // A policy without a branch above, such as the thread sort type, sends no event.
  if (params.empty()) return;
  VLSettingLog("params:%s", params.dump().c_str());
  notifyAppBridgeEvent(kAppBridgeGeneralSettingUpdate, params);
}

void VLSTChatHelper::notifyAppBridgeEvent(const std::string& name, const nlohmann::json& params) {
  auto* handler = deepLinkHandler();
  if (!handler) {
    VLSettingLog("handler is NULL!");
    return;
  }
  // The parameters travel as JSON text inside the event, next to its name.
  AppBridgeEvent_s event{1, Bsk::CStringT<char>(params.dump()), Bsk::CStringT<char>(name), 0};
  VLSettingLog("evtName:%s", VLLogger::rotatePIINSString(name).c_str());
  handler->NotifyAppBridgeEvent(event);
}

void VLSTChatHelper::onManageBlockUser() {
  VLSettingLogEmpty();
  trackSettingInteractionWithName(kTrackBlockedUsers, kTrackTypeButton, nullptr, nullptr, nullptr);
  if (auto card = VLRouterCenter::shared().singletonForProtocol<VLBuddyProfileCardProtocol>())
    card->showUnBlockUserPannel(NSApplication::shared().keyWindow());
}

// The mirror.

void VLSTChatHelper::addObservers() {
  auto& center = NSNotificationCenter::defaultCenter();
  // Observers that call instance methods hold this weak pointer, so the notification center does
  // not keep the helper alive. Those that need only static methods capture just the model.
  auto weak = weakSelf(this);
  auto* model = CHiveChatSettingDataModel::GetInstance();
  center.addObserver(this, "kVQSettingOnlyShowUnreadForPrivateAndMentions", nullptr, [model](const NSNotification&) {
    model->privateUnreadBadge.Set(isUnreadBadgeForPrivateShow(), false);
  });
  center.addObserver(this, "kVQSettingOnlyShowUnreadForCMCs", nullptr,
                     [model](const NSNotification&) { model->cmcUnreadCount.Set(isCMCsUnreadCountShow(), false); });
  center.addObserver(this, "kVQSettingSidebarConfigurationChanged", nullptr, [weak](const NSNotification& note) {
    if (auto self = weak.lock()) self->onSidebarConfigurationChanged(note.userInfo);
  });
  center.addObserver(this, "kVQSettingWhenViewingUnreadFirst", nullptr, [model](const NSNotification&) {
    model->whenViewingUnreadIndex.Set(indexOfWhenViewingUnread(), true);
  });
  center.addObserver(this, "kVQSettingSortByUnreadChanged", nullptr, [weak](const NSNotification&) {
    if (auto self = weak.lock()) self->updateSeparateChatsAndChannelsOption();
  });
  struct Switch {
    const char* name;
    vui::State<bool> state;
  };
  // The list is gone after the loop, so each observer captures its state by value; mutable allows
  // Set to be called on that captured value.
  for (const auto& s : {Switch{"VLInputTextViewAutomaticSpellingCorrectionChanged", model->automaticSpellingCorrection},
                        Switch{"VLInputTextViewContinuousSpellCheckingChanged", model->continuousSpellChecking},
                        Switch{"VLInputTextViewGrammarCheckingChanged", model->grammarChecking}})
    center.addObserver(this, s.name, nullptr, [state = s.state](const NSNotification& note) mutable {
      // Here the new state comes from the notification itself and is not read again. Without a
      // user info object or its "enabled" key the switch is set to false.
      const auto& info = note.userInfo;
      state.Set(info.is_object() && info.value("enabled", false), true);
    });
  // Listening starts only if the sidebar is there at this moment. Both sidebar events lead to the
  // same refresh, which does nothing once the helper is gone.
  if (auto bar = sidebar()) {
    auto update = [weak] {
      if (auto self = weak.lock()) self->updateSeparateChatsAndChannelsOption();
    };
    bar->addListenSidebarLeftTabAllTabSectionModeUpdatedByTarget(this, update);
    bar->addListenAllSidebarLeftTabInfoUpdatedByTarget(this, update);
  }
}

// Index and enabled state come from the same sidebar option, so they are refreshed together;
// otherwise the page could show a new choice with an old lock.
void VLSTChatHelper::updateSeparateChatsAndChannelsOption() {
  auto* model = CHiveChatSettingDataModel::GetInstance();
  model->separateChatsAndChannelsIndex.Set(indexOfSeparateChatsAndChannels(), true);
  model->separateChatsAndChannelsEnabled.Set(isEnableSeparateChatsAndChannels(), true);
}

void VLSTChatHelper::onSidebarConfigurationChanged(const nlohmann::json& userInfo) {
  // The order of the tests matters: the key must exist before a const object is indexed, and the
  // value must be an integer before get, which throws on text.
  if (!userInfo.is_object() || !userInfo.contains("type") || !userInfo["type"].is_number_integer()) return;
  const auto type = userInfo["type"].get<std::int64_t>();
  const bool notify = userInfo.value("notify", 0) != 0;
  auto* model = CHiveChatSettingDataModel::GetInstance();
  if (type == kSidebarOneSectionOpened) {
    model->oneSectionOpenedIndex.Set(indexOfOneSectionOpened(), true);
  } else if (type == kSidebarSeparateChatsAndChannels) {
    // Both paths read the same two values. They differ only in the second argument of Set, which
    // is true when the sender asked to notify.
    if (notify) return updateSeparateChatsAndChannelsOption();
    model->separateChatsAndChannelsIndex.Set(indexOfSeparateChatsAndChannels(), false);
    model->separateChatsAndChannelsEnabled.Set(isEnableSeparateChatsAndChannels(), false);
  }
}

// Translation.

std::vector<std::string> VLSTChatHelper::supportedLanguages() {
  auto translation = VLRouterCenter::shared().singletonForProtocol<VLTranslationManagerProtocol>();
  if (!translation) return {};
  std::vector<std::string> names;
  for (const auto& code : sortedLanguageCodes(*translation)) names.push_back(translation->nativeNameForLanguage(code));
  return names;
}

std::int32_t VLSTChatHelper::indexOfTranslationTargetLanguage() {
  auto translation = VLRouterCenter::shared().singletonForProtocol<VLTranslationManagerProtocol>();
  auto target = translation ? translation->targetLanguage() : std::nullopt;
  if (!target) return 0;
  const auto names = supportedLanguages();
  // The comparison is by native name, so if two codes share a name the first one is chosen. No
  // match gives index 0, the same answer as having no target language.
  auto it = std::find(names.begin(), names.end(), translation->nativeNameForLanguage(*target));
  return it == names.end() ? 0 : static_cast<std::int32_t>(it - names.begin());
}

void VLSTChatHelper::onTranslationTargetLanguage(std::int32_t index) {
  auto translation = VLRouterCenter::shared().singletonForProtocol<VLTranslationManagerProtocol>();
  if (!translation) return;
  const auto codes = sortedLanguageCodes(*translation);
  // An index outside the sorted list changes nothing: with three codes only 0, 1 and 2 pass.
  if (index < 0 || static_cast<std::size_t>(index) >= codes.size()) return;
  const auto& code = codes[static_cast<std::size_t>(index)];
  const bool ret = translation->setTargetLanguage(code);
  VLSettingLog("ret: %d, language: %s", ret, VLLogger::rotatePIINSString(code).c_str());
  // The event is sent even when the module refused the language, as the result above is only
  // logged.
  if (auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>())
    tracker->trackChatEventWithNameV2(303, 61, 75, 104, 168, 19, nullptr, nullptr);
}

// Spell checking and read receipts.

void VLSTChatHelper::onCheckSpellingWhileTyping(bool on) {
  if (auto ui = chatUI()) ui->setContinuousSpellCheckingEnabled(on);
}
void VLSTChatHelper::onCheckGrammarWithSpelling(bool on) {
  if (auto ui = chatUI()) ui->setGrammarCheckingEnabled(on);
}
void VLSTChatHelper::onCorrectSpellingAutomatically(bool on) {
  if (auto ui = chatUI()) ui->setAutomaticSpellingCorrectionEnabled(on);
}
// Without the chat module receipts read as off, and the setters around this method do nothing.
bool VLSTChatHelper::isReadReceipts() {
  auto ui = chatUI();
  return ui && ui->getReadReceiptsUserSetting();
}
void VLSTChatHelper::onChangeReadReceipts(bool on) {
  if (auto ui = chatUI()) ui->setReadReceiptsUserSetting(on);
}

// Threads.

void VLSTChatHelper::setThreadSortType(std::uint32_t type) {
  // A provider, if there is one, is told directly. The policy below is written either way, so the
  // choice is kept without a provider too.
  if (auto* provider = GetThreadDataProviderBySessionId(std::nullopt)) provider->SetSortType(type);
  Bsk::UpdateUserSettingAsInt32(kPolicyThreadSortType, static_cast<std::int32_t>(type), 1);
}

std::uint32_t VLSTChatHelper::getThreadSortTypeWithSessionId(const std::optional<std::string>& sessionId) {
  auto* provider = GetThreadDataProviderBySessionId(sessionId);
  return provider ? provider->GetCurrentSortType() : 0;
}

std::uint32_t VLSTChatHelper::getThreadSortTypeIfHavePending() {
  auto* provider = GetThreadDataProviderBySessionId(std::nullopt);
  if (!provider) return 0;
  std::uint32_t pending = 0;
  // Only a result of 1 means that a pending type was filled in, and that type then wins over the
  // current one.
  if (provider->GetPendingSortType(pending) == 1) return pending;
  return getThreadSortTypeWithSessionId(std::nullopt);
}

// Without a provider the sort type is 0, so this answers true.
bool VLSTChatHelper::isDropThread() { return getThreadSortTypeIfHavePending() != kThreadSortDropped; }

std::shared_ptr<VLPopupAlertViewController> VLSTChatHelper::alertViewController() {
  // Made on first use and then kept, so the alert dismissed in the action block is the same one
  // whose view was given to the Settings window.
  if (!alert_)
    alert_ = VLPopupAlertViewController::initWithTitle(localizedString("LN_DropSetting_Title_89735"),
                                                       localizedString("LN_DropSetting_Description_89735"),
                                                       localizedString("LN_DropSetting_RestartVelt_89735"), 0);
  return alert_;
}

void VLSTChatHelper::onDropThread(bool on) {
  trackSettingInteractionWithName(kTrackDropThread, on);
  auto alert = alertViewController();
  // The helper owns the alert and the alert holds this block, so a strong pointer to the helper
  // would keep both alive for ever. The block is set on each call because it carries that call's
  // choice.
  alert->setActionBlock([weak = weakSelf(this), on](std::int64_t index) {
    auto self = weak.lock();
    if (!self) return;
    // Only index 0 stores the choice: type 0 for on, type 1 for off. This happens before the
    // restart, since code after it may no longer run.
    if (index == 0) {
      self->alertViewController()->dismiss();
      setThreadSortType(on ? 0 : 1);
      if (auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIHelper>()) ui->restartTheApplication();
    } else {
      // Nothing has been stored on this path, so reading the setting again puts the box back to
      // its former state.
      CHiveChatSettingDataModel::GetInstance()->dropThread.Set(isDropThread(), true);
    }
  });
  // Without a Settings window the alert is not shown here, and the choice stays unsaved because
  // only the action block stores it.
  if (auto settings = VLRouterCenter::shared().singletonForProtocol<IVLSettingWindow>())
    settings->setAlertView(alert->view());
}
