// The realistic-avatar flow's photo preview (step 4), photo error (3),
// generating (7), ready (8) and creation-failed (9) pages of this process's
// copy, as operations of the effects hook, on the page shown alone in a
// plain 684-point window or else the wizard's on screen: "ra-pages-show"
// (step) makes the step's page and shows it alone; "ra-pages" answers what it shows;
// "ra-pages-set" hands it what the flow would (source taken|uploaded, photo
// {w, h} or none, text or none); "ra-pages-click" (button Back, Continue,
// "Try again" or Apply) clicks it; "ra-pages-host" plays the host (event
// preview-ready, force-update with flags, frame-size with scene); "ra-pages-width"
// (width) resizes the window. Each answers {"lines": [...]}, the page as
// "ra-pages" prints it. A recording delegate stands in for the flow of a page
// shown alone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/SimulatedHost.h"
#include "AppKit/CABasicAnimation.h"
#include "Avatar/Realistic/VLRACreationFailedViewController.h"
#include "Avatar/Realistic/VLRAGeneratingViewController.h"
#include "Avatar/Realistic/VLRAPhotoErrorViewController.h"
#include "Avatar/Realistic/VLRAPhotoPreviewViewController.h"
#include "Avatar/Realistic/VLRAReadyViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCreationFailedViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarGeneratingViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarPhotoErrorViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarPhotoPreviewViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarReadyViewController.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSString.h"
#include "Helper/VLSettingHelper.h"
#include "SettingsServiceClient/VLPSRenderSink.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLPlainWindow.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingRAPageOnScreen.h"
#include "ps/Controls.h"

namespace {

constexpr double kWindowWidth = 684;
constexpr double kWindowHeight = 700;
constexpr std::uint64_t kPreviewRedrawnFlag = 0x200000;
constexpr std::uint32_t kPreviewScene = 1;

std::string number(double value) { return NSStringWithFormat("%g", value); }
std::string rect(const NSRect& r) {
  return number(r.origin.x) + "," + number(r.origin.y) + " " + number(r.size.width) + " x " + number(r.size.height);
}

struct MeetingPages {
  using Preview = VLRAPhotoPreviewViewController;
  using Error = VLRAPhotoErrorViewController;
  using Failed = VLRACreationFailedViewController;
  using Generating = VLRAGeneratingViewController;
  using Ready = VLRAReadyViewController;
};
struct MainPages {
  using Preview = VLSTRealisticAvatarPhotoPreviewViewController;
  using Error = VLSTRealisticAvatarPhotoErrorViewController;
  using Failed = VLSTRealisticAvatarCreationFailedViewController;
  using Generating = VLSTRealisticAvatarGeneratingViewController;
  using Ready = VLSTRealisticAvatarReadyViewController;
};

// The flow's side: notes what the page reports.
template <class PreviewD, class ErrorD, class FailedD, class ReadyD>
class FlowStandIn : public NSObject, public PreviewD, public ErrorD, public FailedD, public ReadyD {
 public:
  std::vector<std::string> reported;
  void photoPreviewViewControllerDidBack() override { reported.push_back("back"); }
  void photoPreviewViewControllerDidContinue(std::shared_ptr<NSImage> image) override {
    reported.push_back(image ? "continue with the photo shown, " + number(image->size().width) + " x " +
                                   number(image->size().height)
                             : "continue with no photo");
  }
  void photoErrorViewControllerDidTryAgain() override { reported.push_back("photo error: try again"); }
  void creationFailedViewControllerDidTryAgain() override { reported.push_back("creation failed: try again"); }
  void readyViewControllerDidSave() override { reported.push_back("ready: save"); }
};
using MeetingFlow = FlowStandIn<VLRAPhotoPreviewViewControllerDelegate, VLRAPhotoErrorViewControllerDelegate,
                                VLRACreationFailedViewControllerDelegate, VLRAReadyViewControllerDelegate>;
using MainFlow =
    FlowStandIn<VLSTRealisticAvatarPhotoPreviewViewControllerDelegate,
                VLSTRealisticAvatarPhotoErrorViewControllerDelegate,
                VLSTRealisticAvatarCreationFailedViewControllerDelegate, VLSTRealisticAvatarReadyViewControllerDelegate>;

// The page shown, of either copy.
template <class Pages, class Flow>
struct Shown {
  int step = 0;
  std::shared_ptr<NSWindow> window;
  // Shown alone here, not the wizard's page.
  bool alone = false;
  std::shared_ptr<VLBaseViewController> page;
  std::shared_ptr<Flow> flow = std::make_shared<Flow>();
  std::shared_ptr<NSImage> lastPhoto;

  template <class Page>
  std::shared_ptr<Page> as() const {
    return std::dynamic_pointer_cast<Page>(page);
  }
  void hide() {
    if (!page) return;
    if (alone) {
      page->viewDisappear([&] { page->view()->removeFromSuperview(); });
      window->close();
    }
    page.reset();
    alone = false;
  }
  void layout() {
    if (window && window->contentView()) vl_layoutConstraints(window->contentView());
  }
  template <class Page>
  bool adopt(int wanted) {
    auto onScreen = VeltSettingRAPageOnScreen<Page>();
    if (!onScreen) return false;
    step = wanted;
    page = onScreen;
    window = onScreen->view()->window();
    return true;
  }
  // The wizard's page of these five on screen, when none is shown alone.
  void adoptWizardPage() {
    if (alone && page && page->view()->window()) return;
    hide();
    flow->reported.clear();
    adopt<typename Pages::Error>(3) || adopt<typename Pages::Preview>(4) || adopt<typename Pages::Generating>(7) ||
        adopt<typename Pages::Ready>(8) || adopt<typename Pages::Failed>(9);
  }
  template <class Page>
  void make() {
    auto made = std::make_shared<Page>();
    if constexpr (requires { made->setDelegate(std::weak_ptr<Flow>()); }) made->setDelegate(flow);
    page = made;
  }
  bool show(int wanted) {
    hide();
    switch (wanted) {
      case 3: make<typename Pages::Error>(); break;
      case 4: make<typename Pages::Preview>(); break;
      case 7: make<typename Pages::Generating>(); break;
      case 8: make<typename Pages::Ready>(); break;
      case 9: make<typename Pages::Failed>(); break;
      default: return false;
    }
    step = wanted;
    alone = true;
    flow->reported.clear();
    window = VLPlainWindow::initWithContentRect({{0, 0}, {kWindowWidth, kWindowHeight}}, true, false, true, false);
    auto content = window->contentView();
    auto view = page->view();
    page->viewAppear([&] {
      content->addSubview(view);
      vl_makeConstraints(view, [&](VLConstraintMaker& make) {
        make.top().equalTo(content);
        make.left().equalTo(content);
        make.right().equalTo(content);
      });
      window->makeKeyAndOrderFront();
    });
    layout();
    return true;
  }
};

template <class Pages, class Flow>
Shown<Pages, Flow>& shown() {
  static Shown<Pages, Flow> s;
  return s;
}

template <class Tip>
std::string tipLine(const char* name, Tip& tip) {
  const auto& icon = tip.imageView()->image();
  return std::string(name) + (tip.isHidden() ? " hidden" : " shown") + ", icon " +
         (icon && !tip.imageView()->isHidden() ? icon->name() : "none") + ", \"" + tip.label()->stringValue() +
         "\" at " + rect(tip.frame());
}
std::string buttonLine(const char* name, const VLButton& button) {
  return std::string(name) + " \"" + button.title() + "\"" + (button.isHidden() ? " hidden" : " shown") +
         (button.isEnabled() ? " enabled" : " disabled") + (button.hasAction() ? "" : " without action") + " at " +
         rect(button.frame());
}
std::string photoLine(const char* name, const NSImageView& view) {
  const auto& image = view.image();
  return std::string(name) + " " +
         (image ? number(image->size().width) + " x " + number(image->size().height) : std::string("none")) +
         " in a box at " + rect(view.frame());
}

template <class Pages, class Flow>
std::vector<std::string> describe() {
  auto& s = shown<Pages, Flow>();
  if (!s.page) return {"no page shown"};
  s.layout();
  std::vector<std::string> lines{"step " + std::to_string(s.step) + " " + s.page->className() + ", page " +
                                 rect(s.page->view()->frame())};
  if (auto page = s.template as<typename Pages::Preview>()) {
    lines.push_back(photoLine("photo", *page->photoImageView()));
    lines.push_back(tipLine("tip", *page->successTipView()));
    lines.push_back(buttonLine("Back", *page->backButton()));
    lines.push_back(buttonLine("Continue", *page->continueButton()));
  } else if (auto error = s.template as<typename Pages::Error>()) {
    lines.push_back(photoLine("photo", *error->photoImageView()));
    lines.push_back(tipLine("tip", *error->errorView()));
    lines.push_back(buttonLine("Try again", *error->tryAgainButton()));
  } else if (auto failed = s.template as<typename Pages::Failed>()) {
    lines.push_back("plate " + failed->blackBackgroundView()->vlBackgroundColor()->token() + " at " +
                    rect(failed->blackBackgroundView()->frame()));
    lines.push_back(tipLine("tip", *failed->errorView()));
    lines.push_back(buttonLine("Try again", *failed->tryAgainButton()));
  } else if (auto generating = s.template as<typename Pages::Generating>()) {
    const auto& image = generating->loadingView();
    auto& layer = image->layer();
    auto spin = std::dynamic_pointer_cast<CABasicAnimation>(layer.animationForKey("spin"));
    lines.push_back("loading image " + (image->image() ? image->image()->name() : std::string("none")) + " at " +
                    rect(image->frame()));
    lines.push_back(spin ? "animation spin " + spin->keyPath + " by " + NSStringWithFormat("%.5f", spin->byValue) +
                               " every " + number(spin->duration) + " s, running, about " +
                               number(layer.position.x) + "," + number(layer.position.y)
                         : std::string("animation none"));
    lines.push_back("tip \"" + generating->descriptionLabel()->stringValue() + "\" at " +
                    rect(generating->descriptionLabel()->frame()));
    lines.push_back(buttonLine("Apply", *generating->applyButton()));
  } else if (auto ready = s.template as<typename Pages::Ready>()) {
    const auto& spinner = ready->previewLoadingSpinner();
    bool veiled = ready->previewOverlayView()->superview() != nullptr;
    lines.push_back("preview at " + rect(ready->videoPreviewController()->view()->frame()));
    lines.push_back(veiled ? "veil up, spinner " + std::string(spinner->isAnimating() ? "turning" : "still") +
                                 " at " + rect(spinner->frame())
                           : std::string("veil gone"));
    lines.push_back("description \"" + ready->descriptionLabel()->stringValue() + "\"");
    lines.push_back(buttonLine("Apply", *ready->applyButton()));
  }
  std::string reported = "reported:";
  for (const auto& r : s.flow->reported) reported += " " + r + ";";
  if (s.flow->reported.empty()) reported += " nothing";
  lines.push_back(reported);
  return lines;
}

template <class Pages, class Flow>
nlohmann::json set(const nlohmann::json& request) {
  auto& s = shown<Pages, Flow>();
  std::shared_ptr<NSImage> photo;
  if (request.contains("photo") && request["photo"].is_array() && request["photo"].size() == 2)
    photo = std::make_shared<NSImage>("photo", NSSize{request["photo"][0].get<double>(), request["photo"][1].get<double>()});
  std::optional<std::string> text;
  if (request.contains("text") && request["text"].is_string()) text = request["text"].get<std::string>();
  if (auto page = s.template as<typename Pages::Preview>()) {
    request.value("source", std::string()) == "uploaded" ? page->hasUploadedPhoto(photo) : page->hasTakenPhoto(photo);
  } else if (auto error = s.template as<typename Pages::Error>()) {
    error->setPhoto(photo, text);
  } else if (auto failed = s.template as<typename Pages::Failed>()) {
    failed->showErrorWithTipString(text);
  } else {
    return {{"error", "the page shown takes nothing from the flow"}};
  }
  return {{"lines", describe<Pages, Flow>()}};
}

template <class Pages, class Flow>
nlohmann::json click(const std::string& name) {
  auto& s = shown<Pages, Flow>();
  std::shared_ptr<VLButton> button;
  if (auto page = s.template as<typename Pages::Preview>())
    button = name == "Back" ? page->backButton() : name == "Continue" ? page->continueButton() : nullptr;
  else if (auto error = s.template as<typename Pages::Error>())
    button = name == "Try again" ? error->tryAgainButton() : nullptr;
  else if (auto failed = s.template as<typename Pages::Failed>())
    button = name == "Try again" ? failed->tryAgainButton() : nullptr;
  else if (auto generating = s.template as<typename Pages::Generating>())
    button = name == "Apply" ? generating->applyButton() : nullptr;
  else if (auto ready = s.template as<typename Pages::Ready>())
    button = name == "Apply" ? ready->applyButton() : nullptr;
  if (!button) return {{"error", "no button " + name + " on the page shown"}};
  button->performClick();
  return {{"lines", describe<Pages, Flow>()}};
}

// The service reports a frame-size change of a render of the scene.
void reportFrameSize(std::uint32_t scene) {
  ps_controls::fireSinks<ps::IPSRenderMgrSink>([scene](ps::IPSRenderMgrSink& sink) {
    auto* own = dynamic_cast<VLPSRenderSink*>(&sink);
    if (own && own->scene() == scene) sink.OnRenderFrameSizeChanged(nullptr);
  });
}

nlohmann::json host(const nlohmann::json& request, bool meeting) {
  auto event = request.value("event", std::string());
  std::string heard;
  if (event == "preview-ready" || event == "force-update") {
    if (!meeting && event == "force-update") return {{"error", "the meeting window posts force updates"}};
    if (meeting) {
      auto flags = event == "force-update" ? request.value("flags", std::uint64_t{0}) : kPreviewRedrawnFlag;
      auto targets = app_controls::postForceUpdateVideo(flags);
      heard = NSStringWithFormat("force update 0x%llx to %zu target(s)", static_cast<unsigned long long>(flags), targets);
    } else {
      reportFrameSize(kPreviewScene);
      heard = "frame size of scene 1";
    }
  } else if (event == "frame-size") {
    if (meeting) return {{"error", "the settings service reports frame sizes"}};
    auto scene = request.value("scene", std::uint32_t{kPreviewScene});
    reportFrameSize(scene);
    heard = "frame size of scene " + std::to_string(scene);
  } else {
    return {{"error", "unknown event " + event}};
  }
  // The render sink hands its report to the main queue.
  NSRunLoop::mainRunLoop().runUntilIdle();
  return {{"heard", heard}};
}

template <class Pages, class Flow>
nlohmann::json pages(const std::string& op, const nlohmann::json& request, bool meeting) {
  auto& s = shown<Pages, Flow>();
  if (op != "ra-pages-show") s.adoptWizardPage();
  if (op == "ra-pages-show") {
    if (!s.show(request.value("step", 0))) return {{"error", "no page of mine for that step (3, 4, 7, 8 or 9)"}};
  } else if (op == "ra-pages-host") {
    auto heard = host(request, meeting);
    if (heard.contains("error")) return heard;
    auto lines = describe<Pages, Flow>();
    lines.insert(lines.begin(), heard["heard"].get<std::string>());
    return {{"lines", lines}};
  } else if (!s.page) {
    return {{"error", "no page of steps 3, 4, 7, 8 or 9 is shown"}};
  } else if (op == "ra-pages-set") {
    return set<Pages, Flow>(request);
  } else if (op == "ra-pages-click") {
    return click<Pages, Flow>(request.value("button", std::string()));
  } else if (op == "ra-pages-width") {
    s.window->setFrame({s.window->frame().origin, {request.value("width", kWindowWidth), kWindowHeight}});
  }
  return {{"lines", describe<Pages, Flow>()}};
}

nlohmann::json pagesOp(const std::string& op, const nlohmann::json& request) {
  if (VLSettingHelper::isConfProcess()) return pages<MeetingPages, MeetingFlow>(op, request, true);
  return pages<MainPages, MainFlow>(op, request, false);
}

bool registerOp(const char* name) {
  return VeltSettingRegisterEffectsOp(
      name, [op = std::string(name)](VLVirtualEffectsMgrCore&, const nlohmann::json& r) { return pagesOp(op, r); });
}

const bool kPagesOps = registerOp("ra-pages-show") && registerOp("ra-pages") && registerOp("ra-pages-set") &&
                       registerOp("ra-pages-click") && registerOp("ra-pages-host") && registerOp("ra-pages-width");

}  // namespace
