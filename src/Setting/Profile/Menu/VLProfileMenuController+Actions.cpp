// What the profile menu's rows do (presence and status aside) and what the
// host tells it: each choice goes to a host interface and reports its event.

#include <algorithm>

#include "App/IVLCheckUpdateMgr.h"
#include "App/IVLPTUIHelper.h"
#include "App/IVLSupportMgr.h"
#include "App/IVLSwitchAccountMgr.h"
#include "App/IVeltMessenger.h"
#include "App/VLDeepLinkProtocol.h"
#include "App/VLSipCallProtocol.h"
#include "App/VLUpgradeMgrProtocol.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSCalendar.h"
#include "Foundation/NSUserDefaults.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLCreditsPopOutWndHelper.h"
#include "Helper/VLSTPTHelper.h"
#include "Kestrel/VLClientV2EventTracker.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticViewController.h"
#include "Osprey/IVLMainTabsMgr.h"
#include "Osprey/IVLPTFeedbackMgr.h"
#include "Osprey/IVLPTUserAvatarMgr.h"
#include "Osprey/VQMainWindowProtocol.h"
#include "Setting/Profile/Menu/VLProfileMenuController+Internal.h"
#include "Setting/Profile/Menu/VLProfileMenuController.h"
#include "Setting/Profile/Menu/VLProfileMenuTrackHelper.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLUtil.h"
#include "Wren/VLStringConvert.h"

using namespace vl_profile_menu;

namespace {
// These values go as plain integers to navWebWithDefaultBrowser, so renumbering one changes the
// page that opens.
enum VLWebPageType : std::int32_t { kPageSupport = 0, kPageMyProfile = 1, kPageBilling = 5, kPageCommunity = 60 };
constexpr std::int32_t kLoginTypePhoneNumber = 11;
constexpr double kEmailInset = 56;
constexpr long kEmailMenuCorner = 3;
constexpr long kChatLinkClickHours = 24;
constexpr std::int32_t kUpgradeSource = 2;
constexpr std::int64_t kUpdateCheckMode = 0;
constexpr std::uint64_t kReleaseNotesSource = 1;
// Compared with the updater's channel names and handed back to it as a channel, so it has to match
// the updater's text exactly and must not be localized.
constexpr const char* kHistoryChannel = "Developer (Nightly)";
// Host settings, empty unless the deployment gives them: the corporate
// mail-domain suffixes, each with its "@", and the employee survey's address.
constexpr const char* kFeedbackSuffixesKey = "EmployeeFeedbackMailSuffixes";
constexpr const char* kFeedbackSurveyKey = "EmployeeFeedbackSurveyAddress";
// Phone feature options whose change reshapes the menu.
constexpr std::int64_t kMenuFeatureOptions[] = {0, 7, 103};

// The pair that trackAction takes for one menu choice.
struct Event {
  std::int32_t name, location;
};
// Five of these share location 323, so only the name tells them apart.
constexpr Event kMyProfile{721, 327}, kPlansBilling{722, 328}, kChatLink{723, 329}, kEmail{706, 319},
    kForwarding{724, 330}, kCheckUpdates{725, 331}, kReleaseNotes{727, 333}, kCrewlink{716, 323}, kCommunity{713, 323},
    kAbout{711, 323}, kReport{715, 323}, kFeedback{714, 323}, kEmployeeFeedback{730, 336}, kMobileApp{728, 334},
    kSettings{729, 335};

// Reported in addition to the kSettings pair, because it fills fields that trackAction has no
// parameters for.
void trackSettingsOpened() {
  VLClientV2EventTelemetry event;
  event.eventName = 280;
  event.feature = 61;
  event.subFeature = 75;
  event.source = 93;
  event.eventLocation = 99;
  event.eventType = kEventTypeAction;
  VLClientV2EventTracker::trackClientEvent(event);
}

// Adds a slash only where one is lacking: "a" and "a/" both give "a/billing". An empty base gives
// the bare component, which is why onPlansBilling tests for an empty domain first.
std::string appendPathComponent(std::string base, const std::string& component) {
  if (!base.empty() && base.back() != '/') base += '/';
  return base + component;
}

// Empty both when the avatar manager is absent and when it has no email, so callers need only one
// test.
std::string accountEmail() {
  auto avatar = mainAppSingleton<IVLPTUserAvatarMgr>();
  return avatar ? avatar->getEmail().value_or("") : std::string();
}

std::vector<std::string> feedbackSuffixes() {
  std::vector<std::string> suffixes;
  auto value = NSUserDefaults::standardUserDefaults().objectForKey(kFeedbackSuffixesKey);
  if (!value.is_array()) return suffixes;
  // Empty entries are dropped because every string ends with the empty string: one of them would
  // make showsEmployeeFeedback true for every account.
  for (const auto& v : value)
    if (v.is_string() && !v.get<std::string>().empty()) suffixes.push_back(v.get<std::string>());
  return suffixes;
}
}  // namespace

void VLProfileMenuController::trackAction(std::int32_t name, std::int32_t location) {
  trackProfileMenuEventWithName(name, location, kEventTypeAction);
}

// False by default: with no suffixes configured there is nothing to match, and an empty email
// can't end with a suffix, since empty suffixes were filtered out.
bool VLProfileMenuController::showsEmployeeFeedback() const {
  auto email = accountEmail();
  auto suffixes = feedbackSuffixes();
  // As written: a plain, case-sensitive suffix test.
  return std::any_of(suffixes.begin(), suffixes.end(), [&](const std::string& s) { return email.ends_with(s); });
}

// Helpers.

std::int32_t VLProfileMenuController::navWebWithDefaultBrowser(std::int32_t pageType, const std::string& inputUrl) {
  return VLSTPTHelper::navWebWithDefaultBrowser(pageType, inputUrl);
}

// A missing messenger, a missing user and an empty id all give nullopt, so a returned value is
// never an empty string.
std::optional<std::string> VLProfileMenuController::getMyJid() {
  auto* messenger = VLSettingHelper::veltMessenger();
  auto* myself = messenger ? messenger->GetMyself() : nullptr;
  if (!myself) return std::nullopt;
  auto jid = VL_CString2NSString(myself->GetJid());
  if (jid.empty()) return std::nullopt;
  return jid;
}

bool VLProfileMenuController::isEnableMaskInfo() { return VLSTPTHelper::isEnableMaskInfo(); }

std::optional<std::string> VLProfileMenuController::maskSensitiveInfowithString(
    const std::optional<std::string>& text) {
  return VLSTPTHelper::maskSensitiveInfo(text);
}

// Shows the account's email, masked if masking is on, and fits the field to it. The two outputs
// are optional and are written only when masking is on, so a caller that passes them must
// initialise them first.
void VLProfileMenuController::updateEmailAndEnableMask(bool* enableMask, bool* isPhoneNumber) {
  VLSettingLogSignature(VL_LOG_SELECTOR("updateEmailAndEnableMask:isPhoneNumber:"), __LINE__);
  auto email = accountEmail();
  txtEmail_->setStringValue(email);
  auto avatar = mainAppSingleton<IVLPTUserAvatarMgr>();
  auto loginType = avatar ? avatar->getLoginType() : 0;
  if (isEnableMaskInfo()) {
    if (enableMask) *enableMask = true;
    if (isPhoneNumber) *isPhoneNumber = loginType == kLoginTypePhoneNumber;
    txtEmail_->setStringValue(maskSensitiveInfowithString(email).value_or(""));
  }
  auto size = txtEmail_->intrinsicContentSize();
  // Measured after the final string is set, since the intrinsic size follows the text. In a user
  // info view 300 points wide the field gets at most 300 - 56 = 244 points.
  txtEmail_->setFrameSize({std::min(size.width, viewUserInfo_->frame().width() - kEmailInset), size.height});
}

void VLProfileMenuController::setIsEmailExpand(bool expand) {
  emailExpand_ = expand;
  auto email = accountEmail();
  // Expanding shows the full address even when masking is on; collapsing masks it again only if
  // masking is still on. The text changes its width, so the user info view is laid out afterwards.
  bool masked = !expand && isEnableMaskInfo();
  txtEmail_->setStringValue(masked ? maskSensitiveInfowithString(email).value_or("") : email);
  layoutViewUserInfo();
}

// Picks the colour by share used, testing the full limit before the warning. With a total of 50,
// 40 used is exactly 80 percent and keeps the normal colour, 41 gets the warning colour (4100 >
// 4000), and 50 or more gets the limit colour. A total of zero or less counts as no limit to
// measure against.
NSColor VLProfileMenuController::aiCreditsValueColorForUsed(double used, double total) {
  constexpr double kWarnPercent = 80, kWhole = 100;
  if (total <= 0) return StarlingColor::vlTertiaryTextColor();
  if (used >= total) return VLHexColor(0xE8173D, 0xFF6682);
  if (used * kWhole > total * kWarnPercent) return VLHexColor(0xED7E0F, 0xF2A65A);
  return StarlingColor::vlTertiaryTextColor();
}

// Builds the row whose submenu lists the current version and the update channels. Returns null
// without an updater, so the caller has to test the result before using it.
std::shared_ptr<VLHMenuItem> VLProfileMenuController::dogfoodUpdateChannelItem() {
  auto updater = hostSingleton<IVLCheckUpdateMgr>();
  if (!updater) return nullptr;
  auto row = VLHMenuItem::itemWithTitle("Dogfood");
  row->setTailTitleText(updater->getAU2UpdatingChannel().value_or(""));
  auto ui = hostSingleton<IVLPTUIHelper>();
  auto version = ui ? ui->getVeltDisplayingVersionNumber().value_or("") : std::string();
  auto current = VLHMenuItem::itemWithTitle(localizedString("LN_Updater_Dialog_Current_748834") + ":" + version);
  current->setEnable(false);
  std::vector<std::shared_ptr<VLHMenuItem>> rows{current, VLHMenuItem::separatedItem()};
  auto history = updater->getHistoryChannel();
  for (const auto& channel : updater->getAU2ChannelList()) {
    auto item = senderItem(channel, &VLProfileMenuController::onSetDGUpdateChannel);
    // Only this channel can open a further submenu, and only if there are builds to list;
    // otherwise it stays a plain row that selects the channel itself.
    if (channel == kHistoryChannel && !history.empty()) {
      std::vector<std::shared_ptr<VLHMenuItem>> builds;
      for (const auto& build : history) {
        auto buildItem = senderItem(build, &VLProfileMenuController::onSetHistoryChannel);
        // A build row needs two values when clicked: its title is the build, and the represented
        // string carries the channel it belongs to. onSetHistoryChannel reads both.
        buildItem->setRepresentedString(std::string(kHistoryChannel));
        builds.push_back(buildItem);
      }
      item->setSubItems(std::move(builds));
    }
    rows.push_back(item);
  }
  row->setSubItems(std::move(rows));
  return row;
}

// Actions.

void VLProfileMenuController::onMyProfile() {
  navWebWithDefaultBrowser(kPageMyProfile, "");
  trackAction(kMyProfile.name, kMyProfile.location);
}

void VLProfileMenuController::onPlansBilling() {
  auto ui = hostSingleton<IVLPTUIHelper>();
  auto domain = ui ? ui->VeltDomain().value_or("") : std::string();
  // Without a domain the host picks the billing page by its type: "billing"
  // alone would be no address at all.
  navWebWithDefaultBrowser(kPageBilling, domain.empty() ? std::string() : appendPathComponent(domain, "billing"));
  VLProfileMenuTrackHelper::trackPlansAndBillingProfileMenuItemShowAndClick(false);
  trackAction(kPlansBilling.name, kPlansBilling.location);
}

// Without an upgrade manager nothing is opened or reported. Without a main window the upgrade
// window is still requested, with a null parent.
void VLProfileMenuController::onBuyLicense() {
  auto upgrade = hostSingleton<VLUpgradeMgrProtocol>();
  if (!upgrade) return;
  upgrade->eventTrackingFrom(kUpgradeSource, false);
  auto main = mainAppSingleton<VQMainWindowProtocol>();
  auto window = main ? main->window() : nullptr;
  upgrade->showUpgradeWindowIn(window.get());
}

void VLProfileMenuController::onCopyMyChatLinkButtonClick() {
  if (auto links = hostSingleton<VLDeepLinkProtocol>()) links->makeMyDirectChatLinkWithCallback(nullptr);
  auto& defaults = NSUserDefaults::standardUserDefaults();
  // A click may shorten the badge's remaining life to 24 hours but never lengthens it. An expiry
  // 72 hours away is cut to 24, while one 5 hours away stays. A second click an hour later
  // computes a later limit than the stored one and so changes nothing. With no stored expiry none
  // is written.
  auto limit = NSCalendar::currentCalendar().dateByAddingUnit(NSCalendarUnitHour, kChatLinkClickHours, NSDate::date());
  auto stored = NSDate::fromPropertyListValue(defaults.objectForKey(kChatLinkBadgeKey));
  if (!stored)
    VLSettingLog(
        "Failed to acquire defaults value for direct chat new badge expiration on click. Verify the writing logic!");
  else if (limit && *stored > *limit)
    defaults.setObject(limit->propertyListValue(), kChatLinkBadgeKey);
  trackAction(kChatLink.name, kChatLink.location);
}

// Each click toggles the full address, and only the expanding click opens the account menu. Both
// are reported as the same event.
void VLProfileMenuController::onEmailClicked() {
  setIsEmailExpand(!emailExpand_);
  if (emailExpand_) {
    auto menu = switchAccountInfoMenu();
    menu->config().setAppearance(0);  // follows the system
    auto accounts = hostSingleton<IVLSwitchAccountMgr>();
    // Filled anew on each opening, so the menu shows the accounts as they are now; without an
    // account manager it gets an empty list.
    menu->setItems(accounts ? accounts->getMultipleAccountsSubMenu(true) : std::vector<std::shared_ptr<VLHMenuItem>>{});
    auto bounds = txtEmail_->bounds();
    // The menu is anchored at the middle of the field's far vertical edge: bounds of 120 by 16 at
    // the origin give the point (60, 16).
    menu->popupAtPosition({bounds.minX() + bounds.width() / 2, bounds.minY() + bounds.height()}, txtEmail_,
                          kEmailMenuCorner, true);
  }
  trackAction(kEmail.name, kEmail.location);
}

void VLProfileMenuController::onCallForwardingSwitchClick() {
  VLSettingLogSignature(VL_LOG_SELECTOR("onCallForwardingSwitchClick:"), __LINE__);
  if (auto phone = hostSingleton<VLSipCallProtocol>()) phone->showCallForwardingSetting();
  trackAction(kForwarding.name, kForwarding.location);
}

// Reports the same pair as onCallForwardingSwitchClick, so the events don't tell which of the two
// settings was opened.
void VLProfileMenuController::onMitelCallForwardingSwitchClick() {
  if (auto phone = hostSingleton<VLSipCallProtocol>()) phone->showPSICallForwardingSetting();
  trackAction(kForwarding.name, kForwarding.location);
}

void VLProfileMenuController::onAICreditsClicked() {
  auto info = VLCreditsPopOutWndHelper::currentAICreditInfo();
  auto url = info.detailUrl.str();
  // Opens only for state 1 with an address to show. onAICreditInfoUpdated uses the same state test
  // to close the popup again.
  if (info.state != 1 || url.empty()) return;
  VLCreditsPopOutWndHelper::showCreditsPopupWithURL(url, localizedString("LN_AI_Credits_1269532"));
}

void VLProfileMenuController::onCheckUpdates() {
  if (auto updater = hostSingleton<IVLCheckUpdateMgr>()) updater->requestUserUpdateCheckWithMode(kUpdateCheckMode);
  // Reported even when no updater was there to ask: the event counts the choice, not its outcome.
  trackAction(kCheckUpdates.name, kCheckUpdates.location);
}

void VLProfileMenuController::openReleaseNotes() {
  if (auto updater = hostSingleton<IVLCheckUpdateMgr>()) updater->openReleaseNotes(kReleaseNotesSource);
  trackAction(kReleaseNotes.name, kReleaseNotes.location);
}

void VLProfileMenuController::onHelp() {
  auto support = hostSingleton<IVLSupportMgr>();
  auto url = support ? support->getWebChatBrowserUrl() : std::nullopt;
  // A missing support manager yields no address and so lands on the general support page. The
  // other branch dereferences both support and url, and relies on IsEmptyString taking a missing
  // value as empty.
  if (IsEmptyString(url))
    navWebWithDefaultBrowser(kPageSupport, "");
  else
    support->loadWebChatPage(*url);
}

void VLProfileMenuController::onCrewlinkHelp() {
  if (auto tabs = mainAppSingleton<IVLMainTabsMgr>()) tabs->onCrewlinkHelp(nullptr);
  trackAction(kCrewlink.name, kCrewlink.location);
}

void VLProfileMenuController::onVeltCommunity() {
  navWebWithDefaultBrowser(kPageCommunity, "");
  trackAction(kCommunity.name, kCommunity.location);
}

void VLProfileMenuController::onAbout() {
  if (auto ui = hostSingleton<IVLPTUIHelper>()) ui->showAboutView();
  trackAction(kAbout.name, kAbout.location);
}

void VLProfileMenuController::onReport() {
  if (auto tabs = mainAppSingleton<IVLMainTabsMgr>()) tabs->onReport(nullptr);
  trackAction(kReport.name, kReport.location);
}

void VLProfileMenuController::onDiagnostic() { VLNetworkDiagnosticViewController::profilerOpenDiagnosticWindow(); }

void VLProfileMenuController::onGiveFeedback() {
  if (auto feedback = mainAppSingleton<IVLPTFeedbackMgr>()) feedback->showWindow(this);
  trackAction(kFeedback.name, kFeedback.location);
}

// Sends the survey's address under the billing page type. The click is reported whether or not an
// address was set.
void VLProfileMenuController::onSubmitVeltiefeedback() {
  auto address = NSUserDefaults::standardUserDefaults().stringForKey(kFeedbackSurveyKey).value_or("");
  // Page type 5 with no address would open the host's billing page instead.
  if (address.empty())
    VLSettingLog("no employee survey address set: nothing to open");
  else
    navWebWithDefaultBrowser(kPageBilling, address);
  trackAction(kEmployeeFeedback.name, kEmployeeFeedback.location);
}

void VLProfileMenuController::onDownloadMobileApp() {
  if (auto tabs = mainAppSingleton<IVLMainTabsMgr>()) tabs->showDownloadMobileDialog();
  trackAction(kMobileApp.name, kMobileApp.location);
}

void VLProfileMenuController::onShowPreference() {
  // Both events go out before the settings window is looked up, so the choice is counted even if
  // no window can be shown.
  trackAction(kSettings.name, kSettings.location);
  trackSettingsOpened();
  if (auto settings = hostSingleton<IVLSettingWindow>()) settings->showAccordingToMainTabs();
}

void VLProfileMenuController::onSetDGUpdateChannel(const NSObject* sender) {
  auto* item = dynamic_cast<const VLHMenuItem*>(sender);
  // The title itself is sent to the updater as the channel name, so channel rows must keep the
  // updater's own text as their title.
  if (!item || item->title().empty()) return;
  if (auto updater = hostSingleton<IVLCheckUpdateMgr>()) updater->setAU2UpdatingChannel(item->title(), true);
}

// Handles the build rows made in dogfoodUpdateChannelItem: the represented string gives the
// channel and the title gives the build.
void VLProfileMenuController::onSetHistoryChannel(const NSObject* sender) {
  auto* item = dynamic_cast<const VLHMenuItem*>(sender);
  if (!item || item->title().empty()) return;
  if (auto updater = hostSingleton<IVLCheckUpdateMgr>())
    updater->setAU2UpdatingChannel(item->representedString().value_or(""), true, item->title());
}

void VLProfileMenuController::onToggleWindowCompress(const NSObject* sender) {
  if (auto main = mainAppSingleton<VQMainWindowProtocol>()) main->toggleCompress(sender);
}

void VLProfileMenuController::onMaskEmailButtonClick() {
  maskEmail_ = !maskEmail_;
  updateEmailAndEnableMask(nullptr, nullptr);
}

// Calls from the host.

void VLProfileMenuController::onAICreditInfoUpdated() {
  VL_CHECK_MAIN_THREAD();
  // A popup opened under state 1 must not stay up once the state has changed, so it is closed
  // before the rows are rebuilt.
  if (VLCreditsPopOutWndHelper::currentAICreditInfo().state != 1) VLCreditsPopOutWndHelper::closeCreditsPopup();
  reloadSubItemsAndTitle();
}

void VLProfileMenuController::onReceiveCallSettingUpdated(bool successful) {
  VLSettingLog("event=profile.receive_calls.refresh.received successful=%d shown=%d", successful, shown());
  // After a failed update the rows keep what they show; only the log records it.
  if (successful) reloadSubItemsAndTitle();
}

void VLProfileMenuController::onFeatureOptionChanged(std::int64_t option, bool status) {
  (void)status;  // only which option changed matters
  // A change of option 7 rebuilds the rows, for example, while option 8 is ignored.
  if (std::find(std::begin(kMenuFeatureOptions), std::end(kMenuFeatureOptions), option) !=
      std::end(kMenuFeatureOptions))
    reloadSubItemsAndTitle();
}

void VLProfileMenuController::willLogout() {
  VL_CHECK_MAIN_THREAD();
  // The windows are taken before the menus close, so that the log below can tell whether either is
  // still visible afterwards. The account menu may not exist yet and is tested; profileMenu_ is
  // used untested and has to exist by now.
  auto switchWindow = switchAccountInfoMenu_ ? switchAccountInfoMenu_->rootWindow() : nullptr;
  auto profileWindow = profileMenu_->rootWindow();
  if (switchAccountInfoMenu_) switchAccountInfoMenu_->close();
  profileMenu_->close();
  VLSettingLog("ctrl:%p switchWin:%p stillVisible:%d profileWin:%p stillVisible:%d", static_cast<const void*>(this),
               static_cast<const void*>(switchWindow.get()), switchWindow && switchWindow->isVisible(),
               static_cast<const void*>(profileWindow.get()), profileWindow && profileWindow->isVisible());
  VLCreditsPopOutWndHelper::reset();
  // Closes the dialog that onDownloadMobileApp may have opened, through the same manager that
  // showed it, since closing the menus doesn't involve that manager.
  if (auto tabs = mainAppSingleton<IVLMainTabsMgr>()) tabs->closeDownloadMobileDialog();
}
