/*
 * Finds the photo-generated avatar flow shown under a view, presses its buttons by name and
 * reports its current screen. The flow's contentType steers both methods: screens lists the
 * buttons of that screen, and press offers that screen's choices along with Close. Announcements
 * and the picture handed to the host come from static calls outside the flow, so they can date
 * from before the current screen.
 */
#include "testing/Avatar/PhotoGeneratedTestApi.h"

#include <utility>
#include <vector>

#include "Avatar/Editor/VLPhotoGeneratedAvatarController.h"
#include "Egret/Controls.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLSpeecher.h"

namespace velt_testing {

namespace {

using Flow = VLPhotoGeneratedAvatarController;

// A type outside the four known screens reads as "none".
std::string screenName(std::uint64_t type) {
  switch (type) {
    case Flow::kInitialScreen:
      return "initial";
    case Flow::kPhotoedScreen:
      return "picture taken";
    case Flow::kSelectedImageScreen:
      return "image selected";
    case Flow::kCreatingScreen:
      return "being built";
    default:
      return "none";
  }
}

PhotoGeneratedButton button(const std::shared_ptr<VLButton>& b) { return {b->title(), b->isEnabled()}; }

// What the host received last: its size and which half leads, so a reader
// sees the mirror without reading pixels.
std::optional<PhotoGeneratedPicture> received() {
  auto picture = egret_controls::pictureCreatedFrom();
  // No picture and an empty one are reported alike, and pixels are read only after this check.
  if (!picture || picture->isEmpty()) return std::nullopt;
  auto middle = picture->height / 2;
  // Samples one pixel in the middle of each half: for a 640 by 480 picture, x is 160 and 480 at y
  // 240.
  auto left = picture->pixelAt(picture->width / 4, middle), right = picture->pixelAt(picture->width * 3 / 4, middle);
  // Stays when the two samples aren't the capture pattern's pair of colours, in either order.
  std::string look = "as chosen";
  if (left == egret_controls::kCapturePatternRight && right == egret_controls::kCapturePatternLeft) look = "mirrored";
  if (left == egret_controls::kCapturePatternLeft && right == egret_controls::kCapturePatternRight)
    look = "not mirrored";
  return PhotoGeneratedPicture{static_cast<long>(picture->width), static_cast<long>(picture->height), look};
}

// A hidden view ends the search for its whole subtree, so a flow inside a hidden container isn't
// found.
std::shared_ptr<Flow> flowIn(const std::shared_ptr<NSView>& view) {
  if (!view || view->isHidden()) return nullptr;
  // The flow is a controller, not a view, so it is reached through the base view it controls.
  // Other views fall through to their subviews.
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(view))
    if (auto flow = std::dynamic_pointer_cast<Flow>(base->controller())) return flow;
  for (const auto& sub : view->subviews())
    if (auto flow = flowIn(sub)) return flow;
  return nullptr;
}

}  // namespace

std::optional<PhotoGeneratedTestApi> PhotoGeneratedTestApi::in(const std::shared_ptr<NSView>& view) {
  auto flow = flowIn(view);
  if (!flow) return std::nullopt;
  return PhotoGeneratedTestApi(std::move(flow));
}

PhotoGeneratedScreens PhotoGeneratedTestApi::screens() const {
  auto& flow = *flow_;
  // The initial and creating controllers are used below whichever screen shows, so both must exist
  // at all times.
  const auto& initial = flow.initialController();
  const auto& tip = initial->errorTipView();
  auto spoken = VLSpeecher::spokenStringsForTesting();
  auto delayed = VLSpeecher::delayedRequestsForTesting();
  PhotoGeneratedScreens out;
  out.screen = screenName(flow.contentType());
  out.announcement = spoken.empty() ? "" : spoken.back();
  // Only the latest delayed request is told. A floating-point delay of 1.5 prints as 1.500000, and
  // its first three characters give "1.5"; this form suits delays below ten seconds.
  if (!delayed.empty())
    out.later = delayed.back().text + " after " + std::to_string(delayed.back().delay).substr(0, 3) + " s";
  out.received = received();
  // Read outside the switch, so a spinner still turning after its screen has gone is seen too.
  out.spinner = flow.creatingController()->loadingIndicator()->isAnimating();
  switch (flow.contentType()) {
    case Flow::kInitialScreen:
      // The tip's string counts only while the tip is visible; a hidden tip reads as no error even
      // if it still holds text.
      out.initial =
          PhotoGeneratedScreens::Initial{initial->contentType(), tip->isHidden() ? "" : tip->errorString().value_or(""),
                                         !initial->noCameraView()->isHidden()};
      out.buttons = {button(initial->selectImageButton()), button(initial->buildAvatarButton()),
                     button(initial->takePictureButton())};
      break;
    case Flow::kPhotoedScreen:
      out.buttons = {button(flow.photoedController()->retakePictureButton()),
                     button(flow.photoedController()->usePictureButton())};
      break;
    case Flow::kSelectedImageScreen: {
      out.buttons = {button(flow.selectedImageController()->selectNewImageButton()),
                     button(flow.selectedImageController()->useImageButton())};
      const auto& image = flow.selectedImageController()->selectedImage();
      // Without a chosen image the size stays unset rather than 0 by 0. Fractions are cut off, so
      // 640.5 gives 640.
      if (image)
        out.image =
            std::pair<long, long>{static_cast<long>(image->size().width), static_cast<long>(image->size().height)};
      break;
    }
    case Flow::kCreatingScreen:
      out.buttons = {button(flow.creatingController()->styleAvatarButton())};
      break;
    default:
      break;
  }
  return out;
}

Result<> PhotoGeneratedTestApi::press(const std::string& name) {
  auto& flow = *flow_;
  // Close is offered for every content type. The names are fixed here and not taken from the
  // buttons' own titles, so matching doesn't depend on the text shown.
  std::vector<std::pair<std::string, std::shared_ptr<VLButton>>> buttons{{"Close", flow.closeButton()}};
  switch (flow.contentType()) {
    case Flow::kInitialScreen:
      buttons.push_back({"Take picture", flow.initialController()->takePictureButton()});
      buttons.push_back({"Select image", flow.initialController()->selectImageButton()});
      buttons.push_back({"Build myself", flow.initialController()->buildAvatarButton()});
      break;
    case Flow::kPhotoedScreen:
      buttons.push_back({"Retake picture", flow.photoedController()->retakePictureButton()});
      buttons.push_back({"Use picture", flow.photoedController()->usePictureButton()});
      break;
    case Flow::kSelectedImageScreen:
      buttons.push_back({"Select new image", flow.selectedImageController()->selectNewImageButton()});
      buttons.push_back({"Use image", flow.selectedImageController()->useImageButton()});
      break;
    // The creating screen ends up here, which leaves Close as the only name accepted on it.
    default:
      break;
  }
  for (const auto& [title, b] : buttons)
    if (title == name) {
      // The list holds shared pointers, so the buttons outlive a click that changes the screen.
      // isEnabled isn't consulted: done means the button was found and told to click.
      b->performClick();
      return Result<>::done();
    }
  return Result<>::refused("no such button on this screen");
}

}  // namespace velt_testing
