// The effects hook's operations on the tiles the page shows: the pointer
// over a tile, a background's remove button and its confirmation, and the
// keyboard on the remove button. {"op": "tile-hover", section, tile} (tile
// "" moves the pointer away) answers the popover; "tile-remove" (name),
// "tile-alert" (action check|click|escape, button) and "tile-focus"
// (section, tile) answer the confirmation, the ask flag and the tile.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSWindow.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/Controls.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsBackgroundTiles.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"

namespace {

constexpr std::int64_t kWindowScene = 2;

// The tile whose confirmation the user saw last.
std::weak_ptr<VLVirtualEffectsCollectionViewVBItem>& alertTile() {
  static std::weak_ptr<VLVirtualEffectsCollectionViewVBItem> tile;
  return tile;
}

void settle() {
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
}

std::shared_ptr<VLVirtualEffectsPage> shownPage(VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
  auto scene = request.value("scene", kWindowScene);
  if (scene != kWindowScene) return m.pageForScene(scene);
  auto window = m.virtualEffectsWindow();
  return window && window->isVisible() ? window->virtualEffectsViewController() : nullptr;
}

// The tile the collection view shows, by section (any when empty) and name,
// scrolled into view.
std::shared_ptr<VLVirtualEffectsCollectionViewItem> shownTile(VLVirtualEffectsPage& page, const std::string& section,
                                                              const std::string& name) {
  const auto& list = page.collectionView();
  auto only = section.empty() ? -1 : VeltSettingEffectsSectionNamed(page, section);
  if (!section.empty() && only < 0) return nullptr;
  for (std::int64_t s = 0; s < list->numberOfSections(); ++s) {
    if (only >= 0 && s != only) continue;
    for (std::int64_t i = 0; i < list->numberOfItemsInSection(s); ++i) {
      auto tile = std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewItem>(VeltSettingEffectsItemOrFresh(page, {s, i}));
      if (tile && tile->model() && tile->model()->name() == name)
        return std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewItem>(VeltSettingEffectsReachItem(page, {s, i}));
    }
  }
  return nullptr;
}

nlohmann::json popover() {
  const auto& p = VLPopoverManager::sharedManager();
  if (!p->shown()) return nullptr;
  return {{"content", p->content()}, {"link", p->link()}, {"key", p->becomeKey()}, {"closing", p->closeScheduled()}};
}

nlohmann::json confirmation(VLVirtualEffectsCollectionViewVBItem* tile) {
  const auto& panel = tile ? tile->removeVbAlertPanel() : nullptr;
  nlohmann::json out = {{"alert", nullptr}};
  if (tile) {
    auto ask = tile->needConfirmDelete();
    out["ask"] = ask ? nlohmann::json(*ask) : nlohmann::json();
  }
  if (!panel || !panel->isVisible()) return out;
  out["alert"] = {{"message", panel->messageText()},
                  {"ticked", panel->checkBox() && panel->checkBox()->state() == NSControlStateValueOn},
                  {"ownWindow", !panel->hostWindow()},
                  {"key", panel->isKeyWindow()}};
  return out;
}

nlohmann::json hover(VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
  auto page = shownPage(m, request);
  if (!page) return {{"error", "no page on screen"}};
  auto name = request.value("tile", std::string());
  std::shared_ptr<VLVirtualEffectsCollectionViewItem> tile;
  if (!name.empty() && !(tile = shownTile(*page, request.value("section", std::string()), name)))
    return {{"error", "no such tile"}};
  starling_controls::movePointerOntoItem(tile);
  return {{"popover", popover()}};
}

std::shared_ptr<VLVirtualEffectsCollectionViewVBItem> background(VLVirtualEffectsMgrCore& m,
                                                                const nlohmann::json& request) {
  auto page = shownPage(m, request);
  if (!page) return nullptr;
  return std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewVBItem>(
      shownTile(*page, request.value("section", std::string()), request.value("name", std::string())));
}

nlohmann::json remove(VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
  auto tile = background(m, request);
  if (!tile) return {{"error", "no such background on screen"}};
  starling_controls::movePointerOntoItem(tile);
  if (tile->closeButton()->isHidden()) return {{"error", "the tile offers no remove button"}};
  alertTile() = tile;
  tile->closeButton()->performClick();
  settle();
  auto out = confirmation(tile.get());
  out["stillShown"] = static_cast<bool>(background(m, request));
  return out;
}

nlohmann::json answer(const nlohmann::json& request) {
  auto tile = alertTile().lock();
  const auto& panel = tile ? tile->removeVbAlertPanel() : nullptr;
  if (!panel || !panel->isVisible()) return {{"error", "no background confirmation on screen"}};
  auto action = request.value("action", std::string());
  if (action == "check")
    panel->tickCheckBoxForTesting();
  else if (action == "escape")
    panel->pressEscapeForTesting();
  else if (!panel->pressButtonForTesting(request.value("button", std::string())))
    return {{"error", "no such button"}};
  settle();
  return confirmation(tile.get());
}

nlohmann::json focus(VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
  auto tile = background(m, request);
  if (!tile) return {{"error", "no such background on screen"}};
  auto window = tile->view()->window();
  if (!window) return {{"error", "the tile is in no window"}};
  // The user clicks into the window first, so it has the keyboard.
  if (!window->isKeyWindow()) window->makeKeyAndOrderFront();
  window->makeFirstResponder(tile->closeButton());
  return {{"focused", window->firstResponder() == tile->closeButton()}, {"shown", !tile->closeButton()->isHidden()}};
}

const bool kTileOps = VeltSettingRegisterEffectsOp("tile-hover", hover) &&
                      VeltSettingRegisterEffectsOp("tile-remove", remove) &&
                      VeltSettingRegisterEffectsOp("tile-alert",
                                                   [](VLVirtualEffectsMgrCore&, const nlohmann::json& request) {
                                                     return answer(request);
                                                   }) &&
                      VeltSettingRegisterEffectsOp("tile-focus", focus);

}  // namespace
