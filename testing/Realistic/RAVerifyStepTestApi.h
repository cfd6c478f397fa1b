#pragma once

// The flow's likeness-check step (5) on screen: its buttons pressed by
// title, and its state.

#include <memory>
#include <string>
#include <utility>

#include "testing/Realistic/RealisticAvatarStepTestApi.h"

namespace velt_testing {

template <class Copy>
class RAVerifyStepTestApi {
 public:
  using Steps = RealisticAvatarStepTestApi<Copy>;
  using Page = typename Copy::Pack::VerifyIdentity;

  RAVerifyStepTestApi() : page_(Steps::template onScreen<Page>()) {}
  // A page a test shows in a window of its own.
  explicit RAVerifyStepTestApi(std::shared_ptr<Page> page) : page_(std::move(page)) {}
  bool shown() const { return page_ != nullptr; }

  // The shown buttons in this order.
  std::shared_ptr<VLButton> button(const std::string& title) const {
    return title == "Start"       ? page_->startButton()
           : title == "Back"      ? page_->backButton()
           : title == "Continue"  ? page_->continueButton()
           : title == "Try again" ? page_->tryAgainButton()
                                  : nullptr;
  }

  Result<RAVerifyState> state() const {
    static constexpr const char* kStatusNames[] = {"start", "verifying", "success", "failure"};
    if (!page_) return Result<RAVerifyState>::refused("step 5 is not shown");
    auto& page = *page_;
    RAVerifyState s;
    s.className = page.className();
    for (const char* name : {"Start", "Back", "Continue", "Try again"})
      if (auto b = button(name); !b->isHidden()) s.buttons.push_back({name, b->isEnabled()});
    auto& tip = *page.tipView();
    const auto& icon = tip.imageView();
    s.status = page.pageStatus().value_or(-1);
    s.statusName = s.status >= 0 && s.status <= 3 ? kStatusNames[s.status] : "none";
    s.shown = page.hasAppeared();
    s.tipHidden = tip.isHidden();
    s.tipText = tip.label()->stringValue();
    s.tipIcon = icon->isHidden() || !icon->image() ? "" : icon->image()->name();
    s.movement = page.currentVerifyMode();
    s.pool = page.modes();
    s.enabled = page.bioInfoVerifyEnabled();
    s.timeout = page.hasPendingTimeout();
    s.continuation = page.hasPendingContinuation();
    return s;
  }

  // Start, Back, Continue or "Try again", when shown and enabled.
  Result<> click(const std::string& title) {
    if (!page_) return Result<>::refused("step 5 is not shown");
    auto b = button(title);
    if (!b) return Result<>::refused("no button " + title);
    if (b->isHidden() || !b->isEnabled())
      return Result<>::refused(title + " is " + (b->isHidden() ? "hidden" : "disabled"));
    b->performClick();
    return Result<>::done();
  }

 private:
  std::shared_ptr<Page> page_;
};

}  // namespace velt_testing
