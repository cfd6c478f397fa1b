/*
 * Runs the flow from a picture to an avatar ready for the editor. The screens report through their
 * delegate interfaces; an accepted picture goes to createAvatarByImage, which puts up the creating
 * screen and asks the host for an avatar. If the avatar's data is ready it goes to the delegate at
 * once, otherwise the download notification completes the job. A failure in either half ends in
 * createFailed, back on the initial screen. contentType_ names the screen on show, while onShow_
 * decides whether a switch sends appearance calls and whether a deferred notification still
 * counts.
 */
#include "Avatar/Editor/VLPhotoGeneratedAvatarController.h"

#include "AppKit/NSWindow.h"
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/UTType.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/NSImage+VLBitmapImageRep.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "Starling/NSView+VLAppearance.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLUtil.h"

namespace {
constexpr int kImageOnly = 1;
constexpr const char* kCloseImage = "Setting_Close";

// Both parts must be at least 1, so the initial {-1, -1} fails, and so does {0, 3}.
bool isValid(const AvatarId& id) { return id.type >= 1 && id.index >= 1; }
VLHumanAvatarConferenceBackend& backend() { return VLHumanAvatarEditorCopy::conferenceBackend(); }
}  // namespace

VLPhotoGeneratedAvatarController::~VLPhotoGeneratedAvatarController() {
  // The observer is registered under this raw pointer, so no entry may outlive the object, even
  // when it is destroyed without a viewWillDisappear.
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

std::shared_ptr<VLPhotoGeneratedAvatarController> VLPhotoGeneratedAvatarController::self() {
  // Needs a shared_ptr owner: in the constructor or destructor shared_from_this() throws.
  return std::static_pointer_cast<VLPhotoGeneratedAvatarController>(shared_from_this());
}

const std::shared_ptr<VLPGAvatarInitialController>& VLPhotoGeneratedAvatarController::initialController() {
  // The delegate is set just on a screen created here; one stored through the setter is returned
  // with whatever delegate it already has.
  if (!initialController_) {
    initialController_ = std::make_shared<VLPGAvatarInitialController>();
    initialController_->setDelegate(std::static_pointer_cast<VLPGAvatarInitialControllerDelegate>(self()));
  }
  return initialController_;
}
const std::shared_ptr<VLPGAvatarPhotoedController>& VLPhotoGeneratedAvatarController::photoedController() {
  if (!photoedController_) {
    photoedController_ = std::make_shared<VLPGAvatarPhotoedController>();
    // The screen keeps this pointer weakly, so container and screen do not own each other.
    photoedController_->setDelegate(std::static_pointer_cast<VLPGAvatarPhotoedControllerDelegate>(self()));
  }
  return photoedController_;
}
const std::shared_ptr<VLPGAvatarSelectedImageController>& VLPhotoGeneratedAvatarController::selectedImageController() {
  if (!selectedImageController_) {
    selectedImageController_ = std::make_shared<VLPGAvatarSelectedImageController>();
    selectedImageController_->setDelegate(std::static_pointer_cast<VLPGAvatarSelectedImageControllerDelegate>(self()));
  }
  return selectedImageController_;
}
const std::shared_ptr<VLPGAvatarCreatingController>& VLPhotoGeneratedAvatarController::creatingController() {
  // This screen gets no delegate: it is left through the notification handler or a failure, not by
  // an event of its own.
  if (!creatingController_) creatingController_ = std::make_shared<VLPGAvatarCreatingController>();
  return creatingController_;
}
const std::shared_ptr<VLButton>& VLPhotoGeneratedAvatarController::closeButton() {
  if (!closeButton_) {
    std::weak_ptr<VLPhotoGeneratedAvatarController> weak = self();
    closeButton_ = VLButton::vl_buttonWithImage(resourceSvgImage(kCloseImage), [weak](NSControl&) {
      if (auto container = weak.lock()) container->onCloseButton();
    });
    closeButton_->setImagePosition(kImageOnly);
    closeButton_->setDrawImageOrigalSize(true);
    closeButton_->setAccessibilityLabel(localizedString("Close"));
  }
  return closeButton_;
}

// Creates the screen if need be, so asking for one is not free of effects. kNoScreen and unknown
// values give null, which the appearance methods check for before forwarding.
std::shared_ptr<VLBaseViewController> VLPhotoGeneratedAvatarController::screen(std::uint64_t type) {
  switch (type) {
    case kInitialScreen:
      return initialController();
    case kPhotoedScreen:
      return photoedController();
    case kSelectedImageScreen:
      return selectedImageController();
    case kCreatingScreen:
      return creatingController();
    default:
      return nullptr;
  }
}

void VLPhotoGeneratedAvatarController::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  auto root = std::static_pointer_cast<VLBaseView>(view());
  root->setCornerRadius(kCornerRadius);
  root->setVlBackgroundColor(StarlingColor::vlBackgroundColor());
  // Comes before initSubviews so that the close button, added afterwards, lands above the first
  // screen.
  switchWithContentType(kInitialScreen);
  initSubviews();
}

void VLPhotoGeneratedAvatarController::initSubviews() {
  auto root = view();
  root->addSubview(closeButton());
  vl_makeConstraints(closeButton(), [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(kCloseInset);
    make.right().equalTo(root).offset(-kCloseInset);
    make.width().equalTo(kCloseSide);
    make.height().equalTo(kCloseSide);
  });
}

// The screen on show hears the container's appearance calls: its view comes
// and goes with the container's.
void VLPhotoGeneratedAvatarController::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillAppear();
  onShow_ = true;
  // The closure must not keep the container alive through the notification center, or its
  // destructor would never run to remove the observer.
  std::weak_ptr<VLPhotoGeneratedAvatarController> weak = self();
  NSNotificationCenter::defaultCenter().addObserver(
      this, kDownloadedNotification, nullptr, [weak](const NSNotification& note) {
        // The host may post from a thread of its own: handled on the main
        // thread, in arrival order, while the container lives and observes.
        if (NSThread::isMainThread()) {
          if (auto container = weak.lock()) container->onCustom3DAvatarAllElementsInAvatarDownloaded(note);
          return;
        }
        // The closure takes its own copy of the notification, because the reference need not
        // outlast the post. By the time it runs the container may have disappeared, which removing
        // the observer cannot undo for a queued closure, hence the second look at onShow_.
        VLDispatchMainAsyncSafe([weak, note] {
          if (auto container = weak.lock(); container && container->onShow_)
            container->onCustom3DAvatarAllElementsInAvatarDownloaded(note);
        });
      });
  if (auto shown = screen(contentType_)) shown->viewWillAppear();
}

void VLPhotoGeneratedAvatarController::viewDidAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidAppear();
  if (auto shown = screen(contentType_)) shown->viewDidAppear();
  // Asked for after the screen's own viewDidAppear, so the close button makes the last request for
  // focus. A later switch between screens does not come through here, and the new screen's request
  // stands.
  makeFirstResponderIfPossible(closeButton());
}

void VLPhotoGeneratedAvatarController::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillDisappear();
  NSNotificationCenter::defaultCenter().removeObserver(this, kDownloadedNotification);
  onShow_ = false;
  if (auto shown = screen(contentType_)) shown->viewWillDisappear();
}

void VLPhotoGeneratedAvatarController::viewDidDisappear() {
  VLBaseViewController::viewDidDisappear();
  if (auto shown = screen(contentType_)) shown->viewDidDisappear();
}

// Puts one screen into the root and takes out whichever other is there, sending both their
// appearance calls if the container is on show.
void VLPhotoGeneratedAvatarController::switchWithContentType(std::uint64_t type) {
  VL_CHECK_MAIN_THREAD();
  // Repeating the current type changes nothing, so the screen on show is not added again and hears
  // no second round of appearance calls.
  if (contentType_ == type) return;
  contentType_ = type;
  auto root = view();
  // Screens are visited in numeric order, so the order of arrival and departure depends on
  // direction: from 2 to 4 the old screen leaves first, from 3 to 1 the new one is added first.
  // The first switch also creates all four controllers.
  for (std::uint64_t each = kInitialScreen; each <= kCreatingScreen; ++each) {
    auto controller = screen(each);
    auto screenView = controller->view();
    if (each == type) {
      // During viewDidLoad the flag is still false, so the first screen gets its calls from the
      // container's own appearance methods and not twice.
      if (onShow_) controller->viewWillAppear();
      // Under the close button, so it takes clicks on every screen.
      if (closeButton_ && closeButton_->superview() == root)
        root->addSubview(screenView, NSView::NSWindowBelow, closeButton_);
      else
        root->addSubview(screenView);
      vl_makeConstraints(screenView, [&](VLConstraintMaker& make) {
        make.top().equalTo(root);
        make.left().equalTo(root);
        make.bottom().equalTo(root);
        make.right().equalTo(root);
      });
      if (onShow_) controller->viewDidAppear();
    } else if (screenView->superview()) {
      if (onShow_) controller->viewWillDisappear();
      screenView->removeFromSuperview();
      if (onShow_) controller->viewDidDisappear();
    }
  }
}

void VLPhotoGeneratedAvatarController::openPanelToSelectImage() {
  VL_CHECK_MAIN_THREAD();
  // Kept in a member because chosen() reads the panel's URLs after the sheet has ended.
  openPanel_ = NSOpenPanel::openPanel();
  openPanel_->vlAppearanceName = vl_drawingAppearance(*view())->name();
  openPanel_->allowsMultipleSelection = false;
  openPanel_->allowedFileTypes = {kUTTypeImage};
  // The sheet can outlast the container; its answer is then dropped.
  std::weak_ptr<VLPhotoGeneratedAvatarController> weak = self();
  openPanel_->beginSheetModalForWindow(view()->window(), [weak](long response) {
    if (auto container = weak.lock()) container->chosen(response);
  });
}

// The file is the user's own face: read through ImageIO's ceilings, kept in
// memory, never logged.
void VLPhotoGeneratedAvatarController::chosen(long response) {
  auto panel = openPanel_;
  if (!panel) return;
  // Before the response is looked at, so the panel goes away on cancel too.
  panel->orderOut();
  // Cancelling leaves both the screen and any earlier image as they were, and the same holds for
  // the early returns below.
  if (response != NSModalResponseOK) return;
  auto urls = panel->URLs();
  if (urls.empty()) return;
  // Decoded now: a picture that will not decode is refused here.
  auto image = vl_decodedImageWithContentsOfURL(urls.front().string());
  if (!image) return;
  // Does nothing when the user picks again from the selected-image screen; the next line then just
  // replaces the image.
  switchWithContentType(kSelectedImageScreen);
  selectedImageController()->setSelectedImage(std::move(image));
}

// Asks the host for an avatar and either passes it on or starts its download. It reports failure
// by its return value alone: usedPicture and useImage must give a nonzero result to createFailed,
// which also takes the creating screen down.
int VLPhotoGeneratedAvatarController::createAvatarByImage(const std::shared_ptr<NSImage>& image) {
  VL_CHECK_MAIN_THREAD();
  // Tested before the switch, so without the video API the creating screen is never put up.
  if (!backend().hasVideoApi(backend().currentConfSession())) return kGeneralFailure;
  // Must precede the request: the notification handler ignores whatever arrives while another
  // screen is on show, so a download that finished early would be missed.
  switchWithContentType(kCreatingScreen);
  // No picture is no request: the host is never handed a missing bitmap.
  auto bitmap = image ? vlBitmapImageRep(*image) : nullptr;
  if (!bitmap) return kGeneralFailure;
  std::vector<AvatarId> ids;
  std::int32_t status = 0;
  auto answered = backend().createAvatarByImage(*bitmap, ids, status);
  // No answer and an answer of false count alike. The host's own status is looked at after that,
  // and a nonzero one is returned unchanged for the initial screen.
  if (!answered || !*answered) return kGeneralFailure;
  if (status != 0) return status;
  if (ids.empty()) return kGeneralFailure;
  // The first id is the one used. It is stored before it is checked because createdAvatar() below
  // reads the member; an invalid id left here still makes createdAvatar() false.
  createdAvatarId_ = ids.front();
  VLSettingLog("created avatar type=%d index=%d", createdAvatarId_.type, createdAvatarId_.index);
  if (!isValid(createdAvatarId_)) return kGeneralFailure;
  if (!backend().hasCustomAvatarData() || !createdAvatar()) return kGeneralFailure;
  // With the data already there no notification is needed, so the avatar goes to the delegate
  // before this returns 0.
  if (backend().isCustomAvatarDataReady(createdAvatarId_)) {
    createdAvatarIsReady();
    return 0;
  }
  // Here 0 means that the download was accepted; the creating screen stays up until the
  // notification comes.
  return backend().downloadCustomAvatar(createdAvatarId_) ? 0 : kGeneralFailure;
}

bool VLPhotoGeneratedAvatarController::createdAvatar() const {
  // The validity test comes first, so the host is not asked about the {-1, -1} placeholder.
  return isValid(createdAvatarId_) && backend().hasCustomAvatar(createdAvatarId_);
}

// Second half of the creation: finishes or fails the avatar that createAvatarByImage left
// downloading.
void VLPhotoGeneratedAvatarController::onCustom3DAvatarAllElementsInAvatarDownloaded(
    const NSNotification& notification) {
  VL_CHECK_MAIN_THREAD();
  // After a failure has led back to the initial screen, a late notification is dropped here.
  if (contentType_ != kCreatingScreen) return;
  if (!backend().hasVideoApi(backend().currentConfSession()) || !backend().hasCustomAvatarData()) return;
  NSJSONPayload info(notification.userInfo);
  auto result = info.boolean("result");
  auto type = info.integer<std::int32_t>("type");
  auto index = info.integer<std::int32_t>("index");
  // Tests whether the fields are present, not what they hold. A missing result is ignored, while a
  // result of false goes on and fails the creation below.
  if (!result || !type || !index) return;
  // Notifications for other avatars pass by: with {2, 7} created, one for type 2 and index 8 is
  // ignored.
  if (!createdAvatar() || *type != createdAvatarId_.type || *index != createdAvatarId_.index) return;
  if (!*result) return createFailed(kGeneralFailure);
  // A good result whose data is not yet ready changes nothing; the creating screen stays for a
  // later notification.
  if (backend().isCustomAvatarDataReady(createdAvatarId_)) createdAvatarIsReady();
}

void VLPhotoGeneratedAvatarController::createdAvatarIsReady() { editAvatar(createdAvatarId_); }

// Common exit to the editor for a created avatar and for one the user builds without a picture.
void VLPhotoGeneratedAvatarController::editAvatar(const AvatarId& avatarID) {
  VL_CHECK_MAIN_THREAD();
  if (auto d = delegate()) d->editAvatar(avatarID);
}

void VLPhotoGeneratedAvatarController::createFailed(int status) {
  VL_CHECK_MAIN_THREAD();
  // The initial screen is brought back first, then told the status and whether the picture came
  // from a file or the camera flow.
  switchWithContentType(kInitialScreen);
  initialController()->createFailed(status, isUseSeletedImage_);
}

void VLPhotoGeneratedAvatarController::onCloseButton() {
  VL_CHECK_MAIN_THREAD();
  if (auto window = view()->window()) window->close();
}

void VLPhotoGeneratedAvatarController::hasTakedPicture(std::shared_ptr<NSImage> image) {
  switchWithContentType(kPhotoedScreen);
  photoedController()->setPicture(std::move(image));
}
void VLPhotoGeneratedAvatarController::selectImage() { openPanelToSelectImage(); }
// {-1, -1} stands for no avatar. It goes straight to the delegate and leaves createdAvatarId_
// alone.
void VLPhotoGeneratedAvatarController::buildAvatarMyself() { editAvatar({-1, -1}); }
// The photo screen keeps its old picture until the next one is set.
void VLPhotoGeneratedAvatarController::retakePicture() { switchWithContentType(kInitialScreen); }
void VLPhotoGeneratedAvatarController::usedPicture(std::shared_ptr<NSImage> image) {
  // Set before the request, since createFailed reads it to tell the two sources apart.
  isUseSeletedImage_ = false;
  if (int status = createAvatarByImage(image); status != 0) createFailed(status);
}
void VLPhotoGeneratedAvatarController::selectNewImage() { openPanelToSelectImage(); }
void VLPhotoGeneratedAvatarController::useImage(std::shared_ptr<NSImage> image) {
  isUseSeletedImage_ = true;
  // A result of 0 leaves things to the delegate or the awaited notification; any other, such as -1
  // for a null image, goes back to the initial screen.
  if (int status = createAvatarByImage(image); status != 0) createFailed(status);
}
