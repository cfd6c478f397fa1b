/*
 * Builds, shows and closes three alert panels: the biometric consent question and two notices
 * about photorealistic avatars. Each panel is created the first time it is needed and kept in a
 * member of the manager, so later shows reuse the same object. The consent panel gets its buttons
 * and texts once, at creation, and its answers go through the manager to backend_. The two notices
 * are refilled on each show. The close methods do nothing for a panel that was never created or is
 * not visible.
 */
#include "Base/VLDownloadTypes.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingLog.h"
#include "Kestrel/VLAlertPanel.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

namespace {
constexpr NSSize kLegalMaxSize{560, 360};
constexpr NSSize kLegalMinSize{500, 150};
constexpr NSSize kAlertMinSize{450, 150};
constexpr double kAlertMaxWidth = 560;
constexpr int kButtonDirection = 1;

// The panel starts with an empty rectangle. Its limits and texts come from the caller afterwards,
// and bringForward lays it out before it appears.
std::shared_ptr<VLAlertPanel> makePanel() {
  auto panel = std::make_shared<VLAlertPanel>(NSRect{}, false, false, false, false);
  panel->initWithContentRect(NSRect{}, 0);
  return panel;
}

// Layout comes before centring, so that the position is worked out from the size the texts and
// buttons need and not from the empty starting rectangle.
void bringForward(VLAlertPanel& panel) {
  panel.layoutIfNeeded();
  panel.center();
  panel.makeKeyAndOrderFront();
}

void closeIfVisible(const std::shared_ptr<VLAlertPanel>& panel) {
  if (panel && panel->isVisible()) panel->close();
}

// The two photorealistic-avatar alerts are reset and filled again at every
// show; Close runs onClose first.
void fillAvatarAlert(VLAlertPanel& panel, const char* title, const char* description, std::function<void()> onClose) {
  // The panel may still hold the contents of its previous show, and a Close button is added below
  // each time, so the old contents have to go first.
  panel.resetAlert();
  panel.setSupportWrapsMessage(true);
  panel.setMinSize(kAlertMinSize);
  // Width stops at 560 points while height is practically unlimited, so a long translated text
  // wraps and makes the alert taller instead of wider.
  panel.setMaxSize({kAlertMaxWidth, FLT_MAX_POINTS});
  panel.setImageIcon("");
  panel.setMessageText(localizedString(title));
  panel.setInfomationText(localizedString(description));
  panel.addButtonWithTitle(localizedString("Close"),
                           VLAlertPanel::ActionBlock([onClose = std::move(onClose)](VLAlertPanel&, bool* close) {
                             if (onClose) onClose();
                             *close = true;
                           }),
                           true, kButtonDirection);
  // Esc closes the alert without running onClose, so the log entry passed in by the downloading
  // alert stands for a click on Close only.
  panel.setEscBlock(VLAlertPanel::ActionBlock([](VLAlertPanel&, bool* close) { *close = true; }));
  bringForward(panel);
}
}  // namespace

bool VLVirtualEffectsMgrCore::isPinholeInstalled() {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  // When the download service cannot be found, the component counts as not installed.
  return downloads && downloads->isInstalledForType(VLDownloadTypePinhole);
}

// Returns true when consent is outstanding and the alert is on screen, whether it was already
// there or has just been brought forward. It returns false when consent is not needed, and also
// when the backend gives no answer.
bool VLVirtualEffectsMgrCore::checkPopFaceLegalAlertIfNeed() {
  auto needed = backend_.needsBiometricConsent();
  if (!needed || !*needed) return false;
  // An alert that is already visible stays where the user may have moved it; it is not centred
  // again.
  if (avatarLegalAlert_ && avatarLegalAlert_->isVisible()) return true;
  if (!avatarLegalAlert_) {
    avatarLegalAlert_ = makePanel();
    // The manager owns the panel and the panel keeps these blocks, so a strong pointer here would
    // make the two keep each other alive.
    auto weak =
        std::weak_ptr<VLVirtualEffectsMgrCore>(std::static_pointer_cast<VLVirtualEffectsMgrCore>(shared_from_this()));
    // One factory serves both buttons and Esc. The flag fixed at creation picks the handler, so
    // Esc is stored as a refusal, exactly like Cancel.
    auto answer = [weak](bool agreed) {
      return VLAlertPanel::ActionBlock([weak, agreed](VLAlertPanel&, bool* close) {
        *close = true;
        if (auto self = weak.lock()) agreed ? self->agreeBiometricDisclaimer() : self->disagreeBiometricDisclaimer();
      });
    };
    auto& panel = *avatarLegalAlert_;
    panel.addButtonWithTitle(localizedString("Agree"), answer(true), true, kButtonDirection);
    panel.addButtonWithTitle(localizedString("Cancel"), answer(false), false, kButtonDirection);
    panel.setEscBlock(answer(false));
    panel.setMaxSize(kLegalMaxSize);
    panel.setMinSize(kLegalMinSize);
    panel.setLevel(VLUtil::getPopUpMenuLevel());
    panel.setImageIcon("");
    panel.setMessageText(localizedString("LN_Setting_Using_Face_Effects_Alert_Title_705116"));
    panel.setInfomationText(localizedString("LN_Setting_Using_Face_Effects_Alert_New_Content_705116"));
  }
  bringForward(*avatarLegalAlert_);
  return true;
}

void VLVirtualEffectsMgrCore::onNeedPromptBiometricDisclaimer() { checkPopFaceLegalAlertIfNeed(); }

void VLVirtualEffectsMgrCore::agreeBiometricDisclaimer() { backend_.storeBiometricConsent(true); }

// The sections show the refusal at once.
void VLVirtualEffectsMgrCore::disagreeBiometricDisclaimer() {
  // The reload depends on the store call reporting success; after a failed store the sections keep
  // what they show.
  if (backend_.storeBiometricConsent(false)) reloadDataIfNeed();
}

void VLVirtualEffectsMgrCore::closeAvatarLegalAlertIfNeed() { closeIfVisible(avatarLegalAlert_); }

// Only asks, and shows no alert. All four conditions must hold: consent outstanding, an avatar
// selected, the component installed and auto-apply on. An unknown consent state gives false.
bool VLVirtualEffectsMgrCore::canAutoApplyAvatarButNotAgreeLegal() {
  auto needed = backend_.needsBiometricConsent();
  if (!needed || !*needed) return false;
  if (!backend_.isAvatarSelectedForUse()) return false;
  if (!isPinholeInstalled()) return false;
  return backend_.isAutoApplyAvatarOn();
}

void VLVirtualEffectsMgrCore::showAvatarApplyFailedAlert() {
  VLSettingLog("showAvatarApplyFailedAlert (PT)");
  if (!avatarApplyFailedAlert_) avatarApplyFailedAlert_ = makePanel();
  fillAvatarAlert(*avatarApplyFailedAlert_, "LN_RA_Apply_Failed_Title_1107967",
                  "LN_RA_Apply_Failed_Description_1107967", nullptr);
}

void VLVirtualEffectsMgrCore::closeAvatarApplyFailedAlert() { closeIfVisible(avatarApplyFailedAlert_); }

void VLVirtualEffectsMgrCore::showVideoModelDownloadingAlert() {
  VLSettingLog("showVideoModelDownloadingAlert (PT)");
  if (!videoModelDownloadingAlert_) videoModelDownloadingAlert_ = makePanel();
  fillAvatarAlert(*videoModelDownloadingAlert_, "LN_AI_Avatar_VideoModel_Downloading_Title_1107967",
                  "LN_AI_Avatar_VideoModel_Downloading_Description_1107967",
                  [] { VLSettingLog("VideoModelDownloading Close button click (PT)"); });
}

void VLVirtualEffectsMgrCore::closeVideoModelDownloadingAlert() { closeIfVisible(videoModelDownloadingAlert_); }
