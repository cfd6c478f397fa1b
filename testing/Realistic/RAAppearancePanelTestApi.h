/*
 * Finds the appearance content once, at construction, and then works its controls directly. Every
 * operation first checks that content was found, then that the name is known, then that the
 * control is visible and enabled, and answers a refusal with the reason at the first check that
 * fails. state() skips the last check and reports hidden and disabled controls with their flags.
 */
#pragma once

// The camera appearance panel's content in the front visible panel window:
// its rows flipped and sliders moved by name, its low-light mode chosen,
// and what each control shows.

#include <memory>
#include <string>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Starling/VLBaseView.h"
#include "testing/Realistic/RealisticAvatarRecords.h"
#include "testing/Result.h"

namespace velt_testing {

template <class Copy>
class RAAppearancePanelTestApi {
 public:
  using Content = typename Copy::Pack::AppearanceContent;

  // The search is not repeated: a panel opened later needs a new object, and content once found is
  // kept alive here, so shown() stays true even after its window closes.
  RAAppearancePanelTestApi() {
    auto windows = NSApplication::shared().windows();
    // Walks the window list from its end and stops at the first visible window whose root view has
    // a Content controller. A window with another kind of root or controller leaves content_ null,
    // and the walk goes on.
    for (auto it = windows.rbegin(); it != windows.rend() && !content_; ++it) {
      if (!(*it)->isVisible()) continue;
      auto root = std::dynamic_pointer_cast<VLBaseView>((*it)->contentView());
      content_ = root ? std::dynamic_pointer_cast<Content>(root->controller()) : nullptr;
    }
  }
  bool shown() const { return content_ != nullptr; }

  Result<RAContentState> state() const {
    if (!content_) return none<RAContentState>();
    auto& c = *content_;
    const auto& popUp = c.lightAdaptionPopUpButton();
    // The four rows come in a fixed order: touch-up, low-light, portrait, auto-framing. Callers
    // that read them by place depend on it.
    return RAContentState{
        {row(c.touchUpItem()), row(c.lightAdaptionItem()), row(c.portraitLightingItem()), row(c.autoFrameItem())},
        slider(c.touchUpSlider()),
        slider(c.lightAdaptionSlider()),
        {popUp->items()[popUp->selectedIndex()]->label(), !popUp->isHidden(), popUp->isEnabled()}};
  }

  // touch-up, low-light, portrait or auto-framing.
  Result<> toggle(const std::string& name) {
    if (!content_) return none<void>();
    auto& c = *content_;
    auto item = name == "touch-up"       ? c.touchUpItem()
                : name == "low-light"    ? c.lightAdaptionItem()
                : name == "portrait"     ? c.portraitLightingItem()
                : name == "auto-framing" ? c.autoFrameItem()
                                         : nullptr;
    // An unknown name falls through to nullptr and is refused with the list of accepted names.
    if (!item) return Result<>::refused("touch-up, low-light, portrait or auto-framing");
    // The hook is called on the toggle view directly, so this check is what keeps a row the user
    // could not reach from being flipped.
    if (item->isHidden() || !item->enabled()) return Result<>::refused(name + " is hidden or disabled");
    item->toggleView()->toggleForTesting();
    return Result<>::done();
  }

  // touch-up or low-light.
  Result<> slide(const std::string& name, double value) {
    if (!content_) return none<void>();
    auto& c = *content_;
    auto s = name == "touch-up" ? c.touchUpSlider() : name == "low-light" ? c.lightAdaptionSlider() : nullptr;
    if (!s) return Result<>::refused("touch-up or low-light");
    if (s->isHidden() || !s->isEnabled()) return Result<>::refused(name + " slider is hidden or disabled");
    // The value is handed on as given; no range is checked here.
    s->moveForTesting(value, true);
    return Result<>::done();
  }

  // auto or manual.
  Result<> setMode(const std::string& mode) {
    if (!content_) return none<void>();
    if (mode != "auto" && mode != "manual") return Result<>::refused("auto or manual");
    const auto& popUp = content_->lightAdaptionPopUpButton();
    if (popUp->isHidden() || !popUp->isEnabled()) return Result<>::refused("the mode is hidden or disabled");
    // Picks by place and not by label, so entry 0 of the pop-up must stay the automatic mode and
    // entry 1 the manual one.
    popUp->pickForTesting(mode == "auto" ? 0 : 1);
    return Result<>::done();
  }

 private:
  // A template because each caller returns a Result of its own type, while the refusal text stays
  // the same.
  template <class T>
  static Result<T> none() {
    return Result<T>::refused("no camera appearance panel is shown");
  }
  static RAContentRow row(const std::shared_ptr<VLVEVideoSettingItem>& r) {
    return {r->titleLabel()->stringValue(), !r->isHidden(), r->enabled(), r->toggleView()->boolValue()};
  }
  static RAContentControl slider(const std::shared_ptr<PVLSliderView>& s) {
    // The value is read through intValue and given as text, so a slider at 40 reads "40".
    return {std::to_string(s->intValue()), !s->isHidden(), s->isEnabled()};
  }

  std::shared_ptr<Content> content_;
};

}  // namespace velt_testing
