/*
 * Turns the menu's presence, snooze, work-location and status-message choices into calls on host
 * services and usage events. The services are looked up again for each call and may be absent, in
 * which case that step is skipped while any usage event is still sent. Presence choices go out as
 * a notification, whereas the other choices call a host helper directly. The status text is sent
 * back when an edit ends, after comparison with the text shown at the menu's build, the initial
 * text and the host's current one.
 */
#include <initializer_list>
#include <string_view>

#include "App/INBPTAppAPI.h"
#include "App/IVLPTHelper.h"
#include "App/IVLPTUIHelper.h"
#include "App/IVLPresenceMgr.h"
#include "App/IVLSettingNotificationHelper.h"
#include "App/IVeltMessenger.h"
#include "App/VLBuddyProtocol.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSString.h"
#include "Foundation/VLThreadCheck.h"
#include "Heron/IMUserStatus.h"
#include "Osprey/IVLMainTabsMgr.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Setting/Profile/Menu/VLProfileMenuController+Internal.h"
#include "Setting/Profile/Menu/VLProfileMenuController.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "Wren/VLChatMessenger.h"
#include "Wren/VLStringConvert.h"

using namespace vl_profile_menu;

namespace {
// Posted unchanged as the kIMUserStatus value, so renumbering an entry changes what the
// notification's observers receive.
enum VLPresenceCode : unsigned {
  kPresenceAway = 1,
  kPresenceAvailable = 3,
  kPresenceBusy = 5,
  kPresenceOutOfOffice = 6
};
enum VLWorkLocation : std::int64_t { kWorkLocationNone = 0, kWorkLocationOffice = 1, kWorkLocationRemote = 2 };
// Event and location codes are used in pairs: each event below is reported with the location
// declared beside it.
constexpr std::int32_t kEventPresence = 707, kLocationPresence = 320;
constexpr std::int32_t kEventWorkLocation = 708, kLocationWorkLocation = 321;
constexpr std::int32_t kEventStatusMessage = 726, kLocationStatusMessage = 332;
constexpr const char* kDndStatusNotification = "SettingDndStatusNotification";
constexpr const char* kAutoDndDeeplink = "autodnd";

// Fills each "%lld" of a localised format with the next number; the table's
// text is never handed to printf.
std::string fillCounts(const std::string& format, std::initializer_list<long long> numbers) {
  // With "%lldh %lldm" and {2, 5} the result is "2h 5m". Slots left over once the numbers run out
  // stay as written, and surplus numbers are dropped.
  static constexpr std::string_view kSlot = "%lld";
  std::string out;
  auto next = numbers.begin();
  for (std::size_t i = 0; i < format.size();) {
    // Near the end of the text compare sees fewer than four characters, which cannot equal the
    // slot, so no separate bounds check is needed.
    if (next != numbers.end() && format.compare(i, kSlot.size(), kSlot) == 0) {
      out += std::to_string(*next++);
      i += kSlot.size();
    } else {
      out += format[i++];
    }
  }
  return out;
}
}  // namespace

void VLProfileMenuController::postPresence(unsigned code) {
  NSNotificationCenter::defaultCenter().postNotificationName(kIMUserStatusChanged, nullptr,
                                                             {{kIMUserStatus, code}, {kIMUserCustomMessage, ""}});
  trackProfileMenuEventWithName(kEventPresence, kLocationPresence, kEventTypeAction);
}

void VLProfileMenuController::onAvailable() {
  // The lock state is corrected before the new presence is posted; onAway and onOutOfOffice post
  // without this step.
  checkSysLockStatus();
  postPresence(kPresenceAvailable);
}

void VLProfileMenuController::onAway() { postPresence(kPresenceAway); }

void VLProfileMenuController::onBusy() {
  checkSysLockStatus();
  postPresence(kPresenceBusy);
}

void VLProfileMenuController::onOutOfOffice() { postPresence(kPresenceOutOfOffice); }

void VLProfileMenuController::onResetPresence() {
  // Each link of the chain may be null, and then nothing is reset.
  auto* messenger = GetMessengerBySessionId(std::nullopt);
  auto* helper = messenger ? messenger->GetPresenceHelper() : nullptr;
  if (helper) helper->ResetPresence();
}

void VLProfileMenuController::onChangeDNDTime(long minutes) {
  VL_CHECK_MAIN_THREAD();
  if (auto helper = hostSingleton<IVLSettingNotificationHelper>()) helper->settingDoNotDisturbTime(minutes);
  // Posted whatever the host answered: the host's own listeners decide.
  NSNotificationCenter::defaultCenter().postNotificationName(kDndStatusNotification, nullptr,
                                                             {{"DndSwitch", true}, {"Duration", minutes}});
  trackProfileMenuEventWithName(kEventPresence, kLocationPresence, kEventTypeAction);
}

void VLProfileMenuController::onTurnOffDND() {
  if (auto helper = hostSingleton<IVLSettingNotificationHelper>()) helper->turnOffSnoozeOrSchedule();
}

void VLProfileMenuController::onSettingAutoDNDTime() {
  if (auto settings = VLRouterCenter::shared().singletonForProtocol<IVLSettingWindow>())
    settings->showWithTabID(VLSettingTabIDNotification, kAutoDndDeeplink);
}

// The same path sets and clears a location: onTurnOff passes 0. The usage event is sent even when
// the helper is absent.
void VLProfileMenuController::setWorkLocation(std::int64_t code) {
  if (auto helper = hostSingleton<IVLPTUIHelper>()) helper->setUserWorkLocation(code, nullptr);
  trackProfileMenuEventWithName(kEventWorkLocation, kLocationWorkLocation, kEventTypeAction);
}

void VLProfileMenuController::onOffice() { setWorkLocation(kWorkLocationOffice); }
void VLProfileMenuController::onRemote() { setWorkLocation(kWorkLocationRemote); }
void VLProfileMenuController::onTurnOff() { setWorkLocation(kWorkLocationNone); }

std::optional<std::string> VLProfileMenuController::DNDRemainingDuration() const {
  auto helper = hostSingleton<IVLSettingNotificationHelper>();
  // The remainder is counted in minutes. A missing helper counts as 0, so the caller gets no text.
  long long r = helper ? helper->getNotDisturbSettingRemainingDuration() : 0;
  // Nothing left (or a clock gone backwards) shows no text.
  if (r <= 0) return std::nullopt;
  if (r < 60) return fillCounts(localizedString("%lldm"), {r});
  // 125 gives h = 2 and m = 5 and uses the two-slot format; 120 gives m = 0 and uses the
  // hours-only one; 45 has already returned as minutes.
  long long h = r / 60, m = r % 60;
  if (m == 0) return fillCounts(localizedString("%lldh"), {h});
  return fillCounts(localizedString("%lldh %lldm"), {h, m});
}

std::optional<std::string> VLProfileMenuController::getMyStatusInfo() const {
  auto helper = hostSingleton<IVLPTHelper>();
  auto* api = helper ? helper->getPTAppApi() : nullptr;
  auto* messenger = api ? api->GetVeltMessenger() : nullptr;
  auto* myself = messenger ? messenger->GetMyself() : nullptr;
  // No value means the user could not be reached, which differs from a user whose signature is
  // blank.
  if (!myself) return std::nullopt;
  return VL_CString2NSString(myself->GetSignature());
}

void VLProfileMenuController::checkSysLockStatus() {
  auto presence = mainAppSingleton<IVLPresenceMgr>();
  // The host's rule: a locked SDK screen is reported as unlocked.
  if (presence && presence->isSDKScreenLocked()) presence->notifyIMSDKLockScreenState(false);
}

void VLProfileMenuController::updateisStatusMessageEditable() {
  // The flag selects between two ways of editing. When it is true, a click on the field opens the
  // personal note view (see wireViews), so typing in place is turned off; when false, the field
  // itself takes the text.
  statusMessageField_->setEditable(!statusMessageEditable_);
}

void VLProfileMenuController::showSetPersonalNoteViewController() {
  if (auto tabs = mainAppSingleton<IVLMainTabsMgr>()) tabs->showPersonalNoteView();
}

void VLProfileMenuController::onStatusMessageEditingDone(const NSControl& sender) {
  if (&sender != statusMessageField_.get()) return;
  // The field shows the host's line breaks as spaces, and trimming changes
  // a text with spaces at its ends: an untouched field sends nothing back.
  bool typed = statusMessageField_->stringValue() != shownStatusMessage_;
  auto text = NSStringByTrimmingWhitespaceAndNewlines(statusMessageField_->stringValue());
  // Typed text must also differ from both the initial message and the host's present one. Typing
  // "hi " over a current "hi" trims to "hi" and sends nothing.
  if (typed && text != initialStatusMessage_ && text != getMyStatusInfo()) {
    auto buddy = hostSingleton<VLBuddyProtocol>();
    // The tooltip follows the field only once the host has accepted the text; after a refusal it
    // keeps its former value.
    if (buddy && buddy->setUserSignature(text, nullptr))
      statusMessageField_->setToolTip(statusMessageField_->stringValue());
  }
  trackProfileMenuEventWithName(kEventStatusMessage, kLocationStatusMessage, kEventTypeAction);
}
