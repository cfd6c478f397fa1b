// The profile menu's rows, rebuilt from the host's state at every opening.

#include <algorithm>
#include <cstdio>

#include "App/INBPTAppAPI.h"
#include "App/IVLCheckUpdateMgr.h"
#include "App/IVLPTHelper.h"
#include "App/IVLPTUIHelper.h"
#include "App/IVLPTUIMgr.h"
#include "App/IVLSettingNotificationHelper.h"
#include "App/IVLSwitchAccountMgr.h"
#include "App/VLBuddyProtocol.h"
#include "App/VLChatUIInterfaceProtocol.h"
#include "App/VLReceiveCallSettingAPI.h"
#include "App/VLSipCallProtocol.h"
#include "AppKit/NSAttributedString.h"
#include "AppKit/NSTextField.h"
#include "Foundation/NSCalendar.h"
#include "Foundation/NSUserDefaults.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLCreditsPopOutWndHelper.h"
#include "Osprey/IVLMainTabsMgr.h"
#include "Osprey/IVLMiniTabsMgr.h"
#include "Osprey/IVLPTUserAvatarMgr.h"
#include "Plover/PolicyStore.h"
#include "Setting/Profile/Menu/VLProfileMenuController+Internal.h"
#include "Setting/Profile/Menu/VLProfileMenuController.h"
#include "Setting/Profile/Menu/VLProfileMenuPersonalNoteView.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Setting/Profile/Menu/VLUpgradeView.h"
#include "Starling/PVLInvertible.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"
#include "Wren/VLOPConfigHelper.h"

using namespace vl_profile_menu;

namespace {
constexpr long kChatLinkBadgeDays = 7;
constexpr int kNewBadgeStyle = 6;
constexpr vpref::vPolicyId kWhatsNewPolicy = 100;
constexpr double kNameInset = 52;
constexpr double kSharedCallsGap = 80, kSharedCallsTitleFont = 13, kSharedCallsStatusFont = 11;
constexpr double kSnoozeMinWidth = 100;
// The values of getShowDndTimeType that dndItem acts on; with any other value the row gets no time
// text.
constexpr std::int64_t kDndShowsSchedule = 1, kDndShowsSnooze = 2;
constexpr const char* kDndTitle = "LN_Do_Not_Disturb_19901";
constexpr const char* kOpenLinkImage = "Update_Open_Link";
constexpr const char* kDownloadLinkImage = "Update_Download_Link";
constexpr const char* kCrewlinkTab = "Crewlink";
// Shown as written, outside localisation.
constexpr const char* kHealthCheckTitle = "Run Velt Client Healthcheck";
constexpr const char* kEmployeeFeedbackTitle = "Submit Veltie feedback";

// Returns null when no image has that name.
std::shared_ptr<NSImage> templatedImage(const std::string& name) {
  // Read once: every opening rebuilds these rows.
  auto image = resourceNamedImage(name);
  if (!image) return nullptr;
  // A copy: the named image is shared.
  auto templated = std::make_shared<NSImage>(image->name(), image->size());
  // AppKit draws a template image from its alpha channel and tints it, so the icon follows the
  // menu's colours.
  templated->setTemplate(true);
  return templated;
}

void setTailImage(VLHMenuItem& item, const std::string& name) {
  item.setNeedTailImage(true);
  item.setTailImage(templatedImage(name));
}

// Expects 0 to 23. Midnight (0) and noon (12) both give 12, 13 gives 1 and 23 gives 11.
long twelveHourClock(long hour) {
  if (hour >= 13) hour -= 12;
  return hour == 0 ? 12 : hour;
}
// Takes the 24-hour value, not the result of twelveHourClock: 11 is AM, 12 is PM.
const char* meridiem(long hour) { return hour > 11 ? "PM" : "AM"; }

// A start of 22:00 and an end of 7:30 give "10:00 PM - 7:30 AM". Valid times need at most 19
// characters, well inside the buffer, and snprintf would cut anything longer.
std::string scheduleSubtitle(const VLAutoNotifySettingTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%ld:%02ld %s - %ld:%02ld %s", twelveHourClock(t.startHour), t.startMinute,
                meridiem(t.startHour), twelveHourClock(t.endHour), t.endMinute, meridiem(t.endHour));
  return text;
}

// Flattens a note for the single-line field. A Windows line end becomes one space, while two
// separate newlines become two.
std::string replaceNewlinesWithSpaces(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Steps over the carriage return of a pair, so the line feed after it yields the single space.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
  }
  return out;
}

double textWidth(const std::string& text, double fontSize) {
  // Measured as the row draws it (system font, vlDark); the colour does not change the width.
  return NSAttributedString(text, NSFont::systemFontOfSize(fontSize)).size().width;
}

// Null when the service, the user's id or the contact is missing; callers have to test for it.
std::shared_ptr<VLBuddy> myContact() {
  auto buddies = hostSingleton<VLBuddyProtocol>();
  auto jid = VLProfileMenuController::getMyJid();
  return buddies && jid ? buddies->getBuddyByJId(*jid) : nullptr;
}

// A missing UI manager counts as not loaded, which hides the rows that depend on chat.
bool chatLoaded() {
  auto ui = hostSingleton<IVLPTUIMgr>();
  return ui && ui->isChatUILoaded();
}
}  // namespace

// The title is a localisation key and is translated here, so text that is already translated or
// must stay as written needs another way in.
std::shared_ptr<VLHMenuItem> VLProfileMenuController::actionItem(const std::string& title, ItemAction action,
                                                                 const std::string& image) {
  auto item = VLHMenuItem::itemWithTitle(localizedString(title), {}, image);
  std::weak_ptr<VLProfileMenuController> weak = weakSelf(this);
  item->setTarget(weak);
  // The controller holds the menu and the menu holds its items, so a strong capture would form a
  // cycle and keep the controller alive.
  item->setAction([weak, action] {
    if (auto self = weak.lock()) ((*self).*action)();
  });
  return item;
}

// Unlike actionItem, takes the title as final text and hands the clicked item to the action.
std::shared_ptr<VLHMenuItem> VLProfileMenuController::senderItem(
    const std::string& title, void (VLProfileMenuController::*action)(const NSObject*)) {
  auto item = VLHMenuItem::itemWithTitle(title);
  std::weak_ptr<VLProfileMenuController> weak = weakSelf(this);
  item->setTarget(weak);
  // The item owns this closure, so capturing it strongly would make it own itself. The sender
  // reaches the action as null if the item is already gone.
  std::weak_ptr<VLHMenuItem> weakItem = item;
  item->setAction([weak, weakItem, action] {
    auto self = weak.lock();
    auto sender = weakItem.lock();
    if (self) ((*self).*action)(sender.get());
  });
  return item;
}

// Collects the rows in a local list and hands it to the menu in one step at the end. Plain items
// are new each time, whereas the header, status and upgrade views are reused and just refilled or
// wrapped again.
std::shared_ptr<VLHMenu> VLProfileMenuController::updatedMenu() {
  VL_CHECK_MAIN_THREAD();
  std::vector<std::shared_ptr<VLHMenuItem>> items;
  addHeaderRow(items);
  auto avatar = mainAppSingleton<IVLPTUserAvatarMgr>();
  // One switch for the presence, status, work location and profile rows: the buddy service must
  // exist and the avatar manager must report IM as enabled.
  bool imRows = hostSingleton<VLBuddyProtocol>() && avatar && avatar->IMEnable();
  if (imRows) {
    // Built before the presence row, which nests this item in its submenu and may copy its time
    // texts.
    auto dnd = dndItem();
    items.push_back(presenceItem(dnd));
    items.push_back(statusRow());
  }
  auto updater = hostSingleton<IVLCheckUpdateMgr>();
  if (updater && updater->isNeedAddDogFoodUpdateChannel())
    if (auto channels = dogfoodUpdateChannelItem()) {
      items.push_back(channels);
      // The separator is added with the row, so a missing channel row leaves no stray line.
      items.push_back(VLHMenuItem::separatedItem());
    }
  if (imRows) {
    items.push_back(workLocationItem());
    items.push_back(profileItem());
  }
  if (auto credits = aiCreditsItem()) items.push_back(credits);
  items.push_back(VLHMenuItem::separatedItem());
  addMiddleRows(items);
  addHostRows(items);
  profileMenu_->setItems(std::move(items));
  statusMessageField_->setEnclosingMenu(profileMenu_);
  return profileMenu_;
}

// Refills the header's labels, lays them out and wires the submenu callbacks. Without the helper
// or its app API the menu has no header row.
void VLProfileMenuController::addHeaderRow(std::vector<std::shared_ptr<VLHMenuItem>>& items) {
  auto helper = hostSingleton<IVLPTHelper>();
  if (!helper || !helper->getPTAppApi()) return;
  double width = viewUserInfo_->frame().width();
  if (auto avatar = mainAppSingleton<IVLPTUserAvatarMgr>()) {
    // A missing name shows as empty text. If the avatar manager itself is missing, the label keeps
    // the text it already had.
    auto name = avatar->getUserName().value_or("");
    txtName_->setStringValue(name);
    txtName_->setToolTip(name);
    auto size = txtName_->intrinsicContentSize();
    // The same cap that layoutViewUserInfo applies: a width of 251 leaves 199.
    txtName_->setFrameSize({std::min(size.width, width - kNameInset), size.height});
  }
  // Starts empty, so a pronoun from an earlier opening is cleared when any look-up below fails. A
  // value of "they" is shown as "(they)".
  std::string pronoun;
  if (auto buddies = hostSingleton<VLBuddyProtocol>())
    if (auto jid = buddies->getMyJidBySessionId(std::nullopt))
      if (auto contact = buddies->getBuddyByJId(*jid)) pronoun = contact->m_pronoun;
  txtPronoun_->setStringValue(pronoun.empty() ? "" : "(" + pronoun + ")");
  bool enableMask = false, isPhoneNumber = false;
  updateEmailAndEnableMask(&enableMask, &isPhoneNumber);
  // Has to follow the text updates, because it measures the labels and hides the pronoun when it
  // is empty.
  layoutViewUserInfo();
  viewUserInfo_->setAccessibilityValueDescription(txtName_->stringValue() + ", " + txtPronoun_->stringValue() + ", " +
                                                  txtEmail_->stringValue());
  // Replaces the plain menu-item role given in initHeader, since this row opens a submenu.
  viewUserInfo_->setAccessibilityRoleDescription(localizedString("LN_Acc_CollapsedMenuItem_83341"));
  viewUserInfo_->setAccessibilityHelp(localizedString("LN_Menu_Press_Space_To_Show_Submenu_319316"));
  viewUserInfo_->setEnclosingMenu(profileMenu_);
  std::weak_ptr<VLProfileMenuController> weak = weakSelf(this);
  // Expanding takes the same path as a click on the e-mail. The view belongs to the controller, so
  // both callbacks hold it weakly.
  viewUserInfo_->setOnExpandSubmenu([weak] {
    if (auto self = weak.lock()) self->onEmailClicked();
  });
  viewUserInfo_->setOnCollapseSubmenu([weak] {
    auto self = weak.lock();
    if (!self) return;
    // Closing the menu and clearing the flag belong together, so that the flag does not report a
    // submenu that is gone.
    self->switchAccountInfoMenu()->close();
    self->setIsEmailExpand(false);
  });
  items.push_back(VLHMenuItem::itemWithView(viewUserInfo_));
}

// Builds the snooze submenu first, then the time text on the row itself. presenceItem reads that
// text, so the item has to be complete on return.
std::shared_ptr<VLHMenuItem> VLProfileMenuController::dndItem() {
  auto dnd = VLHMenuItem::itemWithTitle(localizedString(kDndTitle), {}, "NewUI_Chats_Presence_DND");
  dnd->setAlternateImage("NewUI_Chats_Presence_DND_selected");
  auto helper = hostSingleton<IVLSettingNotificationHelper>();
  // Either a scheduled quiet period or a running snooze is enough to offer the turn-off row.
  bool inRange = helper && (helper->isInDNDRange() || helper->isInSnoozeRange());
  std::vector<std::shared_ptr<VLHMenuItem>> snooze;
  if (inRange) {
    snooze.push_back(actionItem("LN_Turn_Off_19901", &VLProfileMenuController::onTurnOffDND));
    snooze.push_back(VLHMenuItem::separatedItem());
  }
  // Lengths are in minutes. The value serves as both the item's tag and the argument to
  // onChangeDNDTime, so picking one hour passes 60.
  static const std::pair<const char*, long> kLengths[] = {
      {"LN_Snooze_Menu_20_Minutes_19901", 20}, {"LN_Snooze_Menu_1_Hour_19901", 60},
      {"LN_Snooze_Menu_2_Hours_19901", 120},   {"LN_Snooze_Menu_4_Hours_19901", 240},
      {"LN_Snooze_Menu_8_Hours_19901", 480},   {"LN_24_Hours_33477", 1440}};
  std::weak_ptr<VLProfileMenuController> weak = weakSelf(this);
  for (const auto& [title, minutes] : kLengths) {
    auto item = VLHMenuItem::itemWithTitle(localizedString(title));
    item->setTag(minutes);
    // The init-capture copies the number; before C++20 a structured binding cannot be captured by
    // its plain name.
    item->setAction([weak, minutes = minutes] {
      if (auto self = weak.lock()) self->onChangeDNDTime(minutes);
    });
    // One row carries the minimum width. Comparing with the table's first entry avoids repeating
    // its number here.
    if (minutes == kLengths[0].second) item->setMinWidth(kSnoozeMinWidth);
    snooze.push_back(item);
  }
  snooze.push_back(VLHMenuItem::separatedItem());
  snooze.push_back(
      actionItem("LN_IM_Chats_Reminder_Menu_Expires_Custom_285618", &VLProfileMenuController::onSettingAutoDNDTime));
  for (const auto& item : snooze) item->setTarget(weakSelf(this));
  dnd->setSubItems(std::move(snooze));
  // Without the helper the lengths are still offered, but there is no state to show.
  if (!helper) return dnd;
  auto type = helper->getShowDndTimeType();
  // A schedule goes into the subtitle and the time left of a snooze into the tail, so at most one
  // of the two is filled here. A disabled schedule or an ended snooze leaves both empty.
  if (type == kDndShowsSchedule) {
    auto schedule = helper->getAutoNotifySettingTime();
    if (schedule.enableSetting) dnd->setSubtitleText(scheduleSubtitle(schedule));
  } else if (type == kDndShowsSnooze && helper->isInSnoozeRange()) {
    dnd->setTailTitleText(DNDRemainingDuration().value_or(""));
  }
  return dnd;
}

// The do-not-disturb item is passed in and placed here as it is, with its own submenu, between the
// busy and away rows.
std::vector<std::shared_ptr<VLHMenuItem>> VLProfileMenuController::presenceSubItems(
    const std::shared_ptr<VLHMenuItem>& dnd) {
  const auto& config = VLOPConfigHelper::defaultOPConfig();
  // Busy and out of office both need this in addition to their own switch; the other presences are
  // offered regardless.
  bool internal = !config.isDisableInternalPresence();
  auto chat = hostSingleton<VLChatUIInterfaceProtocol>();
  auto presence = [this](const char* title, ItemAction action, const char* image, const char* alternate) {
    auto item = actionItem(title, action, image);
    item->setAlternateImage(alternate);
    return item;
  };
  std::vector<std::shared_ptr<VLHMenuItem>> rows;
  rows.push_back(presence("Available", &VLProfileMenuController::onAvailable, "NewUI_Chats_Presence_Active",
                          "NewUI_Chats_Presence_Active_selected"));
  if (config.isBusyPresenceEnabled() && internal)
    rows.push_back(presence("LN_Meetinglist_Busy_317027", &VLProfileMenuController::onBusy, "NewUI_Chats_Presence_Busy",
                            "NewUI_Chats_Presence_Busy_selected"));
  rows.push_back(dnd);
  rows.push_back(presence("Away", &VLProfileMenuController::onAway, "NewUI_Chats_Presence_Away",
                          "NewUI_Chats_Presence_Away_hover_selected"));
  if (chat && chat->isEnableOutOfOffice() && internal)
    rows.push_back(presence("LN_Out_of_Office_351920", &VLProfileMenuController::onOutOfOffice,
                            "NewUI_Chats_Presence_OOO", "NewUI_Chats_Presence_OOO_hover_selected"));
  rows.push_back(VLHMenuItem::separatedItem());
  rows.push_back(presence("LN_Presence_Reset_905804", &VLProfileMenuController::onResetPresence,
                          "NewUI_Contacts_Refresh", "NewUI_Contacts_Refresh_Select"));
  return rows;
}

// The title is presenceDes_ as stored, without localisation, and a missing image becomes an empty
// image name.
std::shared_ptr<VLHMenuItem> VLProfileMenuController::presenceItem(const std::shared_ptr<VLHMenuItem>& dnd) {
  auto item = VLHMenuItem::itemWithTitle(presenceDes_, {}, presenceImage_ ? presenceImage_->name() : std::string());
  item->setSubItems(presenceSubItems(dnd));
  // The current presence is do not disturb: the row says what the snooze row says.
  if (item->title() == dnd->title()) {
    // Empty texts are skipped, so the presence row's own texts are not overwritten with nothing.
    if (!dnd->subtitleText().empty()) item->setSubtitleText(dnd->subtitleText());
    if (!dnd->tailTitleText().empty()) item->setTailTitleText(dnd->tailTitleText());
  }
  return item;
}

// Keeps the message in two forms: the flattened one for the field and shownStatusMessage_, the
// original for the tooltip and initialStatusMessage_.
std::shared_ptr<VLHMenuItem> VLProfileMenuController::statusRow() {
  auto contact = myContact();
  // Refreshes the expiry state before the next line reads it; in the other order the decision
  // would rest on the earlier state.
  if (contact) contact->updateSignatureOutOfDate();
  // An expired message counts as empty, which lets the field's placeholder appear. With no contact
  // there is no expiry check and the stored text is used.
  std::string text = contact && contact->isSignatureOutOfDate() ? std::string() : getMyStatusInfo().value_or("");
  shownStatusMessage_ = replaceNewlinesWithSpaces(text);
  statusMessageField_->setStringValue(shownStatusMessage_);
  statusMessageField_->setToolTip(text);
  // Keeps the line breaks. For a message that has them, the field's text equals
  // shownStatusMessage_ and not this value.
  initialStatusMessage_ = text;
  statusMessageView_->setWantsLayer(true);
  statusMessageView_->layer().backgroundColor = NSColor::clearColor();
  auto row = VLHMenuItem::itemWithView(std::static_pointer_cast<NSView>(statusMessageView_));
  // The item is new at each opening while the field is reused, so the field must be pointed at the
  // current one.
  statusMessageField_->setEnclosingHMenuItem(row);
  return row;
}

std::shared_ptr<VLHMenuItem> VLProfileMenuController::workLocationItem() {
  auto item = VLHMenuItem::itemWithTitle(localizedString("LN_WorkLocation_487886"));
  auto contact = myContact();
  // No contact is treated like 0 and shows Off. A value outside 0 to 2 leaves the tail without
  // text.
  switch (contact ? contact->workLocation : 0) {
    case 0:
      item->setTailTitleText(localizedString("Off"));
      break;
    case 1:
      item->setTailTitleText(localizedString("LN_IM_Office_367444"));
      break;
    case 2:
      item->setTailTitleText(localizedString("LN_IM_Remote_367444"));
      break;
    default:
      break;
  }
  item->setSubItems({actionItem("LN_IM_Office_367444", &VLProfileMenuController::onOffice),
                     actionItem("LN_IM_Remote_367444", &VLProfileMenuController::onRemote),
                     actionItem("LN_Turn_Off_19901", &VLProfileMenuController::onTurnOff)});
  return item;
}

std::shared_ptr<VLHMenuItem> VLProfileMenuController::profileItem() {
  auto item = VLHMenuItem::itemWithTitle(localizedString("LN_Setting_Tab_Profile_123364"));
  item->setTarget(weakSelf(this));
  std::vector<std::shared_ptr<VLHMenuItem>> rows;
  auto myProfile = actionItem("My Profile", &VLProfileMenuController::onMyProfile);
  setTailImage(*myProfile, kOpenLinkImage);
  rows.push_back(myProfile);
  auto avatar = mainAppSingleton<IVLPTUserAvatarMgr>();
  // A missing avatar manager hides the billing row; My Profile stays in either case.
  if (avatar && avatar->isEnableShowPlansBilling()) {
    auto plans = actionItem("LN_PlansAndBilling_487886", &VLProfileMenuController::onPlansBilling);
    setTailImage(*plans, kOpenLinkImage);
    rows.push_back(plans);
  }
  // All of these must hold, including a loaded chat UI. The separator is added inside the branch,
  // so the submenu does not end in a bare line.
  if (avatar && avatar->isIMChatEnabled() && !avatar->isAccountChatDisable() && chatLoaded()) {
    rows.push_back(VLHMenuItem::separatedItem());
    rows.push_back(chatLinkItem());
  }
  item->setSubItems(std::move(rows));
  return item;
}

// Runs a seven-day window for the NEW badge that starts when this row is first built. The end is
// stored in the user defaults: first built on day 1, the badge shows until the same time on day 8.
std::shared_ptr<VLHMenuItem> VLProfileMenuController::chatLinkItem() {
  auto item = actionItem("LN_Copy_My_Chat_Link_770244", &VLProfileMenuController::onCopyMyChatLinkButtonClick);
  auto& defaults = NSUserDefaults::standardUserDefaults();
  auto now = NSDate::date();
  bool show = true;
  // A stored value that cannot be read as a date counts as absent and starts the window again.
  if (auto until = NSDate::fromPropertyListValue(defaults.objectForKey(kChatLinkBadgeKey))) {
    show = *until >= now;
  } else if (auto weekOn = NSCalendar::currentCalendar().dateByAddingUnit(NSCalendarUnitDay, kChatLinkBadgeDays, now)) {
    defaults.setObject(weekOn->propertyListValue(), kChatLinkBadgeKey);
  }
  if (show) {
    auto badge = std::make_shared<PVLTextBadge>(localizedString("LN_NEW_352603"), kNewBadgeStyle);
    badge->setFrameSize(badge->intrinsicContentSize());
    item->setTailView(badge);
  }
  // Set with or without a badge. The cast gives null for a missing tail view or one that cannot
  // invert, and the hover then does nothing.
  item->setHoverBlock([](VLHMenuItem& row) {
    if (auto* badge = dynamic_cast<PVLInvertible*>(row.tailView().get())) badge->invert();
  });
  return item;
}

std::shared_ptr<VLHMenuItem> VLProfileMenuController::aiCreditsItem() {
  auto info = VLCreditsPopOutWndHelper::currentAICreditInfo();
  // Any other state gives no item, and updatedMenu leaves the row out.
  if (info.state != 1) return nullptr;
  auto item = actionItem("LN_AI_Credits_1269532", &VLProfileMenuController::onAICreditsClicked);
  auto used = VLCreditsPopOutWndHelper::safeCreditLL(info.used);
  auto total = VLCreditsPopOutWndHelper::safeCreditLL(info.total);
  // Two 64-bit numbers with signs and the slash need at most 41 characters plus the terminator.
  char tail[48];
  // With a total the tail reads like "30/100"; when the total is zero or negative it shows the
  // used amount alone, "30".
  if (total > 0)
    std::snprintf(tail, sizeof tail, "%lld/%lld", static_cast<long long>(used), static_cast<long long>(total));
  else
    std::snprintf(tail, sizeof tail, "%lld", static_cast<long long>(used));
  item->setTailTitleText(tail);
  item->setSubtitleColor(aiCreditsValueColorForUsed(info.used, info.total));
  return item;
}

std::shared_ptr<VLHMenuItem> VLProfileMenuController::sharedCallsItem() {
  // Cleared before the early return, so the member does not keep an item from an earlier opening
  // once the feature is off.
  receiveCallItem_.reset();
  auto api = hostSingleton<VLReceiveCallSettingAPI>();
  if (!api || !api->enableSettingReceiveCall()) return nullptr;
  auto title = localizedString("LN_Profile_Menu_Receive_Shared_Calls_Title_507601");
  auto status = api->getReceiveCallStatus();
  auto item = VLHMenuItem::itemWithTitle(title);
  item->setTailTitleText(status);
  item->setSubItems(api->getSubitems());
  // Room for both texts at their own font sizes plus a gap: a title 120 wide and a status 60 wide
  // ask for 260.
  item->setMinWidth(textWidth(title, kSharedCallsTitleFont) + kSharedCallsGap +
                    textWidth(status, kSharedCallsStatusFont));
  receiveCallItem_ = item;
  return item;
}

// Rows 9 to 18: shared calls, forwarding, updates, the mobile app and help.
void VLProfileMenuController::addMiddleRows(std::vector<std::shared_ptr<VLHMenuItem>>& items) {
  // Ties a separator to its row, so a skipped row does not leave two lines in succession.
  auto addWithSeparator = [&](std::shared_ptr<VLHMenuItem> item) {
    items.push_back(std::move(item));
    items.push_back(VLHMenuItem::separatedItem());
  };
  if (auto calls = sharedCallsItem()) addWithSeparator(calls);
  auto phone = hostSingleton<VLSipCallProtocol>();
  // The two forwarding features are tested separately. Their rows share a title but differ in
  // state and action.
  if (phone && phone->isSipCallForwardingFeatureEnable()) {
    auto item = actionItem("LN_Sip_Forward_Calls_356261", &VLProfileMenuController::onCallForwardingSwitchClick);
    item->setTailTitleText(localizedString(phone->isSipCallForwardingInActive() ? "On" : "Off"));
    addWithSeparator(item);
  }
  if (phone && phone->isMitelCallForwardEnable()) {
    auto item = actionItem("LN_Sip_Forward_Calls_356261", &VLProfileMenuController::onMitelCallForwardingSwitchClick);
    item->setTailTitleText(localizedString(phone->isPSISipCallForwardingInActive() ? "On" : "Off"));
    addWithSeparator(item);
  }
  auto updater = hostSingleton<IVLCheckUpdateMgr>();
  if (updater && updater->isEnableManualCheckUpdate())
    items.push_back(actionItem("LN_CheckForUpdates_NewIM", &VLProfileMenuController::onCheckUpdates));
  // Starts false, so the row is shown unless the policy query sets it to true.
  bool whatsNewOff = false;
  Bsk::QueryBooleanPolicyValueFromMemory(kWhatsNewPolicy, whatsNewOff);
  if (!whatsNewOff)
    items.push_back(actionItem("LN_Uppercase_Discover_whats_New_582577", &VLProfileMenuController::openReleaseNotes));
  // The tabs manager is not used any further; its presence alone decides whether the row appears.
  if (mainAppSingleton<IVLMainTabsMgr>()) {
    auto mobile = actionItem("LN_Profile_Menu_970439", &VLProfileMenuController::onDownloadMobileApp);
    setTailImage(*mobile, kDownloadLinkImage);
    items.push_back(mobile);
  }
  items.push_back(helpItem());
}

// Builds the help submenu. Each test states what a missing UI helper means: the standard about
// title, the community link shown, the feedback row hidden.
std::shared_ptr<VLHMenuItem> VLProfileMenuController::helpItem() {
  auto ui = hostSingleton<IVLPTUIHelper>();
  std::vector<std::shared_ptr<VLHMenuItem>> rows;
  bool coBrand = ui && ui->isCoBrandEnable();
  rows.push_back(
      actionItem(coBrand ? "LN_About_Orchard_927573" : "About Velt Orchard", &VLProfileMenuController::onAbout));
  // For rows that carry the open-link image; the others are pushed directly.
  auto linked = [&](const char* title, ItemAction action) {
    auto item = actionItem(title, action);
    setTailImage(*item, kOpenLinkImage);
    rows.push_back(item);
  };
  linked("LN_VeltSupport_703731", &VLProfileMenuController::onHelp);
  auto miniTabs = mainAppSingleton<IVLMiniTabsMgr>();
  if (miniTabs && miniTabs->isVisibleOfTab(kCrewlinkTab))
    linked("LN_CrewlinkHelpCenter_584116", &VLProfileMenuController::onCrewlinkHelp);
  // The negation covers the whole test, so the row also appears when there is no helper to ask.
  if (!(ui && ui->isGovUser())) linked("LN_VeltCommunity_828197", &VLProfileMenuController::onVeltCommunity);
  rows.push_back(VLHMenuItem::separatedItem());
  // Needs the helper, unlike the report row below, which a missing helper does not hide.
  if (ui && ui->isEnableSurveyFeedback() && !ui->isFeedbackOff())
    rows.push_back(actionItem("LN_GiveFeedback492322", &VLProfileMenuController::onGiveFeedback));
  if (!(ui && ui->disableReportProblemGPO()) && chatLoaded())
    rows.push_back(actionItem("LN_ReportProblem_150701", &VLProfileMenuController::onReport));
  // Built by hand because actionItem would pass the title through localizedString.
  auto healthCheck = VLHMenuItem::itemWithTitle(kHealthCheckTitle);
  healthCheck->setTarget(weakSelf(this));
  std::weak_ptr<VLProfileMenuController> weak = weakSelf(this);
  healthCheck->setAction([weak] {
    if (auto self = weak.lock()) self->onDiagnostic();
  });
  rows.push_back(healthCheck);
  auto help = VLHMenuItem::itemWithTitle(localizedString("LN_Help_NewIM"));
  help->setSubItems(std::move(rows));
  return help;
}

// Rows 19 to 24: settings, employee feedback, the host's account rows, upgrade.
void VLProfileMenuController::addHostRows(std::vector<std::shared_ptr<VLHMenuItem>>& items) {
  items.push_back(VLHMenuItem::separatedItem());
  items.push_back(actionItem("Settings", &VLProfileMenuController::onShowPreference));
  if (showsEmployeeFeedback()) {
    // The title bypasses localisation here too, so the item gets its target and weak action by
    // hand.
    auto feedback = VLHMenuItem::itemWithTitle(unlocalized(kEmployeeFeedbackTitle));
    feedback->setTarget(weakSelf(this));
    std::weak_ptr<VLProfileMenuController> weak = weakSelf(this);
    feedback->setAction([weak] {
      if (auto self = weak.lock()) self->onSubmitVeltiefeedback();
    });
    items.push_back(feedback);
  }
  if (auto accounts = hostSingleton<IVLSwitchAccountMgr>())
    for (bool switchAccount : {true, false})
      if (auto row = accounts->generateSwitchAccountOrSignOutMenu(switchAccount)) items.push_back(row);
  // Wraps the view made once in initUpgradeRow in a new item, and comes last so that the panel
  // closes the menu.
  if (isCurrentCanUpgrade()) items.push_back(VLHMenuItem::itemWithView(std::static_pointer_cast<NSView>(viewUpgrade_)));
}
