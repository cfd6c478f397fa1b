/*
 * Finds avatar tiles, notices and the editor's mask on the effects page, works them as a user
 * would, and copies what they show into plain records. Page-level calls go through shown(), which
 * walks the list until an item of the wanted class matches and then brings it on screen;
 * single-tile calls go through onTile(), which picks the tile's concrete class. A menu or delete
 * confirmation can be read only after the click that produced it. Calls that report side effects
 * empty the shared recorders before clicking, so earlier activity does not leak into the answer.
 */
#include "testing/Effects/AvatarTilesTestApi.h"

#include <utility>

#include "AppKit/NSEvent.h"
#include "AppKit/NSWorkspace.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Starling/Controls.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewUnloginAvatarItem.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "ps/Controls.h"

namespace velt_testing {

namespace {

using MeetingTile = VLVECollectionHumanAvatarViewModel::Tile;
using MainTile = VLSTVirtualEffectsCollectionHumanAvatarViewModel::Tile;

// Works on the tile as its copy's class; of() let in only these two.
template <class F>
decltype(auto) onTile(const std::shared_ptr<NSCollectionViewItem>& item, F&& work) {
  // The second cast is dereferenced unchecked, so item must be one of the two tile classes.
  // AvatarTileTestApi::of() is the only way to build the object and guarantees that. Both branches
  // must yield the same type, because the return type is deduced.
  if (auto tile = std::dynamic_pointer_cast<MeetingTile>(item)) return work(*tile);
  return work(*std::dynamic_pointer_cast<MainTile>(item));
}

template <class Tile>
AvatarTileLooks looksOf(Tile& tile) {
  return {!tile.editButton()->isHidden(), !tile.iconImageView()->isHidden()};
}

// The first view under view that takes the keyboard.
std::shared_ptr<NSView> focusable(const std::shared_ptr<NSView>& view) {
  // Searches depth first and tests only the descendants, never the view passed in. A subview that
  // qualifies wins over anything nested inside it.
  if (!view) return nullptr;
  for (const auto& sub : view->subviews()) {
    if (sub->acceptsFirstResponder() && !sub->isHidden()) return sub;
    if (auto found = focusable(sub)) return found;
  }
  return nullptr;
}

}  // namespace

std::optional<AvatarTileTestApi> AvatarTileTestApi::of(std::shared_ptr<NSCollectionViewItem> item) {
  // Casting a null pointer gives null, so a null item also ends as nullopt.
  if (!std::dynamic_pointer_cast<MeetingTile>(item) && !std::dynamic_pointer_cast<MainTile>(item)) return std::nullopt;
  return AvatarTileTestApi(std::move(item));
}

std::string AvatarTileTestApi::name() const {
  return onTile(item_, [](auto& tile) { return tile.model() ? tile.model()->name() : std::string(); });
}

AvatarTileLooks AvatarTileTestApi::looks() const {
  return onTile(item_, [](auto& tile) { return looksOf(tile); });
}

AvatarTileLooks AvatarTileTestApi::hover() {
  // The looks are read after the pointer has moved, so anything the tile reveals on hover is
  // included.
  starling_controls::movePointerOntoItem(std::dynamic_pointer_cast<VLContentCollectionViewItem>(item_));
  return looks();
}

Result<std::vector<AvatarMenuEntry>> AvatarTileTestApi::openMenu() {
  // Hovering comes first because the edit button's visibility is judged with the pointer on the
  // tile. clickEdit() makes no such check, so this is where a hidden button turns into a refusal.
  if (!hover().editButton) return Result<std::vector<AvatarMenuEntry>>::refused("the tile offers no edit button");
  clickEdit();
  return menu();
}

void AvatarTileTestApi::clickEdit() {
  onTile(item_, [](auto& tile) { tile.editButton()->performClick(); });
}

std::vector<AvatarMenuEntry> AvatarTileTestApi::menu() const {
  std::vector<AvatarMenuEntry> entries;
  // A tile with no menu yet gives an empty list, the same answer as a menu without items.
  auto menu = onTile(item_, [](auto& tile) { return tile.editModeMenu(); });
  if (!menu) return entries;
  for (const auto& item : menu->items()) {
    // A separator carries only its flag; title, enabled state and tip keep neutral values.
    if (item->isSeparator())
      entries.push_back({true, {}, false, {}});
    else
      entries.push_back({false, item->title(), item->enable(), item->toolTip()});
  }
  return entries;
}

std::shared_ptr<VLAlertPanel> AvatarTileTestApi::deleteConfirmation() const {
  return onTile(item_, [](auto& tile) { return tile.deleAvatarAlert(); });
}

std::optional<AvatarConfirmation> AvatarConfirmationTestApi::state() const {
  // An invisible panel counts as no confirmation, even while the caller still holds it. One with
  // no host window is reported as a window of its own.
  if (!panel_ || !panel_->isVisible()) return std::nullopt;
  const auto& info = panel_->attributedInfomationText();
  return AvatarConfirmation{info ? info->string() : std::string(), !panel_->hostWindow()};
}

Result<> AvatarConfirmationTestApi::press(const std::string& button) {
  if (!panel_ || !panel_->isVisible()) return Result<>::refused("no avatar confirmation on screen");
  if (!panel_->pressButtonForTesting(button)) return Result<>::refused("no such button");
  return Result<>::done();
}

// The first item of the page of that kind the match takes, scrolled into view.
template <class Item, class Match>
std::shared_ptr<Item> AvatarTilesTestApi::shown(Match match) {
  // Works in two steps: itemOrFresh() supplies an item to test at each position, and only the
  // first match is passed to reachItem(). Rejected items therefore do not move the list. The
  // result is cast again because reachItem() is a separate lookup, so callers must handle null
  // even after a match.
  const auto& list = page_.page().collectionView();
  for (std::int64_t s = 0; s < list->numberOfSections(); ++s)
    for (std::int64_t i = 0; i < list->numberOfItemsInSection(s); ++i)
      if (auto item = std::dynamic_pointer_cast<Item>(page_.itemOrFresh({s, i})); item && match(*item))
        return std::dynamic_pointer_cast<Item>(page_.reachItem({s, i}));
  return nullptr;
}

Result<AvatarTileTestApi> AvatarTilesTestApi::tile(const std::string& name) {
  auto named = [&](auto& tile) { return tile.model() && tile.model()->name() == name; };
  // Both tile classes are tried, since the page may belong to either process. If neither search
  // finds the name, item is null, of() gives nullopt and the call is refused.
  std::shared_ptr<NSCollectionViewItem> item = shown<MeetingTile>(named);
  if (!item) item = shown<MainTile>(named);
  if (auto tile = AvatarTileTestApi::of(item)) return *tile;
  return Result<AvatarTileTestApi>::refused("no such avatar tile on screen");
}

Result<AvatarTileLooks> AvatarTilesTestApi::hover(const std::string& name) {
  // A failed lookup passes its own refusal text on, so the caller learns that the tile was
  // missing.
  auto found = tile(name);
  if (!found) return Result<AvatarTileLooks>::refused(found.refusal());
  return found.value().hover();
}

Result<std::vector<AvatarMenuEntry>> AvatarTilesTestApi::openMenu(const std::string& name) {
  auto found = tile(name);
  if (!found) return Result<std::vector<AvatarMenuEntry>>::refused(found.refusal());
  return found.value().openMenu();
}

AvatarNotices AvatarTilesTestApi::notices() {
  AvatarNotices out;
  auto any = [](auto&) { return true; };
  // Reading the notices can scroll the list, because shown() brings each match into view: the card
  // first, then the web-settings tile.
  if (auto card = shown<VLVECollectionViewUnloginAvatarItem>(any))
    out.card = AvatarSignedOutCard{card->gatedAvatarLabel()->stringValue(), card->gatedAvatarTextLabel()->stringValue(),
                                   !card->signInButton()->isHidden(), card->learnMoreButton()->title()};
  if (auto web = shown<VLVECollectionNavigateToWebSettingItem>(any))
    out.webSettings =
        AvatarWebSettingsTile{web->text(), web->descriptionLabel()->stringValue(), web->gotoSettingButton()->title()};
  return out;
}

Result<AvatarWebSettingsClick> AvatarTilesTestApi::clickWebSettings() {
  auto web = shown<VLVECollectionNavigateToWebSettingItem>([](auto&) { return true; });
  if (!web) return Result<AvatarWebSettingsClick>::refused("no web-settings tile on screen");
  // Both recorders are emptied before the click, so the calls collected below come from this click
  // alone.
  egret_controls::clearCalls();
  ps_controls::clearEvents();
  AvatarWebSettingsClick out;
  // The int is never read; its address only serves as a unique observer identity. It must live
  // until removeObserver(), and the removal must happen before return because the block writes to
  // the local out by reference.
  auto observer = std::make_shared<int>();
  auto& centre = NSNotificationCenter::defaultCenter();
  centre.addObserver(observer.get(), VLVECollectionNavigateToWebSettingItem::kOpenBrowserNote, nullptr,
                     [&out](const NSNotification&) { ++out.notes; });
  web->gotoSettingButton()->performClick();
  centre.removeObserver(observer.get(), VLVECollectionNavigateToWebSettingItem::kOpenBrowserNote);
  // The meeting asks its conference, the main process the service.
  for (const auto& call : egret_controls::calls())
    if (call.rfind("OpenAccountWebPage", 0) == 0) out.asked.push_back(call);
  for (const auto& call : ps_controls::events())
    if (call.rfind("OpenWebPage", 0) == 0) out.asked.push_back(call);
  return out;
}

Result<std::vector<std::string>> AvatarTilesTestApi::clickLearnMore() {
  auto card = shown<VLVECollectionViewUnloginAvatarItem>([](auto&) { return true; });
  if (!card) return Result<std::vector<std::string>>::refused("no signed-out card on screen");
  auto& workspace = NSWorkspace::sharedWorkspace();
  // Old records are dropped first, so the addresses returned are those this click opened.
  workspace.clearRecordsForTesting();
  card->learnMoreButton()->performClick();
  return workspace.openedURLsForTesting();
}

AvatarWindowMask AvatarWindowMaskTestApi::state() const {
  // A mask counts as shown only when it sits in a window and is not hidden. Without a background
  // colour its alpha reads as 0.
  const auto& colour = mask_->layer().backgroundColor;
  return {mask_->window() && !mask_->isHidden(), colour ? colour->alpha() : 0.0,
          mask_->mouseTrackingMonitor().has_value(), mask_->keyEventMonitor().has_value()};
}

// A local monitor can swallow an event by returning nothing, so an empty result means the event
// was stopped.
bool AvatarWindowMaskTestApi::reaches(const NSEvent& event) { return NSEvent::runLocalMonitors(event).has_value(); }

Result<bool> AvatarWindowMaskTestApi::keyReaches(std::uint16_t code, std::uint64_t flags) {
  auto window = mask_->window();
  if (!window) return Result<bool>::refused("no mask on screen");
  // Focus goes to a view beneath the mask's superview first, to imitate typing in the covered
  // page. If none takes the keyboard, the current first responder stays.
  if (auto field = focusable(mask_->superview())) window->makeFirstResponder(field);
  auto event = NSEvent::keyDown(code, flags);
  // The event is tied to the mask's window before the monitors run, so they can tell which window
  // it belongs to.
  event.window = window.get();
  return reaches(event);
}

std::optional<HostPageAvatarsTestApi> HostPageAvatarsTestApi::of(const std::shared_ptr<VLVirtualEffectsPage>& page) {
  // This check is what permits the unchecked static casts in the methods below; the constructor is
  // private, so no other path creates the object.
  if (!std::dynamic_pointer_cast<VLVirtualEffectsViewController>(page)) return std::nullopt;
  return HostPageAvatarsTestApi(page);
}

void HostPageAvatarsTestApi::openEditor() {
  // Sections and items count from 0, so {-1, -1} points at no tile: the editor opens without one
  // being named.
  std::static_pointer_cast<VLVirtualEffectsViewController>(page_)->humanAvatarSection()->showHumanAvatarWindow(
      {-1, -1});
}

bool HostPageAvatarsTestApi::editorOpen() const {
  return std::static_pointer_cast<VLVirtualEffectsViewController>(page_)
      ->humanAvatarSection()
      ->isHumanAvatarWindowShowing();
}

std::optional<AvatarWindowMaskTestApi> HostPageAvatarsTestApi::mask() const {
  auto section = std::static_pointer_cast<VLVirtualEffectsViewController>(page_)->humanAvatarSection();
  // A section without a mask view gives null here, which becomes nullopt.
  auto mask = std::dynamic_pointer_cast<VLVEAvatarWindowMaskView>(section->avatarWindowMaskView());
  if (!mask) return std::nullopt;
  return AvatarWindowMaskTestApi(mask);
}

}  // namespace velt_testing
