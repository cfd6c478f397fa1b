// The My Account tab's and page's hooks, through the page's test APIs.

#include <memory>

#include "App/HostEventProtocols.h"
#include "App/VLMessengerUISinkProtocol.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "Foundation/NSNotificationCenter.h"
#include "IVeltHostAccountHooks.h"
#include "Kestrel/VLEditAvatarPanel.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/Widgets/VLMyPresenceInfo.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingSettledAfter.h"
#include "testing/Account/AccountDevicesTestApi.h"
#include "testing/Account/AccountPageTestApi.h"
#include "testing/Account/SmartRecognitionTestApi.h"

namespace {

using velt_testing::AccountDevicesTestApi;
using velt_testing::AccountPageTestApi;
using velt_testing::Result;
using velt_testing::SmartRecognitionTestApi;
using Tab = VLSettingAccountTab;

const char kNotBuilt[] = "the My Account page is not built: show 14 first";
// An unnamed view prints "(other)", a missing one "".
const AccountPageTestApi::Unnamed kUnnamed{"(other)", ""};

// The values fill the record by position, so their order must follow its fields. The height is
// read through the page's view, so call this only once that view is loaded.
VeltHostAccountLayout layoutOf(AccountPageTestApi& api) {
  return {api.arrangement(), api.page().view()->frame().height(), api.masked(), api.popover(), api.viewTexts(kUnnamed)};
}

// Holds no state: each method looks up the tab or page again, so a page built or dropped between
// two calls needs no care here. Answers go out through VeltSettingSettledAfter, refusals included;
// its argument is complete before it is entered, so an answer tells what was read at the time of
// the call.
class AccountHooks final : public IVeltHostAccountHooks {
 public:
  // The flags are static calls on the tab class and need no page. Each is paired with its name, so
  // one added here needs its own name beside it; the values after the list are matched by
  // position.
  VeltHostAccountFlags flags() override {
    auto tab = Tab::shared();
    return VeltSettingSettledAfter(
        VeltHostAccountFlags{{{"isSmartRecognitionEnable", Tab::isSmartRecognitionEnable()},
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
                              {"isAvaliableVersionForNewBadge", Tab::isAvaliableVersionForNewBadge()}},
                             Tab::showVoiceBanner(),
                             Tab::showVideoBaner(),
                             tab->coachMarkTip(),
                             tab->isCoachMarkAvailable()});
  }

  // Builds the answer in layers: the tab's facts are always there, the page's only once the tab
  // has one, the layout only once that page's view is loaded. This can be asked before the page is
  // shown, where most of the other methods refuse.
  VeltHostAccountState state() override {
    auto tab = Tab::shared();
    auto& router = VLRouterCenter::shared();
    auto info = tab->info();
    VeltHostAccountState answer{tab->isRegistered(),
                                info && info->visible().value_or(false),
                                info ? static_cast<std::int64_t>(info->trail()) : 0,
                                VLEditAvatarPanel::disbled(),
                                static_cast<std::int64_t>(router.targetCountForProtocol<VLLoginProtocol>()),
                                router.singletonForProtocol<IVLSmartRecognitionMgr>() != nullptr,
                                std::nullopt};
    if (auto page = tab->settingItem()) {
      VeltHostAccountPage p;
      p.hasAppeared = page->hasAppeared();
      // These counts are the router's totals for a protocol, not this page's share. To see whether
      // the page registered or left, compare the count before and after.
      p.audioStatusTargets = static_cast<std::int64_t>(router.targetCountForProtocol<VLPSAudioStatusProtocol>());
      p.meetingTargets = static_cast<std::int64_t>(router.targetCountForProtocol<VLMeetingProtocol>());
      p.messengerUITargets = static_cast<std::int64_t>(router.targetCountForProtocol<VLMessengerUISinkProtocol>());
      p.ptSinkTargets = static_cast<std::int64_t>(router.targetCountForProtocol<VLPTSinkProtocol>());
      // Likewise a total: every observer of this notification name in the default center is
      // counted.
      p.deviceListObservers = static_cast<std::int64_t>(NSNotificationCenter::defaultCenter().observerCount(
          VLSettingAccountViewController::kUserDeviceListUpdateNotification));
      // layoutOf reads the view's frame, so a page that exists without a loaded view leaves the
      // layout empty and still answers the rest.
      if (page->isViewLoaded()) {
        AccountPageTestApi api(*page);
        p.layout = layoutOf(api);
      }
      // The last value is true only for an image view that exists and is hidden; a missing one
      // gives false, just as a showing one does.
      if (auto presence = page->presenceInfo()) {
        auto image = presence->presenceImage();
        p.presence = VeltHostAccountPresence{image ? image->name() : "", presence->accessibilityString(),
                                             page->presenceImageView() && page->presenceImageView()->isHidden()};
      }
      // The record is copied into the answer, so this has to come after its last field is set.
      answer.page = p;
    }
    return VeltSettingSettledAfter(answer);
  }

  // Without a loaded page the act is refused with the shared message and nothing is pressed;
  // otherwise the page API's own result is passed on as it is. hover() and endPictureEdit() follow
  // the same pattern.
  Result<> click(const std::string& control) override {
    auto page = AccountPageTestApi::loaded();
    return VeltSettingSettledAfter(page ? page->click(control) : Result<>::refused(kNotBuilt));
  }

  Result<> hover(const std::string& control, bool on) override {
    auto page = AccountPageTestApi::loaded();
    return VeltSettingSettledAfter(page ? page->hover(control, on) : Result<>::refused(kNotBuilt));
  }

  Result<> endPictureEdit(bool done) override {
    auto page = AccountPageTestApi::loaded();
    return VeltSettingSettledAfter(page ? page->endPictureEdit(done) : Result<>::refused(kNotBuilt));
  }

  Result<VeltHostAccountDevices> devices() override {
    auto page = AccountPageTestApi::loaded();
    if (!page) return VeltSettingSettledAfter(Result<VeltHostAccountDevices>::refused(kNotBuilt));
    AccountDevicesTestApi api(page->page());
    // The confirmation is asked of the class, not of this page, yet it is answered only when the
    // page is built, because of the refusal above.
    VeltHostAccountDevices out{api.sessions(), api.older(), api.entrance(), AccountDevicesTestApi::confirmation()};
    return VeltSettingSettledAfter(Result<VeltHostAccountDevices>(out));
  }

  // There are three outcomes: an empty optional means the name is no device control, a refusal
  // inside it tells why a press failed, and a success means it was taken. Callers must test the
  // optional before the result.
  std::optional<Result<>> clickDevice(const std::string& control, std::int64_t row) override {
    auto page = AccountPageTestApi::loaded();
    // An unbuilt page refuses every control, the page's own too.
    if (!page) return VeltSettingSettledAfter(std::optional<Result<>>(Result<>::refused(kNotBuilt)));
    // The page is checked before the name, so an unlisted name gives a refusal without a page and
    // an empty optional with one.
    if (!AccountDevicesTestApi::isControl(control)) return VeltSettingSettledAfter(std::optional<Result<>>());
    return VeltSettingSettledAfter(std::optional<Result<>>(AccountDevicesTestApi(page->page()).click(control, row)));
  }

  Result<std::int64_t> focusDevice() override {
    auto page = AccountPageTestApi::loaded();
    // The empty refusal is only a placeholder: every failure, including a reason given by focus(),
    // is replaced below by the one message about the page not being on screen.
    auto focused = page ? AccountDevicesTestApi(page->page()).focus() : Result<std::int64_t>::refused("");
    return VeltSettingSettledAfter(
        focused ? focused : Result<std::int64_t>::refused("the My Account page is not on screen: show 14 first"));
  }

  // Needs no page, since the confirmation is reached through the class; the answer is passed on
  // unchanged.
  std::optional<Result<>> answerConfirmation(const std::string& title) override {
    return VeltSettingSettledAfter(AccountDevicesTestApi::answerConfirmation(title));
  }

  Result<VeltHostAccountEnrolment> enrolment() override {
    auto page = AccountPageTestApi::loaded();
    if (!page) return VeltSettingSettledAfter(Result<VeltHostAccountEnrolment>::refused(kNotBuilt));
    SmartRecognitionTestApi api(page->page());
    // In this order: the dialog and the page are made on first asking.
    auto alert = api.alert();
    auto dialog = api.voicePrintDialog();
    auto webPage = api.recognitionPage();
    VeltHostAccountEnrolment out{alert, dialog, webPage, api.flags()};
    return VeltSettingSettledAfter(Result<VeltHostAccountEnrolment>(out));
  }

  std::optional<Result<>> answerEnrolmentAlert(const std::string& title) override {
    auto page = AccountPageTestApi::loaded();
    // Here an unbuilt page gives an empty optional, not a refusal as in clickDevice().
    if (!page) return VeltSettingSettledAfter(std::optional<Result<>>());
    return VeltSettingSettledAfter(SmartRecognitionTestApi(page->page()).answerAlert(title));
  }
};

// The interface is named explicitly because it becomes the registry key. Deduced from make_unique,
// the key would be AccountHooks, and area<IVeltHostAccountHooks>() would find nothing and abort.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostAccountHooks>(std::make_unique<AccountHooks>());

}  // namespace
