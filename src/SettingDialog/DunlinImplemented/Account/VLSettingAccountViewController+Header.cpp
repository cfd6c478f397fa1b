// The My Account page's profile header: picture, name, the maskable second
// line, presence and DLP icons, the plan badge and its popover, and editing
// the picture.
#include "App/IVLPTUIHelper.h"
#include "App/VLProductBuildMgr.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSOpenPanel.h"
#include "AppKit/NSWindow.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLSTChatHelper.h"
#include "Helper/VLSTPTHelper.h"
#include "Helper/VLTextPlaceholder.h"
#include "Kestrel/VLPTRoundImageView.h"
#include "Kestrel/VLPopoverController.h"
#include "Kestrel/VQAvatarLoader.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "Starling/Button.h"
#include "Starling/NSString+VLHTMLSnippet.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLLabel.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextField.h"
#include "Starling/VLTextLabel.h"
#include "Starling/VLUtil.h"

namespace {
using Self = VLSettingAccountViewController;
using A = NSLayoutConstraint::Attribute;

// Login kinds that change the second line or its tooltip. The first two and single sign-on show a
// fixed text in place of an address; the phone kind changes just the wording of the mask button.
constexpr std::int32_t kFacebookLogin = 0;
constexpr std::int32_t kGmailLogin = 2;
constexpr std::int32_t kPhoneLogin = 11;
constexpr std::int32_t kSingleSignOnLogin = 101;
constexpr double kPictureRadius = 20;
constexpr int kImageOnly = 1;
constexpr int kAlignmentCenter = 1;
constexpr double kHoverDelay = 0.2;
// Key under which the delayed show is queued on the run loop.
constexpr const char* kHoverSelector = "hoverUserInfoPopoverIfNeeded:";
constexpr double kPopoverFontSize = 13;
constexpr double kPopoverInset = 10;
// Limit for the text alone: with the inset of 10 on both sides the popover's content is at most
// 260 wide.
constexpr double kPopoverTextWidth = 240;
constexpr double kPopoverTextPriority = 750;
constexpr long kPopoverEdge = 1;
constexpr long kPopoverAlignment = 0;
constexpr std::int32_t kLearnMoreWebPage = 19;
// Must equal the key in the vlview tag that showUserInfoPopover() appends, or the link button is
// not matched to its place.
constexpr const char* kLearnMoreKey = "1";

NSColor popoverTextColor() { return VLHexColor(0x636376, 0xF2F2F7); }
}  // namespace

std::shared_ptr<VLLabel> Self::createLabelWithAlignment(int alignment, const NSFont& font,
                                                        const std::optional<NSColor>& backgroundColor) {
  auto label = VLLabel::label();
  label->setAlignment(alignment);
  label->setFont(font);
  // No colour means that no background is drawn, instead of one drawn in a default colour.
  label->setDrawsBackground(backgroundColor.has_value());
  if (backgroundColor) label->setBackgroundColor(*backgroundColor);
  return label;
}

bool Self::canUpgrade() const { return VLSTPTHelper::canUpgrade(); }

std::string Self::getFreeUserMeetingDurationLimit() const { return VLSTPTHelper::freeUserMeetingDurationLimit(); }

// The tip names what a click will do, not the present state: a phone number in clear gives the
// "Hide" key, a masked one the "Show" key. Other login kinds get the e-mail wording.
std::string Self::maskTooltipKey(bool inClear, std::int32_t loginType) {
  if (loginType == kPhoneLogin) return inClear ? "LN_Hide_Phone_152928" : "LN_Show_Phone_152928";
  return inClear ? "LN_Hide_Email_152928" : "LN_Show_Email_152928";
}

// Refreshes the header from the host's current data and can be called repeatedly.
void Self::update() {
  VL_CHECK_MAIN_THREAD();
  // Has its own check and comes before the return below, so the presence icon is updated even if
  // the name field does not exist yet.
  if (presenceImageView_) presenceImageView_->setHidden(!VLSTChatHelper::IMEnabled());
  // The name field stands for the whole header: the views used from here on, and by secondLine(),
  // are not checked one by one and must have been built with it.
  if (!nameTextField_) return;
  avatarEditButton_->setHidden(VLEditAvatarPanel::disbled());
  updateAccountButton_->setTitle(
      localizedString(canUpgrade() ? "Upgrade to Pro" : "LN_Setting_ViewSubscription_234250"));
  updateAccountButton_->setTarget(strongSelf(this), &Self::onUpdateAccount);
  if (VLProductBuildMgr::isBuildForQRV()) {
    updateAccountButton_->setHidden(true);
    emailTextField_->setHidden(true);
  }
  // Hidden first, because secondLine() shows the button again when there is something to mask.
  // Swapping these two steps would leave it hidden in that case too.
  maskEmailButton_->setHidden(true);
  auto text = secondLine();
  nameTextField_->setStringValue(VLSTPTHelper::userName().value_or(""));
  emailTextField_->setStringValue(text);
  // The radius of 20 and the round flag are set again with each refresh, before the image goes in.
  avatarImageView_->setRound(true);
  avatarImageView_->setCornerRadius(kPictureRadius);
  avatarImageView_->setImage(VQAvatarLoader::normalImage(VLSTPTHelper::pictureLocalPath()));
  avatarImageView_->setNeedsDisplay(true);
}

// The line under the name. A status text on show stays in clear; the e-mail
// address or phone number is masked whenever the host's mask option is on,
// also when a status text exists but chat is off.
std::string Self::secondLine() {
  // Goes from the most specific text to the most general: fixed text by login kind, then status,
  // then address. The early returns leave the mask button hidden, as update() left it.
  auto kind = VLSTPTHelper::loginType();
  if (kind == kFacebookLogin) return localizedString("Facebook Account");
  if (kind == kGmailLogin) return localizedString("Gmail Account");
  if (kind == kSingleSignOnLogin) return localizedString("Single Sign On");
  // With chat off the status is treated as empty, so the line falls through to the address.
  std::string status = VLSTChatHelper::chatEnabled() ? VLSTPTHelper::myStatusInfo().value_or("") : "";
  if (!status.empty()) return status;
  std::string text = VLSTPTHelper::emailAddress().value_or("");
  if (!VLSTPTHelper::isEnableMaskInfo()) return text;
  auto& mask = *maskEmailButton_;
  mask.setHidden(false);
  // The button's own state is the single record of whether the text is in clear. It outlives a
  // refresh, so the choice is kept when update() runs again.
  bool inClear = mask.state() == NSControlStateValueOn;
  // The image shows the action on offer: in clear the names are NewUI_hide_email,
  // NewUI_hide_email_hover and NewUI_hide_email_press.
  const char* images = inClear ? "NewUI_hide_email" : "NewUI_show_email";
  mask.setImage(resourceNamedImage(images));
  mask.setHoverImage(resourceNamedImage(std::string(images) + "_hover"));
  mask.setPressImage(resourceNamedImage(std::string(images) + "_press"));
  auto tip = localizedString(maskTooltipKey(inClear, kind));
  mask.setToolTip(tip);
  mask.setAccessibilityLabel(tip);
  // If masking yields nothing, the line stays empty; it does not fall back to the clear text.
  return inClear ? text : VLSTPTHelper::maskSensitiveInfo(text).value_or("");
}

// Does not change the state itself; update() reads the button's state and redraws text, icon and
// tip from it. The focus is then put back on the button, since the refresh hides and reshows it.
void Self::onMaskEmailButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  update();
  makeFirstResponderIfPossible(maskEmailButton_);
}

void Self::updateUserType() {
  VL_CHECK_MAIN_THREAD();
  // Without a badge or a loaded profile, the badge keeps what it last showed.
  if (!btnUserInfoType_ || !VLSTPTHelper::hasAccountProfile()) return;
  VLSettingLog("isPaidUser: %d", VLSTPTHelper::isPaidUser() ? 1 : 0);
  auto& badge = *btnUserInfoType_;
  // Only the DoD and Gov kinds have their rows; the others keep the title
  // and image the badge was built with.
  if (VLSTPTHelper::isDODUser()) {
    badge.setTitle("");
    badge.setImage(resourceNamedImage("Setting_dod_badge@1.2"));
    badge.setImagePosition(kImageOnly);
    badge.setAccessibilityLabel(unlocalized("Department of Defense User"));
  } else if (VLSTPTHelper::isGovUser()) {
    badge.setTitle("");
    badge.setImage(resourceNamedImage("Setting_gov_badge@1.2"));
    badge.setImagePosition(kImageOnly);
    badge.setAccessibilityLabel(unlocalized("Government User"));
  } else {
    badge.setAccessibilityLabel("");
  }
  // Comes last, as title and image decide the size.
  badge.sizeToFit();
}

std::shared_ptr<NSImage> Self::gradientImageFroUserInfo() const {
  if (!btnUserInfoType_) return nullptr;
  auto size = btnUserInfoType_->frame().size;
  auto bounds = btnUserInfoType_->bounds();
  // The bounds are captured by value: the drawing handler may run after this method has returned,
  // and it must not depend on the badge still existing.
  auto image = NSImage::imageWithSize(size, [bounds](NSRect) {
    // Headless: the gradient at angle 0 records its two ends over the bounds.
    auto& context = NSGraphicsContext::currentContext();
    context.setFillColor(NSColorFromHex(0x2E8CFF));
    context.fill(bounds);
    context.setFillColor(NSColorFromHex(0xFA6E26));
    context.fill(bounds);
    return true;
  });
  image->setName("gradientImageFroUserInfo");
  return image;
}

void Self::updateDLP() {
  VL_CHECK_MAIN_THREAD();
  if (!dlpIcon_) return;
  bool on = VLSTPTHelper::isDLPAppEnabled();
  // The icon follows the current setting. The tooltip is filled in just when the icon is visible,
  // so the module list is not fetched for a hidden one.
  dlpIcon_->setHidden(!on);
  if (on)
    dlpIcon_->setToolTip(VLReplaceFirstPlaceholder(localizedString("LN_DLP_Policy_Enabled_Tooltip_431828"), {"%@"},
                                                   VLSTPTHelper::formatDLPEnabledModuleString()));
}

// The popover.

const std::shared_ptr<VLPopoverController>& Self::popoverController() {
  // Built once and then reused. The text field is created here too, so code that uses textField_
  // must have called this method before.
  if (popoverController_) return popoverController_;
  auto popover = std::make_shared<VLPopoverController>();
  auto container = std::make_shared<VLBaseView>();
  container->setAutoresizingMask(NSViewWidthSizable | NSViewHeightSizable);
  textField_ = std::make_shared<VLTextLabel>();
  textField_->setEditable(false);
  textField_->setSelectable(false);
  textField_->setBordered(false);
  textField_->setDrawsBackground(false);
  textField_->setLineBreakMode(NSLineBreakByWordWrapping);
  textField_->setAlignment(kAlignmentCenter);
  textField_->setStringValue("");
  textField_->setTextColor(popoverTextColor());
  // Equal priorities for hugging and resistance in both directions make the field fit its text;
  // beyond the width limit set below, it wraps and grows in height.
  for (auto orientation : {NSLayoutConstraintOrientationHorizontal, NSLayoutConstraintOrientationVertical}) {
    textField_->setContentHuggingPriority(kPopoverTextPriority, orientation);
    textField_->setContentCompressionResistancePriority(kPopoverTextPriority, orientation);
  }
  container->addSubview(textField_);
  std::shared_ptr<NSView> field = textField_;
  std::shared_ptr<NSView> box = container;
  vl_makeConstraints(field, [&](VLConstraintMaker& m) {
    m.top().equalTo(box, A::Top).inset(kPopoverInset);
    m.leading().equalTo(box, A::Leading).inset(kPopoverInset);
    m.bottom().equalTo(box, A::Bottom).inset(kPopoverInset);
    m.trailing().equalTo(box, A::Trailing).inset(kPopoverInset);
    m.width().lessThanOrEqualTo(kPopoverTextWidth);
  });
  popover->setContentView(container);
  // Lets the popover take keyboard focus, which its link button needs to be reachable by key.
  popover->setCanBecomeKey(true);
  popover->setChildWindow(true);
  // The popover is closed by this class instead: after the pointer leaves the badge, or by a
  // second click.
  popover->setAutoClosePopover(false);
  popoverController_ = std::move(popover);
  return popoverController_;
}

// Entering the badge queues a show after 0.2 seconds, leaving it schedules a close. A queued show
// is not cancelled on leaving; it checks the hover itself when it fires.
void Self::onUserInfoHover(VLButton& sender) {
  VL_CHECK_MAIN_THREAD();
  auto& loop = NSRunLoop::mainRunLoop();
  if (!sender.isHovered()) {
    popoverController()->schedule2ClosePopover();
    return;
  }
  // Drops an earlier queued show, so moving in and out quickly leads to one show, counted from the
  // last entry.
  loop.cancelPreviousPerformRequests(this);
  std::weak_ptr<Self> weak = strongSelf(this);
  // Both page and badge are held weakly, since either may be gone when the delay ends.
  std::weak_ptr<VLButton> badge = sender.weakSelf(&sender);
  loop.performAfterDelay(this, kHoverSelector, kHoverDelay, [weak, badge] {
    auto self = weak.lock();
    auto button = badge.lock();
    if (self && button) self->hoverUserInfoPopoverIfNeeded(*button);
  });
}

void Self::hoverUserInfoPopoverIfNeeded(VLButton& sender) {
  VL_CHECK_MAIN_THREAD();
  // If the pointer left after 0.1 seconds, the show due at 0.2 finds no hover and does nothing.
  if (sender.isHovered()) showUserInfoPopover();
}

// A click toggles the popover without the hover delay.
void Self::onUserInfoClick() {
  VL_CHECK_MAIN_THREAD();
  if (popoverController()->isVisible())
    popoverController()->close();
  else
    showUserInfoPopover();
}

// Chooses one text, puts it in the field with or without the link, and shows the popover under the
// badge. Later choices override earlier ones: the trial limit, then the profile's text, then the
// DoD or Gov title.
void Self::showUserInfoPopover() {
  VL_CHECK_MAIN_THREAD();
  // Fetched first because it also creates textField_, which is filled below.
  auto popover = popoverController();
  auto limit = getFreeUserMeetingDurationLimit();
  // The limit is the host's own text, put in as it comes.
  std::string text;
  // An empty or single-space limit leaves the text empty, so the placeholder is not filled with
  // nothing.
  if (!limit.empty() && limit != " ")
    text = VLReplaceFirstPlaceholder(localizedString("LN_BasicInfo_Trial_Extend_997504"), {"%@"}, limit);
  bool plainNotice = false;
  if (VLSTPTHelper::hasAccountProfile()) {
    // The first match wins: a paid user gets the licence text even if the notice tip is enabled as
    // well. With no match the trial text stays.
    if (VLSTPTHelper::isPaidUser()) {
      text = localizedString(VLSTPTHelper::isOnPremUser() ? "LN_OnPremInfo_122471" : "LN_LicensedInfo_122471");
    } else if (VLSTPTHelper::isNoMeetingLicenseUser()) {
      text = localizedString("LN_Collaboration_Prompt_662926");
    } else if (VLSTPTHelper::isNoticeTipEnabled()) {
      text = localizedString("LN_Profile_Epidemic_Tip_145391");
      plainNotice = true;
    }
  }
  NSStringAttributes plain;
  plain.font = NSFont::systemFontOfSize(kPopoverFontSize);
  plain.color = popoverTextColor();
  if (!plainNotice) {
    // The tag marks where the link button is placed at the end of the text.
    text += " <vlview key=1>";
    // The button is made once and put into each new text again. It captures the page weakly
    // because the page owns it.
    if (!btnLearnMore_) {
      std::weak_ptr<Self> weak = strongSelf(this);
      btnLearnMore_ = VLButton::buttonWithTitle(
          localizedString("LN_Msg_Learn_More_33477"),
          [weak](NSControl&) {
            if (auto self = weak.lock()) self->onLernMoreLink();
          },
          NSRect{});
      btnLearnMore_->setMargins(0, 0);
      btnLearnMore_->setTopMargin(0);
      btnLearnMore_->setBottomMargin(0);
      btnLearnMore_->setBackgroundColor(NSColor::clearColor());
      btnLearnMore_->setBordered(false);
      btnLearnMore_->setTitleColor(StarlingColor::vlFocusBlueColor(), 0);
      btnLearnMore_->setFont(NSFont::systemFontOfSize(kPopoverFontSize));
      btnLearnMore_->sizeToFit();
      btnLearnMore_->setAccessibilityRoleDescription(localizedString("LN_Accessibility_LinkButton_NewIM"));
    }
    auto snippet = vl_trans2HtmlSnippetFontLabel(text, kPopoverFontSize, popoverTextColor());
    // Hands the button over under key "1", which the parser matches with key=1 in the tag.
    textField_->setAttributedStringValue(vl_parseHTMLSnippetWithAttachments(snippet, {{kLearnMoreKey, btnLearnMore_}}));
  } else {
    textField_->setAttributedStringValue(NSMutableAttributedString(text, plain));
  }
  // DoD takes precedence, so a user who counts as both gets the DoD title. The title replaces the
  // text set above, link included.
  bool dod = VLSTPTHelper::isDODUser(), gov = !dod && VLSTPTHelper::isGovUser();
  if (dod || gov)
    textField_->setAttributedStringValue(NSMutableAttributedString(
        localizedString(dod ? "LN_MIL_DoD_Title_1012212" : "LN_Gov_Meeting_Title_235256"), plain));
  // A text without the link must also lose the button that an earlier one may have left in the
  // field.
  if ((dod || gov || plainNotice) && btnLearnMore_) btnLearnMore_->removeFromSuperview();
  // A blank limit keeps the popover closed whatever text was chosen above; the field has been
  // filled by then but is not presented.
  if (vl_isEmptyOrSpacesOnly(limit) || !popover->window()) return;
  popover->showRelativeToRect(NSRect{}, btnUserInfoType_, kPopoverEdge, kPopoverAlignment);
  // The link button may have come or gone with the new text, so the Tab order is worked out again
  // after showing.
  popover->window()->recalculateKeyViewLoop();
}

void Self::onLernMoreLink() {
  VL_CHECK_MAIN_THREAD();
  VLSTPTHelper::navWebWithDefaultBrowser(kLearnMoreWebPage, "");
}

// Editing the picture.

const std::shared_ptr<VLEditAvatarPanel>& Self::editAvatarPanel() {
  // Built once and reused for adding and for editing. The delegate is passed weakly: the page owns
  // the panel, and the result comes back through avatarEditComplete().
  if (!editAvatarPanel_) {
    editAvatarPanel_ = std::make_shared<VLEditAvatarPanel>();
    editAvatarPanel_->setMovableByWindowBackground(false);
    editAvatarPanel_->setEditDelegate(std::weak_ptr<VLEditAvatarPanelDelegate>(strongSelf(this)));
    editAvatarPanel_->layoutViews();
  }
  return editAvatarPanel_;
}

void Self::clickOnEditAvatar() {
  VL_CHECK_MAIN_THREAD();
  // A picture that can be loaded is edited directly. If there is none, or its file cannot be read,
  // the user picks a new one first.
  if (auto current = VQAvatarLoader::imageWithPath(VLSTPTHelper::pictureLocalPath())) {
    editAvatarWithImage(current, false);
    return;
  }
  std::weak_ptr<Self> weak = strongSelf(this);
  openImagePickerWithCompletion([weak](std::shared_ptr<NSImage> image) {
    auto self = weak.lock();
    // A null image means that the user cancelled or the file could not be loaded; the editor then
    // stays closed.
    if (self && image) self->editAvatarWithImage(image, true);
  });
}

void Self::editAvatarWithImage(std::shared_ptr<NSImage> image, bool newAvatar) {
  VL_CHECK_MAIN_THREAD();
  if (!image) return;
  auto panel = editAvatarPanel();
  panel->setTitle(localizedString(newAvatar ? "LN_Add_Profile_Picture_123364" : "LN_Edit_Profile_Picture_123364"));
  // The second argument is the opposite of newAvatar: true for the existing picture, false for one
  // just picked.
  panel->setInputImage(std::move(image), !newAvatar);
  // A panel already on screen has its new title and image by now and must not be handed to the
  // host again.
  if (panel->isVisible()) return;
  if (auto* host = dynamic_cast<VLAlertWindowHost*>(view()->window().get())) host->setAlertWindow(panel);
}

// The picker needs a window for its sheet: the key window, else the page's;
// with neither the completion hears nil at once.
void Self::openImagePickerWithCompletion(std::function<void(std::shared_ptr<NSImage>)> completion) {
  VL_CHECK_MAIN_THREAD();
  // Past this check, the completion is called on each way out, with an image or with null.
  if (!completion) return;
  auto parent = NSApplication::shared().keyWindow();
  if (!parent) parent = view()->window();
  if (!parent) return completion(nullptr);
  auto panel = NSOpenPanel::openPanel();
  panel->allowsMultipleSelection = false;
  // Limits the choice to the picture formats accepted here; folders are excluded below.
  panel->allowedFileTypes = {"png", "jpeg", "jpg"};
  panel->canChooseFiles = true;
  panel->canChooseDirectories = false;
  panel->canCreateDirectories = false;
  panel->resolvesAliases = true;
  // The panel keeps its handler, so a strong capture of the panel inside it would form a cycle.
  std::weak_ptr<NSOpenPanel> weakPanel = panel;
  panel->beginSheetModalForWindow(parent, [weakPanel, completion = std::move(completion)](long response) {
    auto chooser = weakPanel.lock();
    if (chooser) chooser->orderOut();
    // Cancelling, a panel that is gone and an empty path are reported alike, as null. The panel is
    // ordered out before this, so it does not cover what the completion opens.
    if (response != NSModalResponseOK || !chooser || chooser->URL().empty()) return completion(nullptr);
    // May itself pass null when the chosen file is no readable image, so the completion has to
    // check.
    completion(NSImage::initWithContentsOfFile(chooser->URL().string()));
  });
}

void Self::avatarEditComplete(VLEditAvatarPanel&, std::shared_ptr<NSImage> outImage) {
  VL_CHECK_MAIN_THREAD();
  // No image means there is nothing to upload, and the present picture stays.
  if (!outImage) return;
  // Hands the picture to the host's uploader and does not refresh the header; the new picture
  // appears with a later update(). Without the helper nothing is uploaded.
  if (auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIHelper>()) ui->uploadAvatar(std::move(outImage));
}
