// The photo-generated avatar flow as operations of the effects hook, before
// the avatar window shows it: "pg-window-open" shows a container alone in a
// plain window, a recording manager behind it; "pg-window" describes it;
// "pg-window-click" (button) presses a button of the screen on show. Each
// answers {"pgWindow": ..., "edited": [...]} (null when no window is open).
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Avatar/Editor/VLPhotoGeneratedAvatarController.h"
#include "Egret/Controls.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLSpeecher.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingPhotoGenerated.h"

namespace {

constexpr NSRect kWindowFrame{{0, 0}, {528, 700}};

class Recorder : public VLPhotoGeneratedAvatarControllerDelegate {
 public:
  void editAvatar(const AvatarId& id) override {
    edited.push_back(std::to_string(id.type) + "/" + std::to_string(id.index));
  }
  std::vector<std::string> edited;
};

struct Alone {
  std::shared_ptr<NSWindow> window;
  std::shared_ptr<VLPhotoGeneratedAvatarController> flow;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};
Alone& alone() {
  static Alone made;  // main thread only, as the hook is
  return made;
}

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
  if (!picture || picture->isEmpty()) return nullptr;
  auto middle = picture->height / 2;
  auto left = picture->pixelAt(picture->width / 4, middle), right = picture->pixelAt(picture->width * 3 / 4, middle);
  std::string look = "as chosen";
  if (left == egret_controls::kCapturePatternRight && right == egret_controls::kCapturePatternLeft) look = "mirrored";
  if (left == egret_controls::kCapturePatternLeft && right == egret_controls::kCapturePatternRight) look = "not mirrored";
  return {{"width", picture->width}, {"height", picture->height}, {"look", look}};
}

nlohmann::json describeAlone() {
  auto& a = alone();
  nlohmann::json answer{{"pgWindow", nullptr}, {"edited", std::exchange(a.recorder->edited, {})}};
  if (a.window && a.window->isVisible() && a.flow) answer["pgWindow"] = VeltSettingDescribePhotoGenerated(*a.flow);
  return answer;
}

nlohmann::json open() {
  auto& a = alone();
  if (a.window && a.window->isVisible()) return {{"error", "the photo-generated window is open"}};
  a.window = NSWindow::make(kWindowFrame, NSWindowStyleMaskTitled | NSWindowStyleMaskClosable);
  a.window->center();
  a.window->makeKeyAndOrderFront();
  a.flow = std::make_shared<VLPhotoGeneratedAvatarController>();
  a.flow->setDelegate(a.recorder);
  auto root = a.flow->view();
  auto content = a.window->contentView();
  a.flow->viewAppear([&] {
    content->addSubview(root);
    vl_makeConstraints(root, [&](VLConstraintMaker& make) {
      make.top().equalTo(content);
      make.left().equalTo(content);
      make.right().equalTo(content);
    });
  });
  vl_layoutConstraints(content);
  return describeAlone();
}

nlohmann::json click(const nlohmann::json& request) {
  auto& a = alone();
  if (!a.window || !a.window->isVisible() || !a.flow) return {{"error", "no photo-generated window open"}};
  if (!VeltSettingPressPhotoGenerated(*a.flow, request.value("button", std::string())))
    return {{"error", "no such button on this screen"}};
  if (a.window->isVisible()) vl_layoutConstraints(a.window->contentView());
  // A closed window takes the flow off it.
  if (!a.window->isVisible() && a.flow->view()->superview())
    a.flow->viewDisappear([&] { a.flow->view()->removeFromSuperview(); });
  return describeAlone();
}

const bool kOps = VeltSettingRegisterEffectsOp("pg-window-open",
                                               [](VLVirtualEffectsMgrCore&, const nlohmann::json&) { return open(); }) &&
                  VeltSettingRegisterEffectsOp("pg-window",
                                               [](VLVirtualEffectsMgrCore&, const nlohmann::json&) { return describeAlone(); }) &&
                  VeltSettingRegisterEffectsOp("pg-window-click", [](VLVirtualEffectsMgrCore&, const nlohmann::json& r) {
                    return click(r);
                  });

}  // namespace

nlohmann::json VeltSettingDescribePhotoGenerated(VLPhotoGeneratedAvatarController& flow) {
  const auto& initial = flow.initialController();
  const auto& tip = initial->errorTipView();
  auto spoken = VLSpeecher::spokenStringsForTesting();
  auto delayed = VLSpeecher::delayedRequestsForTesting();
  std::string later;
  if (!delayed.empty()) later = delayed.back().text + " after " + std::to_string(delayed.back().delay).substr(0, 3) + " s";
  nlohmann::json answer{{"screen", screenName(flow.contentType())},
                        {"announcement", spoken.empty() ? "" : spoken.back()},
                        {"later", later},
                        {"received", received()},
                        {"spinner", flow.creatingController()->loadingIndicator()->isAnimating()}};
  switch (flow.contentType()) {
    case VLPhotoGeneratedAvatarController::kInitialScreen:
      answer["flags"] = initial->contentType();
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
      if (image) answer["image"] = {static_cast<long>(image->size().width), static_cast<long>(image->size().height)};
      break;
    }
    case VLPhotoGeneratedAvatarController::kCreatingScreen:
      answer["buttons"] = nlohmann::json::array({button(flow.creatingController()->styleAvatarButton())});
      break;
    default:
      break;
  }
  return answer;
}

bool VeltSettingPressPhotoGenerated(VLPhotoGeneratedAvatarController& flow, const std::string& name) {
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
      b->performClick();
      return true;
    }
  return false;
}
