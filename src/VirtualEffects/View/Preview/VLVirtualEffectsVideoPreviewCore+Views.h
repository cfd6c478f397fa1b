/*
 * Builds what lies over the camera picture, a rotate button and a colour strip, and keeps both in
 * step with the back end and the effects manager. loadView makes the root, initSubviews stacks and
 * pins the parts, and the getters create them on demand. updateView then decides what shows: the
 * strip by stripShown, the button by whether the preview runs. A click on the button turns the
 * picture and renews its spoken label; a click on the swatch starts pick mode. Pick mode is
 * switched off both when the view appears and when it goes.
 */
#pragma once

// The views, the strip and the rotation of VLVirtualEffectsVideoPreviewCore;
// included by its header.

#include "App/VLCEventTrackerProtocol.h"
#include "App/VLDeviceHelperProtocol.h"
#include "AppKit/NSColor.h"
#include "Foundation/NSNotificationCenter.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"

namespace vl_effects_preview {
inline constexpr std::uint16_t kSpaceKey = 49;
inline constexpr double kRotateButtonMargin = 4;
inline constexpr double kRotateButtonInset = 8;
inline constexpr double kRotateButtonRadius = 6;
inline constexpr int kImageOnly = 1;
// With y counted from the bottom, free left and bottom margins hold the button at the top right
// when its parent grows.
inline constexpr unsigned kFlexibleLeftAndBottom = NSViewMinXMargin | NSViewMinYMargin;
inline constexpr int kButtonStyle = 1;
inline constexpr const char* kNoMirrorImage = "NewUI_VideoRotateNoMirror";
inline constexpr const char* kMirrorImage = "NewUI_VideoRotateMirror";
inline constexpr double kStripAlpha = 0.6;
inline constexpr const char* kHintText =
    "Manually pick the color of the background if the detected color is not accurate.";
inline constexpr int kHintTypograph = 8;
inline constexpr double kHintInsetX = 12, kHintInsetY = 8;
inline constexpr double kSwatchGap = 6, kSwatchInset = 12, kSwatchWidth = 20, kSwatchHeight = 16;
inline constexpr double kSwatchBorder = 3, kSwatchRadius = 4;
inline constexpr const char* kSwatchHelp = "LN_Setting_VB_DetectsColorTip_NewIM";
// The rotate click's tracking.
inline constexpr std::int32_t kTrackSource = 0, kTrackFeature = 6, kTrackLocation = 46, kTrackName = 116;
// Indexed by quarter turns, so 2 gives 180°; the leading comma joins the suffix to the label text.
inline constexpr const char* kRotationSuffixes[] = {", current 0°", ", current 90°", ", current 180°",
                                                    ", current 270°"};

// Goes 0, 1, 2, 3 and back to 0; a value out of range, such as 7, also restarts at 0.
inline std::uint32_t nextQuarterTurn(std::uint32_t rotation) { return rotation < 3 ? rotation + 1 : 0; }
}  // namespace vl_effects_preview

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::loadView() {
  auto root = std::make_shared<EventHandlingView>();
  // The root gets weak references to the controller, which holds the root in turn; strong ones
  // would keep both alive.
  root->setDelegate(std::weak_ptr<typename Backend::EventHandlingViewDelegate>(this->strongSelf(this)));
  root->setController(this->weakSelf(this));
  // The layer has to exist before its corner radius is set.
  root->setWantsLayer(true);
  root->layer().cornerRadius = Base::kCornerRadius;
  root->setVlBackgroundColor(NSColor::blackColor());
  this->setView(root);
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::initSubviews() {
  using namespace vl_effects_preview;
  // The base adds the camera view first, so the button and strip added after it are drawn on top.
  Base::initSubviews();
  auto root = this->view();
  const auto& rotate = rotateButton();
  const auto& strip = pickColorBgView();
  const auto& hint = pickColorLabel();
  const auto& swatch = pickColorButton();
  // Views join the tree before they are constrained, since a constraint needs its two views to
  // share an ancestor.
  root->addSubview(rotate);
  root->addSubview(strip);
  strip->addSubview(hint);
  strip->addSubview(swatch);
  vl_makeConstraints(rotate, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(kRotateButtonInset);
    make.right().equalTo(root).offset(-kRotateButtonInset);
  });
  // No height is given: the hint's pins set it, so a hint 16 high makes a strip of 8 + 16 + 8 =
  // 32.
  vl_makeConstraints(strip, [&](VLConstraintMaker& make) {
    make.left().equalTo(root);
    make.right().equalTo(root);
    make.bottom().equalTo(root);
  });
  vl_makeConstraints(hint, [&](VLConstraintMaker& make) {
    make.left().equalTo(strip).offset(kHintInsetX);
    make.top().equalTo(strip).offset(kHintInsetY);
    make.bottom().equalTo(strip).offset(-kHintInsetY);
  });
  // This closes the row from edge to edge and leaves the hint the rest: in a strip 320 wide, 320 -
  // 12 - 6 - 20 - 12 = 270.
  vl_makeConstraints(swatch, [&](VLConstraintMaker& make) {
    make.left().equalTo(hint, NSLayoutConstraint::Attribute::Right).offset(kSwatchGap);
    make.right().equalTo(strip).offset(-kSwatchInset);
    make.width().equalTo(kSwatchWidth);
    make.height().equalTo(kSwatchHeight);
    make.centerY().equalTo(strip);
  });
}

template <class Backend>
const std::shared_ptr<VLButton>& VLVirtualEffectsVideoPreviewCore<Backend>::rotateButton() {
  using namespace vl_effects_preview;
  if (!rotateButton_) {
    auto button = std::make_shared<VLButton>();
    // The controller owns the button and the button owns this action, so a strong capture would be
    // a cycle and neither would be released.
    auto weak = this->weakSelf(this);
    button->setAction([weak](NSControl& sender) {
      if (auto self = weak.lock()) self->onRotateButton(sender);
    });
    button->addClickKey(kSpaceKey);
    button->setTopMargin(kRotateButtonMargin);
    button->setBottomMargin(kRotateButtonMargin);
    button->setLeftMargin(kRotateButtonMargin);
    button->setRightMargin(kRotateButtonMargin);
    button->setBackgroundColor(NSColor::colorWithWhite(0, 0.6));
    button->setHoverBackgroundColor(NSColor::colorWithWhite(0, 0.69));
    button->setPressBackgoundColor(NSColor::colorWithWhite(0, 0.78));
    button->setToolTip(localizedString(this->kRotateText));
    button->setImagePosition(kImageOnly);
    button->setAutoresizingMask(kFlexibleLeftAndBottom);
    // Stands until updateRotateButton learns the mirror state.
    button->setImage(resourceNamedImage(kNoMirrorImage));
    button->setRadius(kRotateButtonRadius);
    button->setButtonStyle(kButtonStyle);
    rotateButton_ = std::move(button);
  }
  return rotateButton_;
}

template <class Backend>
const std::shared_ptr<VLBaseView>& VLVirtualEffectsVideoPreviewCore<Backend>::pickColorBgView() {
  if (!pickColorBgView_) {
    pickColorBgView_ = std::make_shared<VLBaseView>();
    pickColorBgView_->setVlBackgroundColor(NSColor::colorWithWhite(0, vl_effects_preview::kStripAlpha));
  }
  return pickColorBgView_;
}

template <class Backend>
const std::shared_ptr<VLLabel>& VLVirtualEffectsVideoPreviewCore<Backend>::pickColorLabel() {
  using namespace vl_effects_preview;
  if (!pickColorLabel_) {
    // The key is the English sentence itself.
    pickColorLabel_ = VLLabel::labelWithString(localizedString(kHintText));
    pickColorLabel_->setFont(fontWithTypograph(kHintTypograph, false));
    pickColorLabel_->setTextColor(StarlingColor::vlWhiteColor());
    pickColorLabel_->setBackgroundColor(StarlingColor::vlWhiteColor());
  }
  return pickColorLabel_;
}

template <class Backend>
const std::shared_ptr<VLHelpButton>& VLVirtualEffectsVideoPreviewCore<Backend>::pickColorButton() {
  using namespace vl_effects_preview;
  if (!pickColorButton_) {
    auto button = std::make_shared<VLHelpButton>();
    button->setBezelStyle(NSBezelStyle::SmallSquare);
    button->setButtonType(NSButtonType::MomentaryPushIn);
    button->setBordered(true);
    button->setTitle("");
    button->setBorderWidth(kSwatchBorder);
    button->setButtonStyle(kButtonStyle);
    button->setRadius(kSwatchRadius);
    button->setBorderColor(StarlingColor::vlWhiteColor());
    button->setNeedIcon(false);
    // Black holds until updatePickColorView puts in the manager's key colour.
    button->setBackgroundColor(StarlingColor::vlBlackColor());
    button->setHelpString(localizedString(kSwatchHelp));
    auto weak = this->weakSelf(this);
    button->setHoverAction([weak](NSControl& sender) {
      if (auto self = weak.lock()) self->onPickColorButtonHovered(sender);
    });
    button->setAction([weak](NSControl& sender) {
      if (auto self = weak.lock()) self->onPickColorButtonClicked(sender);
    });
    pickColorButton_ = std::move(button);
  }
  return pickColorButton_;
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::viewWillAppear() {
  Base::viewWillAppear();
  // The picking flag lives in the manager, so it may already be on when this view comes up.
  setVBColorSelectMode(false);
  rotateButton()->setAccessibilityLabel(currentAXRotateString());
  // Asks the user for camera access when never given; the answer is not needed.
  if (auto helper = VLRouterCenter::shared().classForProtocol<VLDeviceHelperProtocol>())
    (void)helper->checkVideoDeviceAuthorized();
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::viewWillDisappear() {
  Base::viewWillDisappear();
  setVBColorSelectMode(false);
  // Decided at compile time by the back end, and posted after pick mode has been switched off.
  if constexpr (Backend::kPostsPreviewClosed)
    NSNotificationCenter::defaultCenter().postNotificationName(kPreviewClosedNotification);
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::updateView() {
  updatePickColorView();
  updateRotateButton();
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::updateRotateButton() {
  using namespace vl_effects_preview;
  auto mirrored = this->previewBackend().isMirrorMyVideo();
  // Empty means the mirror state is not known; the image and the visibility then stay as they
  // were.
  if (!mirrored) return;
  const auto& button = rotateButton();
  button->setImage(resourceNamedImage(*mirrored ? kMirrorImage : kNoMirrorImage));
  button->setHidden(!this->previewing());
}

// The order of the tests matters: a smart background or an avatar hides the strip even when cutout
// is on, while alpha mask, cutout or immersive shows it even with blur or with no background in
// effect.
template <class Backend>
bool VLVirtualEffectsVideoPreviewCore<Backend>::stripShown() {
  if (!this->previewing()) return false;
  auto manager = this->previewBackend().effectsManager();
  if (!manager || !manager->isVideoVBEnable()) return false;
  if (manager->vbSettingIsUseSmartVB() || manager->is3DAvatarOpened()) return false;
  // The meeting draws the user keyed by colour whatever the background.
  if (this->previewBackend().isVideoEnableAlphaMask() || this->previewBackend().isVideoCutout() ||
      this->previewBackend().isImmersiveDisableVB())
    return true;
  // With none of those in play, the strip needs a background in effect that is not blur.
  return manager->isVBSettingEffective() && !manager->vbSettingIsUseBlur();
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::updatePickColorView() {
  bool shown = stripShown();
  pickColorBgView()->setHidden(!shown);
  // A hidden strip keeps its old colour; the swatch is brought up to date when the strip next
  // shows.
  if (!shown) return;
  const auto& swatch = pickColorButton();
  auto manager = this->previewBackend().effectsManager();
  swatch->setBackgroundColor(manager ? manager->getVBReplaceColor() : std::nullopt);
  swatch->setNeedsDisplay(true);
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::onRotateButton(NSControl&) {
  using namespace vl_effects_preview;
  // Tracked before the turn, so a click counts even when the picture cannot be turned.
  if (auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>())
    tracker->trackSettingInteractionWithSource(kTrackSource, kTrackFeature, kTrackLocation, kTrackName, nullptr);
  auto& view = *this->videoPreview();
  // The back end is given the step, not a finished rotation, and false leaves the label as it was.
  if (!this->previewBackend().turnPreview(view, &nextQuarterTurn)) return;
  rotateButton()->setAccessibilityLabel(currentAXRotateString());
}

template <class Backend>
std::string VLVirtualEffectsVideoPreviewCore<Backend>::currentAXRotateString() {
  auto text = localizedString(kRotateText);
  auto rotation = this->previewBackend().labelRotation(*this->videoPreview());
  // The bound guards the table of four: 1 adds ", current 90°", while a missing rotation or a 4
  // adds nothing.
  if (rotation && *rotation < 4) text += vl_effects_preview::kRotationSuffixes[*rotation];
  return text;
}

template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::onPickColorButtonHovered(NSControl& sender) {
  sender.setNeedsDisplay(true);
}

// While picking is on, a second click changes nothing: the swatch lies in the root, so the monitor
// does not cancel, and the mode is already set.
template <class Backend>
void VLVirtualEffectsVideoPreviewCore<Backend>::onPickColorButtonClicked(NSControl&) {
  setVBColorSelectMode(true);
}
