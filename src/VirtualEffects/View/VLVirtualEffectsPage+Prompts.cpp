// What the effects page asks on appearing: whether the user has a green
// screen (once), and the download of the media-processing component a
// selected effect needs.

#include <limits>

#include "AppKit/NSMutableAttributedString.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VeltSDKSettingHelper.h"
#include "Kestrel/VLAlertPanel.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {
constexpr NSSize kQuestionMinSize = {480, 100};
constexpr double kQuestionWidth = 480;
constexpr double kMessageFontSize = 13, kLinkFontSize = 12;
constexpr int kButtonLayoutDirection = 1;
// In this scene the green screen question is ordered front as a window of its own and the download
// panel gets no parent window. In the others both go through the window that holds the page.
constexpr std::int64_t kHostPageScene = 3;

// Builds the question's text: the message, then a "learn more" link in a smaller font as a second
// run. videoToo picks the wording by whether a green screen would allow video backgrounds as well
// as images.
NSMutableAttributedString greenScreenMessage(bool videoToo) {
  NSStringAttributes text;
  text.font = NSFont::systemFontOfSize(kMessageFontSize);
  text.color = StarlingColor::vlPriTextColor();
  NSMutableAttributedString message(
      localizedString(videoToo ? "LN_RequiresGreenScreen_166948" : "LN_RequiresGreenScreenImageNotVideo_166948"), text);
  std::string link = localizedString("LN_SettingsLearnMore_167323");
  // The link text is passed by pointer so that the helper can change it. If it comes back empty,
  // the message is returned without a linked run.
  VeltSDKSettingHelper::hideLearnMoreBtn(VLVirtualEffectsPage::kHideLearnMoreKey, &link);
  if (!link.empty()) {
    NSStringAttributes linked;
    linked.font = NSFont::systemFontOfSize(kLinkFontSize);
    linked.link = VLVirtualEffectsHelpLinks::greenScreenURL();
    // Makes the underline of the link invisible.
    linked.underlineColor = NSColor::clearColor();
    message.appendString(std::move(link), linked);
  }
  return message;
}
}  // namespace

const std::shared_ptr<VLAlertPanel>& VLVirtualEffectsPage::unsupportSmartVBAlert() const {
  return unsupportSmartVBAlert_;
}

// The question is put only if video backgrounds are enabled, the machine cannot do them without a
// green screen, they are not forced on, and the question is still due. Showing it does not settle
// it: onUserHaveGreenScreen clears the question once a button is pressed.
void VLVirtualEffectsPage::showAlertForUnsupportSmartVBIfNeed() {
  VL_CHECK_MAIN_THREAD();
  auto manager = effectsManager();
  if (!manager || !manager->isVideoVBEnable() || manager->isSupportSmartVirtualBackground() ||
      manager->isForceEnableVideoVirtualBkgnd())
    return;
  auto due = isGreenScreenQuestionDue();
  // An unset value and a stored false both mean that nothing is to be asked.
  if (!due || !*due) return;
  // A question already on screen is left alone, as resetting it would pull the buttons away under
  // the user.
  if (unsupportSmartVBAlert_ && unsupportSmartVBAlert_->isVisible()) return;
  if (!unsupportSmartVBAlert_)
    unsupportSmartVBAlert_ = std::make_shared<VLAlertPanel>(NSRect{}, false, false, false, false);
  auto& alert = *unsupportSmartVBAlert_;
  // The panel is kept between showings, so it is reset before its text and its two buttons are set
  // again.
  alert.resetAlert();
  alert.setSupportWrapsMessage(true);
  alert.setMinSize(kQuestionMinSize);
  // The minimum and maximum widths are both 480, which fixes the width; only the height grows with
  // the wrapped message.
  alert.setMaxSize({kQuestionWidth, std::numeric_limits<double>::max()});
  alert.setImageIcon({});
  alert.setAttributedInfomationText(greenScreenMessage(manager->isSupportGreenVirtualBackgroundVideo()));
  // The page owns the panel and the panel keeps the button blocks, so they hold the page weakly.
  auto weak = weakSelf(this);
  // Makes one block per button, with the answer fixed when the button is added. The panel closes
  // even if the page is gone by then; only the saving is skipped.
  auto answer = [weak](bool have) {
    return [weak, have](VLAlertPanel&, bool* close) {
      *close = true;
      if (auto self = weak.lock()) self->onUserHaveGreenScreen(have);
    };
  };
  alert.addButtonWithTitle(localizedString("LN_DontHaveGreenScreen_166948"), VLAlertPanel::ActionBlock(answer(false)),
                           false, kButtonLayoutDirection);
  alert.addButtonWithTitle(localizedString("LN_HaveGreenScreen_57873"), VLAlertPanel::ActionBlock(answer(true)), true,
                           kButtonLayoutDirection);
  // The layout is settled before center(), which depends on the final size of the panel.
  alert.layoutIfNeeded();
  if (scene() == kHostPageScene) {
    alert.center();
    alert.makeKeyAndOrderFront();
    return;
  }
  auto window = isViewLoaded() ? view()->window() : nullptr;
  // If the page has no window, or its window cannot host alerts, nothing is shown and the question
  // stays due for a later call.
  if (auto* host = dynamic_cast<VLAlertWindowHost*>(window.get())) host->setAlertWindow(unsupportSmartVBAlert_);
}

// Closes the panel without an answer: neither the pending question nor the saved setting is
// touched.
void VLVirtualEffectsPage::closeAlertForUnsupportSmartVB() {
  if (unsupportSmartVBAlert_ && unsupportSmartVBAlert_->isVisible()) unsupportSmartVBAlert_->close();
}

void VLVirtualEffectsPage::onUserHaveGreenScreen(bool have) {
  // Done before anything that depends on a window or a manager, so the answer counts even when one
  // of them is missing.
  clearGreenScreenQuestion();
  auto window = isViewLoaded() ? view()->window() : nullptr;
  if (auto* host = dynamic_cast<VLAlertWindowHost*>(window.get())) host->setAlertWindow(nullptr);
  // Without a green screen the background is keyed without one.
  if (auto manager = effectsManager()) manager->saveVBSettingForIsUseSmartVB(!have);
}

// Returns true, with kind filled in, when a prompt is called for; on false kind is left untouched.
// A missing download service counts as "not installed", so the decision then rests on
// pinholePromptKind alone.
bool VLVirtualEffectsPage::needDownloadPinhole(VLDownloadDialogueType& kind) {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  if (downloads && downloads->isInstalledForType(VLDownloadTypePinhole)) return false;
  auto found = pinholePromptKind();
  if (!found) return false;
  kind = *found;
  return true;
}

void VLVirtualEffectsPage::showDownloadPinholeIfNeed() {
  VLDownloadDialogueType kind = 0;
  if (!needDownloadPinhole(kind)) return;
  auto panels = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  auto panel = panels ? panels->dialogueForType(kind) : nullptr;
  if (!panel) return;
  // The loaded check comes before view(), so that asking for the parent window does not load the
  // view.
  std::shared_ptr<NSWindow> parent = scene() == kHostPageScene || !isViewLoaded() ? nullptr : view()->window();
  // The manager outlives the page; the completion does not need the page.
  auto manager = effectsManager();
  panel->downloadInWindow(parent, nullptr, [manager](VLDownloadResult result, NSErrorPtr) {
    if (!manager) return;
    // On success the selected effects are applied again, now that the component they were waiting
    // for is there.
    if (result == VLDownloadResultSucceeded) {
      manager->reflectAllVirtualEffects();
      return;
    }
    // Any other result lands here, not just an outright failure. The effects are switched off one
    // after the other, and the reload comes last so that the page shows the settings after the
    // reset.
    manager->saveVBSettingToNoneIfNeed();
    manager->resetFaceMakeupSetting();
    manager->resetStudioEffectSetting();
    manager->enableAttentionLight(false);
    manager->enablePoseCorrection(false);
    manager->reloadDataIfNeed();
  });
}

// The kind is worked out again: the selection may have changed meanwhile.
void VLVirtualEffectsPage::closeDownloadPinholeIfNeed() {
  VLDownloadDialogueType kind = 0;
  // Stops if the component is installed by now or no prompt applies, as there is then no kind to
  // look a panel up by.
  if (!needDownloadPinhole(kind)) return;
  auto panels = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  if (auto panel = panels ? panels->dialogueForType(kind) : nullptr) panel->close();
}
