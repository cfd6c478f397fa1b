/*
 * Builds the waiting screen from lazily made views and ties the spinner to the screen's
 * visibility. viewDidLoad puts the views in the tree and lays them out once; after that the
 * appearance callbacks only start and stop the spinner and speak the text. The accessors create
 * their view on first use and return the same one afterwards, so layout code can call them in any
 * sequence.
 */
#include "Avatar/Editor/VLPGAvatarCreatingController.h"

#include "Foundation/VLThreadCheck.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLFont.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLUtil.h"

namespace {
constexpr int kCenteredText = 1;
}  // namespace

void VLPGAvatarCreatingController::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  initSubviews();
}

void VLPGAvatarCreatingController::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillAppear();
  // Paired with the stop in viewWillDisappear, so the spinner runs only while the screen is on
  // show.
  loadingIndicator()->startAnimation();
}

void VLPGAvatarCreatingController::viewDidAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidAppear();
  // Spoken from here rather than from viewDidLoad, which runs once, so that each return to the
  // screen is announced again.
  VLSpeecher::speakString(localizedString(kCreatingText));
}

void VLPGAvatarCreatingController::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillDisappear();
  loadingIndicator()->stopAnimation();
}

const std::shared_ptr<VLLabel>& VLPGAvatarCreatingController::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = VLLabel::labelWithString(localizedString("LN_Setting_PG_Avatar_Being_Built_428912"));
    titleLabel_->setFont(vlBoldSystemFontOfSize(kTitleFontSize));
    titleLabel_->setTextColor(VLHexColor(0x222230, 0xFFFFFF));
    titleLabel_->setAlignment(kCenteredText);
  }
  return titleLabel_;
}
const std::shared_ptr<VLBaseView>& VLPGAvatarCreatingController::loadingBgView() {
  if (!loadingBgView_) {
    loadingBgView_ = std::make_shared<VLBaseView>();
    loadingBgView_->setVlBackgroundColor(VLHexColor(0xF1F4F6, 0x090B0D));
  }
  return loadingBgView_;
}
const std::shared_ptr<NSProgressIndicator>& VLPGAvatarCreatingController::loadingIndicator() {
  if (!loadingIndicator_) {
    loadingIndicator_ = std::make_shared<NSProgressIndicator>(NSRect{});
    loadingIndicator_->setStyle(NSProgressIndicatorStyle::Spinning);
    loadingIndicator_->setIndeterminate(true);
  }
  return loadingIndicator_;
}
const std::shared_ptr<VLLabel>& VLPGAvatarCreatingController::loadingLabel() {
  if (!loadingLabel_) {
    loadingLabel_ = VLLabel::labelWithString(localizedString(kCreatingText));
    loadingLabel_->setFont(NSFont::systemFontOfSize(kTextFontSize));
    loadingLabel_->setTextColor(VLHexColorWithAlpha(0x000000, 0xFFFFFF, 0.8, 0.8));
    loadingLabel_->setAlignment(kCenteredText);
  }
  return loadingLabel_;
}
// Shows the next step; nothing enables it.
const std::shared_ptr<VLButton>& VLPGAvatarCreatingController::styleAvatarButton() {
  if (!styleAvatarButton_) {
    styleAvatarButton_ = VLButton::buttonWithColorStyle(0);
    styleAvatarButton_->setTitle(localizedString("LN_Setting_PG_Avatar_Style_Avatar_428912"));
    styleAvatarButton_->setEnabled(false);
  }
  return styleAvatarButton_;
}

void VLPGAvatarCreatingController::initSubviews() {
  auto root = view();
  // All views join the tree before any constraint is made, because constraints between views need
  // a common ancestor. The spinner and its text come after the panel and so draw on top of it.
  for (const auto& v : std::initializer_list<std::shared_ptr<NSView>>{titleLabel(), loadingBgView(), loadingIndicator(),
                                                                      loadingLabel(), styleAvatarButton()})
    root->addSubview(v);
  using A = VLConstraintMaker::Attribute;
  const auto& panel = loadingBgView();
  // The title takes its sides from the panel, so its width is the panel's 496 and not that of its
  // text.
  vl_makeConstraints(titleLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(kInset);
    make.left().equalTo(panel);
    make.right().equalTo(panel);
  });
  vl_makeConstraints(panel, [&](VLConstraintMaker& make) {
    make.top().equalTo(titleLabel(), A::Bottom).offset(kPanelGap);
    make.centerX().equalTo(root);
    make.width().equalTo(kPanelSize.width);
    make.height().equalTo(kPanelSize.height);
  });
  // Measured from the panel's top, the spinner covers 90 to 138 and the text starts at 141, well
  // inside the height of 279.
  vl_makeConstraints(loadingIndicator(), [&](VLConstraintMaker& make) {
    make.top().equalTo(panel).offset(kSpinnerTop);
    make.centerX().equalTo(panel);
    make.width().equalTo(kSpinnerSide);
    make.height().equalTo(kSpinnerSide);
  });
  vl_makeConstraints(loadingLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(loadingIndicator(), A::Bottom).offset(kTextGap);
    make.centerX().equalTo(panel);
  });
  // Closes the vertical chain from the root's top to its bottom, which lets the content set the
  // height: 16 + title + 36 + 279 + 24 + 32 + 16, or 403 plus the title's height. No left edge or
  // width is given, so the button's width is left to its own content.
  vl_makeConstraints(styleAvatarButton(), [&](VLConstraintMaker& make) {
    make.top().equalTo(panel, A::Bottom).offset(kButtonGap);
    make.right().equalTo(root).offset(-kInset);
    make.bottom().equalTo(root).offset(-kInset);
    make.height().equalTo(kButtonHeight);
  });
}
