// The effects page's tiles' hooks, through their test API: the pointer over
// a tile, a background's remove button and its confirmation, and the
// keyboard on the remove button.

#include <memory>
#include <optional>
#include <string>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "IVeltHostEffectsTilesHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"
#include "testing/Effects/EffectsPageTestApi.h"
#include "testing/Effects/EffectsTileTestApi.h"

namespace {

using velt_testing::EffectsTileTestApi;
using velt_testing::Result;
using Confirmation = IVeltHostEffectsTilesHooks::Confirmation;

// Waits for the pool first, since work finishing there can still post to the main loop, which is
// then run until nothing is left. The other way round, such late posts would stay unhandled.
void settle() {
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
}

// Null without a manager, without a window, or while the window is hidden, so callers have one
// case to refuse.
std::shared_ptr<VLVirtualEffectsPage> shownPage() {
  auto* m = VeltSettingEffectsManager();
  auto window = m ? m->virtualEffectsWindow() : nullptr;
  return window && window->isVisible() ? window->virtualEffectsViewController() : nullptr;
}

// The tile the collection view shows, by section (any when empty) and name,
// scrolled into view.
std::shared_ptr<VLVirtualEffectsCollectionViewItem> shownTile(VLVirtualEffectsPage& page, const std::string& section,
                                                              const std::string& name) {
  const auto& list = page.collectionView();
  velt_testing::EffectsPageTestApi shown(page);
  auto only = section.empty() ? -1 : shown.sectionNamed(section);
  // A negative index stands both for no section asked for and for one not found; this check
  // separates them, so a wrong section name doesn't widen the search to the whole page.
  if (!section.empty() && only < 0) return nullptr;
  for (std::int64_t s = 0; s < list->numberOfSections(); ++s) {
    if (only >= 0 && s != only) continue;
    for (std::int64_t i = 0; i < list->numberOfItemsInSection(s); ++i) {
      // Tiles are looked at in section and item order, and reachItem is called just for the match,
      // so the search asks to bring no other tile into view. With equal names the first one wins.
      auto tile = std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewItem>(shown.itemOrFresh({s, i}));
      if (tile && tile->model() && tile->model()->name() == name)
        return std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewItem>(shown.reachItem({s, i}));
    }
  }
  return nullptr;
}

// A background tile on screen.
std::optional<EffectsTileTestApi> background(const std::string& section, const std::string& name) {
  // The search stops at the first tile of that name; when it isn't a background tile the answer is
  // empty, even if a later section has a background of the same name.
  auto page = shownPage();
  auto tile =
      page ? std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewVBItem>(shownTile(*page, section, name)) : nullptr;
  if (!tile) return std::nullopt;
  return EffectsTileTestApi(tile);
}

VeltHostEffectsTileConfirmation confirmationOf(const EffectsTileTestApi& tile) {
  VeltHostEffectsTileConfirmation out;
  // Fills the part shared with the test API's record; stillShown is left for pressRemove to set.
  static_cast<velt_testing::EffectsTileConfirmation&>(out) = tile.confirmation();
  return out;
}

class EffectsTilesHooks final : public IVeltHostEffectsTilesHooks {
 public:
  Result<std::optional<VeltHostEffectsPopover>> hover(const std::string& section, const std::string& tile) override {
    using Answer = Result<std::optional<VeltHostEffectsPopover>>;
    auto page = shownPage();
    if (!page) return Answer::refused("no page on screen");
    // An empty tile name takes the pointer away from the tiles, and the section is then not looked
    // at.
    if (tile.empty()) {
      EffectsTileTestApi::pointerAway();
    } else {
      auto shown = shownTile(*page, section, tile);
      if (!shown) return Answer::refused("no such tile");
      EffectsTileTestApi(shown).hover(true);
    }
    return EffectsTileTestApi::popover();
  }

  Confirmation pressRemove(const std::string& name) override {
    auto tile = background("", name);
    if (!tile) return Confirmation::refused("no such background on screen");
    // A refused press returns before alertTile_ is changed, so a confirmation opened earlier can
    // still be answered.
    if (auto pressed = tile->pressRemove(); !pressed) return Confirmation::refused(pressed.refusal());
    alertTile_ = std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewVBItem>(tile->tile());
    settle();
    auto out = confirmationOf(*tile);
    // Looked up again by name once things have settled, as the press itself may change the page.
    // The tile held here would exist either way and tell nothing.
    out.stillShown = background("", name).has_value();
    return out;
  }

  Confirmation confirmation(VeltHostTileConfirmationAction action, const std::string& button) override {
    // Empty before the first successful press and also once the tile is gone, since the weak
    // reference doesn't keep it alive.
    auto shown = alertTile_.lock();
    if (!shown) return Confirmation::refused("no background confirmation on screen");
    EffectsTileTestApi tile(shown);
    // The button title matters only in the last case; ticking and escaping ignore it.
    auto done = action == VeltHostTileConfirmationAction::Check    ? tile.tick()
                : action == VeltHostTileConfirmationAction::Escape ? tile.escape()
                                                                   : tile.answer(button);
    if (!done) return Confirmation::refused(done.refusal());
    // The answer is read after the work the action started has run, so it shows the result and not
    // the state in between.
    settle();
    return confirmationOf(tile);
  }

  // Unlike pressRemove, which looks through all sections, this one can be held to a single
  // section.
  Result<VeltHostEffectsTileFocus> focus(const std::string& section, const std::string& tile) override {
    auto shown = background(section, tile);
    if (!shown) return Result<VeltHostEffectsTileFocus>::refused("no such background on screen");
    return shown->focus();
  }

 private:
  // The tile whose confirmation the user saw last.
  std::weak_ptr<VLVirtualEffectsCollectionViewVBItem> alertTile_;
};

// Registered while statics are set up; the registry takes over the one instance, so alertTile_
// lasts from one request to the next.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostEffectsTilesHooks>(std::make_unique<EffectsTilesHooks>());

}  // namespace
