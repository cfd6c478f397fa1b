/*
 * Runs the camera preview while the screen is visible and turns button presses into delegate
 * calls. Two pieces of state drive it: confSession_ holds the session the preview was started in,
 * and the contentType_ bits decide which of the description, error tip and no-camera panel are
 * shown. Changes to those bits go through setContentType, which keeps the views, the take-picture
 * button and the layout in step. Appearing starts the preview and then registers for camera
 * events; disappearing undoes both. A camera event stops the preview and closes the window.
 */
#include "Avatar/Editor/VLPGAvatarInitialController.h"

#include "AppKit/NSAffineTransform.h"
#include "AppKit/NSWindow.h"
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/Realistic/VLRAEventHook.h"
#include "Base/VLSettingLog.h"
#include "Egret/VLMEventTracker.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/NSImage+VLRoundCorners.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLFont.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {
constexpr int kCenteredText = 1;
constexpr int kCompositeCopy = 1;
constexpr const char* kNoCameraIcon = "Setting_No_Carmera_warning_Icon";

// Casting to NSView* first fixes which address the untyped handle carries. Start, stop and capture
// all go through here, so they pass the same pointer for the same view.
void* handle(const std::shared_ptr<VLBaseView>& view) { return static_cast<NSView*>(view.get()); }
VLHumanAvatarConferenceBackend& backend() { return VLHumanAvatarEditorCopy::conferenceBackend(); }

std::shared_ptr<VLLabel> label(const std::string& key, const NSFont& font, const NSColor& color) {
  auto made = VLLabel::labelWithString(localizedString(key));
  made->setFont(font);
  made->setTextColor(color);
  made->setAlignment(kCenteredText);
  return made;
}

// The error keys by status: the camera picture's, then the chosen image's.
struct ErrorKeys {
  const char* picture;
  const char* image;
};
// Statuses 1 to 3 have their own reason; any other value gets the general creation error. Zero
// does not get this far, because createFailed returns on it first.
ErrorKeys errorKeys(int status) {
  switch (status) {
    case 1:
      return {"LN_Setting_PG_Avatar_Error_Face_Need_Visible_428912",
              "LN_Setting_PG_Avatar_Error_Image_Face_Need_Visible_428912"};
    case 2:
      return {"LN_Setting_PG_Avatar_Error_Need_Looking_Camera_428912",
              "LN_Setting_PG_Avatar_Error_Image_Need_Looking_Camera_428912"};
    case 3:
      return {"LN_Setting_PG_Avatar_Error_Need_Neutral_Expression_428912",
              "LN_Setting_PG_Avatar_Error_Image_Need_Neutral_Expression_428912"};
    default:
      return {"LN_Setting_PG_Avatar_Error_Create_428912", "LN_Setting_PG_Avatar_Error_Image_Create_428912"};
  }
}
}  // namespace

VLPGAvatarInitialController::~VLPGAvatarInitialController() {
  // Covers a screen destroyed without viewWillDisappear. It passes the raw pointer, since
  // shared_from_this no longer works in a destructor.
  VLRouterCenter::shared().unregisterTartget<VLVideoEventProtocol>(this);
}

std::shared_ptr<VLPGAvatarInitialController> VLPGAvatarInitialController::self() {
  return std::static_pointer_cast<VLPGAvatarInitialController>(shared_from_this());
}

void VLPGAvatarInitialController::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  initSubviews();
}

void VLPGAvatarInitialController::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillAppear();
  setPreviewing(true);
  // Registered after the preview attempt, so an event posted during the start itself does not
  // reach cameraChanged and close the window.
  VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(
      std::static_pointer_cast<VLVideoEventProtocol>(self()));
}

void VLPGAvatarInitialController::viewDidAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidAppear();
  // Done here because a view can become first responder only once it is in a window.
  makeFirstResponderIfPossible(takePictureButton());
}

void VLPGAvatarInitialController::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillDisappear();
  setPreviewing(false);
  // Drops both flags, so the screen does not come back with an old error. The next viewWillAppear
  // sets the camera flag again if it is still due.
  setContentType(0);
  VLRouterCenter::shared().unregisterTartget<VLVideoEventProtocol>(this);
}

void VLPGAvatarInitialController::setPreviewing(bool previewing) {
  VL_CHECK_MAIN_THREAD();
  if (!previewing) {
    // Stopping works on the stored session and not the current one, so the preview ends where it
    // was started even if the conference has changed since.
    if (!backend().hasVideoApi(confSession_)) return;
    backend().stopCameraPreview(confSession_, handle(videoPreview()));
    confSession_.reset();
    return;
  }
  auto session = backend().currentConfSession();
  // Without a video API the flags stay as they are, so this case does not bring up the no-camera
  // panel.
  if (!backend().hasVideoApi(session)) return;
  auto device = deviceId();
  if (device.str().empty()) {
    VLSettingLog("deviceID Is Empty");
    setContentType(contentType_ | kCameraUnavailable);
    return;
  }
  confSession_ = session;
  if (backend().startCameraPreview(session, handle(videoPreview()), device.str())) {
    // Only the camera bit goes; a shown error survives. For example, 3 becomes 1.
    if (contentType_ & kCameraUnavailable) setContentType(contentType_ & ~kCameraUnavailable);
    return;
  }
  VLSettingLog("StartPreviewDevice failed");
  // Stops even though the start failed, then forgets the session, so that confSession_ stands only
  // for a started preview.
  backend().stopCameraPreview(session, handle(videoPreview()));
  confSession_.reset();
  setContentType(contentType_ | kCameraUnavailable);
}

Bsk::CStringT<char> VLPGAvatarInitialController::deviceId() {
  auto current = backend().currentCameraId();
  // The current camera wins. Otherwise the first listed camera that is selected and has a name is
  // taken, and an empty id tells setPreviewing that there is no camera.
  if (!current.empty()) return current;
  for (const auto& camera : backend().cameraList())
    if (!camera.deviceName.str().empty() && camera.selected) return camera.deviceID;
  return {};
}

void VLPGAvatarInitialController::setContentType(std::uint64_t type) {
  VL_CHECK_MAIN_THREAD();
  // The views are created in the state that matches 0, so skipping an unchanged value is right
  // from the start. Callers change one bit by passing the old value with that bit added or
  // removed.
  if (type == contentType_) return;
  contentType_ = type;
  bool error = (type & kErrorShown) != 0;
  descriptionLabel()->setHidden(error);
  errorTipView()->setHidden(!error);
  // Needs contentType_ already stored, as it reads the error bit from there. With type 3 the tip
  // replaces the description, the button moves under the tip, and the no-camera panel covers the
  // preview while the button is disabled.
  layoutTakePicture();
  bool noCamera = (type & kCameraUnavailable) != 0;
  noCameraView()->setHidden(!noCamera);
  takePictureButton()->setEnabled(!noCamera);
}

void VLPGAvatarInitialController::createFailed(int status, bool isUserSelectedImage) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("status=%d", status);
  // Zero is no failure; an error already on show is left alone.
  if (status == 0) return;
  auto keys = errorKeys(status);
  auto text = localizedString(isUserSelectedImage ? keys.image : keys.picture);
  // Set apart from the flag on purpose: on a second failure in a row setContentType sees no change
  // and returns, yet the tip must show the new reason. The announcement below is likewise repeated
  // each time.
  errorTipView()->setErrorString(text);
  setContentType(contentType_ | kErrorShown);
  if (!text.empty()) VLSpeecher::speakString(text, kAnnounceDelay);
}

std::shared_ptr<NSImage> VLPGAvatarInitialController::mirrorImage(const std::shared_ptr<NSImage>& image) {
  if (!image) return nullptr;
  auto size = image->size();
  auto mirrored = std::make_shared<NSImage>(std::string(), size);
  mirrored->lockFocus();
  auto transform = NSAffineTransform::transform();
  // The steps apply to a point last to first: move the centre to the origin, flip x, move back. At
  // a width of 496, x = 100 becomes -148, then 148, then 396, which is 496 - 100; y ends where it
  // began. Without the two moves the flipped image would land outside the canvas, at negative x.
  transform.translateXBy(size.width / 2, size.height / 2);
  transform.scaleXBy(-1, 1);
  transform.translateXBy(-size.width / 2, -size.height / 2);
  transform.concat();
  // An empty source rectangle stands for the whole image.
  image->drawInRect({{0, 0}, size}, NSRect{}, kCompositeCopy, 1.0);
  // Balances lockFocus; drawing would otherwise keep going into this image.
  mirrored->unlockFocus();
  return mirrored;
}

void VLPGAvatarInitialController::track(std::int32_t name) {
  VLMEventTracker::trackVideoAvatarClientInteractionWithEventSource(kEventSource, kEventLocation, name, nullptr);
}

void VLPGAvatarInitialController::onTakePicture() {
  VL_CHECK_MAIN_THREAD();
  // Tracked before the checks, so a press that yields no picture is counted too.
  track(kTakePictureEvent);
  if (!backend().hasVideoApi(confSession_)) return;
  auto frame = backend().capturePreviewPicture(confSession_, handle(videoPreview()));
  if (!frame) return;
  // The frame at the preview's size; its pixels stay as captured.
  auto picture = std::make_shared<NSImage>(std::string(), kPreviewSize);
  picture->setBitmap(frame->pixels());
  // Flipped only when the user's own video is mirrored. mirrorImage returns null only for a null
  // image, so the picture can be dereferenced below.
  if (backend().isMyVideoMirrored(confSession_)) picture = mirrorImage(picture);
  if (auto d = delegate()) d->hasTakedPicture(vlRoundCornersImage(*picture, kPictureRadius));
}

void VLPGAvatarInitialController::onSelectImage() {
  VL_CHECK_MAIN_THREAD();
  track(kSelectImageEvent);
  if (auto d = delegate()) d->selectImage();
}

void VLPGAvatarInitialController::onBuildAvatar() {
  VL_CHECK_MAIN_THREAD();
  track(kBuildAvatarEvent);
  if (auto d = delegate()) d->buildAvatarMyself();
}

// The relay may post from the host's thread.
void VLPGAvatarInitialController::onCameraStatusChanged(long) {
  // The status value is ignored: both camera events are handled alike, on the main thread.
  VLRADeliverOnMain<VLVideoEventProtocol>(*this, [](VLPGAvatarInitialController& screen) { screen.cameraChanged(); });
}
void VLPGAvatarInitialController::onCameraSelectedChanged() {
  VLRADeliverOnMain<VLVideoEventProtocol>(*this, [](VLPGAvatarInitialController& screen) { screen.cameraChanged(); });
}

void VLPGAvatarInitialController::cameraChanged() {
  // The preview stops before the window closes, while its session and view are still at hand. If
  // the view is in no window, stopping is all that happens.
  setPreviewing(false);
  if (auto window = view()->window()) window->close();
}

std::shared_ptr<VLButton> VLPGAvatarInitialController::button(int colorStyle, const std::string& key,
                                                              void (VLPGAvatarInitialController::*action)()) {
  auto made = VLButton::buttonWithColorStyle(colorStyle);
  made->setTitle(localizedString(key));
  // The screen owns the button and the button owns this action, so a strong pointer here would
  // form a cycle and neither would be freed. A press after the screen is gone does nothing.
  std::weak_ptr<VLPGAvatarInitialController> weak = self();
  made->setAction([weak, action](NSControl&) {
    if (auto screen = weak.lock()) ((*screen).*action)();
  });
  return made;
}

const std::shared_ptr<VLLabel>& VLPGAvatarInitialController::titleLabel() {
  if (!titleLabel_)
    titleLabel_ = label("LN_Setting_PG_Avatar_Use_Camera_Build_428912", vlBoldSystemFontOfSize(kTitleFontSize),
                        VLHexColor(0x222230, 0xFFFFFF));
  return titleLabel_;
}
const std::shared_ptr<VLBaseView>& VLPGAvatarInitialController::videoPreview() {
  if (!videoPreview_) {
    videoPreview_ = std::make_shared<VLBaseView>();
    videoPreview_->setCornerRadius(kPreviewRadius);
  }
  return videoPreview_;
}
const std::shared_ptr<VLLabel>& VLPGAvatarInitialController::descriptionLabel() {
  if (!descriptionLabel_)
    descriptionLabel_ =
        label("LN_Setting_PG_Avatar_Use_Camera_Build_Description_695850", NSFont::systemFontOfSize(kTextFontSize),
              VLHexColorWithAlpha(0x000000, 0xFFFFFF, 0.8, 0.8));
  return descriptionLabel_;
}
const std::shared_ptr<VLButton>& VLPGAvatarInitialController::selectImageButton() {
  if (!selectImageButton_)
    selectImageButton_ =
        button(4, "LN_Setting_PG_Avatar_Select_image_428912", &VLPGAvatarInitialController::onSelectImage);
  return selectImageButton_;
}
const std::shared_ptr<VLButton>& VLPGAvatarInitialController::buildAvatarButton() {
  if (!buildAvatarButton_)
    buildAvatarButton_ =
        button(1, "LN_Setting_PG_Avatar_Build_Avatar_Myself_428912", &VLPGAvatarInitialController::onBuildAvatar);
  return buildAvatarButton_;
}
const std::shared_ptr<VLButton>& VLPGAvatarInitialController::takePictureButton() {
  if (!takePictureButton_)
    takePictureButton_ =
        button(0, "LN_Setting_PG_Avatar_Take_Picture_428912", &VLPGAvatarInitialController::onTakePicture);
  return takePictureButton_;
}
const std::shared_ptr<VLPGAvatarErrorTipView>& VLPGAvatarInitialController::errorTipView() {
  if (!errorTipView_) {
    errorTipView_ = VLPGAvatarErrorTipView::make();
    // Starts hidden to agree with a contentType_ of 0, as the no-camera panel does.
    errorTipView_->setHidden(true);
  }
  return errorTipView_;
}
const std::shared_ptr<VLBaseView>& VLPGAvatarInitialController::noCameraView() {
  if (!noCameraView_) {
    noCameraView_ = std::make_shared<VLBaseView>();
    noCameraView_->setCornerRadius(kPreviewRadius);
    noCameraView_->setVlBackgroundColor(NSColorFromHex(0xE2E2E2));
    noCameraView_->setHidden(true);
  }
  return noCameraView_;
}
const std::shared_ptr<NSImageView>& VLPGAvatarInitialController::noCameraWarningImageView() {
  if (!noCameraWarningImageView_) {
    noCameraWarningImageView_ = std::make_shared<NSImageView>();
    noCameraWarningImageView_->setImage(resourceSvgImage(kNoCameraIcon));
  }
  return noCameraWarningImageView_;
}
const std::shared_ptr<VLLabel>& VLPGAvatarInitialController::noCameraLabel() {
  if (!noCameraLabel_)
    noCameraLabel_ = label("LN_Setting_PG_Avatar_Error_No_Camera_428912", fontWithTypograph(kNoCameraTypograph, false),
                           VLHexColor(0xDE2828, 0xDE2828));
  return noCameraLabel_;
}

void VLPGAvatarInitialController::initSubviews() {
  auto root = view();
  // Everything is in the tree before the constraints relate the views to one another. noCameraView
  // comes last, so it covers the preview when shown.
  for (const std::shared_ptr<NSView>& v : std::initializer_list<std::shared_ptr<NSView>>{
           titleLabel(), videoPreview(), descriptionLabel(), selectImageButton(), buildAvatarButton(),
           takePictureButton(), errorTipView(), noCameraView()})
    root->addSubview(v);
  using A = VLConstraintMaker::Attribute;
  const auto& preview = videoPreview();
  vl_makeConstraints(titleLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(kInset);
    make.left().equalTo(preview);
    make.right().equalTo(preview);
  });
  vl_makeConstraints(preview, [&](VLConstraintMaker& make) {
    make.top().equalTo(titleLabel(), A::Bottom).offset(kTitleGap);
    make.centerX().equalTo(root);
    make.width().equalTo(kPreviewSize.width);
    make.height().equalTo(kPreviewSize.height);
  });
  vl_makeConstraints(descriptionLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(preview, A::Bottom).offset(kDescriptionGap);
    make.left().equalTo(preview);
    make.right().equalTo(preview);
  });
  // This button and the build button take their vertical centre from takePictureButton, so the
  // whole row follows when layoutTakePicture moves that one button.
  vl_makeConstraints(selectImageButton(), [&](VLConstraintMaker& make) {
    make.centerY().equalTo(takePictureButton());
    make.left().equalTo(root).offset(kInset);
    make.height().equalTo(kButtonHeight);
  });
  vl_makeConstraints(buildAvatarButton(), [&](VLConstraintMaker& make) {
    make.centerY().equalTo(takePictureButton());
    make.right().equalTo(takePictureButton(), A::Left).offset(-kButtonGap);
    make.height().equalTo(kButtonHeight);
  });
  layoutTakePicture();
  vl_makeConstraints(errorTipView(), [&](VLConstraintMaker& make) {
    make.top().equalTo(preview, A::Bottom).offset(kTipGap);
    make.left().equalTo(preview);
    make.right().equalTo(preview);
  });
  vl_makeConstraints(noCameraView(), [&](VLConstraintMaker& make) {
    make.top().equalTo(preview);
    make.left().equalTo(preview);
    make.bottom().equalTo(preview);
    make.right().equalTo(preview);
  });
  initNoCameraSubViews();
}

void VLPGAvatarInitialController::initNoCameraSubViews() {
  const auto& panel = noCameraView();
  panel->addSubview(noCameraWarningImageView());
  panel->addSubview(noCameraLabel());
  using A = VLConstraintMaker::Attribute;
  // The icon stands on the panel's middle line with the text beneath it. With a 279-point panel
  // the middle is 139.5, so the icon covers 103.5 to 139.5 and the text starts at 149.5.
  vl_makeConstraints(noCameraWarningImageView(), [&](VLConstraintMaker& make) {
    make.centerX().equalTo(panel);
    make.bottom().equalTo(panel, A::CenterY);
    make.width().equalTo(kNoCameraIconSide);
    make.height().equalTo(kNoCameraIconSide);
  });
  vl_makeConstraints(noCameraLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(noCameraWarningImageView(), A::Bottom).offset(kNoCameraTextGap);
    make.centerX().equalTo(panel);
  });
}

// Under the description, or under the error tip while it is shown.
void VLPGAvatarInitialController::layoutTakePicture() {
  auto root = view();
  bool error = (contentType_ & kErrorShown) != 0;
  using A = VLConstraintMaker::Attribute;
  // Remakes rather than adds, so the ties to the description and to the tip never hold together.
  // With 16-point text, the gap from preview to button is 16 + 16 + 28 = 60 under the description
  // and 8 + (16 + 8) + 12 = 44 under the tip.
  vl_remakeConstraints(takePictureButton(), [&](VLConstraintMaker& make) {
    if (error)
      make.top().equalTo(errorTipView(), A::Bottom).offset(kButtonUnderTip);
    else
      make.top().equalTo(descriptionLabel(), A::Bottom).offset(kButtonUnderDescription);
    // Ends the vertical chain at the root's bottom, so the screen's height follows whichever text
    // is shown.
    make.bottom().equalTo(root).offset(-kInset);
    make.right().equalTo(root).offset(-kInset);
    make.height().equalTo(kButtonHeight);
  });
}
