/*
 * Holds the bodies of the appearance step's template, for the source file that instantiates it.
 * Loading builds the view tree and its constraints; each appearance then re-reads the model, limit
 * and meeting state and starts listening for process events. Clicks, arrow keys and events change
 * the cards' selected, hidden or enabled flags first and refresh afterwards, because the refresh
 * methods read those flags to pick the text, the Continue state and the accessibility values. The
 * hidden flag of the cartoon card is shared state too: it decides who belongs to the radio group
 * and which card is chosen while the model is missing.
 */
#pragma once

#include <cstdio>

#include "AppKit/NSAccessibility.h"
#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLChooseAvatarViewControllerBase.h"
#include "Avatar/Realistic/VLRAEventHook.h"
#include "Avatar/Realistic/VLRAStepButton.h"
#include "Base/VLSettingHelper.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::viewDidLoad() {
  // The views must be in the tree before they are constrained, since Auto Layout needs a common
  // ancestor for two related views.
  VLBaseViewController::viewDidLoad();
  setupSubviews();
  layoutConstraints();
}

// Refreshes first and listens second. The views are not rebuilt on a later appearance, only their
// state is.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillAppear();
  updateUI();
  // Runs after updateUI and has the last word: it selects a card anew, so a choice made before the
  // step was left does not survive coming back.
  updateModelDownloadStatus();
  auto self = this->strongSelf(this);
  VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(self);
  VLRouterCenter::shared().registerTartget<EventProtocol>(self);
}

// Undoes the registrations of viewWillAppear, one for each protocol. While the step is off screen
// it gets no events, and the next appearance asks for the model and limit state again.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillDisappear();
  VLRouterCenter::shared().unregisterTartget<VLVideoEventProtocol>(this);
  VLRouterCenter::shared().unregisterTartget<EventProtocol>(this);
}

// Views, each made on its first read and kept.

template <class Copy>
std::shared_ptr<VLButton> VLChooseAvatarViewControllerBase<Copy>::makeCard(
    const char* image, void (VLChooseAvatarViewControllerBase::*action)()) {
  // The controller owns the card and the card owns its handlers, so a strong capture would be a
  // cycle that keeps both alive.
  std::weak_ptr<VLChooseAvatarViewControllerBase> weak = this->weakSelf(this);
  auto card = VLButton::vl_buttonWithImage(resourceNamedImage(image), [weak, action](NSControl&) {
    if (auto self = weak.lock()) (self.get()->*action)();
  });
  card->setImagePosition(kImageOnly);
  card->setDrawImageOrigalSize(true);
  card->setBorderWidth(kCardBorderWidth);
  card->setButtonStyle(kCardButtonStyle);
  card->setRadius(kCardRadius);
  card->setSelectedBorderColor(StarlingColor::borderPrimary());
  // Arrow keys on a focused card move the choice. Once the controller is gone the handler returns
  // false, the same answer as for a key it does not use.
  card->setHandleKeyDown([weak](const NSEvent& event) {
    auto self = weak.lock();
    return self && self->handleAvatarCardKeyDown(event);
  });
  return card;
}

// Unlike the other two cards this one is born selected, so the first layout and the first updateUI
// already find a choice, and the radio group has a card that takes focus.
template <class Copy>
const std::shared_ptr<VLButton>& VLChooseAvatarViewControllerBase<Copy>::realisticButton() {
  if (!realisticButton_) {
    realisticButton_ = makeCard(kRealisticImage, &VLChooseAvatarViewControllerBase::onRealisticButtonClicked);
    realisticButton_->setSelected(true);
  }
  return realisticButton_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLChooseAvatarViewControllerBase<Copy>::stylizedButton() {
  if (!stylizedButton_)
    stylizedButton_ = makeCard(kStylizedImage, &VLChooseAvatarViewControllerBase::onStylizedButtonClicked);
  return stylizedButton_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLChooseAvatarViewControllerBase<Copy>::cartoonButton() {
  if (!cartoonButton_)
    cartoonButton_ = makeCard(kCartoonImage, &VLChooseAvatarViewControllerBase::onCartoonButtonClicked);
  return cartoonButton_;
}

// Makes the caption under a card. It is given no position here; updateButtonLayout centres it
// below its card.
template <class Copy>
std::shared_ptr<VLLabel> VLChooseAvatarViewControllerBase<Copy>::makeCardLabel(const char* key) {
  auto label = VLLabel::labelWithString(localizedString(key));
  label->setFont(fontWithTypograph(kLabelTypograph, false));
  label->setTextColor(StarlingColor::textStrongNeutral());
  // Read through the card's own label.
  label->setAccessibilityRole("");
  return label;
}

template <class Copy>
const std::shared_ptr<VLLabel>& VLChooseAvatarViewControllerBase<Copy>::realisticLabel() {
  if (!realisticLabel_) realisticLabel_ = makeCardLabel(kRealisticKey);
  return realisticLabel_;
}

template <class Copy>
const std::shared_ptr<VLLabel>& VLChooseAvatarViewControllerBase<Copy>::stylizedLabel() {
  if (!stylizedLabel_) stylizedLabel_ = makeCardLabel(kStylizedKey);
  return stylizedLabel_;
}

template <class Copy>
const std::shared_ptr<VLLabel>& VLChooseAvatarViewControllerBase<Copy>::cartoonLabel() {
  if (!cartoonLabel_) cartoonLabel_ = makeCardLabel(kCartoonKey);
  return cartoonLabel_;
}

// A disabled button that only shows its text and icon.
template <class Copy>
std::shared_ptr<VLButton> VLChooseAvatarViewControllerBase<Copy>::makeBadge() {
  auto badge = std::make_shared<VLButton>();
  badge->setTitle(localizedString(kBadgeKey));
  badge->setImage(resourceNamedImage(kBadgeImage));
  badge->setImagePosition(kImageRight);
  badge->setBordered(false);
  badge->setFont(fontWithTypograph(kBadgeTypograph, false));
  badge->setTitleColor(NSColor::whiteColor(), 0);
  badge->setBackgroundColor(VLHexColorWithAlpha(kBadgeColor, kBadgeColor, kBadgeAlpha, kBadgeAlpha));
  badge->setButtonStyle(kCardButtonStyle);
  badge->setRadius(kBadgeRadius);
  badge->setEnabled(false);
  badge->setAccessibilityRole("");
  return badge;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLChooseAvatarViewControllerBase<Copy>::realisticAIBadge() {
  if (!realisticAIBadge_) realisticAIBadge_ = makeBadge();
  return realisticAIBadge_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLChooseAvatarViewControllerBase<Copy>::stylizedAIBadge() {
  if (!stylizedAIBadge_) stylizedAIBadge_ = makeBadge();
  return stylizedAIBadge_;
}

template <class Copy>
const std::shared_ptr<VLLabel>& VLChooseAvatarViewControllerBase<Copy>::descriptionLabel() {
  if (!descriptionLabel_) {
    descriptionLabel_ = VLLabel::labelWithString(localizedString(kPolicyKey));
    descriptionLabel_->setFont(fontWithTypograph(kDescriptionTypograph, false));
    descriptionLabel_->setTextColor(StarlingColor::textNeutral());
  }
  return descriptionLabel_;
}

// Made without an enabled state of its own: updateUIForAIAvatar and updateUIForCartoonAvatar set
// that on each refresh.
template <class Copy>
const std::shared_ptr<VLButton>& VLChooseAvatarViewControllerBase<Copy>::continueButton() {
  if (!continueButton_) {
    continueButton_ = VLRAStepButton(this, kContinueColorStyle, kContinueKey, VLRAStepButtonLabel::None,
                                     &VLChooseAvatarViewControllerBase::onContinueButtonClicked);
  }
  return continueButton_;
}

template <class Copy>
std::shared_ptr<NSProgressIndicator> VLChooseAvatarViewControllerBase<Copy>::makeSpinner() {
  auto spinner = std::make_shared<NSProgressIndicator>();
  spinner->setStyle(NSProgressIndicatorStyle::Spinning);
  spinner->setControlSize(NSControlSizeRegular);
  // Stopping the animation is therefore enough to make the spinner vanish; nothing else has to
  // hide it.
  spinner->setDisplayedWhenStopped(false);
  spinner->setIndeterminate(true);
  // The spinner takes its size here, because layoutConstraints only centres it and sets no width
  // or height.
  spinner->sizeToFit();
  return spinner;
}

// Makes the veil that covers an AI card while the video model is not there, with the given spinner
// inside it.
template <class Copy>
std::shared_ptr<VLBaseView> VLChooseAvatarViewControllerBase<Copy>::makeOverlay(
    const std::shared_ptr<NSProgressIndicator>& spinner) {
  auto overlay = std::make_shared<VLBaseView>();
  overlay->setVlBackgroundColor(VLHexColorWithAlpha(0xFFFFFF, 0x000000, kVeilAlpha, kVeilAlpha));
  overlay->setCornerRadius(kVeilRadius);
  // Hidden until updateModelDownloadStatus finds the model missing, so a ready model shows no
  // flash of the veil.
  overlay->setHidden(true);
  overlay->addSubview(spinner);
  return overlay;
}

template <class Copy>
const std::shared_ptr<NSProgressIndicator>& VLChooseAvatarViewControllerBase<Copy>::realisticIndicator() {
  if (!realisticIndicator_) realisticIndicator_ = makeSpinner();
  return realisticIndicator_;
}

template <class Copy>
const std::shared_ptr<NSProgressIndicator>& VLChooseAvatarViewControllerBase<Copy>::stylizedIndicator() {
  if (!stylizedIndicator_) stylizedIndicator_ = makeSpinner();
  return stylizedIndicator_;
}

// Reading the overlay also makes its spinner through realisticIndicator(), so both are the same
// pair that updateModelDownloadStatus later shows and animates.
template <class Copy>
const std::shared_ptr<VLBaseView>& VLChooseAvatarViewControllerBase<Copy>::realisticLoadingOverlay() {
  if (!realisticLoadingOverlay_) realisticLoadingOverlay_ = makeOverlay(realisticIndicator());
  return realisticLoadingOverlay_;
}

template <class Copy>
const std::shared_ptr<VLBaseView>& VLChooseAvatarViewControllerBase<Copy>::stylizedLoadingOverlay() {
  if (!stylizedLoadingOverlay_) stylizedLoadingOverlay_ = makeOverlay(stylizedIndicator());
  return stylizedLoadingOverlay_;
}

// A badge is a sibling above its card, so it shows over the veil.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::setupSubviews() {
  auto root = this->view();
  // The list type is spelled out because buttons and labels have no common type to deduce. The
  // order matters: each badge comes after its card, and later siblings draw above earlier ones.
  for (const std::shared_ptr<NSView>& view : std::initializer_list<std::shared_ptr<NSView>>{
           realisticButton(), realisticLabel(), realisticAIBadge(), stylizedButton(), stylizedLabel(),
           stylizedAIBadge(), cartoonButton(), cartoonLabel(), descriptionLabel(), continueButton()})
    root->addSubview(view);
  // The veils go inside the cards, so a veil moves with its card and stays below the sibling
  // badge.
  realisticButton()->addSubview(realisticLoadingOverlay());
  stylizedButton()->addSubview(stylizedLoadingOverlay());
}

// Runs once, from viewDidLoad. The description, veils and spinners get constraints that are made
// and not remade, so a second run would add a second set. Whatever can change later lives in
// updateButtonLayout and relayoutContinueButton, which may run again.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::layoutConstraints() {
  updateButtonLayout();
  auto root = this->view();
  vl_makeConstraints(descriptionLabel(), [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(kEdgeInset);
    // Offsets grow to the right and downwards, so an inset from a right or bottom edge is
    // negative.
    make.right().equalTo(root).offset(-kEdgeInset);
    make.top().equalTo(realisticLabel(), NSLayoutConstraint::Attribute::Bottom).offset(kEdgeInset);
  });
  // Holds the three views as plain NSView pointers, so the two groups share one type and one loop.
  struct Veiled {
    std::shared_ptr<NSView> card, overlay, spinner;
  };
  for (const auto& veiled : {Veiled{realisticButton(), realisticLoadingOverlay(), realisticIndicator()},
                             Veiled{stylizedButton(), stylizedLoadingOverlay(), stylizedIndicator()}}) {
    const auto& card = veiled.card;
    const auto& overlay = veiled.overlay;
    const auto& spinner = veiled.spinner;
    vl_makeConstraints(overlay, [&](VLConstraintMaker& make) {
      make.left().equalTo(card);
      make.right().equalTo(card);
      make.top().equalTo(card);
      make.bottom().equalTo(card);
    });
    vl_makeConstraints(spinner, [&](VLConstraintMaker& make) {
      make.centerX().equalTo(overlay);
      make.centerY().equalTo(overlay);
    });
  }
  relayoutContinueButton();
}

// Each run replaces the constraints of the cards, badges and labels, so a
// re-run never stacks them.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::updateButtonLayout() {
  VL_CHECK_MAIN_THREAD();
  // Asked again on each run, since a settings event can switch cartoon avatars on or off while the
  // step shows.
  const bool enabled = isCartoonAvatarEnabled();
  auto image = resourceNamedImage(kRealisticImage);
  // Cards keep the realistic image's proportions: an image 200 wide and 100 high gives 0.5 and a
  // card height of 101.5. A missing image or a zero width gives 1.0, a square card of 203, and
  // avoids dividing by zero. The other cards take the same height, so the row stays even whatever
  // their own images measure.
  const double aspect = image && image->size().width > 0 ? image->size().height / image->size().width : 1.0;
  const double cardHeight = kCardWidth * aspect;
  // This flag is more than looks: visibleAvatarCards and updateModelDownloadStatus read it to know
  // whether the cartoon card can be chosen.
  cartoonButton()->setHidden(!enabled);
  cartoonLabel()->setHidden(!enabled);
  auto root = this->view();
  using Attribute = NSLayoutConstraint::Attribute;
  const auto& realistic = realisticButton();
  const auto& stylized = stylizedButton();
  if (enabled) {
    // Three cards run from the left edge: with the inset of 24, the width of 203 and the gap of
    // 10, they start at 24, 237 and 450.
    vl_remakeConstraints(realistic, [&](VLConstraintMaker& make) {
      make.left().equalTo(root).offset(kEdgeInset);
      make.top().equalTo(root).offset(kEdgeInset);
      make.width().equalTo(kCardWidth);
      make.height().equalTo(cardHeight);
    });
    vl_remakeConstraints(stylized, [&](VLConstraintMaker& make) {
      make.left().equalTo(realistic, Attribute::Right).offset(kCardGap);
      make.top().equalTo(realistic);
      make.width().equalTo(kCardWidth);
      make.height().equalTo(cardHeight);
    });
  } else {
    // A hidden card must not stay the choice, or Continue would report a card the user cannot see.
    // The choice moves to the realistic card, and the description and Continue are refreshed to
    // match it.
    if (cartoonButton()->isSelected()) {
      cartoonButton()->setSelected(false);
      realistic->setSelected(true);
      updateUIForAIAvatar();
    }
    // Two cards stand mirrored about the centre, each 50 away from it, so the space between them
    // is 100 and not kCardGap.
    vl_remakeConstraints(realistic, [&](VLConstraintMaker& make) {
      make.right().equalTo(root, Attribute::CenterX).offset(-kCentreGap);
      make.top().equalTo(root).offset(kEdgeInset);
      make.width().equalTo(kCardWidth);
      make.height().equalTo(cardHeight);
    });
    vl_remakeConstraints(stylized, [&](VLConstraintMaker& make) {
      make.left().equalTo(root, Attribute::CenterX).offset(kCentreGap);
      make.top().equalTo(realistic);
      make.width().equalTo(kCardWidth);
      make.height().equalTo(cardHeight);
    });
  }
  // Hidden in the two-card layout, the cartoon card keeps its place.
  vl_remakeConstraints(cartoonButton(), [&](VLConstraintMaker& make) {
    make.left().equalTo(stylized, Attribute::Right).offset(kCardGap);
    make.top().equalTo(realistic);
    make.width().equalTo(kCardWidth);
    make.height().equalTo(cardHeight);
  });
  // Badges sit in the lower left corner of their cards. No width or height is set, which leaves
  // their size to the title and icon.
  for (const auto& cardBadge : {std::pair{realistic, realisticAIBadge()}, std::pair{stylized, stylizedAIBadge()}}) {
    const auto& card = cardBadge.first;
    vl_remakeConstraints(cardBadge.second, [&](VLConstraintMaker& make) {
      make.left().equalTo(card).offset(kBadgeInset);
      make.bottom().equalTo(card).offset(-kBadgeInset);
    });
  }
  for (const auto& cardLabel : {std::pair{realistic, realisticLabel()}, std::pair{stylized, stylizedLabel()},
                                std::pair{cartoonButton(), cartoonLabel()}}) {
    const auto& card = cardLabel.first;
    // The label's width is left free, so a long translation is not held to the card's width.
    vl_remakeConstraints(cardLabel.second, [&](VLConstraintMaker& make) {
      make.top().equalTo(card, Attribute::Bottom).offset(kLabelGap);
      make.centerX().equalTo(card);
      make.height().equalTo(kLabelHeight);
    });
  }
  // Hiding or showing the cartoon card changes the group's size, so the spoken positions must be
  // written again, such as "1 of 2" becoming "1 of 3".
  updateRadioAccessibility();
}

// Hangs Continue below the lowest visible text. A hidden view still takes part in Auto Layout, so
// with the description hidden the button is tied to the realistic label instead and leaves no
// hole. Call it after the description's hidden flag is set, since that flag picks the anchor.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::relayoutContinueButton() {
  auto root = this->view();
  const auto& description = descriptionLabel();
  std::shared_ptr<NSView> above = description->isHidden() ? std::shared_ptr<NSView>(realisticLabel()) : description;
  vl_remakeConstraints(continueButton(), [&](VLConstraintMaker& make) {
    make.right().equalTo(root).offset(-kEdgeInset);
    make.top().equalTo(above, NSLayoutConstraint::Attribute::Bottom).offset(kEdgeInset);
    // With the top tied as well, this closes the vertical chain, which fixes the height the
    // content needs. Without a description that is 24 + card + 4 + 18 + 24 + 32 + 24, or 329 for a
    // square card of 203.
    make.bottom().equalTo(root).offset(-kEdgeInset);
    make.height().equalTo(kContinueHeight);
  });
}

// The veils, spinners and enabled AI cards follow the model, and the choice
// starts again from what the model allows.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::updateModelDownloadStatus() {
  VL_CHECK_MAIN_THREAD();
  // Read once, so that veils, spinners and enabled flags agree with each other within this run.
  const bool ready = Copy::backend().isVideoModelDownloaded();
  for (const auto& overlay : {realisticLoadingOverlay(), stylizedLoadingOverlay()}) overlay->setHidden(ready);
  for (const auto& spinner : {realisticIndicator(), stylizedIndicator()})
    ready ? spinner->stopAnimation() : spinner->startAnimation();
  // Disabling does not take a card out of the radio group; it only stops the user from choosing
  // it.
  realisticButton()->setEnabled(ready);
  stylizedButton()->setEnabled(ready);
  if (ready) {
    // A ready model always brings the choice back to the realistic card, even when the stylized or
    // cartoon card was selected before.
    selectOnly(realisticButton());
    updateUIForAIAvatar();
  } else if (!cartoonButton()->isHidden()) {
    // Without the model the cartoon card is the one choice that can still go on, so it is selected
    // for the user.
    selectOnly(cartoonButton());
    updateUIForCartoonAvatar();
  } else {
    // With no usable card, the realistic one stays selected though disabled, which keeps a defined
    // state. Continue stays off because updateUIForAIAvatar also asks for the model. The cartoon
    // flag needs no clearing here: updateButtonLayout cleared it on hiding the card.
    realisticButton()->setSelected(true);
    stylizedButton()->setSelected(false);
    updateUIForAIAvatar();
  }
  // The selection may have moved, and the card that accepts focus must move with it.
  updateRadioAccessibility();
}

// Refreshes the text and Continue for the current choice without changing it. With no card
// selected, both stay as they are and only the accessibility values are written.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::updateUI() {
  VL_CHECK_MAIN_THREAD();
  if (realisticButton()->isSelected() || stylizedButton()->isSelected())
    updateUIForAIAvatar();
  else if (cartoonButton()->isSelected())
    updateUIForCartoonAvatar();
  updateRadioAccessibility();
}

// Refreshes the step for either AI card; both share the same limits and texts, so it does not
// matter which one is selected.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::updateUIForAIAvatar() {
  const bool inMeeting = VLSettingHelper::isInMeeting();
  const bool limit = Copy::backend().isRealisticAvatarReachedLimit();
  const auto& description = descriptionLabel();
  // The cartoon branch may have hidden the line, and relayoutContinueButton below reads this flag.
  description->setHidden(false);
  // One reason is shown at a time: being in a meeting comes before the limit, so a user with both
  // reads the meeting text. A missing model has no text of its own; the policy stays and the veils
  // show the wait.
  description->setStringValue(localizedString(inMeeting ? kInMeetingKey : limit ? kLimitKey : kPolicyKey));
  relayoutContinueButton();
  // The model is asked only when nothing else blocks.
  continueButton()->setEnabled(!inMeeting && !limit && Copy::backend().isVideoModelDownloaded());
}

// For the cartoon card only its own limit counts: neither the meeting nor the video model blocks
// Continue here.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::updateUIForCartoonAvatar() {
  const bool reached = isCartoonAvatarReachedLimit();
  const auto& description = descriptionLabel();
  // Below the limit the old text is left in place, which does no harm because the next line hides
  // it and the AI branch writes its own text before showing the line.
  if (reached) description->setStringValue(localizedString(kCartoonLimitKey));
  description->setHidden(!reached);
  relayoutContinueButton();
  continueButton()->setEnabled(!reached);
}

// Without the effects manager, cartoon avatars are not offered and the user
// counts as below their limit.
template <class Copy>
bool VLChooseAvatarViewControllerBase<Copy>::isCartoonAvatarEnabled() {
  auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::EffectsManager>();
  return manager && manager->isCustom3DAvatarEnabled();
}

template <class Copy>
bool VLChooseAvatarViewControllerBase<Copy>::isCartoonAvatarReachedLimit() {
  auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::EffectsManager>();
  return manager && manager->isCartoonAvatarReachedLimit();
}

// Sets all three flags outright, comparing by pointer, so exactly one card ends up selected when
// the argument is one of the three. It refreshes nothing; callers must do that next.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::selectOnly(const std::shared_ptr<VLButton>& card) {
  for (const auto& c : {realisticButton(), stylizedButton(), cartoonButton()}) c->setSelected(c == card);
}

// Selects first and refreshes second, as updateUI reads the flags. Clicking the card that is
// already selected leaves it selected, as a radio button should. The other two card handlers work
// the same way, and arrow keys reach them through performClick.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::onRealisticButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  selectOnly(realisticButton());
  updateUI();
}

template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::onStylizedButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  selectOnly(stylizedButton());
  updateUI();
}

template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::onCartoonButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  selectOnly(cartoonButton());
  updateUI();
}

// Reports the choice as it stands at the click. With the delegate gone nothing happens; otherwise
// the lock keeps it alive during the call, and at most one callback is made.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::onContinueButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  auto delegate = delegate_.lock();
  if (!delegate) return;
  if (realisticButton()->isSelected())
    delegate->chooseAvatarViewControllerDidSelectRealistic();
  else if (stylizedButton()->isSelected())
    delegate->chooseAvatarViewControllerDidSelectStylized();
  else if (cartoonButton()->isSelected())
    delegate->chooseAvatarViewControllerDidSelectCartoon();
}

// The radio group: the realistic and stylized cards always (disabled ones
// too), the cartoon card while it shows.
template <class Copy>
std::vector<std::shared_ptr<VLButton>> VLChooseAvatarViewControllerBase<Copy>::visibleAvatarCards() {
  std::vector<std::shared_ptr<VLButton>> cards{realisticButton(), stylizedButton()};
  if (!cartoonButton()->isHidden()) cards.push_back(cartoonButton());
  return cards;
}

// Tells the cards apart by address, so the argument must be one of this step's own cards: anything
// else is named as the cartoon card. The AI cards add the badge's text to their name.
template <class Copy>
std::string VLChooseAvatarViewControllerBase<Copy>::accessibilityNameForCard(const VLButton& card) {
  if (&card == realisticButton().get()) return localizedString(kRealisticKey) + " " + localizedString(kBadgeKey);
  if (&card == stylizedButton().get()) return localizedString(kStylizedKey) + " " + localizedString(kBadgeKey);
  return localizedString(kCartoonKey);
}

// Tab reaches the group once, at the selected card: the others refuse
// first responder.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::updateRadioAccessibility() {
  auto cards = visibleAvatarCards();
  const auto total = static_cast<unsigned long>(cards.size());
  for (unsigned long i = 0; i < total; ++i) {
    auto& card = *cards[i];
    // Room for the longest case: two 20-digit numbers, " of " and the terminator take 45 bytes.
    char position[64];
    // Positions are spoken from 1, so index 0 of two cards gives "1 of 2".
    std::snprintf(position, sizeof position, "%lu of %lu", i + 1, total);
    card.setAccessibilityRole(NSAccessibilityRadioButtonRole);
    card.setAccessibilityValue(card.isSelected() ? 1 : 0);
    // The parts are read in this order: the card's name, the group's name, then the position.
    card.setAccessibilityLabel(accessibilityNameForCard(card) + ", " + localizedString(kGroupKey) + ", " + position);
    card.setRefusesFirstResponder(!card.isSelected());
  }
}

// Wraps at both ends. A disabled target takes no click and, unselected,
// refuses the focus: selection and focus stay where they were.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::selectAvatarCardAtOffset(std::int64_t offset) {
  VL_CHECK_MAIN_THREAD();
  auto cards = visibleAvatarCards();
  const auto n = static_cast<std::int64_t>(cards.size());
  // Keeps the remainder below from dividing by zero.
  if (n == 0) return;
  // With no card selected, the step counts from the first one.
  std::int64_t current = 0;
  for (std::int64_t i = 0; i < n; ++i)
    if (cards[static_cast<std::size_t>(i)]->isSelected()) {
      current = i;
      break;
    }
  // In C++ the remainder of a negative number is negative, so n is added before the second
  // remainder. With three cards, going back from the first gives -1, then 2, the last card; going
  // on from the last gives 3, then 0.
  const auto target = cards[static_cast<std::size_t>(((current + offset) % n + n) % n)];
  // The click must come before the focus. It runs the card's own handler, which selects the target
  // and lets it accept first responder; until then it refuses.
  target->performClick();
  if (auto window = target->window()) window->makeFirstResponder(target);
  NSAccessibilityPostNotification(target, NSAccessibilityFocusedUIElementChangedNotification);
}

// Left and up step back, right and down step on. True means the key was used; other keys, Tab
// among them, return false.
template <class Copy>
bool VLChooseAvatarViewControllerBase<Copy>::handleAvatarCardKeyDown(const NSEvent& event) {
  switch (event.keyCode) {
    case kLeftArrow:
    case kUpArrow:
      selectAvatarCardAtOffset(-1);
      return true;
    case kRightArrow:
    case kDownArrow:
      selectAvatarCardAtOffset(1);
      return true;
    default:
      return false;
  }
}

// Process events: a meeting's host may post from a thread of its own.

template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::onVirtualBackgroundSettingStatusChanged() {
  // Only the layout is redone: it asks again whether cartoon avatars are on and moves the choice
  // only if the selected card goes away.
  VLRADeliverOnMain<VLVideoEventProtocol>(*this, [](auto& self) { self.updateButtonLayout(); });
}

// Success and failure take the same path, and both select a card anew by the model's state.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::onVideoModelDownloaded(bool success) {
  // The flag is not used: the model's state is asked again.
  (void)success;
  VLRADeliverOnMain<EventProtocol>(*this, [](auto& self) { self.updateModelDownloadStatus(); });
}

// Stored avatars may have changed and with them the limit, so the text and Continue are refreshed.
// Unlike a model event, this keeps the user's choice.
template <class Copy>
void VLChooseAvatarViewControllerBase<Copy>::onPhotorealisticAvatarDataBaseUpdated() {
  VLRADeliverOnMain<EventProtocol>(*this, [](auto& self) { self.updateUI(); });
}
