// The My Account page's smart-recognition enrolment: the face image in the
// recognition web page, the voice recording in the voice-print dialog after
// its disclaimer and component, its deletion, the reuse of SNT enrolments
// and the section's alerts, all on one alert panel.
#include <cfloat>

#include "App/IVLPTHelper.h"
#include "AppKit/NSWindow.h"
#include "Base/VLDownloadPanelProtocol.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingLog.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLTextPlaceholder.h"
#include "Kestrel/VLAlertPanel.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingAPI/TabProtocols/IVLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/Recognition/VLVideoRecognitionWebView.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAudioMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

namespace {
using Self = VLSettingAccountViewController;
using Tab = VLSettingAccountTab;

// Passed to the settings service with false once the voice disclaimer has been accepted.
constexpr std::int32_t kVoiceDisclaimerKind = 1;
constexpr double kAlertMaxWidth = 400;
constexpr int kFirstButtonLayoutDirection = 1;
constexpr double kAlertTextSize = 16;
constexpr double kResultInformationSize = 14;
constexpr int kDeleteButtonStyle = 3;
constexpr std::int32_t kNoticeTrackerCategory = 25;
// Values for slot 5 of the tracked notice: the three ways out of the voice disclaimer, then the
// showing of the delete alert.
constexpr std::int32_t kTrackOK = 366, kTrackCancel = 20, kTrackEscape = 38, kTrackDeleteShown = 369;
// Takes slot 3 of the notice for the voice disclaimer; the delete alert leaves the default 46
// there.
constexpr std::int32_t kDisclaimerEventKind = 101;

std::shared_ptr<VLPSAppMgr> psAppMgr() { return VLPSMgr::appMgrForScene(VLPSSceneDefault); }

NSStringAttributes textAttributes(bool bold, double size, NSColor color) {
  NSStringAttributes attributes;
  attributes.font = bold ? NSFont::boldSystemFontOfSize(size) : NSFont::systemFontOfSize(size);
  attributes.color = std::move(color);
  return attributes;
}

// The information text with the first occurrence of the emphasised text in bold.
NSMutableAttributedString emphasised(const std::string& text, const std::string& bold) {
  // Two attribute sets that differ in weight alone, so the bold run keeps the size and colour of
  // the text around it.
  auto plain = textAttributes(false, kAlertTextSize, StarlingColor::vlSecTextColor());
  auto strong = textAttributes(true, kAlertTextSize, StarlingColor::vlSecTextColor());
  NSMutableAttributedString made;
  // An empty bold text counts as not found. A search for an empty string would succeed at 0 and
  // add an empty bold run.
  auto at = bold.empty() ? std::string::npos : text.find(bold);
  if (at == std::string::npos) {
    made.appendString(text, plain);
    return made;
  }
  // With the text "Use A now" and the bold "A", at is 4: "Use " goes in plain, "A" in bold and "
  // now" from index 5 in plain. The two size checks leave out an empty run when the match touches
  // either end.
  if (at > 0) made.appendString(text.substr(0, at), plain);
  made.appendString(bold, strong);
  if (at + bold.size() < text.size()) made.appendString(text.substr(at + bold.size()), plain);
  return made;
}

// The information of the voice-print result: a format with one placeholder.
std::string voiceResultInformation() {
  // The bold search in enrollmentVoiceSuccess() looks for this same inserted text, so both must
  // take it from the same string key or the emphasis is lost.
  return VLReplaceFirstPlaceholder(localizedString("LN_Voice_Recorded_Success_Info_740471"), {"%@"},
                                   localizedString("LN_Smart_Recognition_740471"));
}
}  // namespace

// One alert of the section: texts, up to two buttons (the first the
// default), the Escape block and the spoken label.
struct VLSettingAccountViewController::SectionAlert {
  struct Button {
    std::string title;
    // May be empty; the button then just closes the alert.
    std::function<void(Self&)> action;
    // 0 leaves the panel's own button style; another value is applied to the first button.
    // showSectionAlert() does not read the style of the second.
    int style = 0;
  };
  std::string title;
  NSMutableAttributedString information;
  Button first;
  std::optional<Button> second;
  // May be empty as well: Escape then closes the alert and does nothing more.
  std::function<void(Self&)> escape;
  std::string accessibilityLabel;
};

// Also false when the router knows no account tab, so callers need no check of their own.
bool Self::isTabShowing() {
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingAccountTab>();
  return tab && tab->isShowing();
}

// Gives null when the page's view is not loaded, is in no window, or is in a window that cannot
// host alerts. Callers therefore test the result before use. isViewLoaded() is asked first because
// in AppKit reading the view of a controller loads it.
VLAlertWindowHost* Self::windowAttachment() {
  auto window = isViewLoaded() ? view()->window() : nullptr;
  return dynamic_cast<VLAlertWindowHost*>(window.get());
}

// Made on first use and kept for later uploads and deletions. The dismiss block holds the
// controller weakly: the controller owns the page and the page owns the block, so a strong capture
// would keep both alive for good.
const std::shared_ptr<VLVideoRecognitionWebView>& Self::videoRecognitionWebview() {
  if (!videoRecognitionWebview_) {
    videoRecognitionWebview_ = std::make_shared<VLVideoRecognitionWebView>();
    std::weak_ptr<Self> weak = strongSelf(this);
    videoRecognitionWebview_->setDismissBlock([weak] {
      auto self = weak.lock();
      if (auto* host = self ? self->windowAttachment() : nullptr) host->setAlertView(nullptr);
    });
  }
  return videoRecognitionWebview_;
}

// Made on first use and kept, so voicePrintState() can still be read after the dialog has closed.
// The dismiss block captures weakly for the same ownership reason as the web page's.
const std::shared_ptr<VLVoicePrintViewController>& Self::voicePrintVewCtrl() {
  if (!voicePrintVewCtrl_) {
    voicePrintVewCtrl_ = VLVoicePrintViewController::create();
    std::weak_ptr<Self> weak = strongSelf(this);
    voicePrintVewCtrl_->setDismissBlock([weak](bool showResult) {
      auto self = weak.lock();
      if (!self) return;
      // Must come before the result check: showVoicePrintResultIfNeed() returns at once while this
      // flag is set, so in the other order no result would appear on closing.
      self->setIsVoicePrint(false);
      if (showResult) self->showVoicePrintResultIfNeed();
      self->updateSmartRecognitionView();
    });
  }
  return voicePrintVewCtrl_;
}

// The one panel behind the section's alerts. As it is shared, a new alert replaces the one before
// it, and the settings handler can recognise it by comparing pointers.
const std::shared_ptr<VLAlertPanel>& Self::personalizedVoicePrivicy() {
  if (!personalizedVoicePrivicy_) {
    personalizedVoicePrivicy_ = std::make_shared<VLAlertPanel>(NSRect{}, false, false, false, false);
    personalizedVoicePrivicy_->initWithContentRect(NSRect{}, 0);
  }
  return personalizedVoicePrivicy_;
}

// Fills the shared panel from the given content and hands it to the window's alert host. The
// content is read during this call alone, so callers can pass a local.
void Self::showSectionAlert(const SectionAlert& content) {
  auto& alert = personalizedVoicePrivicy();
  // The panel may still carry the previous alert, so it is reset before new buttons and texts go
  // in.
  alert->resetAlert();
  alert->setMovableByWindowBackground(false);
  alert->setSupportWrapsMessage(true);
  alert->setMaxSize({kAlertMaxWidth, FLT_MAX_POINTS});
  alert->setImageIcon({});
  // The panel belongs to the controller and keeps these blocks, hence the weak capture.
  std::weak_ptr<Self> weak = strongSelf(this);
  // Each closes the alert first: what it runs may show the panel again.
  auto block = [weak](std::function<void(Self&)> action) {
    // The action is moved into the returned block, because the content it came from is gone by the
    // time a button is pressed. The close flag is set to false since the block closes the panel
    // itself; OK on the voice disclaimer, for example, can lead to another alert on this same
    // panel.
    return [weak, action = std::move(action)](VLAlertPanel& panel, bool* close) {
      *close = false;
      panel.close();
      // With the page gone or the action empty, the press ends with the closing.
      if (auto self = weak.lock(); self && action) action(*self);
    };
  };
  auto first =
      alert->addButtonWithTitle(content.first.title, block(content.first.action), true, kFirstButtonLayoutDirection);
  // Applied after the button exists, as the style is set through the button that
  // addButtonWithTitle() returns.
  if (content.first.style) alert->setPanelButtonStyle(*first, content.first.style);
  if (content.second) alert->addButtonWithTitle(content.second->title, block(content.second->action));
  alert->setAttributedMessageText(
      NSAttributedString(content.title, textAttributes(true, kAlertTextSize, StarlingColor::vlPriTextColor())));
  alert->setAttributedInfomationText(content.information);
  alert->setAccessibilityLabel(content.accessibilityLabel);
  // Wrapped even when the escape action is empty, so that Escape still closes the panel.
  alert->setEscBlock(block(content.escape));
  alert->layoutIfNeeded();
  // Without a host the filled panel is simply not shown; nothing is queued for later.
  if (auto* host = windowAttachment()) host->setAlertWindow(alert);
}

// Face image.

void Self::uploadVideoImage() {
  // The page is put in the window before the request starts. Whether a face image is already
  // registered decides between replacing it and creating the first one.
  VL_CHECK_MAIN_THREAD();
  auto& page = videoRecognitionWebview();
  if (auto* host = windowAttachment()) host->setAlertViewController(page);
  if (Tab::isRegistedVideoSmartRecognition())
    page->updateImageRecognition();
  else
    page->createImageRecognition();
}

void Self::deletVideoImage() {
  // Shows the same web page as the upload and starts the deletion in it; this method itself asks
  // for no confirmation.
  VL_CHECK_MAIN_THREAD();
  auto& page = videoRecognitionWebview();
  if (auto* host = windowAttachment()) host->setAlertViewController(page);
  page->deleteImageRecognition();
}

// Voice recording.

void Self::updateVoiceRecording() {
  // The gate in front of recording, passed once per missing condition. For a user who has neither
  // agreed nor installed the component: the first call shows the disclaimer, its OK calls here
  // again and starts the download, and a successful download calls here a third time, which
  // reaches onVoicePrint(). Both conditions are read anew on each pass.
  VL_CHECK_MAIN_THREAD();
  auto ondemand = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  // A missing on-demand service counts as not installed and leads to the download branch.
  bool installed = ondemand && ondemand->isInstalledForType(VLDownloadTypeNebulon);
  bool agreed = Tab::isAgreedAudioRecognitionDisclaimer();
  VLSettingLog("isAgree = %d, nebulon = %d", agreed ? 1 : 0, installed ? 1 : 0);
  // Agreement is tested before the component, so nothing is downloaded for a user who has not
  // accepted the disclaimer.
  if (!agreed) {
    showAudioRecognitionDisclaimer();
    return;
  }
  if (!installed) {
    downloadNebulonForPersonalVoice();
    return;
  }
  onVoicePrint();
}

// Starts the component download in the page's window. Without a download panel for this purpose it
// returns silently and recording does not begin.
void Self::downloadNebulonForPersonalVoice() {
  VL_CHECK_MAIN_THREAD();
  auto panels = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  auto panel = panels ? panels->dialogueForType(VLDownloadDialogueTypeSmartRecognitionVoice) : nullptr;
  if (!panel) return;
  std::weak_ptr<Self> weak = strongSelf(this);
  panel->downloadInWindow(isViewLoaded() ? view()->window() : nullptr, nullptr,
                          [weak](VLDownloadResult result, NSErrorPtr) {
                            bool succeeded = result == VLDownloadResultSucceeded;
                            VLSettingLog("result = %i", succeeded ? 1 : 0);
                            // A failed or cancelled download ends here; the user has to start
                            // again from the page.
                            if (!succeeded) return;
                            // Goes back through the gate instead of straight to recording, so
                            // agreement and installation are checked once more after the wait.
                            if (auto self = weak.lock()) self->updateVoiceRecording();
                          });
}

void Self::recordVoicePrint() {
  VL_CHECK_MAIN_THREAD();
  // Set before the dialog is up, so that an analysis event arriving meanwhile shows no result
  // alert over it. The dialog's dismiss block clears it.
  setIsVoicePrint(true);
  auto& dialog = voicePrintVewCtrl();
  dialog->view()->setAccessibilityLabel(localizedString("LN_Create_Voiceprint_631613"));
  if (auto* host = windowAttachment()) host->setAlertView(dialog->view());
}

// Reached from two sides: the closing of the dialog and the end of the analysis. If the analysis
// succeeds while the dialog is open, the flag holds the alert back until closing; if it succeeds
// after closing, the analysis callback shows it.
void Self::showVoicePrintResultIfNeed() {
  VL_CHECK_MAIN_THREAD();
  auto state = voicePrintVewCtrl()->voicePrintState();
  VLSettingLog("self.isVoicePrint = %d, state = %lu", isVoicePrint() ? 1 : 0, static_cast<unsigned long>(state));
  // Both conditions are needed: the dialog must be closed and its state must be Success.
  if (isVoicePrint() || state != VLVoicePrintViewController::Success) return;
  auto title = localizedString("LN_Voice_Recorded_Success_740471");
  SectionAlert alert;
  alert.title = title;
  alert.information = NSMutableAttributedString(
      voiceResultInformation(), textAttributes(false, kResultInformationSize, StarlingColor::vlSecTextColor()));
  alert.first = {localizedString("Close"), nullptr};
  alert.accessibilityLabel = title;
  showSectionAlert(alert);
}

// The status argument is ignored; the outcome is read from the dialog's own state. The section is
// refreshed whether or not an alert was shown.
void Self::voicePrintAnalyseCallback(std::uint32_t) {
  VL_CHECK_MAIN_THREAD();
  showVoicePrintResultIfNeed();
  updateSmartRecognitionView();
}

void Self::showAudioRecognitionDisclaimer() {
  VL_CHECK_MAIN_THREAD();
  // Builds a fresh record per answer, so the value of one answer cannot linger in the next. It
  // captures nothing, which lets the button actions hold a copy after this method has returned.
  auto track = [](std::int32_t sixth) {
    auto info = defaultAudioSettingInteract();
    info.values[3] = kDisclaimerEventKind;
    info.values[5] = sixth;
    trackingNoticeInteract(info);
  };
  auto title = localizedString("LN_Create_Voice_Recording_Disclaimer_740471");
  SectionAlert alert;
  alert.title = title;
  alert.information = NSMutableAttributedString(localizedString("LN_Create_Voice_Recording_Disclaimer_Info_740471"),
                                                textAttributes(false, kAlertTextSize, StarlingColor::vlSecTextColor()));
  // Agreement is stored before the gate is run again; in the reverse order the gate would find no
  // agreement and put the disclaimer up a second time.
  alert.first = {localizedString("OK"), [track](Self& self) {
                   track(kTrackOK);
                   self.agreeAudioSmartRecognitionDisclaimer();
                   self.updateVoiceRecording();
                 }};
  alert.second = SectionAlert::Button{localizedString("Cancel"), [track](Self&) { track(kTrackCancel); }};
  // Escape is tracked apart from Cancel, 38 against 20, though both just close the alert.
  alert.escape = [track](Self&) { track(kTrackEscape); };
  alert.accessibilityLabel = title;
  showSectionAlert(alert);
}

void Self::agreeAudioSmartRecognitionDisclaimer() {
  VL_CHECK_MAIN_THREAD();
  // False means that the popup is no longer needed, which is how agreement is recorded.
  psAppMgr()->setNeedSmartRecognitionPopup(kVoiceDisclaimerKind, false);
}

// Deleting the voice: the manual signature, then the automatic one.
void Self::deletVoiceRecording() {
  VL_CHECK_MAIN_THREAD();
  onDeleteVoiceRecognition();
}

void Self::onDeleteVoiceRecognition() {
  VL_CHECK_MAIN_THREAD();
  SectionAlert alert;
  alert.title = localizedString("LN_Delete_Voice_Recording_740471");
  alert.information = NSMutableAttributedString(localizedString("LN_Delete_Voice_Confirm_740471"),
                                                textAttributes(false, kAlertTextSize, StarlingColor::vlSecTextColor()));
  // Nothing is deleted before this button is pressed. The two calls differ in their first
  // argument, and both are needed to remove the two signatures. The section is refreshed straight
  // after the requests.
  alert.first = {localizedString("LN_Delete_947084"),
                 [](Self& self) {
                   auto audio = psAppMgr()->audioMgr();
                   audio->deletePersonlizeAudioSignatureManual(true, false);
                   audio->deletePersonlizeAudioSignatureManual(false, false);
                   self.updateSmartRecognitionView();
                 },
                 kDeleteButtonStyle};
  alert.second = SectionAlert::Button{localizedString("Cancel"), nullptr};
  alert.accessibilityLabel = localizedString("LN_Disable_Delete_Record_Voiceprint_631613");
  showSectionAlert(alert);
  // Records that the alert was put up, not what the user chose. Just slot 5 differs from the
  // defaults.
  auto info = defaultAudioSettingInteract();
  info.values[5] = kTrackDeleteShown;
  trackingNoticeInteract(info);
}

// Reuse.

void Self::showSmartRecognitionImageDisclaimer() {
  // Asks before an existing image is reused. The request goes out on OK; the success alert comes
  // later, from enrollmentImageCallback() on status 5.
  VL_CHECK_MAIN_THREAD();
  auto title = localizedString("LN_Use_Image_740471");
  SectionAlert alert;
  alert.title = title;
  alert.information = NSMutableAttributedString(localizedString("LN_SR_Video_Print_Describe_740471"),
                                                textAttributes(false, kAlertTextSize, StarlingColor::vlSecTextColor()));
  alert.first = {localizedString("OK"), [](Self& self) { self.reuseImageForSmartRecognition(); }};
  alert.second = SectionAlert::Button{localizedString("Cancel"), nullptr};
  alert.accessibilityLabel = title;
  showSectionAlert(alert);
}

void Self::reuseImageForSmartRecognition() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("RequestReuseSntImage");
  psAppMgr()->requestReuseSntImage();
}

void Self::reuseVoiceRecordingForOthers() {
  VL_CHECK_MAIN_THREAD();
  // The user's own registered recording takes precedence and is reused without a disclaimer.
  // Otherwise one of the two SNT voice sources must be enabled, and reuse waits for the
  // disclaimer. With none of them the call does nothing.
  if (Tab::isRegistedAudioSmartRecognition()) {
    VLSettingLog("RequestReuseSmartRecording");
    // Set before the request, because status 6 is answered with a success alert only while this
    // flag is set.
    setIsReuseSmartVoice(true);
    psAppMgr()->requestReuseSmartRecording();
    return;
  }
  if (Tab::isVHSNTForVoiceEnabled() || Tab::isOrchardSNTForVoiceEnabled()) {
    VLSettingLog("RequestReuseSntRecording");
    showSmartRecognitionVoiceDisclaimer();
  }
}

void Self::showSmartRecognitionVoiceDisclaimer() {
  VL_CHECK_MAIN_THREAD();
  auto title = localizedString("LN_Use_Voice_Recording_740471");
  SectionAlert alert;
  alert.title = title;
  alert.information = NSMutableAttributedString(localizedString("LN_Create_Voice_Recording_Disclaimer_Info_740471"),
                                                textAttributes(false, kAlertTextSize, StarlingColor::vlSecTextColor()));
  // The SNT request is sent from here, after consent, and does not set the flag used for the
  // user's own recording; enrollmentVoiceCallback() shows success for status 5 without that flag.
  alert.first = {localizedString("OK"), [](Self&) {
                   VLSettingLog("RequestReuseSntRecording");
                   psAppMgr()->requestReuseSntRecording();
                 }};
  alert.second = SectionAlert::Button{localizedString("Cancel"), nullptr};
  alert.accessibilityLabel = title;
  showSectionAlert(alert);
}

// Shown for reused recordings. Unlike showVoicePrintResultIfNeed() it checks neither the dialog
// nor its state, so the caller decides when it is due; the product term is set in bold.
void Self::enrollmentVoiceSuccess() {
  VL_CHECK_MAIN_THREAD();
  auto title = localizedString("LN_Voice_Recorded_Success_740471");
  SectionAlert alert;
  alert.title = title;
  alert.information = emphasised(voiceResultInformation(), localizedString("LN_Smart_Recognition_740471"));
  alert.first = {localizedString("Close"), nullptr};
  alert.accessibilityLabel = title;
  showSectionAlert(alert);
}

void Self::reuseSNTImageSuccess() {
  VL_CHECK_MAIN_THREAD();
  auto title = localizedString("LN_Enrollment_Completed_740471");
  SectionAlert alert;
  alert.title = title;
  // The bold part must occur word for word in the description of the current language; if it does
  // not, emphasised() shows the whole text in plain.
  alert.information = emphasised(localizedString("LN_Enable_SNT_Image_Desc_740471"),
                                 localizedString("LN_VUIST_Smart_Recognition_Settings_986294"));
  alert.first = {localizedString("Close"), nullptr};
  alert.accessibilityLabel = title;
  showSectionAlert(alert);
}

// Tracking.

VNoticeInteractInfo_s Self::defaultAudioSettingInteract() {
  // The defaults that the alerts adapt by index. OK on the voice disclaimer turns slots 3 and 5
  // into 101 and 366, which gives 25, 0, 3, 101, 2, 366, 85.
  VNoticeInteractInfo_s info;
  info.values = {25, 0, 3, 46, 2, 0, 85};
  info.tail = {8, 0};
  return info;
}

// Takes the record by value, so the tracker gets the address of a private copy that lives until
// the call returns. If the helper, service or tracker is missing, the event is dropped without a
// message.
void Self::trackingNoticeInteract(VNoticeInteractInfo_s info) {
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  auto* service = helper ? helper->PTEventTrackerService() : nullptr;
  if (!service) return;
  if (auto* tracker = service->GetTracker(kNoticeTrackerCategory)) tracker->TrackNoticeInteract(&info);
}
