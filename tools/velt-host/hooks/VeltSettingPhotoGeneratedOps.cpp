// The photo-generated avatar screens as velt-host prints and presses them,
// for the container the avatar window shows (VeltSettingAvatarCreatorOps.cpp).
#include <memory>
#include <string>
#include <vector>

#include "Avatar/Editor/VLPhotoGeneratedAvatarController.h"
#include "Egret/Controls.h"
#include "Starling/VLSpeecher.h"
#include "VeltSettingPhotoGenerated.h"

namespace {

// Words for the content type, used for "screen" in the description. The default covers a value
// with no case here, and the two switches below treat such a value the same way: no buttons of its
// own are printed or offered.
const char* screenName(std::uint64_t type) {
  switch (type) {
    case VLPhotoGeneratedAvatarController::kInitialScreen:
      return "initial";
    case VLPhotoGeneratedAvatarController::kPhotoedScreen:
      return "picture taken";
    case VLPhotoGeneratedAvatarController::kSelectedImageScreen:
      return "image selected";
    case VLPhotoGeneratedAvatarController::kCreatingScreen:
      return "being built";
    default:
      return "none";
  }
}

nlohmann::json button(const std::shared_ptr<VLButton>& b) {
  return {{"title", b->title()}, {"enabled", b->isEnabled()}};
}

// What the host received last: its size and which half leads, so a script
// sees the mirror without reading pixels.
nlohmann::json received() {
  auto picture = egret_controls::pictureCreatedFrom();
  // With no picture, or an empty one, the answer is JSON null, so the pixel reads below have a
  // real size to work on.
  if (!picture || picture->isEmpty()) return nullptr;
  auto middle = picture->height / 2;
  // One pixel is read in the middle of each half at mid height, away from the seam and the edges.
  // For a 640 by 480 picture these are (160, 240) and (480, 240).
  auto left = picture->pixelAt(picture->width / 4, middle), right = picture->pixelAt(picture->width * 3 / 4, middle);
  std::string look = "as chosen";
  // The capture pattern has a left and a right colour. Finding them swapped means the picture was
  // mirrored. Both samples must match, so a picture without the pattern keeps "as chosen".
  if (left == egret_controls::kCapturePatternRight && right == egret_controls::kCapturePatternLeft) look = "mirrored";
  if (left == egret_controls::kCapturePatternLeft && right == egret_controls::kCapturePatternRight) look = "not mirrored";
  return {{"width", picture->width}, {"height", picture->height}, {"look", look}};
}

}  // namespace

nlohmann::json VeltSettingDescribePhotoGenerated(VLPhotoGeneratedAvatarController& flow) {
  // The initial screen's controller and its error tip are fetched whichever screen is on show, as
  // is the creating screen's spinner below, so the flow must have both controllers at all times.
  const auto& initial = flow.initialController();
  const auto& tip = initial->errorTipView();
  auto spoken = VLSpeecher::spokenStringsForTesting();
  auto delayed = VLSpeecher::delayedRequestsForTesting();
  std::string later;
  // The delay is cut to three characters, so 0.5 prints as "0.5" and not "0.500000". The newest
  // delayed request is the one described, and with none waiting the text stays empty.
  if (!delayed.empty()) later = delayed.back().text + " after " + std::to_string(delayed.back().delay).substr(0, 3) + " s";
  // These keys are present for any screen. The switch then adds those that belong to the screen on
  // show.
  nlohmann::json answer{{"screen", screenName(flow.contentType())},
                        {"announcement", spoken.empty() ? "" : spoken.back()},
                        {"later", later},
                        {"received", received()},
                        {"spinner", flow.creatingController()->loadingIndicator()->isAnimating()}};
  switch (flow.contentType()) {
    case VLPhotoGeneratedAvatarController::kInitialScreen:
      answer["flags"] = initial->contentType();
      // A hidden tip may still hold its last text, so hidden reads as an empty error, as does a
      // visible tip without a string.
      answer["error"] = tip->isHidden() ? "" : tip->errorString().value_or("");
      answer["noCamera"] = !initial->noCameraView()->isHidden();
      answer["buttons"] = {button(initial->selectImageButton()), button(initial->buildAvatarButton()),
                           button(initial->takePictureButton())};
      break;
    case VLPhotoGeneratedAvatarController::kPhotoedScreen:
      answer["buttons"] = {button(flow.photoedController()->retakePictureButton()),
                           button(flow.photoedController()->usePictureButton())};
      break;
    case VLPhotoGeneratedAvatarController::kSelectedImageScreen: {
      answer["buttons"] = {button(flow.selectedImageController()->selectNewImageButton()),
                           button(flow.selectedImageController()->useImageButton())};
      const auto& image = flow.selectedImageController()->selectedImage();
      // The size becomes a two-number array of whole points, width first. Without a selected image
      // the "image" key is left out, not set to null.
      if (image) answer["image"] = {static_cast<long>(image->size().width), static_cast<long>(image->size().height)};
      break;
    }
    case VLPhotoGeneratedAvatarController::kCreatingScreen:
      // The array is spelled out because a single object in braces can be read as a copy of that
      // object. The lists of two or three buttons above have no such ambiguity.
      answer["buttons"] = nlohmann::json::array({button(flow.creatingController()->styleAvatarButton())});
      break;
    default:
      break;
  }
  return answer;
}

// The names are matched exactly against a table built for the screen on show, so "Use picture" on
// the initial screen finds nothing and returns false.
bool VeltSettingPressPhotoGenerated(VLPhotoGeneratedAvatarController& flow, const std::string& name) {
  // Close is in the table for any screen, and while the avatar is being built it is the sole
  // entry. The table holds shared pointers, so a button outlives a click that replaces its screen.
  std::vector<std::pair<std::string, std::shared_ptr<VLButton>>> buttons{{"Close", flow.closeButton()}};
  switch (flow.contentType()) {
    case VLPhotoGeneratedAvatarController::kInitialScreen:
      buttons.push_back({"Take picture", flow.initialController()->takePictureButton()});
      buttons.push_back({"Select image", flow.initialController()->selectImageButton()});
      buttons.push_back({"Build myself", flow.initialController()->buildAvatarButton()});
      break;
    case VLPhotoGeneratedAvatarController::kPhotoedScreen:
      buttons.push_back({"Retake picture", flow.photoedController()->retakePictureButton()});
      buttons.push_back({"Use picture", flow.photoedController()->usePictureButton()});
      break;
    case VLPhotoGeneratedAvatarController::kSelectedImageScreen:
      buttons.push_back({"Select new image", flow.selectedImageController()->selectNewImageButton()});
      buttons.push_back({"Use image", flow.selectedImageController()->useImageButton()});
      break;
    default:
      break;
  }
  for (const auto& [title, b] : buttons)
    if (title == name) {
      // True means that the button belongs to this screen. Whether it was enabled is not looked at
      // here; the description prints that.
      b->performClick();
      return true;
    }
  return false;
}
