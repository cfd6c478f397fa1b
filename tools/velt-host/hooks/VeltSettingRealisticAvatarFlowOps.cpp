// The realistic-avatar wizard of this process as operations of the effects
// hook. "ra" (action "open": a window of its own when no avatar window
// shows one) answers the flow found in the process's windows; "ra-click"
// (name "Close") and "ra-key" (key "escape") play the user; "ra-report"
// (callback, image: a file) plays a page's report to the flow as the page
// would send it; "ra-generated" (result, type and index, or the flow's id)
// plays the service's result as it arrives in this process. Each answers
// {"flow": ...}; files are shown by name alone.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "AppKit/NSWindowDelegate.h"
#include "Avatar/Realistic/VLRACreationFlowController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCreationFlowController.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Egret/RealisticAvatarControls.h"
#include "Helper/VLSettingHelper.h"
#include "ImageIO/ImageIO.h"
#include "Starling/NSImage+VLBitmapImageRep.h"
#include "Starling/VLBaseView.h"
#include "VeltSettingEffectsHook.h"
#include "ps/Controls.h"
#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"

namespace {

constexpr NSRect kWindowFrame{{0, 0}, {800, 700}};
constexpr double kFlowWidth = 684;
constexpr double kFlowHeight = 640;
constexpr std::uint16_t kEscapeKey = 53;

bool isMeeting() { return VLSettingHelper::isConfProcess(); }

struct MeetingCopy {
  using Flow = VLRACreationFlowController;
  using Traits = VLRACreationFlowControllerTraits;
  static constexpr const char* kName = "VLRACreationFlowController";
  static std::vector<std::string> calls() { return egret_controls::calls(); }
  static void generated(std::uint32_t result, VLRAAvatarId id) {
    egret_controls::postRealisticAvatarEvent(
        [=](VLRealisticAvatarProtocol& t) { t.onGeneratePhotorealisticAvatar(result, {id.type, id.index}); });
  }
};
struct MainCopy {
  using Flow = VLSTRealisticAvatarCreationFlowController;
  using Traits = VLSTRealisticAvatarCreationFlowControllerTraits;
  static constexpr const char* kName = "VLSTRealisticAvatarCreationFlowController";
  static std::vector<std::string> calls() { return ps_controls::events(); }
  static void generated(std::uint32_t result, VLRAAvatarId id) {
    ps_controls::fireSinks<ps::IPSVideoPhotorealisticAvatarConfigSink>(
        [=](auto& s) { s.OnGeneratePhotorealisticAvatar(result, {id.type, id.index}); });
  }
};

// The flow whose view is in one of the process's windows.
template <class Flow>
std::shared_ptr<Flow> flowIn(const std::shared_ptr<NSView>& view) {
  if (!view) return nullptr;
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(view))
    if (auto flow = std::dynamic_pointer_cast<Flow>(base->controller())) return flow;
  for (const auto& sub : view->subviews())
    if (auto flow = flowIn<Flow>(sub)) return flow;
  return nullptr;
}
template <class Flow>
std::shared_ptr<Flow> findFlow() {
  for (const auto& window : NSApplication::shared().windows())
    if (window->isVisible())
      if (auto flow = flowIn<Flow>(window->contentView())) return flow;
  return nullptr;
}

// Until the avatar manager shows the flow, a window of its own does, as the
// manager will: 684 wide, centred, and on close the view leaves.
template <class Copy>
class OwnWindow : public NSObject, public NSWindowDelegate {
 public:
  void open() {
    window = NSWindow::make(kWindowFrame, NSWindowStyleMaskTitled | NSWindowStyleMaskClosable);
    window->setDelegate(weakSelf(this));
    flow = std::make_shared<typename Copy::Flow>();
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
  std::shared_ptr<typename Copy::Flow> flow;
};
template <class Copy>
std::shared_ptr<OwnWindow<Copy>>& ownWindow() {
  static std::shared_ptr<OwnWindow<Copy>> own;
  return own;
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The saved photo as the service reads it: its format and pixel size.
nlohmann::json describeFile(const std::optional<std::string>& path) {
  if (!path) return nullptr;
  nlohmann::json file = {{"name", fileName(*path)}, {"exists", std::filesystem::exists(*path)}};
  if (auto bitmap = ImageIOReadFile(*path)) {
    char first = 0;
    std::ifstream(*path, std::ios::binary).read(&first, 1);
    file["format"] = static_cast<unsigned char>(first) == 0xFF ? "jpeg" : "png";
    file["size"] = std::to_string(bitmap->width) + "x" + std::to_string(bitmap->height);
  }
  return file;
}

// The service requests the flow makes, as the service recorded them, paths by name.
template <class Copy>
nlohmann::json facadeCalls() {
  static const std::vector<std::string> kRequests = {"PhotoAvatarCreateMode", "Upload", "Generate", "PreviewConfig",
                                                     "SetPreviewPhotorealistic"};
  nlohmann::json out = nlohmann::json::array();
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

std::string pageName(const std::shared_ptr<VLBaseViewController>& page) { return page ? page->className() : ""; }

// The photo file of the flow last described, to watch it go with the flow.
std::optional<std::string>& lastPhoto() {
  static std::optional<std::string> path;
  return path;
}

template <class Copy>
nlohmann::json describe(const std::shared_ptr<typename Copy::Flow>& flow) {
  if (!flow) return {{"flow", nullptr}, {"lastPhoto", describeFile(lastPhoto())}};
  if (flow->savedImagePath()) lastPhoto() = flow->savedImagePath();
  const auto& bar = *flow->stepProgressIndicator();
  auto state = bar.activeIndexState();
  const auto& id = flow->generatedAvatarId();
  return {{"flow",
           {{"class", Copy::kName},
            {"copy", isMeeting() ? "meeting" : "main"},
            {"step", flow->currentStep()},
            {"title", flow->titleLabel()->stringValue()},
            {"bar", {{"index", bar.activeIndex()}, {"state", state ? *state : -1}, {"hidden", bar.isHidden()}}},
            {"page", pageName(flow->currentStepViewController())},
            {"style", flow->avatarStyle()},
            {"photo", describeFile(flow->savedImagePath())},
            {"generated", {id.type, id.index}},
            {"failedFromStep", flow->failedFromStep()},
            {"calls", facadeCalls<Copy>()}}}};
}

template <class Copy>
std::shared_ptr<typename Copy::Flow> theFlow() {
  return findFlow<typename Copy::Flow>();
}

// The image of a file, read as the photo step reads one (ImageIO's ceilings).
std::shared_ptr<NSImage> imageOf(const nlohmann::json& request) {
  auto path = request.value("image", std::string());
  return path.empty() ? nullptr : NSImage::initWithContentsOfURL(path);
}

template <class Copy>
nlohmann::json report(typename Copy::Flow& flow, const nlohmann::json& request) {
  using Model = typename Copy::Traits::OutfitModel;
  auto image = imageOf(request);
  if (!request.value("image", std::string()).empty() && !image) return {{"error", "the image file does not read"}};
  auto photo = image ? image : flow.uploadPhoto();
  std::map<std::string, std::function<void()>> reports = {
      {"chooseAvatarViewControllerDidSelectRealistic", [&] { flow.chooseAvatarViewControllerDidSelectRealistic(); }},
      {"chooseAvatarViewControllerDidSelectStylized", [&] { flow.chooseAvatarViewControllerDidSelectStylized(); }},
      {"chooseAvatarViewControllerDidSelectCartoon", [&] { flow.chooseAvatarViewControllerDidSelectCartoon(); }},
      {"uploadPhotoViewControllerDidTakePhoto", [&] { flow.uploadPhotoViewControllerDidTakePhoto(image); }},
      {"uploadPhotoViewControllerDidUploadPhoto", [&] { flow.uploadPhotoViewControllerDidUploadPhoto(image); }},
      {"uploadPhotoViewControllerDidVerifyPhotoFailed",
       [&] { flow.uploadPhotoViewControllerDidVerifyPhotoFailed(image, request.value("message", std::string())); }},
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
  auto it = reports.find(request.value("callback", std::string()));
  if (it == reports.end()) return {{"error", "no page reports " + request.value("callback", std::string())}};
  it->second();
  return {};
}

template <class Copy>
nlohmann::json flowOp(const std::string& op, const nlohmann::json& request) {
  auto flow = theFlow<Copy>();
  if (op == "ra") {
    if (!flow && request.value("action", std::string()) == "open") {
      auto& own = ownWindow<Copy>();
      own = std::make_shared<OwnWindow<Copy>>();
      own->open();
      flow = own->flow;
    }
    return describe<Copy>(flow);
  }
  if (!flow) return {{"error", "no creation flow is shown (ra open, or the create tile with realistic on)"}};
  if (op == "ra-click") {
    if (request.value("name", std::string()) != "Close") return {{"error", "the flow's only control is Close"}};
    flow->closeButton()->performClick();
  } else if (op == "ra-key") {
    if (request.value("key", std::string()) != "escape") return {{"error", "the flow takes escape"}};
    auto window = flow->view()->window();
    if (window) window->sendKeyDown(kEscapeKey);
  } else if (op == "ra-report") {
    auto answer = report<Copy>(*flow, request);
    if (answer.contains("error")) return answer;
  } else if (op == "ra-generated") {
    VLRAAvatarId id = flow->generatedAvatarId();
    if (request.contains("type")) id = {request["type"].get<std::int32_t>(), request["index"].get<std::int32_t>()};
    Copy::generated(request.value("result", std::uint32_t{1}), id);
  }
  // The host asks "ra" once what was started has run.
  return nlohmann::json::object();
}

nlohmann::json op(const std::string& name, const nlohmann::json& request) {
  return isMeeting() ? flowOp<MeetingCopy>(name, request) : flowOp<MainCopy>(name, request);
}

bool registerOp(const char* name) {
  return VeltSettingRegisterEffectsOp(name, [name](VLVirtualEffectsMgrCore&, const nlohmann::json& r) {
    return op(name, r);
  });
}

const bool kFlowOps = registerOp("ra") && registerOp("ra-click") && registerOp("ra-key") && registerOp("ra-report") &&
                      registerOp("ra-generated");

}  // namespace
