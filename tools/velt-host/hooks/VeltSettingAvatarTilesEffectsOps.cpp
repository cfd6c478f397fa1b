// The tiles of the Avatars part of the effects page on screen, as operations
// of the effects hook: "avatar-hover" (name) answers the tile's edit button
// and badge; "avatar-menu" (name) clicks the edit button and answers the
// menu; "avatar-alert" (button) answers the delete confirmation last shown;
// "avatar-notices" answers the signed-out card and the web-settings tile;
// "web-settings" and "learn-more" click their links and answer what the
// host was asked (and the browser notes posted); "avatar-mask" answers the scene-3 page's mask and
// "avatar-mask-key" (code, flags) whether a key gets past it;
// "avatar-editor-open" opens the editor over the scene-3 page.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSWorkspace.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Starling/Controls.h"
#include "VeltSettingEffectsHook.h"
#include "ps/Controls.h"
#include "VeltSettingEffectsSectionOps.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewUnloginAvatarItem.h"
#include "VirtualEffects/View/VLVirtualEffectsAvatarTiles.h"

namespace {

using MeetingTile = VLVECollectionHumanAvatarViewModel::Tile;
using MainTile = VLSTVirtualEffectsCollectionHumanAvatarViewModel::Tile;

// Finds items on the shown effects page by type and name, clicks their real controls and answers
// the resulting state as JSON. Tiles come in two unrelated classes, so withTile tries both and the
// work passed to it is generic. The state kept here between operations is a weak reference to the
// last delete confirmation: "avatar-delete-alert" sets it and "avatar-alert" presses its buttons,
// so the first must run before the second. Settling waits for the background pool before draining
// the main run loop, because pool work may post its results there; the reverse order could leave
// those undone.
void settle() {
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
}

// The confirmation the user saw last.
std::weak_ptr<VLAlertPanel>& lastAlert() {
  // Weak, so remembering the panel does not keep it alive. Once it is gone, lock() gives null and
  // "avatar-alert" reports no confirmation.
  static std::weak_ptr<VLAlertPanel> alert;
  return alert;
}

// The first item of the page of that kind (and name, for a tile), scrolled
// into view.
template <class Item, class Match>
std::shared_ptr<Item> shown(VLVirtualEffectsPage& page, Match match) {
  const auto& list = page.collectionView();
  // Sections and items are tried in page order and the first match wins. Only the match goes
  // through VeltSettingEffectsReachItem, and what is returned is the item from that second lookup,
  // which may differ from the one examined. If the second lookup gives another type, the result is
  // null, which callers treat as not found.
  for (std::int64_t s = 0; s < list->numberOfSections(); ++s)
    for (std::int64_t i = 0; i < list->numberOfItemsInSection(s); ++i)
      if (auto item = std::dynamic_pointer_cast<Item>(VeltSettingEffectsItemOrFresh(page, {s, i})); item && match(*item))
        return std::dynamic_pointer_cast<Item>(VeltSettingEffectsReachItem(page, {s, i}));
  return nullptr;
}

// Works on the shown avatar tile of that name, whichever copy it is.
template <class F>
nlohmann::json withTile(VLVirtualEffectsMgrCore& m, const nlohmann::json& request, F&& work) {
  auto page = VeltSettingShownEffectsPage(m);
  if (!page) return {{"error", "no effects page"}};
  auto name = request.value("name", std::string());
  // A tile without a model never matches. A request without a name looks for an empty one, so it
  // matches a tile only if that tile's name is empty.
  auto named = [&](auto& tile) { return tile.model() && tile.model()->name() == name; };
  // The page does not say here which tile class it uses, so both are tried, and the work has to
  // compile for either.
  if (auto tile = shown<MeetingTile>(*page, named)) return work(*tile);
  if (auto tile = shown<MainTile>(*page, named)) return work(*tile);
  return {{"error", "no such avatar tile on screen"}};
}

// The buttons store whether they are hidden, so both flags are negated. The edit button is
// reported as it stands at this moment, which is why the pointer is moved first.
template <class Tile>
nlohmann::json looks(Tile& tile) {
  return {{"editButton", !tile.editButton()->isHidden()}, {"badge", !tile.iconImageView()->isHidden()}};
}

// A missing menu gives an empty array, the same as a menu without items.
nlohmann::json menuOf(const std::shared_ptr<VLHMenu>& menu) {
  nlohmann::json items = nlohmann::json::array();
  if (!menu) return items;
  for (const auto& item : menu->items()) {
    // Separators carry the "separator" key alone, so a reader of the answer has to check for it
    // before asking for a title.
    if (item->isSeparator()) {
      items.push_back({{"separator", true}});
      continue;
    }
    items.push_back({{"title", item->title()}, {"enabled", item->enable()}, {"tip", item->toolTip()}});
  }
  return items;
}

// Null for a missing panel and for one no longer visible, so {"alert": null} after a button press
// means the confirmation has closed.
nlohmann::json alertOf(const std::shared_ptr<VLAlertPanel>& panel) {
  if (!panel || !panel->isVisible()) return nullptr;
  const auto& info = panel->attributedInfomationText();
  // "ownWindow" is true when the panel has no host window. A panel without information text
  // answers an empty string.
  return {{"text", info ? info->string() : std::string()}, {"ownWindow", !panel->hostWindow()}};
}

nlohmann::json notices(VLVirtualEffectsPage& page) {
  // Both keys are present in the answer, and null marks the one that is not on the page.
  nlohmann::json out = {{"card", nullptr}, {"webSettings", nullptr}};
  auto any = [](auto&) { return true; };
  if (auto card = shown<VLVECollectionViewUnloginAvatarItem>(page, any))
    out["card"] = {{"title", card->gatedAvatarLabel()->stringValue()},
                   {"text", card->gatedAvatarTextLabel()->stringValue()},
                   {"signIn", !card->signInButton()->isHidden()},
                   {"link", card->learnMoreButton()->title()}};
  if (auto web = shown<VLVECollectionNavigateToWebSettingItem>(page, any))
    out["webSettings"] = {{"title", web->text()},
                          {"leadIn", web->descriptionLabel()->stringValue()},
                          {"link", web->gotoSettingButton()->title()}};
  return out;
}

// The first view under the page that takes the keyboard.
std::shared_ptr<NSView> focusable(const std::shared_ptr<NSView>& view) {
  if (!view) return nullptr;
  // Depth-first, testing a subview before its own children. The view passed in is not a candidate
  // itself, so the mask's superview is searched but never returned.
  for (const auto& sub : view->subviews()) {
    if (sub->acceptsFirstResponder() && !sub->isHidden()) return sub;
    if (auto found = focusable(sub)) return found;
  }
  return nullptr;
}

// Null at any missing step: no host page, a page of another class, no mask view or a mask of
// another type. The casts pass null on, so one check of the page is enough.
std::shared_ptr<VLVEAvatarWindowMaskView> hostPageMask(VLVirtualEffectsMgrCore& m) {
  auto page = m.pageForScene(VLVirtualEffectsMgrCore::kSceneHostPage);
  auto meeting = std::dynamic_pointer_cast<VLVirtualEffectsViewController>(page);
  if (!meeting) return nullptr;
  return std::dynamic_pointer_cast<VLVEAvatarWindowMaskView>(meeting->humanAvatarSection()->avatarWindowMaskView());
}

// Registration happens during static initialisation, and the && chain ends at the first one that
// answers false. The lambdas capture nothing from outside, so they can outlive the initialiser.
const bool kAvatarTileOps =
    VeltSettingRegisterEffectsOp("avatar-hover",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
                                   return withTile(m, request, [](auto& tile) -> nlohmann::json {
                                     // The two tile classes are both handed over as the base item
                                     // type the pointer helper takes, through the shared pointer
                                     // that already owns the tile.
                                     starling_controls::movePointerOntoItem(
                                         std::dynamic_pointer_cast<VLContentCollectionViewItem>(tile.shared_from_this()));
                                     return looks(tile);
                                   });
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-menu",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
                                   return withTile(m, request, [](auto& tile) -> nlohmann::json {
                                     // The pointer goes onto the tile before the edit button is
                                     // examined, as a user's would on the way to clicking it.
                                     starling_controls::movePointerOntoItem(
                                         std::dynamic_pointer_cast<VLContentCollectionViewItem>(tile.shared_from_this()));
                                     // performClick is a call from code, so without this check the
                                     // menu might be answered for a button the user cannot see.
                                     if (tile.editButton()->isHidden()) return {{"error", "the tile offers no edit button"}};
                                     tile.editButton()->performClick();
                                     return {{"menu", menuOf(tile.editModeMenu())}};
                                   });
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-delete-alert",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
                                   return withTile(m, request, [](auto& tile) -> nlohmann::json {
                                     // Lets queued work finish first, so a confirmation that is
                                     // still being put up is found.
                                     settle();
                                     // Overwrites the previous panel even when this tile has none,
                                     // in which case "avatar-alert" finds nothing to press.
                                     lastAlert() = tile.deleAvatarAlert();
                                     return {{"alert", alertOf(tile.deleAvatarAlert())}};
                                   });
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-alert",
                                 [](VLVirtualEffectsMgrCore&, const nlohmann::json& request) -> nlohmann::json {
                                   // The locked pointer holds the panel to the end of the
                                   // operation, so its state can still be read after the button
                                   // has closed it and its owner has let go.
                                   auto panel = lastAlert().lock();
                                   if (!panel || !panel->isVisible()) return {{"error", "no avatar confirmation on screen"}};
                                   // A request without a button name presses the empty name, and a
                                   // false answer is reported as an unknown button.
                                   if (!panel->pressButtonForTesting(request.value("button", std::string())))
                                     return {{"error", "no such button"}};
                                   // The press may queue further work, so the alert is read only
                                   // after that has run.
                                   settle();
                                   return {{"alert", alertOf(panel)}};
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-notices",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) -> nlohmann::json {
                                   auto page = VeltSettingShownEffectsPage(m);
                                   if (!page) return {{"error", "no effects page"}};
                                   return notices(*page);
                                 }) &&
    VeltSettingRegisterEffectsOp("web-settings",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) -> nlohmann::json {
                                   auto page = VeltSettingShownEffectsPage(m);
                                   // No page and no tile end in the same error, as a missing page
                                   // simply gives a null tile.
                                   auto web = page ? shown<VLVECollectionNavigateToWebSettingItem>(*page, [](auto&) { return true; })
                                                   : nullptr;
                                   if (!web) return {{"error", "no web-settings tile on screen"}};
                                   // Both call recorders are emptied so that the answer holds this
                                   // click's calls alone. Whatever they had recorded before is
                                   // lost.
                                   egret_controls::clearCalls();
                                   ps_controls::clearEvents();
                                   int notes = 0;
                                   // Serves only as a unique address to register and remove the
                                   // observer by; the number is not used.
                                   auto observer = std::make_shared<int>();
                                   auto& centre = NSNotificationCenter::defaultCenter();
                                   // A null sender accepts the note from any object, so filtering
                                   // is by name alone.
                                   centre.addObserver(observer.get(), VLVECollectionNavigateToWebSettingItem::kOpenBrowserNote,
                                                      nullptr, [&notes](const NSNotification&) { ++notes; });
                                   web->gotoSettingButton()->performClick();
                                   // The block refers to the local counter, so it must be gone
                                   // before this function returns. Notes posted after the click
                                   // has returned are not counted.
                                   centre.removeObserver(observer.get(), VLVECollectionNavigateToWebSettingItem::kOpenBrowserNote);
                                   // The meeting asks its conference, the main process the service.
                                   nlohmann::json asked = nlohmann::json::array();
                                   // rfind with position 0 tests for a prefix:
                                   // "OpenAccountWebPage" followed by anything is kept, while the
                                   // same word later in the string is not.
                                   for (const auto& call : egret_controls::calls())
                                     if (call.rfind("OpenAccountWebPage", 0) == 0) asked.push_back(call);
                                   for (const auto& call : ps_controls::events())
                                     if (call.rfind("OpenWebPage", 0) == 0) asked.push_back(call);
                                   return {{"asked", asked}, {"notes", notes}};
                                 }) &&
    VeltSettingRegisterEffectsOp("learn-more",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) -> nlohmann::json {
                                   auto page = VeltSettingShownEffectsPage(m);
                                   auto card = page ? shown<VLVECollectionViewUnloginAvatarItem>(*page, [](auto&) { return true; })
                                                    : nullptr;
                                   if (!card) return {{"error", "no signed-out card on screen"}};
                                   auto& workspace = NSWorkspace::sharedWorkspace();
                                   // Cleared before the click, so the answer lists only the
                                   // addresses this click opened.
                                   workspace.clearRecordsForTesting();
                                   card->learnMoreButton()->performClick();
                                   return {{"opened", workspace.openedURLsForTesting()}};
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-editor-open",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) -> nlohmann::json {
                                   // The cast gives null both for a missing page and for one of
                                   // another class, so one error covers the two.
                                   auto page = std::dynamic_pointer_cast<VLVirtualEffectsViewController>(
                                       m.pageForScene(VLVirtualEffectsMgrCore::kSceneHostPage));
                                   if (!page) return {{"error", "no host page (effects-embed first)"}};
                                   page->humanAvatarSection()->showHumanAvatarWindow({-1, -1});
                                   // The open state and the mask are read only after queued work
                                   // has run.
                                   settle();
                                   // "mask" says that a mask view exists, not that it is visible;
                                   // "avatar-mask" answers that as "shown".
                                   return {{"open", page->humanAvatarSection()->isHumanAvatarWindowShowing()},
                                           {"mask", static_cast<bool>(hostPageMask(m))}};
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-mask",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) -> nlohmann::json {
                                   auto mask = hostPageMask(m);
                                   // A missing mask is a normal answer here and not an error, so a
                                   // caller can confirm that it has gone.
                                   if (!mask) return {{"mask", nullptr}};
                                   // May be null, in which case the alpha is answered as 0.
                                   // "shown" needs both a window and a view that is not hidden, as
                                   // a mask can exist without being on screen.
                                   const auto& colour = mask->layer().backgroundColor;
                                   return {{"mask",
                                            {{"shown", mask->window() && !mask->isHidden()},
                                             {"alpha", colour ? colour->alpha() : 0.0},
                                             {"pointerMonitor", mask->mouseTrackingMonitor().has_value()},
                                             {"keyMonitor", mask->keyEventMonitor().has_value()}}}};
                                 }) &&
    VeltSettingRegisterEffectsOp("avatar-mask-key",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) -> nlohmann::json {
                                   auto mask = hostPageMask(m);
                                   auto window = mask ? mask->window() : nullptr;
                                   // Covers a missing mask and a mask that is not in a window.
                                   if (!window) return {{"error", "no mask on screen"}};
                                   // The user had typed into the covered page.
                                   if (auto field = focusable(mask->superview())) window->makeFirstResponder(field);
                                   // The code is narrowed to 16 bits, so 65536 would arrive as 0.
                                   // Missing values give key code 0 without modifier flags.
                                   auto event = NSEvent::keyDown(static_cast<std::uint16_t>(request.value("code", 0)),
                                                                 request.value("flags", std::uint64_t{0}));
                                   // The event holds a plain pointer, and the local shared pointer
                                   // keeps the window alive while the monitors run.
                                   event.window = window.get();
                                   // A monitor swallows an event by returning nothing, so a value
                                   // that comes back means the key got through. The event goes to
                                   // the monitors only and is not sent on to the window.
                                   return {{"reaches", NSEvent::runLocalMonitors(event).has_value()}};
                                 });

}  // namespace
