/*
 * Builds the card shown in place of avatars to a signed-out user, and handles its keys and its
 * link. loadViewIfNeeded guards the build so that it runs once: loadView makes the root, then
 * viewDidLoad has initSubviews add and constrain the parts. Those come from getters that create
 * each view on first read and return the same one afterwards, which lets the layout code call them
 * repeatedly. The subviews hang on the root, so loadView has to come before initSubviews.
 */
#include "VirtualEffects/View/VLVECollectionViewUnloginAvatarItem.h"
#include "Foundation/VLThreadCheck.h"

#include "AppKit/NSWindow.h"
#include "AppKit/NSWorkspace.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLFont.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTextField.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"

namespace {
constexpr double kTitleSize = 16, kTextSize = 12;
constexpr double kTitleLeftOfWidth = 0.4, kTitleTop = 25, kGap = 8, kTextRight = 16;
constexpr int kRowTypograph = 6;
constexpr int kLeftAlignment = 0;
constexpr int kScaleProportionallyDown = 0;
constexpr int kSignInColorStyle = 0, kLinkColorStyle = 4;
constexpr double kSignInTopMargin = 6, kSignInSideMargin = 14, kSignInMinWidth = 78;
}  // namespace

void VLVECollectionViewUnloginAvatarItem::loadViewIfNeeded() {
  VL_CHECK_MAIN_THREAD();
  if (loaded_) return;
  // Set before the build, so a nested call made during it returns at once instead of building a
  // second view.
  loaded_ = true;
  loadView();
  viewDidLoad();
}

void VLVECollectionViewUnloginAvatarItem::loadView() {
  auto root = std::make_shared<NSView>();
  // The copy's class name.
  root->setAccessibilityIdentifier(className());
  setView(root);
}

void VLVECollectionViewUnloginAvatarItem::viewDidLoad() { initSubviews(); }

// The column of title, text and buttons hangs from the top; only the
// backdrop and the rabbit reach the bottom.
void VLVECollectionViewUnloginAvatarItem::initSubviews() {
  const auto& root = view();
  // The backdrop goes in first, so the other parts are drawn over it. All are added before any
  // constraint is made, since the constraints tie siblings to each other.
  root->addSubview(backgroundView());
  root->addSubview(rabbitImageView());
  root->addSubview(gatedAvatarLabel());
  root->addSubview(gatedAvatarTextLabel());
  root->addSubview(signInButton());
  root->addSubview(learnMoreButton());
  vl_makeConstraints(backgroundView(), [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.left().equalTo(root);
    make.bottom().equalTo(root);
    make.right().equalTo(root);
  });
  vl_makeConstraints(rabbitImageView(), [&](VLConstraintMaker& make) {
    make.left().equalTo(root);
    make.top().equalTo(root);
    make.bottom().equalTo(root);
    // The rabbit has no width of its own here: it fills the space from the card's left edge to the
    // title, so moving the title resizes it too.
    make.right().equalTo(gatedAvatarLabel(), VLConstraintMaker::Attribute::Left);
  });
  vl_makeConstraints(gatedAvatarLabel(), [&](VLConstraintMaker& make) {
    // The title's left edge is a share of the card's right edge, which equals its width when
    // measured from the left. A card 500 wide puts the title at 200 and gives the rabbit 0 to 200.
    make.left().equalTo(root, VLConstraintMaker::Attribute::Right).multipliedBy(kTitleLeftOfWidth);
    make.top().equalTo(root).offset(kTitleTop);
  });
  vl_makeConstraints(gatedAvatarTextLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(gatedAvatarLabel(), VLConstraintMaker::Attribute::Bottom).offset(kGap);
    make.left().equalTo(gatedAvatarLabel());
    // Pinned on both sides, the text gets its width from the card: at 500 wide it runs from 200 to
    // 484.
    make.right().equalTo(root).offset(-kTextRight);
  });
  vl_makeConstraints(signInButton(), [&](VLConstraintMaker& make) {
    make.top().equalTo(gatedAvatarTextLabel(), VLConstraintMaker::Attribute::Bottom).offset(kGap);
    make.left().equalTo(gatedAvatarTextLabel());
  });
  // Hiding does not drop the constraints, so the button keeps its room. Learn more hangs from its
  // bottom edge and therefore sits below an empty strip, not right under the text.
  signInButton()->setHidden(true);
  vl_makeConstraints(learnMoreButton(), [&](VLConstraintMaker& make) {
    make.top().equalTo(signInButton(), VLConstraintMaker::Attribute::Bottom).offset(kGap);
    make.left().equalTo(gatedAvatarTextLabel());
  });
}

// Space is consumed here even when the view is in no window. Other keys go to the view's next
// responder, if it has one.
void VLVECollectionViewUnloginAvatarItem::keyDown(const NSEvent& event) {
  if (event.keyCode == kSpaceKey) {
    if (auto window = view()->window()) window->keyDown(event);
    return;
  }
  if (auto next = view()->nextResponder()) next->keyDown(event);
}

void VLVECollectionViewUnloginAvatarItem::onLearnMoreButton() {
  VL_CHECK_MAIN_THREAD();
  auto url = VLVirtualEffectsHelpLinks::usingAvatarsArticleURL();
  // An empty address opens nothing, and the click then has no effect.
  if (!url.empty()) NSWorkspace::sharedWorkspace().openURL(url);
}

const std::shared_ptr<VLBaseView>& VLVECollectionViewUnloginAvatarItem::backgroundView() {
  if (backgroundView_) return backgroundView_;
  backgroundView_ = std::make_shared<VLBaseView>();
  backgroundView_->setVlBackgroundColor(VLHexColor(0xF7F9FA, 0x444B53));
  backgroundView_->setAccessibilityRole(unlocalized(""));
  return backgroundView_;
}

const std::shared_ptr<NSImageView>& VLVECollectionViewUnloginAvatarItem::rabbitImageView() {
  if (rabbitImageView_) return rabbitImageView_;
  rabbitImageView_ = std::make_shared<NSImageView>();
  rabbitImageView_->setImage(resourceImage(kRabbitImage));
  // This mode shrinks an image that is too large but does not enlarge a smaller one, and it keeps
  // the proportions.
  rabbitImageView_->setImageScaling(kScaleProportionallyDown);
  rabbitImageView_->setAccessibilityRole(unlocalized(""));
  return rabbitImageView_;
}

const std::shared_ptr<VLLabel>& VLVECollectionViewUnloginAvatarItem::gatedAvatarLabel() {
  if (gatedAvatarLabel_) return gatedAvatarLabel_;
  gatedAvatarLabel_ = VLLabel::labelWithString(localizedString(kTitle));
  gatedAvatarLabel_->setFont(NSFont::boldSystemFontOfSize(kTitleSize));
  return gatedAvatarLabel_;
}

const std::shared_ptr<VLTextLabel>& VLVECollectionViewUnloginAvatarItem::gatedAvatarTextLabel() {
  if (gatedAvatarTextLabel_) return gatedAvatarTextLabel_;
  gatedAvatarTextLabel_ = std::make_shared<VLTextLabel>();
  gatedAvatarTextLabel_->setStringValue(localizedString(kInfo));
  gatedAvatarTextLabel_->setFont(lightSystemFontOfSize(kTextSize));
  gatedAvatarTextLabel_->setAlignment(kLeftAlignment);
  return gatedAvatarTextLabel_;
}

const std::shared_ptr<VLButton>& VLVECollectionViewUnloginAvatarItem::signInButton() {
  if (signInButton_) return signInButton_;
  // No action of its own: the button stays hidden.
  signInButton_ = VLButton::buttonWithTitle(localizedString(kSignIn), nullptr, NSRect{});
  signInButton_->setFont(fontWithTypograph(kRowTypograph, false));
  signInButton_->setColorStyle(kSignInColorStyle);
  signInButton_->setTopMargin(kSignInTopMargin);
  // The bottom margin shares the top one's constant, as the right shares the left's, so a change
  // to either constant moves both sides.
  signInButton_->setBottomMargin(kSignInTopMargin);
  signInButton_->setLeftMargin(kSignInSideMargin);
  signInButton_->setRightMargin(kSignInSideMargin);
  // Comes after the title, font and margins, which decide the fitted size. The minimum keeps a
  // short translation from making the button narrower than 78.
  signInButton_->sizeToFitWithMinWidth(kSignInMinWidth);
  return signInButton_;
}

const std::shared_ptr<VLButton>& VLVECollectionViewUnloginAvatarItem::learnMoreButton() {
  if (learnMoreButton_) return learnMoreButton_;
  learnMoreButton_ = VLButton::buttonWithColorStyle(kLinkColorStyle);
  learnMoreButton_->setTitle(localizedString(kLearnMore));
  learnMoreButton_->setToolTip(localizedString(kLearnMore));
  // Has assistive technology describe this control as a link, which is how its colour style shows
  // it.
  learnMoreButton_->setAccessibilityRoleDescriptionBlock([] { return localizedString("link"); });
  learnMoreButton_->setFont(fontWithTypograph(kRowTypograph, false));
  // The item owns the button and the button owns its action, so a strong capture would form a
  // cycle that keeps both alive. A click after the item is gone does nothing.
  auto weak = weakSelf(this);
  learnMoreButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onLearnMoreButton();
  });
  return learnMoreButton_;
}
