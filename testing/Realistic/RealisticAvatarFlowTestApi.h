#pragma once

// The realistic-avatar creation flow of a copy as its user and its service
// work it: the flow shown in one of the process's windows (or one in a
// window of its own, placed as the avatar manager places it), its close
// button and Escape, a page's report to it, the service's result, and one
// step's page alone in a window with a recorder in the flow's place.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "AppKit/NSWindowDelegate.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOBitmap.h"
#include "Starling/NSImage+VLBitmapImageRep.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "Starling/VLBaseView.h"
#include "testing/Keys.h"
#include "testing/Realistic/RAPageWindow.h"
#include "testing/Realistic/RealisticAvatarRecords.h"
#include "testing/Result.h"

namespace velt_testing {

// What a page shown alone reported to the flow's stand-in, a line a report.
template <class Pack>
class RAPageRecorder : public NSObject,
                       public Pack::ChooseAvatarDelegate,
                       public Pack::UploadPhotoDelegate,
                       public Pack::PhotoErrorDelegate,
                       public Pack::PhotoPreviewDelegate,
                       public Pack::VerifyIdentityDelegate,
                       public Pack::ChooseOutfitDelegate,
                       public Pack::ReadyDelegate,
                       public Pack::CreationFailedDelegate {
 public:
  std::vector<std::string> reported;
  void chooseAvatarViewControllerDidSelectRealistic() override { note("DidSelectRealistic"); }
  void chooseAvatarViewControllerDidSelectStylized() override { note("DidSelectStylized"); }
  void chooseAvatarViewControllerDidSelectCartoon() override { note("DidSelectCartoon"); }
  void uploadPhotoViewControllerDidTakePhoto(std::shared_ptr<NSImage> image) override {
    note("DidTakePhoto " + sizeOf(image));
  }
  void uploadPhotoViewControllerDidUploadPhoto(std::shared_ptr<NSImage> image) override {
    note("DidUploadPhoto " + sizeOf(image));
  }
  void uploadPhotoViewControllerDidVerifyPhotoFailed(std::shared_ptr<NSImage> image, std::string message) override {
    note("DidVerifyPhotoFailed " + sizeOf(image) + " \"" + message + "\"");
  }
  void photoErrorViewControllerDidTryAgain() override { note("photo error DidTryAgain"); }
  void photoPreviewViewControllerDidBack() override { note("preview DidBack"); }
  void photoPreviewViewControllerDidContinue(std::shared_ptr<NSImage> image) override {
    note("preview DidContinue " + sizeOf(image));
  }
  void verifyIdentityViewControllerDidBack() override { note("likeness DidBack"); }
  void verifyIdentityViewControllerDidVerificationComplete() override { note("DidVerificationComplete"); }
  void verifyIdentityViewControllerDidContinue(std::shared_ptr<NSBitmapImageRep> bitmap) override {
    note("likeness DidContinue " + (bitmap ? std::to_string(static_cast<long>(bitmap->size().width)) + "x" +
                                                 std::to_string(static_cast<long>(bitmap->size().height))
                                           : std::string("nil")));
  }
  void chooseOutfitViewControllerDidConfirmWithOutfitModel(std::shared_ptr<typename Pack::OutfitModel> model) override {
    const auto& element = model ? model->element() : nullptr;
    note("DidConfirmWithOutfitModel " + (element && element->name() ? *element->name() : std::string("Use Photo")));
  }
  void chooseOutfitViewControllerDidBack() override { note("outfit DidBack"); }
  void readyViewControllerDidSave() override { note("DidSave"); }
  void creationFailedViewControllerDidTryAgain() override { note("creation failed DidTryAgain"); }

  static std::string sizeOf(const std::shared_ptr<NSImage>& image) {
    if (!image) return "no photo";
    return std::to_string(static_cast<long>(image->size().width)) + "x" +
           std::to_string(static_cast<long>(image->size().height));
  }

 private:
  void note(std::string line) { reported.push_back(std::move(line)); }
};

template <class Copy>
class RealisticAvatarFlowTestApi {
 public:
  using Pack = typename Copy::Pack;
  using Flow = typename Pack::Flow;

  static constexpr NSRect kWindowFrame{{0, 0}, {800, 700}};
  static constexpr double kFlowWidth = 684;
  static constexpr double kFlowHeight = 640;
  static constexpr NSRect kAloneWindow{{100, 100}, {684, 700}};
  static constexpr NSSize kAlonePage{684, 540};
  static constexpr NSSize kDefaultPhoto{640, 480};
  static constexpr NSSize kVerifyPhoto{64, 48};
  static constexpr std::uint8_t kVerifyGrey = 0x7F;
  static constexpr std::uint64_t kLastStep = 9;

  // The flow whose view is in one of the process's visible windows.
  static std::shared_ptr<Flow> shown() {
    for (const auto& window : NSApplication::shared().windows())
      if (window->isVisible())
        if (auto flow = flowIn(window->contentView())) return flow;
    return nullptr;
  }

  // Until the avatar manager shows the flow, a window of its own does, as
  // the manager will: 684 wide, centred, and on close the view leaves.
  static std::shared_ptr<Flow> openAlone() {
    auto& own = ownWindow();
    own = std::make_shared<OwnWindow>();
    own->open();
    return own->flow;
  }

  // The flow shown (none: the last photo read, to watch it go with the
  // flow) and the page shown alone.
  static RAFlowShown state() {
    RAFlowShown s;
    if (auto flow = shown())
      s.flow = read(*flow);
    else
      s.lastPhoto = fileOf(lastPhoto());
    auto& a = alonePage();
    if (a.window && a.window->nsWindow()->isVisible())
      s.alone = RAAlonePage{a.step, a.window->page()->className(), a.recorder->reported};
    return s;
  }

  static Result<> close() {
    auto flow = shown();
    if (!flow) return none();
    flow->closeButton()->performClick();
    return Result<>::done();
  }
  static Result<> escape() {
    auto flow = shown();
    if (!flow) return none();
    if (auto window = flow->view()->window()) window->sendKeyDown(kKeyEscape);
    return Result<>::done();
  }

  // A page's report to the flow by its callback's name; the image read
  // from a file as the photo step reads one.
  static Result<> report(const std::string& callback, const std::string& imageFile, const std::string& message) {
    auto shownFlow = shown();
    if (!shownFlow) return none();
    auto& flow = *shownFlow;
    using Model = typename Pack::OutfitModel;
    auto image = imageFile.empty() ? nullptr : vl_decodedImageWithContentsOfURL(imageFile);
    if (!imageFile.empty() && !image) return Result<>::refused("the image file does not read");
    auto photo = image ? image : flow.uploadPhoto();
    std::map<std::string, std::function<void()>> reports = {
        {"chooseAvatarViewControllerDidSelectRealistic", [&] { flow.chooseAvatarViewControllerDidSelectRealistic(); }},
        {"chooseAvatarViewControllerDidSelectStylized", [&] { flow.chooseAvatarViewControllerDidSelectStylized(); }},
        {"chooseAvatarViewControllerDidSelectCartoon", [&] { flow.chooseAvatarViewControllerDidSelectCartoon(); }},
        {"uploadPhotoViewControllerDidTakePhoto", [&] { flow.uploadPhotoViewControllerDidTakePhoto(image); }},
        {"uploadPhotoViewControllerDidUploadPhoto", [&] { flow.uploadPhotoViewControllerDidUploadPhoto(image); }},
        {"uploadPhotoViewControllerDidVerifyPhotoFailed",
         [&] { flow.uploadPhotoViewControllerDidVerifyPhotoFailed(image, message); }},
        {"photoErrorViewControllerDidTryAgain", [&] { flow.photoErrorViewControllerDidTryAgain(); }},
        {"photoPreviewViewControllerDidBack", [&] { flow.photoPreviewViewControllerDidBack(); }},
        {"photoPreviewViewControllerDidContinue", [&] { flow.photoPreviewViewControllerDidContinue(image); }},
        {"verifyIdentityViewControllerDidBack", [&] { flow.verifyIdentityViewControllerDidBack(); }},
        {"verifyIdentityViewControllerDidVerificationComplete",
         [&] { flow.verifyIdentityViewControllerDidVerificationComplete(); }},
        {"verifyIdentityViewControllerDidContinue",
         [&] { flow.verifyIdentityViewControllerDidContinue(photo ? vlBitmapImageRep(*photo) : nullptr); }},
        {"chooseOutfitViewControllerDidConfirmWithOutfitModel",
         [&] { flow.chooseOutfitViewControllerDidConfirmWithOutfitModel(Model::usePhotoModel()); }},
        {"chooseOutfitViewControllerDidBack", [&] { flow.chooseOutfitViewControllerDidBack(); }},
        {"readyViewControllerDidSave", [&] { flow.readyViewControllerDidSave(); }},
        {"creationFailedViewControllerDidTryAgain", [&] { flow.creationFailedViewControllerDidTryAgain(); }},
    };
    auto it = reports.find(callback);
    if (it == reports.end()) return Result<>::refused("no page reports " + callback);
    it->second();
    return Result<>::done();
  }

  // The service's generation result as it reaches this process, for the
  // flow's id unless one is given.
  static Result<> generated(std::uint32_t result, std::optional<VLRAAvatarId> id) {
    auto flow = shown();
    if (!flow) return none();
    Copy::generated(result, id ? *id : flow->generatedAvatarId());
    return Result<>::done();
  }

  // One step's page (1 to 9) alone in a window of its own, handed what the
  // flow would; any page shown alone before goes first.
  static Result<> showStepAlone(std::uint64_t step, const RAHandOver& inputs) {
    closeAlone();
    auto recorder = std::make_shared<RAPageRecorder<Pack>>();
    std::map<std::uint64_t, std::function<std::shared_ptr<VLBaseViewController>()>> make = {
        {1, [&] { return made<typename Pack::ChooseAvatar>(recorder); }},
        {2, [&] { return made<typename Pack::UploadPhoto>(recorder); }},
        {3, [&] { return made<typename Pack::PhotoError>(recorder); }},
        {4, [&] { return made<typename Pack::PhotoPreview>(recorder); }},
        {5, [&] { return made<typename Pack::VerifyIdentity>(recorder); }},
        {6, [&] { return made<typename Pack::ChooseOutfit>(recorder); }},
        {7, [&] { return made<typename Pack::Generating>(recorder); }},
        {8, [&] { return made<typename Pack::Ready>(recorder); }},
        {9, [&] { return made<typename Pack::CreationFailed>(recorder); }},
    };
    auto it = make.find(step);
    if (it == make.end()) return Result<>::refused("no step " + std::to_string(step) + " (1 to 9)");
    auto& a = alonePage();
    a.step = step;
    a.recorder = recorder;
    auto window = NSWindow::make(kAloneWindow,
                                 NSWindowStyleMaskTitled | NSWindowStyleMaskClosable | NSWindowStyleMaskMiniaturizable);
    window->setTitle("step " + std::to_string(step));
    a.window = std::make_shared<RAPageWindow<VLBaseViewController>>(it->second(), window);
    if (auto handed = handOver(inputs); !handed) {
      closeAlone();
      return handed;
    }
    a.window->page()->view()->setFrame({{0, 0}, kAlonePage});
    window->makeKeyAndOrderFront();
    a.window->show(false);
    return Result<>::done();
  }

  // Hands the page shown alone what the flow would.
  static Result<> setAlone(const RAHandOver& inputs) {
    if (!alonePage().window) return Result<>::refused("no page is shown alone (ra-page <step>)");
    return handOver(inputs);
  }

  // The page shown alone leaves as the flow takes it away, and its window closes.
  static void closeAlone() {
    auto& a = alonePage();
    if (a.window) {
      a.window->hide();
      a.window->nsWindow()->close();
    }
    a = {};
  }

 private:
  static Result<> none() {
    return Result<>::refused("no creation flow is shown (ra open, or the create tile with realistic on)");
  }

  static std::shared_ptr<Flow> flowIn(const std::shared_ptr<NSView>& view) {
    if (!view) return nullptr;
    if (auto base = std::dynamic_pointer_cast<VLBaseView>(view))
      if (auto flow = std::dynamic_pointer_cast<Flow>(base->controller())) return flow;
    for (const auto& sub : view->subviews())
      if (auto flow = flowIn(sub)) return flow;
    return nullptr;
  }

  class OwnWindow : public NSObject, public NSWindowDelegate {
   public:
    void open() {
      window = NSWindow::make(kWindowFrame, NSWindowStyleMaskTitled | NSWindowStyleMaskClosable);
      window->setDelegate(weakSelf(this));
      flow = std::make_shared<Flow>();
      auto root = flow->view();
      root->setFrame({{(kWindowFrame.size.width - kFlowWidth) / 2, 0}, {kFlowWidth, kFlowHeight}});
      window->makeKeyAndOrderFront();
      flow->viewAppear([&] { window->contentView()->addSubview(root); });
    }
    void windowWillClose(const NSNotification&) override {
      auto leaving = std::move(flow);
      if (!leaving) return;
      auto root = leaving->view();
      leaving->viewDisappear([&] { root->removeFromSuperview(); });
    }
    std::shared_ptr<NSWindow> window;
    std::shared_ptr<Flow> flow;
  };
  static std::shared_ptr<OwnWindow>& ownWindow() {
    static std::shared_ptr<OwnWindow> own;
    return own;
  }

  struct AlonePage {
    std::uint64_t step = 0;
    std::shared_ptr<RAPageWindow<VLBaseViewController>> window;
    std::shared_ptr<RAPageRecorder<Pack>> recorder;
  };
  static AlonePage& alonePage() {
    static AlonePage a;
    return a;
  }

  // The photo file of the flow last read.
  static std::optional<std::string>& lastPhoto() {
    static std::optional<std::string> path;
    return path;
  }

  static std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

  // The saved photo as the service reads it: its format and pixel size.
  static std::optional<RAPhotoFile> fileOf(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    RAPhotoFile file{fileName(*path), std::filesystem::exists(*path), {}, {}};
    if (auto bitmap = ImageIOReadFile(*path)) {
      char first = 0;
      std::ifstream(*path, std::ios::binary).read(&first, 1);
      file.format = static_cast<unsigned char>(first) == 0xFF ? "jpeg" : "png";
      file.size = std::to_string(bitmap->width) + "x" + std::to_string(bitmap->height);
    }
    return file;
  }

  // The service requests the flow makes, as the service recorded them, paths by name.
  static std::vector<std::string> flowCalls() {
    static const std::vector<std::string> kRequests = {"PhotoAvatarCreateMode", "Upload", "Generate", "PreviewConfig",
                                                       "SetPreviewPhotorealistic"};
    std::vector<std::string> out;
    for (auto call : Copy::calls()) {
      bool ours = false;
      for (const auto& r : kRequests) ours = ours || call.find(r) != std::string::npos;
      if (!ours) continue;
      // A quoted path keeps its file name only.
      for (auto at = call.find("\"/"); at != std::string::npos; at = call.find("\"/", at + 1)) {
        auto end = call.find('"', at + 1);
        if (end == std::string::npos) break;
        call.replace(at + 1, end - at - 1, fileName(call.substr(at + 1, end - at - 1)));
      }
      out.push_back(call);
    }
    return out;
  }

  static RAFlowState read(Flow& flow) {
    if (flow.savedImagePath()) lastPhoto() = flow.savedImagePath();
    const auto& bar = *flow.stepProgressIndicator();
    auto barState = bar.activeIndexState();
    const auto& id = flow.generatedAvatarId();
    const auto& page = flow.currentStepViewController();
    RAFlowState s;
    s.className = Copy::kFlowName;
    s.copy = Copy::kCopy;
    s.step = flow.currentStep();
    s.title = flow.titleLabel()->stringValue();
    s.barIndex = bar.activeIndex();
    s.barState = barState ? *barState : -1;
    s.barHidden = bar.isHidden();
    s.page = page ? page->className() : "";
    s.style = flow.avatarStyle();
    s.photo = fileOf(flow.savedImagePath());
    s.generatedType = id.type;
    s.generatedIndex = id.index;
    s.failedFromStep = flow.failedFromStep();
    s.calls = flowCalls();
    return s;
  }

  template <class Page, class Recorder>
  static std::shared_ptr<Page> made(const std::shared_ptr<Recorder>& recorder) {
    auto page = std::make_shared<Page>();
    if constexpr (requires { page->setDelegate(recorder); }) page->setDelegate(recorder);
    return page;
  }

  // What the flow hands the page: step 6 the style and the photo (a file, or
  // a plain 640 x 480 picture); 4 a taken or uploaded photo; 3 the refused
  // photo and its message; 9 the failure message; 5 a grey photo.
  static Result<> handOver(const RAHandOver& in) {
    const auto& page = alonePage().window->page();
    std::shared_ptr<NSImage> photo;
    if (in.photoSize) photo = std::make_shared<NSImage>("photo", NSSize{in.photoSize->first, in.photoSize->second});
    if (in.photoFile && !in.photoFile->empty()) {
      photo = vl_decodedImageWithContentsOfURL(*in.photoFile);
      if (!photo) return Result<>::refused("no image in " + *in.photoFile);
    }
    if (auto outfit = std::dynamic_pointer_cast<typename Pack::ChooseOutfit>(page)) {
      outfit->setUploadPhoto(photo ? photo : std::make_shared<NSImage>("photo", kDefaultPhoto));
      outfit->setAvatarStyle(in.style.value_or(0));
    } else if (auto preview = std::dynamic_pointer_cast<typename Pack::PhotoPreview>(page)) {
      in.uploaded ? preview->hasUploadedPhoto(photo) : preview->hasTakenPhoto(photo);
    } else if (auto error = std::dynamic_pointer_cast<typename Pack::PhotoError>(page)) {
      error->setPhoto(photo, in.text);
    } else if (auto failed = std::dynamic_pointer_cast<typename Pack::CreationFailed>(page)) {
      failed->showErrorWithTipString(in.text);
    } else if (auto verify = std::dynamic_pointer_cast<typename Pack::VerifyIdentity>(page)) {
      auto grey = std::make_shared<NSImage>("photo", kVerifyPhoto);
      grey->setBitmap(std::make_shared<ImageIOBitmap>(
          ImageIOBitmap{static_cast<std::uint32_t>(kVerifyPhoto.width), static_cast<std::uint32_t>(kVerifyPhoto.height),
                        std::vector<std::uint8_t>(
                            static_cast<std::size_t>(kVerifyPhoto.width * kVerifyPhoto.height * 4), kVerifyGrey)}));
      verify->setPhoto(grey);
    }
    return Result<>::done();
  }
};

}  // namespace velt_testing
