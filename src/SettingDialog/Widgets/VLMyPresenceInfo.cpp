/*
 * Turns a presence code and a status code into a localized description, an icon and a spoken
 * sentence. lookFor picks the icon name and text key, the constructor resolves them once, and from
 * then on the accessors copy values in and out under one mutex. The properties are locked one at a
 * time, so a reader that needs two of them may see a change between its calls.
 */
#include "SettingDialog/Widgets/VLMyPresenceInfo.h"

#include "Helper/VLSTPTHelper.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLUtil.h"

namespace {
struct PresenceLook {
  const char* icon;
  const char* textKey;
};

// The status counts only for presence 2: (2, 3) gives the call look and (2, 9) the meeting one,
// while (4, 3) is do not disturb whatever the status. An unlisted presence shows as offline.
PresenceLook lookFor(std::int32_t presence, std::int32_t status) {
  switch (presence) {
    case 1:
      return {"NewUI_Chats_Presence_Away", "Away"};
    case 2:
      switch (status) {
        case 2:
          return {"NewUI_Chats_Presence_InCalendar", "LN_In_Calendar_Event_69117"};
        case 3:
          return {"NewUI_Chats_Presence_Call", "LN_In_Call_Label_64477"};
        case 4:
          return {"NewUI_Chats_Presence_InMeeting", "LN_Presenting_93139"};
        default:
          return {"NewUI_Chats_Presence_InMeeting", "LN_In_Velt_Meeting_Label_19901"};
      }
    case 3:
      return {"NewUI_Chats_Presence_Active", "Available"};
    case 4:
      return {"NewUI_Chats_Presence_DND", "LN_Do_Not_Disturb_19901"};
    case 5:
      return {"NewUI_Chats_Presence_Busy", "LN_Meetinglist_Busy_317027"};
    case 6:
      return {"NewUI_Chats_Presence_OOO", "LN_Out_of_Office_351920"};
    default:
      return {"NewUI_Chats_Presence_Offline", "LN_Offline_19901"};
  }
}
}  // namespace

VLMyPresenceInfo::VLMyPresenceInfo(std::int32_t presence, std::int32_t status) {
  // No lock is needed here: no other thread can hold the object before its constructor returns.
  auto look = lookFor(presence, status);
  statusDescription_ = localizedString(look.textKey);
  presenceImage_ = resourceSvgImage(look.icon);
  std::string plan = localizedString(VLSTPTHelper::isPaidUser() ? "Pro" : "Basic");
  accessibilityString_ = "Velt, " + VLSTPTHelper::userName().value_or(std::string()) + ", " + statusDescription_ +
                         ", " + plan + " account";
}

std::string VLMyPresenceInfo::statusDescription() const {
  std::lock_guard lock(mutex_);
  return statusDescription_;
}
// The spoken sentence was put together in the constructor and does not follow this change.
void VLMyPresenceInfo::setStatusDescription(std::string text) {
  std::lock_guard lock(mutex_);
  statusDescription_ = std::move(text);
}
std::shared_ptr<NSImage> VLMyPresenceInfo::presenceImage() const {
  std::lock_guard lock(mutex_);
  return presenceImage_;
}
void VLMyPresenceInfo::setPresenceImage(std::shared_ptr<NSImage> image) {
  std::lock_guard lock(mutex_);
  presenceImage_ = std::move(image);
}
std::string VLMyPresenceInfo::accessibilityString() const {
  std::lock_guard lock(mutex_);
  return accessibilityString_;
}
void VLMyPresenceInfo::setAccessibilityString(std::string text) {
  std::lock_guard lock(mutex_);
  accessibilityString_ = std::move(text);
}
