// The My Account tab's and page's operations of the tabs hook:
// {"op": "account-flags"} answers the smart-recognition flags, banners, tip
// and coach mark; {"op": "account"} the tab's row, badge and edit flag and
// the page's state and registrations; {"op": "account-click", "control":
// "viewMyProfileButton"} presses a button of the page on screen by its
// property name.
#include "VeltSettingTabsHook.h"

#include <nlohmann/json.hpp>

#include "App/HostEventProtocols.h"
#include "App/VLMessengerUISinkProtocol.h"
#include "AppKit/NSImageView.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLEditAvatarPanel.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/VLSettingTabInfo.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/PVLButton.h"
#include "Starling/VLRouterCenter.h"
#include "SettingDialog/Widgets/VLMyPresenceInfo.h"

namespace {
using Tab = VLSettingAccountTab;

// Only the last two answers need the shared tab object. The nested flags and the two banner
// answers come from static methods of the tab class, so they are read whatever state the page is
// in. The keys repeat the method names letter for letter, odd spellings included, and whoever
// reads the answer has to match them.
nlohmann::json flags(const nlohmann::json&) {
  auto tab = Tab::shared();
  return {{"flags",
           {{"isSmartRecognitionEnable", Tab::isSmartRecognitionEnable()},
            {"isVideoSmartRecognitionEnable", Tab::isVideoSmartRecognitionEnable()},
            {"isAudioSmartRecognitionEnable", Tab::isAudioSmartRecognitionEnable()},
            {"isRegistedVideoSmartRecognition", Tab::isRegistedVideoSmartRecognition()},
            {"isRegistedAudioSmartRecognition", Tab::isRegistedAudioSmartRecognition()},
            {"isVideoSmartRecognitionImageIdeal", Tab::isVideoSmartRecognitionImageIdeal()},
            {"isAgreedAudioRecognitionDisclaimer", Tab::isAgreedAudioRecognitionDisclaimer()},
            {"isVHSNTEnrollmentForVoiceEnabled", Tab::isVHSNTEnrollmentForVoiceEnabled()},
            {"isVHSNTForVoiceEnabled", Tab::isVHSNTForVoiceEnabled()},
            {"isOrchardSNTEnrollmentForVoiceEnabled", Tab::isOrchardSNTEnrollmentForVoiceEnabled()},
            {"isOrchardSNTForVoiceEnabled", Tab::isOrchardSNTForVoiceEnabled()},
            {"isVHSNTEnrollmentForVideoEnabled", Tab::isVHSNTEnrollmentForVideoEnabled()},
            {"isVHSNTForVideoEnabled", Tab::isVHSNTForVideoEnabled()},
            {"canVoicePrint", Tab::canVoicePrint()},
            {"isAvaliableVersionForNewBadge", Tab::isAvaliableVersionForNewBadge()}}},
          {"showVoiceBanner", Tab::showVoiceBanner()},
          {"showVideoBaner", Tab::showVideoBaner()},
          {"coachMarkTip", tab->coachMarkTip()},
          {"isCoachMarkAvailable", tab->isCoachMarkAvailable()}};
}

nlohmann::json state(const nlohmann::json&) {
  auto tab = Tab::shared();
  auto& router = VLRouterCenter::shared();
  // The tab may have no info, and visible() may hold no value. Either case is answered as not
  // visible, and missing info also gives a trail of 0, so a trail of 0 alone does not prove that
  // the info exists.
  auto info = tab->info();
  nlohmann::json answer = {
      {"registered", tab->isRegistered()},
      {"visible", info && info->visible().value_or(false)},
      {"trail", info ? info->trail() : 0},
      {"editPictureDisabled", VLEditAvatarPanel::disbled()},
      {"loginTargets", router.targetCountForProtocol<VLLoginProtocol>()},
      {"smartRecognitionMgr", router.singletonForProtocol<IVLSmartRecognitionMgr>() != nullptr},
  };
  // Without a page the answer stops at the tab's own fields and has no "page" key at all. A reader
  // can therefore tell a page that was not built from one that was built but has not appeared,
  // which answers "hasAppeared" as false.
  auto page = tab->settingItem();
  if (!page) return answer;
  nlohmann::json p = {
      {"hasAppeared", page->hasAppeared()},
      {"targets",
       {{"audioStatus", router.targetCountForProtocol<VLPSAudioStatusProtocol>()},
        {"meeting", router.targetCountForProtocol<VLMeetingProtocol>()},
        {"messengerUI", router.targetCountForProtocol<VLMessengerUISinkProtocol>()},
        {"ptSink", router.targetCountForProtocol<VLPTSinkProtocol>()}}},
      {"deviceListObservers", NSNotificationCenter::defaultCenter().observerCount(
                                  VLSettingAccountViewController::kUserDeviceListUpdateNotification)},
  };
  // The "presence" key is present only when the page has presence info. Inside it, a missing image
  // becomes an empty name. "hidden" is true only if the image view exists and is hidden, so a
  // missing view reads as false.
  if (auto presence = page->presenceInfo()) {
    auto image = presence->presenceImage();
    p["presence"] = {{"image", image ? image->name() : ""},
                     {"accessibility", presence->accessibilityString()},
                     {"hidden", page->presenceImageView() && page->presenceImageView()->isHidden()}};
  }
  answer["page"] = p;
  return answer;
}

nlohmann::json click(const nlohmann::json& request) {
  auto page = Tab::shared()->settingItem();
  // Pressing a button asks for more than state() does: the page must exist and its view must be
  // loaded too. A page object alone is enough for "account" to answer, but here it is refused.
  if (!page || !page->isViewLoaded()) return {{"error", "the My Account page is not built: show 14 first"}};
  auto name = NSJSONPayload(request).string("control").value_or("");
  // Stays null unless the name matches one of the three below and the page returns that button. An
  // unknown name, a missing "control" (read as an empty string) and a button the page does not
  // have therefore all end in the same error. A new button needs its own line here.
  std::shared_ptr<PVLButton> button;
  if (name == "viewMyProfileButton") button = page->viewMyProfileButton();
  if (name == "updateAccountButton") button = page->updateAccountButton();
  if (name == "accountAdvanceFeatureButton") button = page->accountAdvanceFeatureButton();
  if (!button) return {{"error", "the My Account page has no " + name}};
  // The answer reports that the press was delivered, not what came of it. To see the effect, ask
  // for "account" afterwards.
  button->performClick();
  return {{"clicked", name}};
}

// The operations register while static objects are initialised, before any request can name them.
// The && stops at the first registration that returns false, so a failure on "account-flags" would
// also leave out "account" and "account-click".
const bool kAccountOps = VeltSettingRegisterTabsOp("account-flags", flags) &&
                         VeltSettingRegisterTabsOp("account", state) &&
                         VeltSettingRegisterTabsOp("account-click", click);
}  // namespace
