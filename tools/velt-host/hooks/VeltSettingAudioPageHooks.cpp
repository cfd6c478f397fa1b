// The Audio page's hooks, through its test APIs.

#include <memory>
#include <optional>
#include <string>

#include "IVeltHostAudioPageHooks.h"
#include "SettingAPI/IVLVUISettingMgr.h"
#include "SettingAPI/VLSettingPageNumbers.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingAudioListeners.h"
#include "testing/Audio/AudioPageTestApi.h"
#include "testing/Audio/UnmuteDialogTestApi.h"

namespace {

using velt_testing::AudioPageTestApi;
using velt_testing::Result;
using velt_testing::UnmuteDialogState;
using velt_testing::UnmuteDialogTestApi;

// Shared by unmute() and actOnUnmute(), so a dialog that is missing before an act and one that is
// gone after it are refused in the same words.
constexpr const char kNoUnmuteDialog[] = "no unmute-privacy dialog is shown";

class AudioPageHooks final : public IVeltHostAudioPageHooks {
 public:
  Result<velt_testing::AudioFlags> flags(std::optional<bool> disclaimerAgreed) override {
    VeltSettingAudioListen();
    auto page = AudioPageTestApi::current();
    // Only a given value is written: false withdraws the agreement, while nullopt leaves it as it
    // was and the call merely reads.
    if (disclaimerAgreed) page.setDisclaimerAgreed(*disclaimerAgreed);
    // Asked again: before start-up the settings manager is made afresh on each ask.
    return AudioPageTestApi::current().flags();
  }

  Result<velt_testing::AudioDialogsShown> shown() override {
    VeltSettingAudioListen();
    return AudioPageTestApi::current().dialogsShown();
  }

  Result<> meetingPage(bool enter) override {
    VeltSettingAudioListen();
    // Through the router, as the meeting reaches it: the router keeps it.
    auto mgr = VLRouterCenter::shared().singletonForProtocol<IVLVUISettingMgr>();
    // Without a manager at the router the page is neither entered nor left, and the caller gets a
    // refusal instead of a silent success.
    if (!mgr) return Result<>::refused("no settings manager");
    if (enter)
      mgr->onSettingPageEnter(VLSettingMeetingTypeAudio);
    else
      mgr->onSettingPageLeave(VLSettingMeetingTypeAudio);
    return Result<>::done();
  }

  std::optional<velt_testing::AudioAlertState> alert() override {
    VeltSettingAudioListen();
    return AudioPageTestApi::current().alert();
  }

  Result<> answerAlert(const std::string& title) override {
    VeltSettingAudioListen();
    return AudioPageTestApi::current().pressAlertButton(title);
  }

  Result<> escapeAlert() override {
    VeltSettingAudioListen();
    return AudioPageTestApi::current().escapeAlert();
  }

  Unmute unmute() override {
    auto dialog = UnmuteDialogTestApi::shown();
    if (!dialog) return Unmute::refused(kNoUnmuteDialog);
    return dialog->state();
  }

  // Three outcomes: a refusal, an empty answer after Cancel, or the dialog's state after the act.
  // The row matters to Select and Hover alone and is ignored by the other actions.
  Result<std::optional<UnmuteDialogState>> actOnUnmute(VeltHostUnmuteAction action, long row) override {
    using Answer = Result<std::optional<UnmuteDialogState>>;
    auto dialog = UnmuteDialogTestApi::shown();
    if (!dialog) return Answer::refused(kNoUnmuteDialog);
    // Starts as done because hover and hoverOut give nothing back to check; select and remove
    // overwrite it with their own result.
    Result<> done = Result<>::done();
    switch (action) {
      case VeltHostUnmuteAction::Select:
        done = dialog->select(row);
        break;
      case VeltHostUnmuteAction::Remove:
        done = dialog->remove();
        break;
      case VeltHostUnmuteAction::Cancel:
        dialog->cancel();
        // Returns before the dialog is looked up again below, so that a cancelled dialog is
        // answered as empty and not refused as missing.
        return Answer(std::nullopt);
      case VeltHostUnmuteAction::Hover:
        dialog->hover(row);
        break;
      case VeltHostUnmuteAction::HoverOut:
        dialog->hoverOut();
        break;
    }
    if (!done) return Answer::refused(done.refusal());
    // The dialog is looked up anew instead of reusing the one acted on, as the act may have ended
    // it. A refusal from here on means the act itself has already run.
    auto after = UnmuteDialogTestApi::shown();
    if (!after) return Answer::refused(kNoUnmuteDialog);
    return Answer(std::optional<UnmuteDialogState>(after->state()));
  }
};

// Initialising this constant is what registers the hooks, before any caller can name the class,
// which is private to this file. The registry takes ownership of the object.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostAudioPageHooks>(std::make_unique<AudioPageHooks>());

}  // namespace
