/*
 * Builds the long-lived views behind the profile menu's custom rows (status note, user header,
 * upgrade panel) and positions the header's contents. The init methods give the views starting
 * frames and leave the header's three labels empty. layoutViewUserInfo measures those labels, so
 * it has to run again whenever their texts change. The row views receive their inner field, labels
 * and buttons through setters, while the controller keeps most of the same objects as members.
 * createButtonWithImageName stands apart and makes icon buttons that reach the controller through
 * a weak pointer.
 */
#include <algorithm>
#include <cmath>

#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "Setting/Profile/Menu/VLProfileMenuController.h"
#include "Setting/Profile/Menu/VLProfileMenuPersonalNoteView.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Setting/Profile/Menu/VLUpgradeView.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLButton.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {
constexpr double kRowWidth = 251;
constexpr double kAvatarSide = 40, kAvatarTop = 16, kAvatarRadius = 14, kTextInset = 52, kMinHeight = 80,
                 kBottomMargin = 16;
constexpr double kHeightTolerance = 0.5;
constexpr double kFontSize = 13, kEmailRadius = 4;
constexpr double kUpgradeInset = 16, kUpgradeTop = 10, kUpgradeTextWidth = 210, kUpgradeGap = 6, kUpgradeBottom = 10;
constexpr int kPlaceholderTypography = 6, kUpgradeTextTypography = 8;
constexpr int kUpgradeButtonColorStyle = 0, kIconButtonStyle = 1;
// VoiceOver reads each custom row as a menu item; the text is the system's own.
constexpr const char* kMenuItemRoleDescription = "Menu item";

// Caps the width and keeps the height: a size 300 wide with a limit of 199 becomes 199 wide and
// just as tall.
void fitWithin(NSView& view, NSSize size, double maxWidth) {
  view.setFrameSize({std::min(size.width, maxWidth), size.height});
}
// Measures the label's current text and font, so a later change of either needs another call.
void fitWithin(NSTextField& label, double maxWidth) { fitWithin(label, label.intrinsicContentSize(), maxWidth); }
// Centres by the label's present frame width, so fitWithin has to come first. A label 101 wide in
// a row of 251 lands at x = 75.
void placeBelow(NSTextField& label, double top, double width) {
  label.setFrameOrigin({(width - label.frame().width()) / 2, top});
}
std::shared_ptr<NSTextField> label(NSFont font, NSColor color) {
  auto text = NSTextField::labelWithString("");
  text->setFont(font);
  text->setTextColor(std::move(color));
  return text;
}
}  // namespace

// updatedMenu dereferences these views without a null test, so this has to run before the first
// opening.
void VLProfileMenuController::initViews() {
  initStatusRow();
  initHeader();
  initUpgradeRow();
}

void VLProfileMenuController::initStatusRow() {
  statusMessageView_ = std::make_shared<VLProfileMenuPersonalNoteView>(NSRect{{0, 0}, {kRowWidth, 40}});
  statusMessageView_->setAccessibilityElement(true);
  statusMessageView_->setAccessibilityRoleDescription(kMenuItemRoleDescription);
  statusMessageView_->setAccessibilityLabel(localizedString("LN_Status_Message_460683"));
  // Offset 4 plus height 32 leaves 4 points free at either end of the 40-point row.
  auto container = std::make_shared<NSView>(NSRect{{0, 4}, {244, 32}});
  container->setAutoresizingMask(NSViewWidthSizable);
  statusMessageView_->addSubview(container);

  // A reference to the member, so the assignment below fills statusMessageField_ itself.
  auto& field = statusMessageField_;
  field = std::make_shared<VLStatusMessageField>(NSRect{{16, 6}, {208, 21}});
  field->setMargins({});
  field->setDrawsBackground(false);
  field->setBordered(false);
  field->setBezeled(false);
  field->setAlignment(0);
  field->setFont(NSFont::systemFontOfSize(kFontSize));
  field->setTextColor(StarlingColor::vlTertiaryTextColor());
  field->setEditable(false);
  field->setFocusRingType(NSFocusRingTypeExterior);
  field->setAutoresizingMask(NSViewWidthSizable);
  // Single-line mode with tail truncation makes a long note end in an ellipsis instead of wrapping
  // out of the 21-point field.
  field->cell().usesSingleLineMode = true;
  field->setLineBreakMode(NSLineBreakByTruncatingTail);
  // The action is also sent when the field loses focus, not just on Return.
  field->cell().sendsActionOnEndEditing = true;
  field->setPlaceholderAttributedString(NSAttributedString(
      localizedString("LN_Set_Status_Message_460683"),
      stringAttributesWithColor(StarlingColor::vlPriTextColor(), fontWithTypograph(kPlaceholderTypography, false), 0)));
  container->addSubview(field);
  field->setContainerView(statusMessageView_);
  statusMessageView_->setTxtInput(field);
}

void VLProfileMenuController::initHeader() {
  viewUserInfo_ = std::make_shared<VLProfileMenuUserInfoView>(NSRect{{0, 0}, {kRowWidth, 110}});
  viewUserInfo_->setAccessibilityElement(true);
  viewUserInfo_->setAccessibilityRoleDescription(kMenuItemRoleDescription);
  viewUserInfo_->setWantsLayer(true);
  viewUserInfo_->setShouldAcceptsFirstMouseEvent(true);

  imgUser_ = std::make_shared<NSImageView>(NSRect{{0, 0}, {kAvatarSide, kAvatarSide}});
  // Scales each axis on its own, so a picture that is not square is stretched to fill the avatar
  // frame.
  imgUser_->setImageScaling(NSImageScaleAxesIndependently);
  imgUser_->setWantsLayer(true);
  // The corner radius alone does not clip the picture; masking does. The view has to be
  // layer-backed before its layer is configured.
  imgUser_->layer().masksToBounds = true;
  imgUser_->layer().cornerRadius = kAvatarRadius;
  imgUser_->setAccessibilityRole({});
  imgTailMark_ = std::make_shared<NSImageView>(NSRect{{0, 0}, {16, 16}});
  imgTailMark_->setImage(resourceImage(VLProfileMenuUserInfoView::kArrowImageName));
  imgTailMark_->setAutoresizingMask(NSViewMinXMargin);
  imgTailMark_->setAccessibilityRole({});

  txtName_ = label(NSFont::boldSystemFontOfSize(kFontSize), StarlingColor::vlDark());
  txtName_->setBezeled(false);
  txtName_->cell().truncatesLastVisibleLine = true;
  txtPronoun_ = label(NSFont::systemFontOfSize(kFontSize), StarlingColor::vlTertiaryTextColor());
  txtPronoun_->cell().truncatesLastVisibleLine = true;
  txtEmail_ = label(NSFont::systemFontOfSize(kFontSize), StarlingColor::vlBlue());
  txtEmail_->setLineBreakMode(NSLineBreakByTruncatingTail);
  txtEmail_->setWantsLayer(true);
  txtEmail_->layer().masksToBounds = true;
  txtEmail_->layer().cornerRadius = kEmailRadius;

  viewUserInfo_->setTxtUserInfoName(txtName_);
  viewUserInfo_->setTxtUserPronoun(txtPronoun_);
  viewUserInfo_->setTxtUserEmail(txtEmail_);
  viewUserInfo_->setImgTailMark(imgTailMark_);
  for (const std::shared_ptr<NSView>& view :
       std::initializer_list<std::shared_ptr<NSView>>{txtName_, txtPronoun_, imgUser_, txtEmail_, imgTailMark_})
    viewUserInfo_->addSubview(view);

  // Over the e-mail and the arrow, so both open the account menu.
  emailClickButton_ = std::make_shared<VLButton>();
  emailClickButton_->setTransparent(true);
  emailClickButton_->setTitle("");
  emailClickButton_->setWantsLayer(true);
  emailClickButton_->layer().backgroundColor = NSColor::clearColor();
  emailClickButton_->setAccessibilityElement(false);
  // Added after the other subviews so that it lies on top and receives their clicks. Its frame is
  // set in layoutViewUserInfo.
  viewUserInfo_->addSubview(emailClickButton_);
  viewUserInfo_->setEmailClickButton(emailClickButton_);
}

// Stacks button and texts from the top, each placed from the one before, so they must be sized in
// this order. With a button 30 tall and texts 16 and 15 tall, the texts start at 46 and 68 and the
// row ends up 93 tall.
void VLProfileMenuController::initUpgradeRow() {
  viewUpgrade_ = std::make_shared<VLUpgradeView>(NSRect{{0, 0}, {kRowWidth, 110}});
  viewUpgrade_->setFlipped(true);  // the button on top, the texts below it
  viewUpgrade_->setAccessibilityElement(true);
  viewUpgrade_->setAccessibilityRoleDescription(kMenuItemRoleDescription);
  viewUpgrade_->setVlBackgroundColor(VLHexColor(0xF2F8FF, 0x001F45));

  auto button = VLButton::buttonWithColorStyle(kUpgradeButtonColorStyle);
  button->setTitle(localizedString("LN_Upgrade_Now_41323"));
  fitWithin(*button, button->intrinsicContentSize(), kUpgradeTextWidth);
  button->setFrameOrigin({kUpgradeInset, kUpgradeTop});
  viewUpgrade_->addSubview(button);
  viewUpgrade_->setButton(button);
  viewUpgrade_->setAccessibilityLabel(button->title());

  // Measured before its style is applied, as the kit's row always was.
  auto first = NSTextField::labelWithString(localizedString("LN_UpgradeToVelt_676695"));
  fitWithin(*first, kUpgradeTextWidth);
  first->setFrameOrigin({kUpgradeInset, button->frame().maxY() + kUpgradeGap});
  first->setFont(fontWithTypograph(kUpgradeTextTypography, false));
  auto second = NSTextField::labelWithString(localizedString("LN_GetMoreFromVelt_478007"));
  second->setFont(NSFont::boldSystemFontOfSize(12));
  fitWithin(*second, kUpgradeTextWidth);
  second->setFrameOrigin({kUpgradeInset, first->frame().maxY() + kUpgradeGap});
  viewUpgrade_->addSubview(first);
  viewUpgrade_->addSubview(second);
  viewUpgrade_->setFrameSize({kRowWidth, second->frame().maxY() + kUpgradeBottom});
}

// Expects three images per name: the plain one, one ending in _hover and one ending in _press.
std::shared_ptr<VLButton> VLProfileMenuController::createButtonWithImageName(const std::string& name, Action action) {
  auto button = VLButton::createButtonByStyle(kIconButtonStyle);
  button->setImageScaling(NSImageScaleNone);
  button->setTitle("");
  button->setImage(resourceSvgImage(name));
  button->setHoverImage(resourceSvgImage(name + "_hover"));
  button->setPressImage(resourceSvgImage(name + "_press"));
  button->setHoverBackgroundColor(VLHexColorWithAlpha(0x525280, 0xFFFFFF, 0.09, 0.09));
  button->setPressBackgoundColor(VLHexColorWithAlpha(0xE7F1FD, 0xFFFFFF, 1.0, 0.18));
  // Weak, so that a button held by the controller's views does not keep the controller alive. A
  // click after its death, or with an empty action, does nothing.
  std::weak_ptr<VLProfileMenuController> weak = weakSelf(this);
  button->setAction([weak, action](NSControl& sender) {
    if (auto self = weak.lock(); self && action) action(*self, sender);
  });
  return button;
}

// Works down from the avatar, which spans 16 to 56. With labels 16 tall, the name starts at 64,
// the pronoun at 82 and the e-mail at 100, giving a height of 132. Without a pronoun the e-mail
// moves up to 84 and the height is 116.
void VLProfileMenuController::layoutViewUserInfo() {
  double w = viewUserInfo_->frame().width();
  imgUser_->setFrame({{(w - kAvatarSide) / 2, kAvatarTop}, {kAvatarSide, kAvatarSide}});
  // Sizes come before positions, because centring reads each label's width. A row 251 wide allows
  // 199 per label.
  for (auto* text : {txtName_.get(), txtPronoun_.get(), txtEmail_.get()}) fitWithin(*text, w - kTextInset);
  double nameTop = imgUser_->frame().maxY() + 8;
  placeBelow(*txtName_, nameTop, w);
  bool hasPronoun = !txtPronoun_->stringValue().empty();
  txtPronoun_->setHidden(!hasPronoun);
  if (hasPronoun) {
    placeBelow(*txtPronoun_, txtName_->frame().maxY() + 2, w);
    placeBelow(*txtEmail_, txtPronoun_->frame().maxY() + 2, w);
  } else {
    placeBelow(*txtEmail_, txtName_->frame().maxY() + 4, w);
  }
  auto email = txtEmail_->frame();
  // The arrow sits 4 points after the e-mail and is centred on its height. It is not counted when
  // the e-mail is centred.
  imgTailMark_->setFrame({{email.maxX() + 4, email.minY() + email.height() / 2 - 8}, {16, 16}});
  double height = std::max(email.maxY() + kBottomMargin, kMinHeight);
  if (auto row = viewUserInfo_->superview()) {
    // Small differences are left alone, so the row does not jitter.
    if (std::fabs(row->frame().height() - height) > kHeightTolerance) row->setFrameSize({row->frame().width(), height});
    // Fills the row even when the row kept its old height, so the two stay the same size.
    viewUserInfo_->setFrame(row->bounds());
  } else {
    viewUserInfo_->setFrameSize({w, height});
  }
  auto button = viewUserInfo_->emailClickButton();
  if (!button) return;
  auto arrow = imgTailMark_->frame();
  // The smallest rectangle around both frames, including the gap between them: an e-mail from 76
  // to 175 and an arrow from 179 to 195 give a button from 76 to 195.
  double minX = std::min(email.minX(), arrow.minX()), minY = std::min(email.minY(), arrow.minY());
  button->setFrame(
      {{minX, minY}, {std::max(email.maxX(), arrow.maxX()) - minX, std::max(email.maxY(), arrow.maxY()) - minY}});
}
