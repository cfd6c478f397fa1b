/*
 * Looks up the photo step once, at construction, and reaches the camera menu and the appearance
 * panel through it. Button clicks act on the step's own controls, while panel keys and clicks are
 * sent as events through the application, so they take the route of real input. The panel calls
 * share panelMade(), which tells a missing step from a panel that was never opened. chooseMenu
 * needs no step, since it works on whichever menu is on top.
 */
#pragma once

// The flow's photo step (2) on screen and its camera appearance panel: the
// step's buttons clicked by name, its camera menu chosen from by title, the
// panel's Escape and clicks in, off and around it, and what both show.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSEvent.h"
#include "Starling/VLHMenu.h"
#include "testing/Realistic/RealisticAvatarStepTestApi.h"

namespace velt_testing {

template <class Copy>
class RAPhotoStepTestApi {
 public:
  using Steps = RealisticAvatarStepTestApi<Copy>;
  using Step = typename Copy::Pack::UploadPhoto;
  // Where a click lands: in the panel, off it in no window, on its anchor,
  // at a point of the host window.
  enum class Where { Inside, Outside, Anchor, Host };
  // Where Outside presses: this far past the panel's corner.
  static constexpr double kOutsideOffset = 50;

  // The step found here is held for the object's life; if another step comes on screen, a new
  // object is needed to see it.
  RAPhotoStepTestApi() : step_(Steps::template onScreen<Step>()) {}
  bool shown() const { return step_ != nullptr; }

  Result<RAPhotoStepState> state() const {
    if (!step_) return none<RAPhotoStepState>();
    auto& step = *step_;
    // The error tip's visibility alone decides which tip is reported, and the text is read from
    // the same view, so tip and tipText agree.
    bool warning = !step.errorTipView()->isHidden();
    RAPhotoStepState s;
    s.className = step.className();
    s.tip = warning ? "warning" : "information";
    s.tipText = (warning ? step.errorTipView() : step.infoTipView())->label()->stringValue();
    s.take = step.takePhotoButton()->isEnabled();
    s.upload = step.uploadPhotoButton()->isEnabled();
    // No window controller means the panel was never opened; one that exists but is not showing
    // means it was closed again.
    s.panel = !step.appearanceWCIfMade() ? "never opened" : step.appearanceWCIfMade()->isShowing() ? "shown" : "closed";
    // With no menu made, the menu fields keep their initial values. Once there is one, its items
    // are listed even while it is not showing. The last value of each item is the negated
    // canSelect, so true marks an item that cannot be chosen.
    if (const auto& m = step.cameraListMenu()) {
      s.menuShown = m->isShowing();
      for (const auto& item : m->items()) s.menu.push_back({item->title(), item->checked(), !item->canSelect()});
    }
    return s;
  }

  // camera, settings, "Upload photo" or "Take photo".
  Result<> click(const std::string& name) {
    if (!step_) return none<void>();
    std::shared_ptr<VLButton> button = name == "camera"         ? step_->cameraDropdownButton()
                                       : name == "settings"     ? step_->settingsButton()
                                       : name == "Upload photo" ? step_->uploadPhotoButton()
                                       : name == "Take photo"   ? step_->takePhotoButton()
                                                                : nullptr;
    if (!button) return Result<>::refused("the photo step has camera, settings, \"Upload photo\" and \"Take photo\"");
    if (!button->isEnabled()) return Result<>::refused(name + " is disabled");
    button->performClick();
    return Result<>::done();
  }

  // An item of the camera menu shown, whichever step opened it.
  static Result<> chooseMenu(const std::string& title) {
    // Takes the top shown menu, which is not compared with the step's cameraListMenu that state()
    // reads.
    auto menu = VLHMenu::topShownMenuForTesting();
    if (!menu) return Result<>::refused("no camera menu is shown");
    if (!menu->chooseItemForTesting(title)) return Result<>::refused("\"" + title + "\" cannot be chosen in the menu");
    return Result<>::done();
  }

  Result<RAPanelState> panel() const {
    auto made = panelMade();
    // The refusal is built anew because the two Result types differ; only its text carries over.
    if (!made) return Result<RAPanelState>::refused(made.refusal());
    auto& controller = *made.value();
    auto window = controller.window();
    auto host = controller.hostWindow();
    NSRect f = window->frame();
    RAPanelState s;
    s.visible = controller.isShowing();
    s.x = f.origin.x;
    s.y = f.origin.y;
    s.width = f.size.width;
    s.height = f.size.height;
    s.panelWidth = controller.panelWidth();
    // The parent is the window that the panel is attached to now, while the host is the one its
    // controller names. They are reported apart so that a panel detached from its host can be
    // told; either reads "none" when null.
    s.parent = window->parentWindow() ? window->parentWindow()->title() : std::string("none");
    s.host = host ? host->title() : std::string("none");
    for (const auto& row : controller.appearanceVC()->rows())
      s.rows.push_back({row->titleLabel()->stringValue(), row->enabled(), !row->helpButton()->isHidden()});
    // The outer loop runs over the focus views, so titles come out in focus order and not in row
    // order. With rows A, B, C and focus views C, x, A, the result is C, A: a view that is not a
    // row adds nothing.
    for (const auto& view : controller.appearanceVC()->panelView()->visibleOrderedFocusViews())
      for (const auto& row : controller.appearanceVC()->rows())
        if (row == view) s.focus.push_back(row->titleLabel()->stringValue());
    s.monitor = controller.hasEventMonitor();
    return s;
  }

  // Escape in the application's key window (the step's when none is key);
  // the panel takes no other key.
  Result<> panelKey(std::uint16_t code) {
    if (auto made = panelMade(); !made) return Result<>::refused(made.refusal());
    if (code != kKeyEscape) return Result<>::refused("the panel takes escape");
    auto key = NSApplication::shared().keyWindow();
    // The event is sent even when the application has no key window; the step's own window then
    // stands in as its target.
    NSApplication::shared().sendEvent(NSEvent::keyDown(kKeyEscape), key ? key : step_->view()->window());
    return Result<>::done();
  }

  // Nowhere (nullopt) is refused once the panel is found.
  Result<> panelClick(std::optional<Where> where, NSPoint atHost = {}) {
    auto made = panelMade();
    if (!made) return Result<>::refused(made.refusal());
    if (!where) return Result<>::refused("inside, outside, anchor or host <x> <y>");
    auto& panel = *made.value();
    auto window = panel.window();
    NSRect f = window->frame();
    switch (*where) {
      case Where::Inside:
        // The pointer is set in screen coordinates, while the press is given in the panel's own.
        // For a panel at (100, 200) sized 300 by 400, the pointer goes to (250, 400) and the press
        // lands at (150, 200).
        NSEvent::setMouseLocationForTesting({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        press({f.size.width / 2, f.size.height / 2}, window);
        break;
      case Where::Outside:
        // For that same panel the far corner is (400, 600), so the pointer goes to (450, 650). The
        // press carries no window, so only the pointer's place tells where it happened.
        NSEvent::setMouseLocationForTesting({f.maxX() + kOutsideOffset, f.maxY() + kOutsideOffset});
        press({}, nullptr);
        break;
      case Where::Anchor: {
        auto anchor = panel.positionView();
        if (!anchor || !anchor->window()) return Result<>::refused("the anchor is in no window");
        NSRect b = anchor->bounds();
        NSPoint centre{b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2};
        // Converting to a null view gives window coordinates, which the event needs. The centre is
        // taken from the bounds, so a bounds origin other than zero is allowed for. This case and
        // Host leave the pointer's location as it was.
        press(anchor->convertPointToView(centre, nullptr), anchor->window());
        break;
      }
      case Where::Host: {
        auto host = panel.hostWindow();
        if (!host) return Result<>::refused("the panel has no host window");
        // The point is used as given, in the host window's coordinates; left out, it is (0, 0).
        press(atHost, host);
        break;
      }
    }
    return Result<>::done();
  }

 private:
  template <class T>
  static Result<T> none() {
    return Result<T>::refused("no photo step is shown");
  }
  Result<std::shared_ptr<typename Copy::Pack::AppearanceWindow>> panelMade() const {
    using Made = Result<std::shared_ptr<typename Copy::Pack::AppearanceWindow>>;
    // The step is checked first because the panel is reached through it.
    if (!step_) return none<std::shared_ptr<typename Copy::Pack::AppearanceWindow>>();
    auto panel = step_->appearanceWCIfMade();
    if (!panel) return Made::refused("the appearance panel was never opened");
    return panel;
  }
  static void press(NSPoint at, const std::shared_ptr<NSWindow>& window) {
    // Sends only the press of the left button; no release follows, so whatever reacts to the click
    // must do so on mouse-down.
    NSApplication::shared().sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, at), window);
  }

  std::shared_ptr<Step> step_;
};

}  // namespace velt_testing
