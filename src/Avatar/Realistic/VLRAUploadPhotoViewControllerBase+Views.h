/*
 * Builds the photo step's page, lays it out and handles its camera menu and appearance settings
 * panel. Views are made on first use and kept, so setupUI(), layoutViews() and the later handlers
 * share the same objects. While the step shows, it is registered for camera events; these and each
 * appearance lead to one check that switches the two tips and enables or disables both photo
 * buttons. A camera picked in the menu goes to the video setting service through the router, and
 * the settings button toggles a panel that is dismissed with the step.
 */
#pragma once

#include "AppKit/NSAccessibility.h"
#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRAStepButton.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLVideoSettingProtocol.h"

namespace vl_photo_step {
inline constexpr const char* kInstructionKey = "LN_RA_Good_Photo_Tip_1107967";
inline constexpr const char* kUploadKey = "LN_RA_Upload_Photo_1034845";
inline constexpr const char* kTakeKey = "LN_RA_Take_Photo_1034845";
inline constexpr const char* kInfoTipKey = "LN_Setting_AI_Avatar_Info_Tip_1107967";
inline constexpr const char* kVirtualCameraKey = "LN_RA_Virtual_Camera_Not_Supported_1034845";
inline constexpr const char* kMenuHeader = "Select a Camera";
}  // namespace vl_photo_step

// Covers a step destroyed while its panel is still open. By now the weak reference in the panel's
// dismiss callback can no longer be locked, so the callback does not touch the dying step.
template <class Copy>
VLRAUploadPhotoViewControllerBase<Copy>::~VLRAUploadPhotoViewControllerBase() {
  dismissAppearanceSettings();
}

template <class Copy>
const std::shared_ptr<typename Copy::Preview>& VLRAUploadPhotoViewControllerBase<Copy>::videoPreviewController() {
  if (!videoPreviewController_) videoPreviewController_ = std::make_shared<Preview>();
  return videoPreviewController_;
}

template <class Copy>
const std::shared_ptr<NSImageView>& VLRAUploadPhotoViewControllerBase<Copy>::contourImageView() {
  if (contourImageView_) return contourImageView_;
  contourImageView_ = std::make_shared<NSImageView>();
  contourImageView_->setImage(resourceSvgImage("setting_realistic_avatar_person_outline"));
  contourImageView_->setAccessibilityRole("");
  // The outline is decoration, so assistive technology should pass over it.
  contourImageView_->setAccessibilityElement(false);
  return contourImageView_;
}

template <class Copy>
const std::shared_ptr<VLLabel>& VLRAUploadPhotoViewControllerBase<Copy>::instructionLabel() {
  if (instructionLabel_) return instructionLabel_;
  instructionLabel_ = VLLabel::labelWithString(localizedString(vl_photo_step::kInstructionKey));
  instructionLabel_->setFont(fontWithTypograph(kInstructionTypograph, false));
  instructionLabel_->setTextColor(StarlingColor::colorWithTokenName("textStrongNeutral"));
  instructionLabel_->setAlignment(0);
  // In AppKit 0 means no limit on lines. The label is as wide as the preview, so a long
  // translation wraps and pushes the button row down.
  instructionLabel_->setMaximumNumberOfLines(0);
  return instructionLabel_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAUploadPhotoViewControllerBase<Copy>::cameraDropdownButton() {
  if (cameraDropdownButton_) return cameraDropdownButton_;
  cameraDropdownButton_ = VLButton::buttonWithColorStyle(1);
  // The button gets no image of its own: the camera icon and the arrow are laid over it as two
  // subviews in setupUI().
  cameraDropdownButton_->setImagePosition(kImageOnly);
  // The step owns the button and the button owns this action, so a strong reference here would
  // keep the step alive for good.
  cameraDropdownButton_->setAction([weak = this->weakSelf(this)](NSControl&) {
    if (auto self = weak.lock()) self->onCameraDropdownButtonClicked();
  });
  // With no visible title, this label is what a screen reader has to announce; the role tells it
  // that a menu opens.
  cameraDropdownButton_->setAccessibilityLabel("Change video device");
  cameraDropdownButton_->setAccessibilityRole(NSAccessibilityMenuButtonRole);
  return cameraDropdownButton_;
}

template <class Copy>
const std::shared_ptr<NSImageView>& VLRAUploadPhotoViewControllerBase<Copy>::cameraIconView() {
  if (cameraIconView_) return cameraIconView_;
  cameraIconView_ = std::make_shared<NSImageView>();
  cameraIconView_->setImage(resourceSvgImage("setting_realistic_avatar_camera"));
  cameraIconView_->setImageScaling(NSImageScaleProportionallyDown);
  // The button already speaks for its icon, which would otherwise be a second element inside it.
  // The arrow below is treated alike.
  cameraIconView_->setAccessibilityElement(false);
  return cameraIconView_;
}

template <class Copy>
const std::shared_ptr<NSImageView>& VLRAUploadPhotoViewControllerBase<Copy>::dropdownArrowView() {
  if (dropdownArrowView_) return dropdownArrowView_;
  dropdownArrowView_ = std::make_shared<NSImageView>();
  dropdownArrowView_->setImage(resourceSvgImage("setting_realistic_avatar_down_arrow"));
  dropdownArrowView_->setImageScaling(NSImageScaleProportionallyDown);
  dropdownArrowView_->setAccessibilityElement(false);
  return dropdownArrowView_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAUploadPhotoViewControllerBase<Copy>::settingsButton() {
  if (settingsButton_) return settingsButton_;
  settingsButton_ = VLButton::buttonWithColorStyle(1);
  settingsButton_->setButtonStyle(1);
  settingsButton_->setRadius(kSettingsButtonRadius);
  settingsButton_->setImage(resourceSvgImage("setting_realistic_avatar_setting"));
  settingsButton_->setImagePosition(kImageOnly);
  settingsButton_->setDrawImageOrigalSize(true);
  settingsButton_->setAction([weak = this->weakSelf(this)](NSControl&) {
    if (auto self = weak.lock()) self->onSettingsButtonClicked();
  });
  // An icon-only button needs a spoken name, as there is no title to read.
  settingsButton_->setAccessibilityLabel("Appearance settings");
  return settingsButton_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAUploadPhotoViewControllerBase<Copy>::uploadPhotoButton() {
  if (uploadPhotoButton_) return uploadPhotoButton_;
  // This handler and the one for taking a photo take no sender, so VLRAStepButton calls them
  // without arguments.
  uploadPhotoButton_ = VLRAStepButton(this, 1, vl_photo_step::kUploadKey, VLRAStepButtonLabel::Title,
                                      &VLRAUploadPhotoViewControllerBase::onUploadPhotoButtonClicked);
  return uploadPhotoButton_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAUploadPhotoViewControllerBase<Copy>::takePhotoButton() {
  if (takePhotoButton_) return takePhotoButton_;
  takePhotoButton_ = VLRAStepButton(this, 0, vl_photo_step::kTakeKey, VLRAStepButtonLabel::Title,
                                    &VLRAUploadPhotoViewControllerBase::onTakePhotoButtonClicked);
  return takePhotoButton_;
}

// Comes without text or icon; showVirtualCameraNotSupportedTipIfNeed() fills it when it is to be
// seen. The info tip, whose content does not change, is filled once on creation.
template <class Copy>
const std::shared_ptr<typename Copy::Tip>& VLRAUploadPhotoViewControllerBase<Copy>::errorTipView() {
  if (!errorTipView_) errorTipView_ = Tip::initWithFrame();
  return errorTipView_;
}

template <class Copy>
const std::shared_ptr<typename Copy::Tip>& VLRAUploadPhotoViewControllerBase<Copy>::infoTipView() {
  if (infoTipView_) return infoTipView_;
  infoTipView_ = Tip::initWithFrame();
  infoTipView_->setAccessibilityRole("");
  infoTipView_->setAccessibilityChildren({});
  infoTipView_->showWithTipString(localizedString(vl_photo_step::kInfoTipKey),
                                  resourceSvgImage("setting_AI_avatar_info_icon"));
  return infoTipView_;
}

// May return null when the window cannot be made. The field then stays empty and the next call
// tries again, so callers test the result.
template <class Copy>
const std::shared_ptr<typename Copy::AppearanceWindow>& VLRAUploadPhotoViewControllerBase<Copy>::appearanceWC() {
  if (appearanceWC_) return appearanceWC_;
  appearanceWC_ = AppearanceWC::init();
  if (!appearanceWC_) return appearanceWC_;
  // Focus goes back to the button that opened the panel.
  appearanceWC_->setOnDismiss([weak = this->weakSelf(this)] {
    auto self = weak.lock();
    if (!self) return;
    auto button = self->settingsButton();
    auto window = button->window();
    // A button that is no longer in a window cannot take the focus, for instance when the page was
    // removed before the panel closed.
    if (!window) return;
    window->makeFirstResponder(button);
    // Posted after the focus has moved, so that a listener asking for the focused element finds
    // the button.
    NSAccessibilityPostNotification(button, NSAccessibilityFocusedUIElementChangedNotification);
  });
  return appearanceWC_;
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  setupUI();
}

// The preview goes in first and the tips after it: later siblings are drawn above earlier ones,
// and both tips lie over the picture. The outline goes inside the preview, the two icons inside
// the camera button. Constraints come last, when all the views share one hierarchy.
template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::setupUI() {
  auto root = view();
  auto preview = videoPreviewController()->view();
  for (const std::shared_ptr<NSView>& v :
       std::vector<std::shared_ptr<NSView>>{preview, infoTipView(), instructionLabel(), cameraDropdownButton(),
                                            settingsButton(), uploadPhotoButton(), takePhotoButton()})
    root->addSubview(v);
  preview->addSubview(contourImageView());
  cameraDropdownButton()->addSubview(cameraIconView());
  cameraDropdownButton()->addSubview(dropdownArrowView());
  root->addSubview(errorTipView());
  layoutViews();
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::layoutViews() {
  using Attribute = NSLayoutConstraint::Attribute;
  std::shared_ptr<NSView> root = view();
  std::shared_ptr<NSView> preview = videoPreviewController()->view();
  std::shared_ptr<NSView> label = instructionLabel();
  std::shared_ptr<NSView> camera = cameraDropdownButton();
  std::shared_ptr<NSView> take = takePhotoButton();
  vl_makeConstraints(preview, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.leading().equalTo(root).offset(kPreviewInset);
    make.trailing().equalTo(root).offset(-kPreviewInset);
    // The width comes from the root and its insets, the height from that width, so the picture
    // keeps its proportions at any window size.
    make.height().equalTo(preview, Attribute::Width).multipliedBy(kPreviewAspect);
  });
  // Only the position is fixed; the outline's size is left to its image. It stands on the
  // preview's lower edge.
  vl_makeConstraints(contourImageView(), [&](VLConstraintMaker& make) {
    make.bottom().equalTo(preview);
    make.centerX().equalTo(preview);
  });
  vl_makeConstraints(label, [&](VLConstraintMaker& make) {
    make.top().equalTo(preview, Attribute::Bottom).offset(kLabelGap);
    make.leading().equalTo(preview);
    make.trailing().equalTo(preview);
  });
  // The camera button anchors the row: the other three buttons centre on it, and it alone ties the
  // row to the root's bottom. The root's height is therefore preview, kLabelGap, label,
  // kButtonRowGap, kButtonHeight and kEdgeInset added up.
  vl_makeConstraints(camera, [&](VLConstraintMaker& make) {
    make.leading().equalTo(root).offset(kEdgeInset);
    make.top().equalTo(label, Attribute::Bottom).offset(kButtonRowGap);
    make.width().equalTo(kCameraButtonWidth);
    make.height().equalTo(kButtonHeight);
    make.bottom().equalTo(root).offset(-kEdgeInset);
  });
  // The icon ends kIconCentreGap before the button's centre and the arrow starts as far after it,
  // so the pair stays 2 * kIconCentreGap apart.
  vl_makeConstraints(cameraIconView(), [&](VLConstraintMaker& make) {
    make.trailing().equalTo(camera, Attribute::CenterX).offset(-kIconCentreGap);
    make.centerY().equalTo(camera);
  });
  vl_makeConstraints(dropdownArrowView(), [&](VLConstraintMaker& make) {
    make.leading().equalTo(camera, Attribute::CenterX).offset(kIconCentreGap);
    make.centerY().equalTo(camera);
  });
  vl_makeConstraints(settingsButton(), [&](VLConstraintMaker& make) {
    make.leading().equalTo(camera, Attribute::Trailing).offset(kButtonGap);
    make.centerY().equalTo(camera);
    make.width().equalTo(kSettingsButtonWidth);
    make.height().equalTo(kButtonHeight);
  });
  // No width is set here or for the upload button, so each can grow with its translated title.
  vl_makeConstraints(take, [&](VLConstraintMaker& make) {
    make.trailing().equalTo(root).offset(-kEdgeInset);
    make.centerY().equalTo(camera);
    make.height().equalTo(kButtonHeight);
  });
  // Placed from the take button's leading edge, so a longer title there moves this button along
  // instead of overlapping it.
  vl_makeConstraints(uploadPhotoButton(), [&](VLConstraintMaker& make) {
    make.trailing().equalTo(take, Attribute::Leading).offset(-kButtonGap);
    make.centerY().equalTo(camera);
    make.height().equalTo(kButtonHeight);
  });
  // Both tips get the same place, which works because the check hides one whenever it shows the
  // other.
  for (const std::shared_ptr<NSView>& tip : std::vector<std::shared_ptr<NSView>>{errorTipView(), infoTipView()})
    vl_makeConstraints(tip, [&](VLConstraintMaker& make) {
      make.bottom().equalTo(preview).offset(-kTipBottomInset);
      make.centerX().equalTo(root);
      // An upper limit, not a fixed width: a short tip stays narrow. As the tip is centred, at
      // least half of kTipSideInset stays free on each side.
      make.width().lessThanOrEqualTo(preview, Attribute::Width).offset(-kTipSideInset);
    });
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillAppear();
  videoPreviewController()->viewWillAppear();
  // Registration comes before the first check, so a camera change that follows the check is not
  // missed. viewWillDisappear() takes the step out again.
  VLRouterCenter::shared().registerTartget<typename Copy::CameraEvents>(
      std::static_pointer_cast<typename Copy::CameraEvents>(this->strongSelf(this)), Copy::backend().eventSender());
  // Run at each appearance, since the camera may have changed while the step was not registered.
  showVirtualCameraNotSupportedTipIfNeed();
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::viewDidAppear() {
  VLBaseViewController::viewDidAppear();
  videoPreviewController()->viewDidAppear();
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::viewWillDisappear() {
  VLBaseViewController::viewWillDisappear();
  videoPreviewController()->viewWillDisappear();
  VLRouterCenter::shared().unregisterTartget<typename Copy::CameraEvents>(this);
  // The panel is a window of its own and would not go away with the page's view.
  dismissAppearanceSettings();
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::viewDidDisappear() {
  VLBaseViewController::viewDidDisappear();
  videoPreviewController()->viewDidDisappear();
}

// With a virtual camera the error tip replaces the info tip and both photo buttons are disabled,
// uploading included; with another camera it is the reverse. The click handlers do not ask about
// the camera again, so disabling the buttons here is what enforces the rule.
template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::showVirtualCameraNotSupportedTipIfNeed() {
  VL_CHECK_MAIN_THREAD();
  bool virtualCamera = Copy::backend().isUsingThirdPartyVirtualCamera();
  errorTipView()->setHidden(!virtualCamera);
  infoTipView()->setHidden(virtualCamera);
  takePhotoButton()->setEnabled(!virtualCamera);
  uploadPhotoButton()->setEnabled(!virtualCamera);
  if (virtualCamera)
    errorTipView()->showWithTipString(localizedString(vl_photo_step::kVirtualCameraKey),
                                      resourceSvgImage("setting_realistic_avatar_red_error"));
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::onCameraDropdownButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  auto cameras = Copy::backend().photoCameras();
  // An absent list and an empty one are treated alike: no menu opens, not even the header.
  if (!cameras || cameras->empty()) return;
  // The menu object is reused, but its items are rebuilt on each click, so the cameras and the
  // check mark are those of the moment.
  if (!cameraListMenu_) cameraListMenu_ = std::make_shared<VLHMenu>();
  std::vector<std::shared_ptr<VLHMenuItem>> items;
  auto header = VLHMenuItem::itemWithTitle(localizedString(vl_photo_step::kMenuHeader));
  // The header is a caption; a click on it must not count as a choice.
  header->setCanSelect(false);
  header->setTitleColor(StarlingColor::colorWithTokenName("textNeutral"));
  header->setTitleFont(fontWithTypograph(kMenuHeaderTypograph, false));
  items.push_back(header);
  for (const auto& camera : *cameras) {
    // A camera lacking an id could not be switched to, and one lacking a name could not be shown.
    // Of three cameras with one unnamed, the menu lists the header and two items.
    if (camera.deviceID.empty() || camera.name.empty()) continue;
    auto item = VLHMenuItem::itemWithTitle(camera.name);
    item->setTarget(this->weakSelf(this));
    // The item owns its action, so a strong reference to the item inside it would be a cycle that
    // outlives the menu.
    std::weak_ptr<VLHMenuItem> weakItem = item;
    item->setAction([weak = this->weakSelf(this), weakItem] {
      auto self = weak.lock();
      auto chosen = weakItem.lock();
      if (self && chosen) self->onCamListMenuAction(*chosen);
    });
    item->setChecked(camera.checked);
    // Carries the device id through the menu; onCamListMenuAction() reads it back, so equal camera
    // names do not matter.
    item->setRepresentedString(camera.deviceID);
    items.push_back(item);
  }
  cameraListMenu_->setItems(std::move(items));
  auto button = cameraDropdownButton();
  // The position is given in the button's own coordinates, one button height from its origin.
  cameraListMenu_->popupAtPosition({0, button->bounds().height()}, button, kMenuAnchorCorner);
}

// Passes the choice on and changes nothing on the page itself. If the setting service is not
// found, the choice is dropped.
template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::onCamListMenuAction(const VLHMenuItem& item) {
  const auto& deviceID = item.representedString();
  if (item.title().empty() || !deviceID) return;
  if (auto switcher = VLRouterCenter::shared().singletonForProtocol<VLVideoSettingProtocol>())
    switcher->changeCameraDeviceId(*deviceID, item.title());
}

// The first click builds the window through appearanceWC(); after that its isShowing() decides
// between closing and opening, with no separate flag to keep in step.
template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::onSettingsButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  auto panel = appearanceWC();
  if (panel && panel->isShowing())
    dismissAppearanceSettings();
  else
    presentAppearanceSettings();
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::presentAppearanceSettings() {
  // Shown relative to the settings button, the same view that gets the focus back on dismissal.
  if (auto panel = appearanceWC()) panel->showRelativeToView(settingsButton());
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::dismissAppearanceSettings() {
  // Reads the field, not appearanceWC(), so that leaving or destroying a step whose panel was
  // never opened does not create one.
  if (appearanceWC_) appearanceWC_->dismiss();
}
