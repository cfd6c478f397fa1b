// Effects operations for the camera appearance panel's content in the
// process the host plays. "ra-panel-content" answers each row (shown,
// enabled, on), the sliders (value, shown, enabled) and the mode pop-up
// (selected, shown, enabled); "ra-panel-toggle" (name), "ra-panel-slider"
// (name, value) and "ra-panel-mode" (mode) play the user on it;
// "keyboard-access" (on) says whether full keyboard access is on.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Base/VLSettingHelper.h"
#include "Starling/VLBaseView.h"
#include "VeltSettingEffectsHook.h"

namespace {

// The content of the visible panel window, the front one first.
template <class Controller>
std::shared_ptr<Controller> shownContent() {
  // The list is walked from its end, so the last window wins. A visible window whose content view
  // or controller is of another type is passed over and the search goes on behind it, which lets
  // another window sit in front of the panel.
  auto windows = NSApplication::shared().windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (!(*it)->isVisible()) continue;
    auto root = std::dynamic_pointer_cast<VLBaseView>((*it)->contentView());
    if (auto content = root ? std::dynamic_pointer_cast<Controller>(root->controller()) : nullptr) return content;
  }
  return nullptr;
}

nlohmann::json describeRow(const std::shared_ptr<VLVEVideoSettingItem>& row) {
  return {{"title", row->titleLabel()->stringValue()},
          {"shown", !row->isHidden()},
          {"enabled", row->enabled()},
          {"on", row->toggleView()->boolValue()}};
}
nlohmann::json describeSlider(const std::shared_ptr<PVLSliderView>& slider) {
  return {{"value", slider->intValue()}, {"shown", !slider->isHidden()}, {"enabled", slider->isEnabled()}};
}

// A template because the panel has two controller classes, one for each kind of process. Both must
// offer the same getters used here, or registerOp will not compile.
template <class Controller>
nlohmann::json describe(Controller& c) {
  // The selected index is used directly on the item list below, so the pop-up has to have a
  // selected item when this runs.
  const auto& popUp = c.lightAdaptionPopUpButton();
  return {{"content",
           {{"rows",
             {describeRow(c.touchUpItem()), describeRow(c.lightAdaptionItem()), describeRow(c.portraitLightingItem()),
              describeRow(c.autoFrameItem())}},
            {"touchUpSlider", describeSlider(c.touchUpSlider())},
            {"lowLightSlider", describeSlider(c.lightAdaptionSlider())},
            {"mode",
             {{"selected", popUp->items()[popUp->selectedIndex()]->label()},
              {"shown", !popUp->isHidden()},
              {"enabled", popUp->isEnabled()}}}}}};
}

// Runs one operation against the panel content of the given controller type. Successful changes
// answer an empty object, so send "ra-panel-content" afterwards to see their effect.
template <class Controller>
nlohmann::json contentOp(const std::string& op, const nlohmann::json& request) {
  // Handled before the panel is looked up because it changes the application and not the panel, so
  // it works with no panel open. Leaving out "on" turns full keyboard access off.
  if (op == "keyboard-access") {
    NSApplication::shared().setFullKeyboardAccessEnabledForTesting(request.value("on", false));
    return nlohmann::json::object();
  }
  auto content = shownContent<Controller>();
  if (!content) return {{"error", "no camera appearance panel is shown"}};
  auto& c = *content;
  if (op == "ra-panel-content") return describe(c);
  if (op == "ra-panel-toggle") {
    auto name = request.value("name", std::string());
    // Maps the request's name to a row, and any other name to null, which the next check turns
    // into a list of the accepted names. For example, "low-light" gives the light adaption row.
    auto row = name == "touch-up"       ? c.touchUpItem()
               : name == "low-light"    ? c.lightAdaptionItem()
               : name == "portrait"     ? c.portraitLightingItem()
               : name == "auto-framing" ? c.autoFrameItem()
                                        : nullptr;
    if (!row) return {{"error", "touch-up, low-light, portrait or auto-framing"}};
    // The toggle below is a direct call, so this check keeps it to what a user could do: a hidden
    // or disabled row cannot be clicked.
    if (row->isHidden() || !row->enabled()) return {{"error", name + " is hidden or disabled"}};
    row->toggleView()->toggleForTesting();
    return nlohmann::json::object();
  }
  if (op == "ra-panel-slider") {
    auto name = request.value("name", std::string());
    // Only two of the four rows have a slider, so "portrait" and "auto-framing" are refused here
    // although "ra-panel-toggle" accepts them.
    auto slider = name == "touch-up" ? c.touchUpSlider() : name == "low-light" ? c.lightAdaptionSlider() : nullptr;
    if (!slider) return {{"error", "touch-up or low-light"}};
    if (slider->isHidden() || !slider->isEnabled()) return {{"error", name + " slider is hidden or disabled"}};
    // A request without "value" moves the slider to 0.
    slider->moveForTesting(request.value("value", 0.0), true);
    return nlohmann::json::object();
  }
  if (op == "ra-panel-mode") {
    auto mode = request.value("mode", std::string());
    if (mode != "auto" && mode != "manual") return {{"error", "auto or manual"}};
    const auto& popUp = c.lightAdaptionPopUpButton();
    if (popUp->isHidden() || !popUp->isEnabled()) return {{"error", "the mode is hidden or disabled"}};
    // The pop-up is picked by position, so "auto" must stay its item 0 and "manual" its item 1.
    // With {"mode": "manual"} the pick is item 1. Reordering the items would swap the meanings
    // without any error.
    popUp->pickForTesting(mode == "auto" ? 0 : 1);
    return nlohmann::json::object();
  }
  return {{"error", "unknown operation " + op}};
}

bool registerOp(const char* name) {
  // The lambda keeps the bare pointer, not a copy of the text, so name must live as long as the
  // registration. The string literals passed below do.
  return VeltSettingRegisterEffectsOp(name, [name](VLVirtualEffectsMgrCore&, const nlohmann::json& r) {
    // The kind of process is checked on each request rather than at registration, which happens
    // during static initialisation, before the host has a part to play. It picks which controller
    // class shownContent() looks for.
    return VLSettingHelper::isConfProcess() ? contentOp<VLRAAppearanceSettingsViewController>(name, r)
                                            : contentOp<VLSTRealisticAvatarAppearanceSettingsViewController>(name, r);
  });
}

// The five names must match the strings compared in contentOp(); a name registered here without a
// branch there would answer "unknown operation", or the missing-panel error when no panel is up.
const bool kContentOps = registerOp("ra-panel-content") && registerOp("ra-panel-toggle") &&
                         registerOp("ra-panel-slider") && registerOp("ra-panel-mode") && registerOp("keyboard-access");

}  // namespace
