#pragma once

// The flow's photo error (step 3), photo preview (4), generating (7), ready
// (8) and creation-failed (9) pages on screen: their buttons clicked by
// title, their window resized, and each page as lines of what it shows.

#include <memory>
#include <string>
#include <vector>

#include "AppKit/CABasicAnimation.h"
#include "Foundation/NSString.h"
#include "testing/Realistic/RealisticAvatarStepTestApi.h"

namespace velt_testing {

template <class Copy>
class RAResultPageTestApi {
 public:
  using Steps = RealisticAvatarStepTestApi<Copy>;
  using Pack = typename Copy::Pack;
  using Lines = Result<std::vector<std::string>>;
  static constexpr double kWindowHeight = 700;

  RAResultPageTestApi() {
    adopt<typename Pack::PhotoError>(3) || adopt<typename Pack::PhotoPreview>(4) ||
        adopt<typename Pack::Generating>(7) || adopt<typename Pack::Ready>(8) ||
        adopt<typename Pack::CreationFailed>(9);
  }
  // 3, 4, 7, 8 or 9; 0 when none of them is on screen.
  int step() const { return step_; }

  // The page laid out, a line for each of its parts; "no page shown" without one.
  std::vector<std::string> lines() {
    if (!page_) return {"no page shown"};
    Steps::layOut(window_);
    std::vector<std::string> out{"step " + std::to_string(step_) + " " + page_->className() + ", page " +
                                 rect(page_->view()->frame())};
    if (auto page = as<typename Pack::PhotoPreview>()) {
      out.push_back(photoLine("photo", *page->photoImageView()));
      out.push_back(tipLine("tip", *page->successTipView()));
      out.push_back(buttonLine("Back", *page->backButton()));
      out.push_back(buttonLine("Continue", *page->continueButton()));
    } else if (auto error = as<typename Pack::PhotoError>()) {
      out.push_back(photoLine("photo", *error->photoImageView()));
      out.push_back(tipLine("tip", *error->errorView()));
      out.push_back(buttonLine("Try again", *error->tryAgainButton()));
    } else if (auto failed = as<typename Pack::CreationFailed>()) {
      out.push_back("plate " + failed->blackBackgroundView()->vlBackgroundColor()->token() + " at " +
                    rect(failed->blackBackgroundView()->frame()));
      out.push_back(tipLine("tip", *failed->errorView()));
      out.push_back(buttonLine("Try again", *failed->tryAgainButton()));
    } else if (auto generating = as<typename Pack::Generating>()) {
      const auto& image = generating->loadingView();
      auto& layer = image->layer();
      auto spin = std::dynamic_pointer_cast<CABasicAnimation>(layer.animationForKey("spin"));
      out.push_back("loading image " + (image->image() ? image->image()->name() : std::string("none")) + " at " +
                    rect(image->frame()));
      out.push_back(spin ? "animation spin " + spin->keyPath + " by " + NSStringWithFormat("%.5f", spin->byValue) +
                               " every " + number(spin->duration) + " s, running, about " + number(layer.position.x) +
                               "," + number(layer.position.y)
                         : std::string("animation none"));
      out.push_back("tip \"" + generating->descriptionLabel()->stringValue() + "\" at " +
                    rect(generating->descriptionLabel()->frame()));
      out.push_back(buttonLine("Apply", *generating->applyButton()));
    } else if (auto ready = as<typename Pack::Ready>()) {
      const auto& spinner = ready->previewLoadingSpinner();
      bool veiled = ready->previewOverlayView()->superview() != nullptr;
      out.push_back("preview at " + rect(ready->videoPreviewController()->view()->frame()));
      out.push_back(veiled ? "veil up, spinner " + std::string(spinner->isAnimating() ? "turning" : "still") + " at " +
                                 rect(spinner->frame())
                           : std::string("veil gone"));
      out.push_back("description \"" + ready->descriptionLabel()->stringValue() + "\"");
      out.push_back(buttonLine("Apply", *ready->applyButton()));
    }
    return out;
  }

  // Back, Continue (4), "Try again" (3, 9) or Apply (7, 8); then the lines.
  Lines click(const std::string& name) {
    if (!page_) return none();
    std::shared_ptr<VLButton> button;
    if (auto page = as<typename Pack::PhotoPreview>())
      button = name == "Back" ? page->backButton() : name == "Continue" ? page->continueButton() : nullptr;
    else if (auto error = as<typename Pack::PhotoError>())
      button = name == "Try again" ? error->tryAgainButton() : nullptr;
    else if (auto failed = as<typename Pack::CreationFailed>())
      button = name == "Try again" ? failed->tryAgainButton() : nullptr;
    else if (auto generating = as<typename Pack::Generating>())
      button = name == "Apply" ? generating->applyButton() : nullptr;
    else if (auto ready = as<typename Pack::Ready>())
      button = name == "Apply" ? ready->applyButton() : nullptr;
    if (!button) return Lines::refused("no button " + name + " on the page shown");
    button->performClick();
    return lines();
  }

  // The page's window made that wide; then the lines.
  Lines resize(double width) {
    if (!page_) return none();
    window_->setFrame({window_->frame().origin, {width, kWindowHeight}});
    return lines();
  }

  static std::string number(double value) { return NSStringWithFormat("%g", value); }
  static std::string rect(const NSRect& r) {
    return number(r.origin.x) + "," + number(r.origin.y) + " " + number(r.size.width) + " x " + number(r.size.height);
  }

 private:
  static Lines none() { return Lines::refused("no page of steps 3, 4, 7, 8 or 9 is shown"); }

  template <class Page>
  std::shared_ptr<Page> as() const {
    return std::dynamic_pointer_cast<Page>(page_);
  }
  template <class Page>
  bool adopt(int step) {
    auto page = Steps::template onScreen<Page>();
    if (!page) return false;
    step_ = step;
    page_ = page;
    window_ = page->view()->window();
    return true;
  }

  template <class Tip>
  static std::string tipLine(const char* name, Tip& tip) {
    const auto& icon = tip.imageView()->image();
    return std::string(name) + (tip.isHidden() ? " hidden" : " shown") + ", icon " +
           (icon && !tip.imageView()->isHidden() ? icon->name() : "none") + ", \"" + tip.label()->stringValue() +
           "\" at " + rect(tip.frame());
  }
  static std::string buttonLine(const char* name, const VLButton& button) {
    return std::string(name) + " \"" + button.title() + "\"" + (button.isHidden() ? " hidden" : " shown") +
           (button.isEnabled() ? " enabled" : " disabled") + (button.hasAction() ? "" : " without action") + " at " +
           rect(button.frame());
  }
  static std::string photoLine(const char* name, const NSImageView& view) {
    const auto& image = view.image();
    return std::string(name) + " " +
           (image ? number(image->size().width) + " x " + number(image->size().height) : std::string("none")) +
           " in a box at " + rect(view.frame());
  }

  int step_ = 0;
  std::shared_ptr<NSWindow> window_;
  std::shared_ptr<VLBaseViewController> page_;
};

}  // namespace velt_testing
