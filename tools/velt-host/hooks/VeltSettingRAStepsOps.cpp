// The realistic-avatar flow's appearance step (1) and outfit step (6) of
// this process's copy, as operations of the effects hook, on the step on
// screen (the wizard's, or the one ra-page shows alone): "ra-steps" answers
// it; "ra-steps-click" (name: Realistic, Stylized, Cartoon, Continue,
// "Create avatar"), "ra-steps-key" (left, right, up, down, tab) and
// "ra-steps-outfit" (tile from 1) act on it as the user would and answer it.
// Files are shown by name alone.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Base/VLSettingHelper.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingRAPageOnScreen.h"

namespace {


// Picks the controllers that steps works on and the "copy" name in the answers.
bool isMeeting() { return VLSettingHelper::isConfProcess(); }
// "/a/b/coat.png" gives "coat.png", so the answers do not depend on where the resources lie.
std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The step on screen, the wizard's or the one ra-page shows alone, found
// afresh for each operation.
struct Shown {
  // The step tells which class page really has: 1 for the choose page, 6 for the outfit page. The
  // casts below rely on it without a check, so step and page must be set together.
  int step = 0;
  std::shared_ptr<VLBaseViewController> page;
  std::shared_ptr<NSWindow> window;
};
Shown& shown() {
  // The references last beyond the operation, until the next one clears them, so the page stays
  // alive while a click takes it off the screen.
  static Shown s;  // main thread only, as the hook is
  return s;
}

void layout() {
  auto& s = shown();
  if (s.window && s.window->contentView()) vl_layoutConstraints(s.window->contentView());
}

// Step 1.

template <class Page>
nlohmann::json describeChoose(Page& page) {
  // The window is used without a null check here and in the key operation, so the page found must
  // be in a window.
  auto first = shown().window->firstResponder();
  // The veil and the spinner may be null, as for Cartoon, and then both read as false.
  auto card = [&](const char* name, const std::shared_ptr<VLButton>& button,
                  const std::shared_ptr<VLBaseView>& veil, const std::shared_ptr<NSProgressIndicator>& spinner) {
    return nlohmann::json{{"name", name},
                          {"shown", !button->isHidden()},
                          {"enabled", button->isEnabled()},
                          {"selected", button->isSelected()},
                          {"veil", veil && !veil->isHidden()},
                          {"spinner", spinner && spinner->isAnimating()},
                          {"focused", first == button},
                          {"label", button->accessibilityLabel()},
                          {"value", button->accessibilityValue().value_or(-1)}};
  };
  return {{"step", 1},
          {"copy", isMeeting() ? "meeting" : "main"},
          {"cards",
           {card("Realistic", page.realisticButton(), page.realisticLoadingOverlay(), page.realisticIndicator()),
            card("Stylized", page.stylizedButton(), page.stylizedLoadingOverlay(), page.stylizedIndicator()),
            card("Cartoon", page.cartoonButton(), nullptr, nullptr)}},
          {"description", {{"shown", !page.descriptionLabel()->isHidden()}, {"text", page.descriptionLabel()->stringValue()}}},
          {"continue", page.continueButton()->isEnabled()}};
}

template <class Page>
nlohmann::json clickChoose(Page& page, const std::string& name) {
  // Names are matched exactly, and one that matches none leaves a null button, which becomes the
  // error below.
  std::shared_ptr<VLButton> button = name == "Realistic" ? page.realisticButton()
                                     : name == "Stylized" ? page.stylizedButton()
                                     : name == "Cartoon"  ? page.cartoonButton()
                                     : name == "Continue" ? page.continueButton()
                                                          : nullptr;
  if (!button) return {{"error", "no control " + name + " on step 1"}};
  // A hidden control is refused because a user could not click it. A disabled one is passed on to
  // performClick.
  if (button->isHidden()) return {{"error", name + " is not shown"}};
  button->performClick();
  return describeChoose(page);
}

// Step 6.

// The strip's tile: the one made, else one the data source makes for the
// place as the strip would (the host does not lay this window out, so its
// strip shows none); a click first scrolls the strip to it, as a user does.
template <class Page>
std::shared_ptr<NSCollectionViewItem> outfitTile(Page& page, std::int64_t i, bool scrollTo) {
  auto& row = *page.collectionView();
  if (auto made = row.itemAtIndexPath({0, i})) return made;
  if (scrollTo) row.scrollToItemsAtIndexPaths({{0, i}}, NSCollectionViewScrollPositionNearestVerticalEdge);
  // Looked up again because scrolling may have made the tile. If not, the data source is asked for
  // one below.
  if (auto made = row.itemAtIndexPath({0, i})) return made;
  return page.collectionViewItemForRepresentedObjectAtIndexPath(row, {0, i});
}

template <class Page>
nlohmann::json describeOutfit(Page& page) {
  nlohmann::json entries = nlohmann::json::array();
  auto& row = *page.collectionView();
  for (std::int64_t i = 0; i < row.numberOfItemsInSection(0); ++i) {
    auto item = outfitTile(page, i, false);
    // The data source is read at the strip's own index, so it must have at least as many models as
    // the strip has items.
    const auto& model = page.dataSource()[static_cast<std::size_t>(i)];
    auto tile = std::dynamic_pointer_cast<typename Page::Tile>(item);
    // An item of another class is left out, so the place in this list can differ from the tile
    // number that ra-steps-outfit takes.
    if (!tile) continue;
    // Displayed before the mask layer is read, so that a change made while drawing is counted.
    tile->imageContainerView()->display();
    // The layer must be both visible and attached to a parent; either one alone does not count as
    // a veil.
    bool veil = !tile->previewMaskLayer()->hidden && tile->previewMaskLayer()->superlayer;
    entries.push_back({{"name", tile->vlAccessibilityValue()},
                       {"selected", model->isSelected()},
                       {"veil", veil},
                       {"caption", !tile->usePhotoLabel()->isHidden()},
                       {"position", tile->vlAccessibilityPosition()}});
  }
  const auto& preview = page.previewImageView();
  std::string picture = "none";
  // The uploaded photo is recognised as the same image object, not by name. Any other image gives
  // its file name. With no image, a black background reads "black" and anything else stays "none".
  if (preview->image())
    picture = preview->image() == page.uploadPhoto() ? "the photo" : fileName(preview->image()->name());
  else if (preview->layer().backgroundColor == StarlingColor::vlBlackColor())
    picture = "black";
  // The overlay has to be in the view tree and its spinner running, so an overlay that is in place
  // but idle is not reported.
  bool veil = page.previewOverlayView()->superview() && page.previewLoadingSpinner()->isAnimating();
  return {{"step", 6},
          {"copy", isMeeting() ? "meeting" : "main"},
          {"entries", entries},
          {"preview", {{"picture", picture}, {"veil", veil}}},
          {"create", page.createAvatarButton()->isEnabled()}};
}

template <class Page>
nlohmann::json clickOutfit(Page& page, long n) {
  // Tiles count from 1 and index paths from 0, so tile 3 is item 2. A request without a tile
  // arrives as 0 and is refused here.
  if (n < 1 || n > page.collectionView()->numberOfItemsInSection(0)) return {{"error", "no tile " + std::to_string(n)}};
  auto tile = outfitTile(page, n - 1, true);
  auto content = std::dynamic_pointer_cast<VLContentCollectionViewItem>(tile);
  if (!content) return {{"error", "no tile " + std::to_string(n)}};
  // Held while the row is remade under it.
  content->setVLSelectedWithSelectableCheck(true);
  return describeOutfit(page);
}

// Tab moves to the next view of the window that takes the keyboard
// (shown, enabled, accepting), in the tree's order, round the end.
void tab(NSWindow& window) {
  std::vector<std::shared_ptr<NSView>> order;
  std::function<void(const std::shared_ptr<NSView>&)> walk = [&](const std::shared_ptr<NSView>& view) {
    // Returning here drops the hidden view's whole subtree. A disabled control is left out by
    // itself, and its subviews are still walked.
    if (view->isHidden()) return;
    auto control = std::dynamic_pointer_cast<NSControl>(view);
    if (view->canBecomeKeyView() && (!control || control->isEnabled())) order.push_back(view);
    for (const auto& sub : view->subviews()) walk(sub);
  };
  if (auto root = window.contentView()) walk(root);
  if (order.empty()) return;
  auto first = window.firstResponder();
  // Starting at the last place makes the step below wrap to the first view when the focus is on
  // none of these. With four views, focus on index 1 moves to 2, and on index 3 to 0.
  std::size_t at = order.size() - 1;
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == first) at = i;
  window.makeFirstResponder(order[(at + 1) % order.size()]);
}

template <class Choose, class Outfit>
nlohmann::json describeShown() {
  auto& s = shown();
  // The page is the one found when the operation began. If a click moves the wizard on, the answer
  // still describes the page that was clicked.
  if (s.step == 1) return describeChoose(*std::static_pointer_cast<Choose>(s.page));
  if (s.step == 6) return describeOutfit(*std::static_pointer_cast<Outfit>(s.page));
  return {{"error", "no step 1 or 6 is shown"}};
}

template <class Choose, class Outfit>
nlohmann::json stepsOp(const std::string& op, const nlohmann::json& request) {
  auto& s = shown();
  // Cleared first, so that a search which finds nothing is not answered from the page of an
  // earlier operation.
  s = {};
  // The choose page is looked for first, and the outfit page just when there is none.
  if (auto choose = VeltSettingRAPageOnScreen<Choose>())
    s = {1, choose, choose->view()->window()};
  else if (auto outfit = VeltSettingRAPageOnScreen<Outfit>())
    s = {6, outfit, outfit->view()->window()};
  if (!s.page) return {{"error", "no step 1 or 6 is shown"}};
  nlohmann::json answer;
  if (op == "ra-steps-click") {
    auto name = request.value("name", std::string());
    // On step 6 "Create avatar" is the one control taken by name; the tiles have their own
    // operation.
    if (s.step == 1) answer = clickChoose(*std::static_pointer_cast<Choose>(s.page), name);
    else if (name == "Create avatar") std::static_pointer_cast<Outfit>(s.page)->createAvatarButton()->performClick();
    else answer = {{"error", "no control " + name + " on step 6"}};
  } else if (op == "ra-steps-key") {
    auto key = request.value("key", std::string());
    // These are the Mac's virtual key codes for the arrows. 0 stands for a key not in the list and
    // leads to the error below.
    std::uint16_t code = key == "left" ? 123 : key == "right" ? 124 : key == "down" ? 125 : key == "up" ? 126 : 0;
    // Tab moves the focus directly through the walk above, while the arrows go to the window as
    // key events.
    if (key == "tab") tab(*s.window);
    else if (code) s.window->sendKeyDown(code);
    else answer = {{"error", "no key " + key}};
  } else if (op == "ra-steps-outfit") {
    if (s.step != 6) return {{"error", "the outfit tiles are on step 6"}};
    answer = clickOutfit(*std::static_pointer_cast<Outfit>(s.page), request.value("tile", 0L));
  }
  // For success the answer built so far is dropped and the step is described afresh after layout;
  // just an error is returned as it is. After "ra-steps", a key or "Create avatar" the answer is
  // still null, and contains gives false for null.
  if (answer.contains("error")) return answer;
  // Layout comes before the description, so that the answer is read from a page already laid out
  // with the change.
  layout();
  return describeShown<Choose, Outfit>();
}

nlohmann::json steps(const std::string& op, const nlohmann::json& request) {
  // The two processes have separate controller classes for the same steps, and the rest is shared
  // through the templates.
  if (isMeeting())
    return stepsOp<VLChooseAvatarViewController, VLRAChooseOutfitViewController>(op, request);
  return stepsOp<VLSTRealisticAvatarChooseAvatarViewController, VLSTRealisticAvatarChooseOutfitViewController>(op,
                                                                                                        request);
}

bool registerAll() {
  bool ok = true;
  for (const char* op : {"ra-steps", "ra-steps-click", "ra-steps-key", "ra-steps-outfit"})
    ok = VeltSettingRegisterEffectsOp(op, [op = std::string(op)](VLVirtualEffectsMgrCore&, const nlohmann::json& r) {
           return steps(op, r);
         }) && ok;
  return ok;
}
// The constant is there for its initialiser, which registers the four operations while static
// objects are being made.
const bool kStepOps = registerAll();

}  // namespace
