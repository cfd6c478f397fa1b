// The My Account page's views and their arrangement: the header's two
// arrangements, the choice of list, the sessions list's place and the page
// height. Every placement replaces the view's constraints.
#include <algorithm>
#include <cmath>

#include "AppKit/NSImageView.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSWindow.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLSTPTHelper.h"
#include "Kestrel/VLPTRoundImageView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "Starling/Button.h"
#include "Starling/NSView+VLKeyView.h"
#include "Starling/PVLIconButton.h"
#include "Starling/PVLLine.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLLabel.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {
using Self = VLSettingAccountViewController;
using A = NSLayoutConstraint::Attribute;
using Make = VLConstraintMaker;

// Text alignment values for the email label: layoutMultiLogin sets the first and layoutSingleLogin
// the second, so each arrangement undoes the other's choice.
constexpr int kAlignmentCenter = 1;
constexpr int kAlignmentNatural = 4;
constexpr double kPictureSize = 70;
constexpr double kPictureRadius = 20;
// Distance of the picture's centre above the page's centre in single login without the
// smart-recognition section. On a page 615 high the centre is at 307.5, so the picture's centre
// lands 149.5 below the top and its upper edge at 114.5.
constexpr double kSingleLoginPictureLift = 158;
constexpr double kMinimumButtonWidth = 256;
constexpr double kHeaderColumnWidth = 180;
constexpr double kMinimumPageHeight = 615;
// Taken off the window's frame height in refreshViewHeight to get the least page height that fills
// the window: a window 700 high asks for a page of at least 655.
constexpr double kWindowChrome = 45;
// Height allowed for the header in each arrangement. Single login stacks the buttons under the
// email and needs more than multi login, where they stand beside the picture.
constexpr double kSingleLoginBase = 373;
constexpr double kMultiLoginBase = 200;
constexpr double kSessionsListHeight = 380;
constexpr double kOlderListChrome = 180;
constexpr double kSectionGap = 8;
constexpr double kLeastHeightChange = 0.5;
constexpr int kImageOnly = 1;
constexpr long kImageFrameNone = 0;
constexpr long kImageScaleNone = 2;

// Removes the stored view, stores the new one and adds it to the parent
// unless it already has a superview.
template <class V>
void replaceView(std::shared_ptr<V>& slot, std::shared_ptr<V> made, NSView& parent) {
  // The old view has to leave its superview before the slot is overwritten, because the slot is
  // the handle through which it is found. On the first set-up the slot is null and nothing is
  // removed.
  if (slot) slot->removeFromSuperview();
  slot = std::move(made);
  // The argument has been moved from by now, so the check and the insertion go through the slot.
  if (!slot->superview()) parent.addSubview(slot);
}

// Shown: neither it nor a view above it is hidden.
bool isShown(const std::shared_ptr<NSView>& view) {
  // A view that has not been built counts as not shown, so callers need no null check of their
  // own.
  if (!view) return false;
  // Hiding a row leaves the hidden flag of its children unchanged, so the climb through the
  // superviews is needed: a help button that is not hidden itself, in a hidden row, gives false.
  for (auto v = view; v; v = v->superview())
    if (v->isHidden()) return false;
  return true;
}

// The older list's views may not have been built when the arrangement changes; a null one is
// skipped.
void setHiddenIfAny(const std::shared_ptr<NSView>& view, bool hidden) {
  if (view) view->setHidden(hidden);
}

// Style 1 and a description that reads the button's state when spoken.
void giveMaskStyleAndDescription(VLButton& mask) {
  // setUpViews sets style 2 on the same button first and calls this at the end, so style 1 is the
  // one set last.
  mask.setButtonStyle(1);
  // The button stores this block, so a strong capture of the button would make it own itself and
  // never be freed.
  mask.setAccessibilityDescriptionBlock([weak = mask.weakSelf(&mask)] {
    auto button = weak.lock();
    if (!button) return std::string();
    // The key is chosen at the moment of the call, from the state and the login type of that
    // moment, so the spoken text follows each flip of the button without being set again.
    return localizedString(Self::maskTooltipKey(button->state() == NSControlStateValueOn, VLSTPTHelper::loginType()));
  });
}
}  // namespace

// Built on first use and kept from then on, unlike the header views that setUpViews replaces. Code
// that must not create the line reads the field instead, as updateSmartRecognitionView does.
const std::shared_ptr<PVLLine>& Self::horizontalLine() {
  if (!horizontalLine_) {
    horizontalLine_ = std::make_shared<PVLLine>();
    horizontalLine_->setLineColor(StarlingColor::vlLineColor());
  }
  return horizontalLine_;
}

void Self::setUpViewsForCommonComponent() {
  VL_CHECK_MAIN_THREAD();
  // Has to come first: the mask button dereferenced below does not exist until this has run.
  setUpViews();
  // setUpViews gives every new mask button these two already; kept as the
  // page's first set-up does them.
  giveMaskStyleAndDescription(*maskEmailButton_);
  // The encryption manager reaches the page through the IM router.
  registerAccountCtrlAPI();
}

// Makes new header views on each call and drops the old ones, so pointers kept to earlier views go
// stale, and texts, hidden flags and button states start again from the values set here. It places
// none of the header views: layoutMultiLogin or layoutSingleLogin has to follow.
void Self::setUpViews() {
  VL_CHECK_MAIN_THREAD();
  auto page = view();
  // The actions are stored in views that the page owns. They hold the page weakly, or page and
  // buttons would keep each other alive.
  std::weak_ptr<Self> weak = strongSelf(this);
  // Turns a page method without arguments into a control action. The sender is dropped, and a
  // click that arrives after the page is gone does nothing.
  auto send = [weak](void (Self::*action)()) {
    return [weak, action](NSControl&) {
      if (auto self = weak.lock()) (self.get()->*action)();
    };
  };

  auto picture = std::make_shared<VLPTRoundImageView>();
  picture->setCornerRadius(kPictureRadius);
  replaceView(avatarImageView_, picture, *page);

  auto name = createLabelWithAlignment(kAlignmentCenter, NSFont::boldSystemFontOfSize(24), std::nullopt);
  name->setTextColor(VLHexColor(0x39394D, 0xF5F5F5));
  // Name and email stay on one line and are cut at the end when too wide; the expansion tooltip
  // then gives the full text.
  name->setUsesSingleLineMode(true);
  name->setLineBreakMode(NSLineBreakByTruncatingTail);
  name->setAllowsExpansionToolTips(true);
  replaceView(nameTextField_, name, *page);

  auto email = createLabelWithAlignment(kAlignmentCenter, fontWithTypograph(6, false), std::nullopt);
  email->setTextColor(NSColorFromHex(0x747487));
  email->setUsesSingleLineMode(true);
  email->setLineBreakMode(NSLineBreakByTruncatingTail);
  email->setAllowsExpansionToolTips(true);
  replaceView(emailTextField_, email, *page);

  auto badge = VLButton::buttonWithTitle("", send(&Self::onUserInfoClick), NSRect{});
  badge->setLeftMargin(0);
  badge->setRightMargin(0);
  badge->setTopMargin(0);
  badge->setBottomMargin(0);
  badge->setDrawImageOrigalSize(true);
  badge->setFont(NSFont::boldSystemFontOfSize(10));
  // The hover handler needs the button itself, which the send helper would drop. The cast holds
  // because this action is installed on a VLButton only.
  badge->setHoverAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onUserInfoHover(static_cast<VLButton&>(sender));
  });
  replaceView(btnUserInfoType_, badge, *page);

  auto dlp = std::make_shared<NSImageView>(NSRect{{0, 0}, {16, 16}});
  dlp->setImage(resourceNamedImage("NewUI_Chats_DLP"));
  dlp->setAccessibilityRoleDescription("");
  dlp->setEditable(false);
  // A new icon starts hidden on each set-up, so whoever shows it has to do so again after the
  // views were rebuilt.
  dlp->setHidden(true);
  dlp->setImageFrameStyle(kImageFrameNone);
  dlp->setImageScaling(kImageScaleNone);
  replaceView(dlpIcon_, dlp, *page);

  auto button = [&](const char* key, void (Self::*action)()) {
    auto made = Button::buttonWithLabel(localizedString(key), 1, 1);
    made->setTarget(strongSelf(this), action);
    return made;
  };
  replaceView(updateAccountButton_, button("Update to PRO", &Self::onUpdateAccount), *page);
  replaceView(viewMyProfileButton_, button("Edit My Profile", &Self::onViewMyProfileButtonClicked), *page);
  replaceView(accountAdvanceFeatureButton_,
              button("LN_Settings_ViewAdvancedFeatures_NewIM", &Self::onAccountAdvancedFeatureButtonClicked), *page);
  replaceView(maskEmailButton_, std::make_shared<VLButton>(), *page);
  // Added after the picture it covers, so it lies in front of it and receives the clicks.
  replaceView(avatarEditButton_, std::make_shared<VLButton>(), *page);
  replaceView(presenceImageView_, std::make_shared<NSImageView>(), *page);

  // Taken after replaceView, so that the reference names the new button and not the one just
  // removed.
  auto& mask = *maskEmailButton_;
  mask.setButtonStyle(2);
  mask.setButtonType(NSButtonType::MomentaryPushIn);
  mask.setBordered(true);
  // The kit's button does not flip a momentary push-in button: the page does.
  mask.setAction([weak](NSControl& sender) {
    auto& b = static_cast<VLButton&>(sender);
    // The state is flipped before the page is told, so the page's handler reads the new value: a
    // click on a button that is off turns it on, and the handler then sees on.
    b.setState(b.state() == NSControlStateValueOn ? NSControlStateValueOff : NSControlStateValueOn);
    if (auto self = weak.lock()) self->onMaskEmailButtonClicked();
  });
  mask.setImagePosition(kImageOnly);
  mask.setImage(resourceNamedImage("NewUI_show_email"));
  mask.setHoverImage(resourceNamedImage("NewUI_show_email_hover"));
  mask.setPressImage(resourceNamedImage("NewUI_show_email_press"));
  mask.setToolTip(localizedString("LN_Show_Email_152928"));
  mask.setLeftMargin(4);
  mask.setRightMargin(4);
  mask.setTopMargin(4);
  mask.setBottomMargin(4);
  mask.setRadius(6);
  // The new button starts off, in step with the show-email images and tooltip set above. A rebuild
  // therefore also returns a button that was on to off.
  mask.setState(NSControlStateValueOff);
  mask.setHoverBackgroundColor(VLHexColorWithAlpha(0x525280, 0xFFFFFF, 0.09, 0.09));
  mask.setPressBackgoundColor(VLHexColorWithAlpha(0xE7F1FD, 0xFFFFFF, 1.0, 0.18));
  // Each new mask button gets the style and the spoken description the
  // first set-up gives, or a relayout would leave it without them.
  giveMaskStyleAndDescription(mask);

  auto& edit = *avatarEditButton_;
  edit.setTitle(localizedString("LN_Accessibility_Edit_Picture_123364"));
  edit.setAction(send(&Self::clickOnEditAvatar));
  edit.setBackgroundColor(NSColor::clearColor());
  // With no image and a clear background the picture shows through undisturbed. On hover the edit
  // image appears over a half-transparent black, whose corners follow the picture because both use
  // the same radius.
  edit.setImage(nullptr);
  edit.setHoverImage(resourceNamedImage("edit_profile_edit"));
  edit.setPressImage(resourceNamedImage("edit_profile_edit"));
  edit.setHoverBackgroundColor(NSColorFromHexWithAlpha(0x000000, 0.5));
  edit.setButtonStyle(1);
  edit.setRadius(kPictureRadius);
  edit.setImagePosition(kImageOnly);
  edit.setDrawImageOrigalSize(true);

  // Has to come after the header: it ends by laying out the section, which hangs below the
  // advanced features button, so that button must already be in the page.
  setUpSmartRecognitionViews();
}

// Arranges the header in two columns: picture, name, email and badge on the left, the three wide
// buttons on the right. It then chains the controls for the keyboard. It expects the views that
// setUpViews has just made.
void Self::layoutMultiLogin() {
  auto page = view();
  auto picture = avatarImageView_;
  vl_remakeConstraints(picture, [&](Make& m) {
    // The picture's centre is at 95 + 35 = 130. The texts below are centred on it and at most 180
    // wide, so they reach from 40 to 220 and keep the same left inset of 40 as the sessions list.
    m.leading().equalTo(page, A::Leading).offset(95);
    m.top().equalTo(page, A::Top).offset(40);
    m.width().equalTo(kPictureSize);
    m.height().equalTo(kPictureSize);
  });
  vl_remakeConstraints(nameTextField_, [&](Make& m) {
    m.top().equalTo(picture, A::Bottom).offset(8);
    m.centerX().equalTo(picture, A::CenterX);
    m.width().lessThanOrEqualTo(kHeaderColumnWidth);
  });
  vl_remakeConstraints(emailTextField_, [&](Make& m) {
    m.width().lessThanOrEqualTo(kHeaderColumnWidth);
    m.centerX().equalTo(nameTextField_, A::CenterX);
    m.height().lessThanOrEqualTo(68);
    m.top().equalTo(nameTextField_, A::Bottom).offset(8);
  });
  emailTextField_->setAlignment(kAlignmentCenter);
  vl_remakeConstraints(btnUserInfoType_, [&](Make& m) {
    m.centerX().equalTo(nameTextField_, A::CenterX);
    m.top().equalTo(emailTextField_, A::Bottom).offset(8);
  });
  vl_remakeConstraints(dlpIcon_, [&](Make& m) {
    m.width().equalTo(16);
    m.height().equalTo(16);
    m.centerY().equalTo(btnUserInfoType_, A::CenterY);
    m.leading().equalTo(btnUserInfoType_, A::Trailing).offset(8);
  });
  vl_remakeConstraints(presenceImageView_, [&](Make& m) {
    m.trailing().lessThanOrEqualTo(page, A::Trailing).offset(-32);
    m.leading().equalTo(nameTextField_, A::Trailing).offset(6);
    m.width().equalTo(12);
    m.height().equalTo(12);
    m.centerY().equalTo(nameTextField_, A::CenterY);
  });
  vl_remakeConstraints(maskEmailButton_, [&](Make& m) {
    m.centerY().equalTo(emailTextField_, A::CenterY);
    m.leading().equalTo(emailTextField_, A::Trailing).offset(5);
    m.width().equalTo(24);
    m.height().equalTo(24);
  });
  // The first of the right column, level with the picture's top. The next two hang from it in
  // turn, so moving this one moves all three.
  vl_remakeConstraints(viewMyProfileButton_, [&](Make& m) {
    m.width().greaterThanOrEqualTo(kMinimumButtonWidth);
    m.top().equalTo(page, A::Top).offset(40);
    m.trailing().equalTo(page, A::Trailing).offset(-40);
  });
  vl_remakeConstraints(updateAccountButton_, [&](Make& m) {
    m.width().greaterThanOrEqualTo(kMinimumButtonWidth);
    m.top().equalTo(viewMyProfileButton_, A::Bottom).offset(16);
    m.trailing().equalTo(viewMyProfileButton_, A::Trailing);
  });
  vl_remakeConstraints(accountAdvanceFeatureButton_, [&](Make& m) {
    m.width().greaterThanOrEqualTo(kMinimumButtonWidth);
    m.top().equalTo(updateAccountButton_, A::Bottom).offset(16);
    m.trailing().equalTo(updateAccountButton_, A::Trailing);
  });
  vl_remakeConstraints(avatarEditButton_, [&](Make& m) {
    m.centerX().equalTo(picture, A::CenterX);
    m.centerY().equalTo(picture, A::CenterY);
    m.width().equalTo(picture, A::Width);
    m.height().equalTo(picture, A::Height);
  });

  updateAccountButton_->setAccessibilityTitle(localizedString("LN_Accessibility_LinkButton_NewIM"));

  // A hidden mask button must not be a stop. Shown, the order is edit, mask, badge; hidden, edit
  // and badge point at each other directly. The flag is read once here, and the links do not
  // follow a later change by themselves.
  bool maskHidden = maskEmailButton_->isHidden();
  std::shared_ptr<NSView> afterEdit = maskHidden ? std::shared_ptr<NSView>(btnUserInfoType_) : maskEmailButton_;
  vl_setPreferNextKeyView(*avatarEditButton_, afterEdit);
  vl_setPreferPreviousKeyView(*maskEmailButton_, avatarEditButton_);
  vl_setPreferNextKeyView(*maskEmailButton_, btnUserInfoType_);
  vl_setPreferPreviousKeyView(*btnUserInfoType_,
                              maskHidden ? std::shared_ptr<NSView>(avatarEditButton_) : maskEmailButton_);
  vl_setPreferNextKeyView(*btnUserInfoType_, viewMyProfileButton_);
  vl_setPreferPreviousKeyView(*viewMyProfileButton_, btnUserInfoType_);
  vl_setPreferNextKeyView(*viewMyProfileButton_, updateAccountButton_);
  vl_setPreferPreviousKeyView(*updateAccountButton_, viewMyProfileButton_);
  vl_setPreferNextKeyView(*updateAccountButton_, accountAdvanceFeatureButton_);
  vl_setPreferPreviousKeyView(*accountAdvanceFeatureButton_, updateAccountButton_);

  // The advanced button's next stop: the first of the section's controls a
  // user can reach, or the sessions list's refresh without the section.
  std::shared_ptr<NSView> stop;
  // setUpViews has already brought the section's hidden flags up to date, so they can be trusted
  // here. The face row is tried before the voice row, as on the page.
  if (!VLSettingAccountTab::isSmartRecognitionEnable())
    stop = whereSignListView()->refreshIconButton();
  else if (isShown(downloadSmartRecognitionButton_))
    stop = downloadSmartRecognitionButton_;
  else if (VLSettingAccountTab::isVideoSmartRecognitionEnable() && isShown(videoHelpBtn_))
    stop = videoHelpBtn_;
  else if (VLSettingAccountTab::isAudioSmartRecognitionEnable() && isShown(voiceHelpBtn_))
    stop = voiceHelpBtn_;
  // Without a reachable control no preferred next view is set.
  if (stop) vl_setPreferNextKeyView(*accountAdvanceFeatureButton_, stop);
}

// Arranges the header as one centred column. The update button comes before the profile button
// here, the reverse of layoutMultiLogin, and the older list is hidden.
void Self::layoutSingleLogin() {
  auto page = view();
  auto picture = avatarImageView_;
  vl_remakeConstraints(picture, [&](Make& m) {
    m.centerX().equalTo(page, A::CenterX);
    // With the section below it the header starts at a fixed distance from the top, since a
    // picture placed from the centre would move down as the page grows. Without the section it is
    // placed from the page's centre.
    if (VLSettingAccountTab::isSmartRecognitionEnable())
      m.top().equalTo(page, A::Top).offset(40);
    else
      m.centerY().equalTo(page, A::CenterY).offset(-kSingleLoginPictureLift);
    m.width().equalTo(kPictureSize);
    m.height().equalTo(kPictureSize);
  });
  vl_remakeConstraints(nameTextField_, [&](Make& m) {
    m.centerX().equalTo(page, A::CenterX);
    m.top().equalTo(picture, A::Bottom).offset(8);
    m.leading().greaterThanOrEqualTo(page, A::Leading).offset(36);
    m.trailing().lessThanOrEqualTo(page, A::Trailing).offset(-36);
  });
  vl_remakeConstraints(emailTextField_, [&](Make& m) {
    m.centerX().equalTo(page, A::CenterX);
    m.top().equalTo(nameTextField_, A::Bottom).offset(8);
    m.leading().greaterThanOrEqualTo(page, A::Leading).offset(36);
    m.trailing().lessThanOrEqualTo(page, A::Trailing).offset(-36);
  });
  emailTextField_->setAlignment(kAlignmentNatural);
  vl_remakeConstraints(btnUserInfoType_, [&](Make& m) {
    m.centerX().equalTo(nameTextField_, A::CenterX);
    m.top().equalTo(emailTextField_, A::Bottom).offset(8);
  });
  vl_remakeConstraints(dlpIcon_, [&](Make& m) {
    m.width().equalTo(16);
    m.height().equalTo(16);
    m.centerY().equalTo(btnUserInfoType_, A::CenterY);
    m.leading().equalTo(btnUserInfoType_, A::Trailing).offset(8);
  });
  vl_remakeConstraints(presenceImageView_, [&](Make& m) {
    m.leading().equalTo(nameTextField_, A::Trailing).offset(8);
    m.centerY().equalTo(nameTextField_, A::CenterY);
    m.width().equalTo(12);
    m.height().equalTo(12);
  });
  vl_remakeConstraints(maskEmailButton_, [&](Make& m) {
    m.centerY().equalTo(emailTextField_, A::CenterY);
    m.leading().equalTo(emailTextField_, A::Trailing).offset(5);
    m.width().equalTo(24);
    m.height().equalTo(24);
  });
  vl_remakeConstraints(viewMyProfileButton_, [&](Make& m) {
    m.centerX().equalTo(page, A::CenterX);
    // The update button is placed only after this, which is fine: both are already in the page,
    // and a constraint needs the views, not their final positions.
    m.top().equalTo(updateAccountButton_, A::Bottom).offset(16);
    m.width().greaterThanOrEqualTo(kMinimumButtonWidth);
  });
  vl_remakeConstraints(updateAccountButton_, [&](Make& m) {
    m.centerX().equalTo(page, A::CenterX);
    // Measured from the email and not from the badge, which sits in between: the badge starts 8
    // below the email, which leaves 28 from its top to this button.
    m.top().equalTo(emailTextField_, A::Bottom).offset(36);
    m.width().greaterThanOrEqualTo(kMinimumButtonWidth);
  });
  vl_remakeConstraints(accountAdvanceFeatureButton_, [&](Make& m) {
    m.centerX().equalTo(page, A::CenterX);
    m.top().equalTo(viewMyProfileButton_, A::Bottom).offset(16);
    m.width().greaterThanOrEqualTo(kMinimumButtonWidth);
  });
  vl_remakeConstraints(avatarEditButton_, [&](Make& m) {
    m.centerX().equalTo(picture, A::CenterX);
    m.centerY().equalTo(picture, A::CenterY);
    m.width().equalTo(picture, A::Width);
    m.height().equalTo(picture, A::Height);
  });

  setOlderListHidden(true);
  // The six controls that layoutMultiLogin chains lose their preferred neighbours, so no link of
  // that order applies to the stacked buttons.
  for (const std::shared_ptr<NSView>& control : std::initializer_list<std::shared_ptr<NSView>>{
           avatarEditButton_, maskEmailButton_, btnUserInfoType_, updateAccountButton_, viewMyProfileButton_,
           accountAdvanceFeatureButton_})
    vl_removePreferKeyViews(*control);
}

void Self::setOlderListHidden(bool hidden) {
  // The accessor builds the line if needed. Its hidden flag also decides whether the
  // smart-recognition section draws its own closing line, so updateSmartRecognitionView has to run
  // after a change here.
  horizontalLine()->setHidden(hidden);
  for (const std::shared_ptr<NSView>& v : std::initializer_list<std::shared_ptr<NSView>>{
           txtDeviceTitle_, txtDeviceName_, txtDeviceStatus_, btnSignOutAll_, refreshButton_, devicesListBaseView_})
    setHiddenIfAny(v, hidden);
}

// The list outlives setUpViews while the views it hangs from are replaced, so it has to be placed
// again after each rebuild.
void Self::placeWhereSignListView() {
  auto page = view();
  auto list = whereSignListView();
  // Removing and adding it again makes it the last subview, in front of the header views just
  // added.
  list->removeFromSuperview();
  page->addSubview(list);
  vl_remakeConstraints(list, [&](Make& m) {
    m.leading().equalTo(page, A::Leading).offset(40);
    m.trailing().equalTo(page, A::Trailing).offset(-40);
    // Top and bottom are both tied, so the list's height is whatever the page has left;
    // refreshViewHeight decides how much that is.
    m.bottom().equalTo(page, A::Bottom);
    if (VLSettingAccountTab::isSmartRecognitionEnable())
      m.top().equalTo(smartRecognitionView_, A::Bottom).offset(16);
    else
      m.top().equalTo(accountAdvanceFeatureButton_, A::Bottom).offset(40);
  });
}

// Switches the page between the two arrangements. The order matters: new views first, then their
// placement, then the choice of list, and the section last.
void Self::toggleUIWithAllowMultiLogin(bool allowMultiLogin) {
  VL_CHECK_MAIN_THREAD();
  // refreshViewHeight picks its base height by this flag.
  isLayoutSingleLogin_ = !allowMultiLogin;
  setUpViews();
  // Capturing the bare pointer is enough, as the lambda is called only inside this method. Without
  // a tab there is nothing to refresh.
  auto refreshSessions = [this] {
    if (auto tab = settingTab()) tab->refreshNewDeviceList();
  };
  if (allowMultiLogin) {
    reloadDeviceLlistInfo(true);
    layoutMultiLogin();
    auto list = whereSignListView();
    // The two lists exclude each other: showing one hides the other, and only the newer one is
    // placed and refreshed here.
    if (enableNewDeviceManagementUI()) {
      list->setHidden(false);
      setOlderListHidden(true);
      placeWhereSignListView();
      refreshSessions();
    } else {
      list->setHidden(true);
      setOlderListHidden(false);
      setDeviceListView();
    }
  } else {
    layoutSingleLogin();
    if (enableNewDeviceManagementUI()) {
      placeWhereSignListView();
      refreshSessions();
      whereSignListView()->setHidden(false);
      setOlderListHidden(true);
    }
  }
  // setUpViews has run this once already, but before the older list's line was shown or hidden.
  // The section's closing line depends on that, so it is worked out again.
  updateSmartRecognitionView();
}

// Computes the height the page needs, raises it to the minimum and to the window's height, and
// resizes the page only if that differs. Example: multi login, sessions list shown and a section
// 300 high give 200 + 380 + 300 + 8 = 888; a window 1000 high raises that to 955.
void Self::refreshViewHeight() {
  VL_CHECK_MAIN_THREAD();
  auto page = view();
  double base = isLayoutSingleLogin_ ? kSingleLoginBase : kMultiLoginBase;
  double h;
  if (VLSettingAccountTab::isSmartRecognitionEnable()) {
    // The frame holds the height of the last layout pass, so the section has to be laid out before
    // this gives a current value.
    double s = smartRecognitionView_ ? smartRecognitionView_->frame().height() : 0;
    if (!whereSignListView()->isHidden())
      h = base + kSessionsListHeight + s + kSectionGap;
    else if (devicesListBaseView_)
      h = base + devicesListBaseView_->frame().height() + s + kOlderListChrome;
    else
      h = base + s + kSectionGap;
    h = std::max(h, kMinimumPageHeight);
  } else {
    // Without the section the minimum is enough, unless the encrypt button is in the page together
    // with the older list: in single login a list 300 high then gives 373 + 300 + 180 = 853.
    h = kMinimumPageHeight;
    if (encryptButton_ && encryptButton_->superview() && devicesListBaseView_)
      h = std::max(base + devicesListBaseView_->frame().height() + kOlderListChrome, kMinimumPageHeight);
  }
  if (auto window = page->window()) h = std::max(h, window->frame().height() - kWindowChrome);
  double current = page->frame().height();
  // Rounding differences stop here, so repeated calls neither resize the page nor move the scroll
  // position.
  if (std::fabs(h - current) < kLeastHeightChange) return;
  auto scroll = page->enclosingScrollView();
  if (scroll && scroll->documentView() == page && !page->isFlipped()) {
    // The page grows or shrinks at its top: the visible content stays.
    double d = h - current;
    // Read before the resize, which can itself move the visible part.
    NSRect visible = scroll->documentVisibleRect();
    page->setFrameSize({page->frame().width(), h});
    // In an unflipped view y counts from the bottom, so content tied to the top moves by d. From
    // 615 to 888 with 600 visible at y 15, d is 273 and y becomes 288, still the top. From 888 to
    // 615 at y 100 the sum is -173 and is held at 0. Zero is applied last, for a page shorter than
    // the visible part.
    double y = std::max(std::min(visible.origin.y + d, h - visible.size.height), 0.0);
    page->scrollPoint({visible.origin.x, y});
  } else {
    page->setFrameSize({page->frame().width(), h});
  }
}
