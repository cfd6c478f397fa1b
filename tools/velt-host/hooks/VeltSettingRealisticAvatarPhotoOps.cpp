// The realistic-avatar wizard's photo step and its camera appearance panel
// as operations of the effects hook, acting on the step the process shows
// (the wizard's, or the one ra-page shows alone). "ra-photo" answers the step;
// "ra-photo-click" (name camera, settings, "Upload photo" or "Take photo")
// and "ra-photo-menu" (title) play the user on it; "ra-panel" answers the
// panel; "ra-panel-key" (escape) and "ra-panel-click" (where: inside,
// outside, anchor, or host with x and y) play the user around it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Base/VLSettingHelper.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHMenu.h"
#include "VeltSettingEffectsHook.h"

namespace {

// A virtual key code, which names the key and not a character.
constexpr std::uint16_t kEscapeKey = 53;
// Where "outside" presses: this far past the panel's corner.
constexpr double kOutsideOffset = 50;

// Asked again on each request, when the handler picks the copy.
bool isMeeting() { return VLSettingHelper::isConfProcess(); }

// Carries types only and is passed as a template argument. describeStep and photoOp call the same
// accessors on either Step, so both classes must keep these names alike.
struct MeetingCopy {
  using Step = VLRAUploadPhotoViewController;
  using Delegate = VLRAUploadPhotoViewControllerDelegate;
};
struct MainCopy {
  using Step = VLSTRealisticAvatarUploadPhotoViewController;
  using Delegate = VLSTRealisticAvatarUploadPhotoViewControllerDelegate;
};

// Searches the view tree depth first and returns the first match. A hidden view ends the search of
// its whole branch, so a step kept under a hidden parent is not found.
template <class Step>
std::shared_ptr<Step> stepIn(const std::shared_ptr<NSView>& view) {
  if (!view || view->isHidden()) return nullptr;
  // A view whose controller is of another class is no dead end: the search goes on into its
  // subviews.
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(view))
    if (auto step = std::dynamic_pointer_cast<Step>(base->controller())) return step;
  for (const auto& sub : view->subviews())
    if (auto step = stepIn<Step>(sub)) return step;
  return nullptr;
}

// The step on screen: the newest visible window's that holds one.
template <class Copy>
std::shared_ptr<typename Copy::Step> theStep() {
  // Holds its own list, so both reverse iterators below belong to the same vector.
  auto windows = NSApplication::shared().windows();
  // The list is walked from its end, so the last window in it is tried first.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if ((*it)->isVisible())
      if (auto step = stepIn<typename Copy::Step>((*it)->contentView())) return step;
  return nullptr;
}

// An array in the order x, y, width, height.
nlohmann::json frameOf(NSRect f) { return {f.origin.x, f.origin.y, f.size.width, f.size.height}; }

template <class Copy>
nlohmann::json describeStep(typename Copy::Step& step) {
  // The error tip's visibility decides both the kind reported and which of the two tips the text
  // is read from, so the two cannot disagree.
  bool warning = !step.errorTipView()->isHidden();
  nlohmann::json page = {
      {"class", step.className()},
      {"tip", warning ? "warning" : "information"},
      {"tipText", (warning ? step.errorTipView() : step.infoTipView())->label()->stringValue()},
      {"take", step.takePhotoButton()->isEnabled()},
      {"upload", step.uploadPhotoButton()->isEnabled()},
      {"panel", !step.appearanceWCIfMade() ? "never opened" : step.appearanceWCIfMade()->isShowing() ? "shown" : "closed"},
  };
  // Stays null when the step has no menu object, which differs from a menu that exists with
  // "shown" false. "header" marks an item that cannot be selected.
  nlohmann::json menu = nullptr;
  if (const auto& m = step.cameraListMenu()) {
    menu = {{"shown", m->isShowing()}, {"items", nlohmann::json::array()}};
    for (const auto& item : m->items())
      menu["items"].push_back({{"title", item->title()}, {"checked", item->checked()}, {"header", !item->canSelect()}});
  }
  page["menu"] = menu;
  return {{"page", page}};
}

// Reads the controller, its window and its rows without changing them. photoOp calls it only once
// the panel has been made.
template <class Panel>
nlohmann::json describePanel(Panel& controller) {
  auto window = controller.window();
  auto host = controller.hostWindow();
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& row : controller.appearanceVC()->rows())
    rows.push_back({{"title", row->titleLabel()->stringValue()},
                    {"enabled", row->enabled()},
                    {"help", !row->helpButton()->isHidden()}});
  // Lists row titles in the order in which focus moves, leaving out focusable views that are not
  // rows: row B, a button, row A gives ["B", "A"].
  nlohmann::json focus = nlohmann::json::array();
  for (const auto& view : controller.appearanceVC()->panelView()->visibleOrderedFocusViews())
    for (const auto& row : controller.appearanceVC()->rows())
      if (row == view) focus.push_back(row->titleLabel()->stringValue());
  // "parent" is the window the panel is attached to at the moment, while "host" is the one its
  // controller keeps, so the two can differ.
  return {{"panel",
           {{"visible", controller.isShowing()},
            {"frame", frameOf(window->frame())},
            {"width", controller.panelWidth()},
            {"parent", window->parentWindow() ? window->parentWindow()->title() : std::string("none")},
            {"host", host ? host->title() : std::string("none")},
            {"rows", rows},
            {"focus", focus},
            {"monitor", controller.hasEventMonitor()}}}};
}

// Sends the press through the application and not to a view, so it takes the application's own
// event path. The point is in the coordinates of the window given, which may be null.
void press(NSEvent::Type type, NSPoint at, const std::shared_ptr<NSWindow>& window) {
  NSApplication::shared().sendEvent(NSEvent::mouse(type, at), window);
}

// Carries out one operation in stages: the menu needs no step, the photo operations need a step,
// and the panel operations need a step whose panel has been made. Actions that succeed answer an
// empty object; the state is asked for separately.
template <class Copy>
nlohmann::json photoOp(const std::string& op, const nlohmann::json& request) {
  if (op == "ra-photo-menu") {
    // Taken from the menu now open and not from the step, so this comes before the search for the
    // step.
    auto menu = VLHMenu::topShownMenuForTesting();
    if (!menu) return {{"error", "no camera menu is shown"}};
    auto title = request.value("title", std::string());
    // Choosing fails for a title the menu refuses, and that is answered as an error, so a mistyped
    // title does not pass for a choice.
    if (!menu->chooseItemForTesting(title)) return {{"error", "\"" + title + "\" cannot be chosen in the menu"}};
    return nlohmann::json::object();
  }
  auto step = theStep<Copy>();
  if (!step) return {{"error", "no photo step is shown"}};
  if (op == "ra-photo") return describeStep<Copy>(*step);
  if (op == "ra-photo-click") {
    auto name = request.value("name", std::string());
    std::shared_ptr<VLButton> button = name == "camera"         ? step->cameraDropdownButton()
                                       : name == "settings"     ? step->settingsButton()
                                       : name == "Upload photo" ? step->uploadPhotoButton()
                                       : name == "Take photo"   ? step->takePhotoButton()
                                                                : nullptr;
    if (!button) return {{"error", "the photo step has camera, settings, \"Upload photo\" and \"Take photo\""}};
    // Answered as an error before the click, so the caller learns that nothing was pressed.
    if (!button->isEnabled()) return {{"error", name + " is disabled"}};
    button->performClick();
    return nlohmann::json::object();
  }
  // Null until the panel has first been opened. A closed panel still passes, so it can be
  // described as not visible.
  auto panel = step->appearanceWCIfMade();
  if (!panel) return {{"error", "the appearance panel was never opened"}};
  if (op == "ra-panel") return describePanel(*panel);
  if (op == "ra-panel-key") {
    // The request has to name the key; a missing key is refused like any other.
    if (request.value("key", std::string()) != "escape") return {{"error", "the panel takes escape"}};
    auto key = NSApplication::shared().keyWindow();
    // Without a key window the event goes to the window that holds the step.
    NSApplication::shared().sendEvent(NSEvent::keyDown(kEscapeKey), key ? key : step->view()->window());
    return nlohmann::json::object();
  }
  if (op == "ra-panel-click") {
    auto where = request.value("where", std::string());
    auto window = panel->window();
    // In screen coordinates. For a panel at 100,200 of 300 x 400, "inside" puts the mouse at
    // 250,400 on the screen and presses at 150,200 in the window, while "outside" puts the mouse
    // at 450,650.
    NSRect f = window->frame();
    if (where == "inside") {
      NSEvent::setMouseLocationForTesting({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
      press(NSEvent::Type::LeftMouseDown, {f.size.width / 2, f.size.height / 2}, window);
    } else if (where == "outside") {
      NSEvent::setMouseLocationForTesting({f.maxX() + kOutsideOffset, f.maxY() + kOutsideOffset});
      // A press outside belongs to no window of this process, hence the null window and the empty
      // point; the place is told by the mouse location set above.
      press(NSEvent::Type::LeftMouseDown, {}, nullptr);
    } else if (where == "anchor") {
      auto anchor = panel->positionView();
      // The point below can be converted only for a view that is in a window.
      if (!anchor || !anchor->window()) return {{"error", "the anchor is in no window"}};
      NSRect b = anchor->bounds();
      NSPoint centre{b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2};
      // Converting to a null view gives window coordinates, which is what press expects with the
      // anchor's window.
      press(NSEvent::Type::LeftMouseDown, anchor->convertPointToView(centre, nullptr), anchor->window());
    } else if (where == "host") {
      auto host = panel->hostWindow();
      if (!host) return {{"error", "the panel has no host window"}};
      // x and y are in the host window's coordinates, and each is 0 when left out.
      press(NSEvent::Type::LeftMouseDown, {request.value("x", 0.0), request.value("y", 0.0)}, host);
    } else {
      return {{"error", "inside, outside, anchor or host <x> <y>"}};
    }
    return nlohmann::json::object();
  }
  // The six names registered below are all handled above, so only another name gets here.
  return {{"error", "unknown operation " + op}};
}

// The lambda keeps the pointer and not a copy of the text, so the name must live as long as the
// registration; the string literals passed below do.
bool registerOp(const char* name) {
  return VeltSettingRegisterEffectsOp(name, [name](VLVirtualEffectsMgrCore&, const nlohmann::json& r) {
    return isMeeting() ? photoOp<MeetingCopy>(name, r) : photoOp<MainCopy>(name, r);
  });
}

// As this constant is initialised, the names are registered from left to right until one
// registration returns false.
const bool kPhotoOps = registerOp("ra-photo") && registerOp("ra-photo-click") && registerOp("ra-photo-menu") &&
                       registerOp("ra-panel") && registerOp("ra-panel-key") && registerOp("ra-panel-click");

}  // namespace
