// The realistic-avatar flow's photo preview (step 4), photo error (3),
// generating (7), ready (8) and creation-failed (9) pages of this process's
// copy, as operations of the effects hook, on the page on screen (the
// wizard's, or the one ra-page shows alone): "ra-pages" answers what it
// shows; "ra-pages-click" (button Back, Continue, "Try again" or Apply)
// clicks it; "ra-pages-host" plays the host (event preview-ready,
// force-update with flags, frame-size with scene); "ra-pages-width" (width)
// resizes its window. Each answers {"lines": [...]}, the page as "ra-pages"
// prints it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/SimulatedHost.h"
#include "AppKit/CABasicAnimation.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Base/VLSettingHelper.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSString.h"
#include "SettingsServiceClient/VLPSRenderSink.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLPlainWindow.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingRAPageOnScreen.h"
#include "ps/Controls.h"

namespace {

// Used when ra-pages-width names no width. The height below is applied on every such request,
// whatever height the window had.
constexpr double kWindowWidth = 684;
constexpr double kWindowHeight = 700;
// What preview-ready posts in the meeting process; a force-update request must pass its own flags
// to get the same effect.
constexpr std::uint64_t kPreviewRedrawnFlag = 0x200000;
// The scene of preview-ready in the main process, and of a frame-size request that names none.
constexpr std::uint32_t kPreviewScene = 1;

// %g keeps six significant digits and drops trailing zeros, so 684.0 prints as "684" and 12.5 as
// "12.5", which keeps the lines short and steady to compare.
std::string number(double value) { return NSStringWithFormat("%g", value); }
// Origin first, then size: "0,0 684 x 700".
std::string rect(const NSRect& r) {
  return number(r.origin.x) + "," + number(r.origin.y) + " " + number(r.size.width) + " x " + number(r.size.height);
}

// The templates below reach the page classes only through these five aliases, so this struct and
// MainPages must offer the same names, and the classes behind each alias the same accessors.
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

// The page of these five on screen, the wizard's or the one ra-page shows
// alone, found afresh for each operation.
template <class Pages>
struct Shown {
  // Stays 0 while no page is found.
  int step = 0;
  std::shared_ptr<NSWindow> window;
  // Shares ownership, so the page lives at least until the next find, even if an operation takes
  // it off the screen.
  std::shared_ptr<VLBaseViewController> page;

  // Null both when there is no page and when the page is of another class, which lets describe and
  // click try the classes one after another.
  template <class Page>
  std::shared_ptr<Page> as() const {
    return std::dynamic_pointer_cast<Page>(page);
  }
  // A page whose view is in no window is left as it is.
  void layout() {
    if (window && window->contentView()) vl_layoutConstraints(window->contentView());
  }
  // Takes the page and its window if one of this class is on screen. Otherwise it changes nothing
  // and answers false, so that find can go on to the next class.
  template <class Page>
  bool adopt(int wanted) {
    auto onScreen = VeltSettingRAPageOnScreen<Page>();
    if (!onScreen) return false;
    step = wanted;
    page = onScreen;
    window = onScreen->view()->window();
    return true;
  }
  // Clears the old result first; otherwise a page that has gone would still be described and
  // clicked when none of the five is on screen.
  void find() {
    *this = {};
    // The chain stops at the first page found. Should two be on screen, the one with the lower
    // step is taken.
    adopt<typename Pages::Error>(3) || adopt<typename Pages::Preview>(4) || adopt<typename Pages::Generating>(7) ||
        adopt<typename Pages::Ready>(8) || adopt<typename Pages::Failed>(9);
  }
};

// pages fills this through find, and describe and click then read the same result without a search
// of their own.
template <class Pages>
Shown<Pages>& shown() {
  static Shown<Pages> s;  // main thread only, as the hook is
  return s;
}

// The icon is named only if there is an image and its view is visible; a hidden icon prints as
// "none". Text and frame are printed for a hidden tip too.
template <class Tip>
std::string tipLine(const char* name, Tip& tip) {
  const auto& icon = tip.imageView()->image();
  return std::string(name) + (tip.isHidden() ? " hidden" : " shown") + ", icon " +
         (icon && !tip.imageView()->isHidden() ? icon->name() : "none") + ", \"" + tip.label()->stringValue() +
         "\" at " + rect(tip.frame());
}
// The name is the one the caller knows the button by, and the quoted title is what it really
// shows. "without action" is added only when the button has none, as in: Apply "Apply" shown
// enabled without action at 0,0 90 x 32.
std::string buttonLine(const char* name, const VLButton& button) {
  return std::string(name) + " \"" + button.title() + "\"" + (button.isHidden() ? " hidden" : " shown") +
         (button.isEnabled() ? " enabled" : " disabled") + (button.hasAction() ? "" : " without action") + " at " +
         rect(button.frame());
}
// Gives the image's own size beside the frame of its view, so scaling can be seen: "photo 1280 x
// 720 in a box at 0,0 320 x 180".
std::string photoLine(const char* name, const NSImageView& view) {
  const auto& image = view.image();
  return std::string(name) + " " +
         (image ? number(image->size().width) + " x " + number(image->size().height) : std::string("none")) +
         " in a box at " + rect(view.frame());
}

// Prints a first line common to the five pages, then the lines of the one class that matches. It
// works on the page already found and does not search again.
template <class Pages>
std::vector<std::string> describe() {
  auto& s = shown<Pages>();
  // Reached without a page only through ra-pages-host; pages refuses the other operations before
  // they get here.
  if (!s.page) return {"no page shown"};
  // The frames printed below are right only after this pass, above all when the window has just
  // been resized.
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
    // The cast gives null both when no animation runs under this key and when it is of another
    // kind; both print as "animation none".
    auto spin = std::dynamic_pointer_cast<CABasicAnimation>(layer.animationForKey("spin"));
    lines.push_back("loading image " + (image->image() ? image->image()->name() : std::string("none")) + " at " +
                    rect(image->frame()));
    // The by value has five fixed decimals, so 1.5 prints as 1.50000, while the duration and the
    // layer's position go through number.
    lines.push_back(spin ? "animation spin " + spin->keyPath + " by " + NSStringWithFormat("%.5f", spin->byValue) +
                               " every " + number(spin->duration) + " s, running, about " +
                               number(layer.position.x) + "," + number(layer.position.y)
                         : std::string("animation none"));
    lines.push_back("tip \"" + generating->descriptionLabel()->stringValue() + "\" at " +
                    rect(generating->descriptionLabel()->frame()));
    lines.push_back(buttonLine("Apply", *generating->applyButton()));
  } else if (auto ready = s.template as<typename Pages::Ready>()) {
    const auto& spinner = ready->previewLoadingSpinner();
    // The veil counts as gone once it has left its parent view, not when it is merely hidden. The
    // spinner is described only while the veil is up.
    bool veiled = ready->previewOverlayView()->superview() != nullptr;
    lines.push_back("preview at " + rect(ready->videoPreviewController()->view()->frame()));
    lines.push_back(veiled ? "veil up, spinner " + std::string(spinner->isAnimating() ? "turning" : "still") +
                                 " at " + rect(spinner->frame())
                           : std::string("veil gone"));
    lines.push_back("description \"" + ready->descriptionLabel()->stringValue() + "\"");
    lines.push_back(buttonLine("Apply", *ready->applyButton()));
  }
  return lines;
}

// Each page accepts only its own button names, matched exactly, so "Apply" on the photo preview is
// an error and not a click elsewhere.
template <class Pages>
nlohmann::json click(const std::string& name) {
  auto& s = shown<Pages>();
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
  // The page is not looked up again after the click. The lines tell what became of the page that
  // was clicked, even if the flow has moved on; the next operation finds the new page.
  return {{"lines", describe<Pages>()}};
}

// The service reports a frame-size change of a render of the scene.
void reportFrameSize(std::uint32_t scene) {
  // The report is offered to every registered render sink. The cast passes over sinks of other
  // classes and the scene test over sinks of other renders, so only those drawing this scene hear
  // it.
  ps_controls::fireSinks<ps::IPSRenderMgrSink>([scene](ps::IPSRenderMgrSink& sink) {
    auto* own = dynamic_cast<VLPSRenderSink*>(&sink);
    if (own && own->scene() == scene) sink.OnRenderFrameSizeChanged(nullptr);
  });
}

// Plays one event of the host and answers what was sent, or an error. The two processes learn of a
// ready preview in different ways: the meeting one by a forced video update, the main one by a
// frame-size report.
nlohmann::json host(const nlohmann::json& request, bool meeting) {
  auto event = request.value("event", std::string());
  std::string heard;
  if (event == "preview-ready" || event == "force-update") {
    if (!meeting && event == "force-update") return {{"error", "the meeting window posts force updates"}};
    if (meeting) {
      // A force-update without flags posts 0; preview-ready ignores any flags in the request.
      auto flags = event == "force-update" ? request.value("flags", std::uint64_t{0}) : kPreviewRedrawnFlag;
      auto targets = app_controls::postForceUpdateVideo(flags);
      // The cast matches %llx, as a 64-bit integer need not be an unsigned long long. One target
      // reached by the preview flag reads "force update 0x200000 to 1 target(s)".
      heard = NSStringWithFormat("force update 0x%llx to %zu target(s)", static_cast<unsigned long long>(flags), targets);
    } else {
      reportFrameSize(kPreviewScene);
      // The scene number is written out in this text, so it has to follow kPreviewScene if that
      // changes.
      heard = "frame size of scene 1";
    }
  } else if (event == "frame-size") {
    if (meeting) return {{"error", "the settings service reports frame sizes"}};
    // The braces make the default a std::uint32_t, and value() takes its result type from the
    // default.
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

// Runs one operation: find the page, act, then describe. "ra-pages" has no branch of its own and
// goes straight to the description.
template <class Pages>
nlohmann::json pages(const std::string& op, const nlohmann::json& request, bool meeting) {
  auto& s = shown<Pages>();
  s.find();
  if (op == "ra-pages-host") {
    // Host events are played even with no page on screen. The answer then holds what was sent,
    // followed by "no page shown".
    auto heard = host(request, meeting);
    if (heard.contains("error")) return heard;
    auto lines = describe<Pages>();
    // What was sent goes in front of the page's own lines.
    lines.insert(lines.begin(), heard["heard"].get<std::string>());
    return {{"lines", lines}};
  } else if (!s.page) {
    return {{"error", "no page of steps 3, 4, 7, 8 or 9 is shown"}};
  } else if (op == "ra-pages-click") {
    return click<Pages>(request.value("button", std::string()));
  } else if (op == "ra-pages-width") {
    // The origin stays where it was. describe lays the page out again at the new size before it
    // prints.
    s.window->setFrame({s.window->frame().origin, {request.value("width", kWindowWidth), kWindowHeight}});
  }
  return {{"lines", describe<Pages>()}};
}

// The process kind selects the page classes at compile time and is also passed as a flag, because
// host is not a template.
nlohmann::json pagesOp(const std::string& op, const nlohmann::json& request) {
  if (VLSettingHelper::isConfProcess()) return pages<MeetingPages>(op, request, true);
  return pages<MainPages>(op, request, false);
}

// One handler serves the four names. The name is copied into the lambda as a string, and pages
// tells the operations apart by it.
bool registerOp(const char* name) {
  return VeltSettingRegisterEffectsOp(
      name, [op = std::string(name)](VLVirtualEffectsMgrCore&, const nlohmann::json& r) { return pagesOp(op, r); });
}

// Registered in this order as the constant is initialised; a registration that returns false stops
// those after it.
const bool kPagesOps = registerOp("ra-pages") && registerOp("ra-pages-click") && registerOp("ra-pages-host") &&
                       registerOp("ra-pages-width");

}  // namespace
