#pragma once

// The avatar tiles of the effects page as their user works them: a tile's
// edit button and menu, its delete confirmation, the signed-out card and the
// web-settings tile beside the tiles, and the mask over a host page while the
// avatar editor is open. Either process's copy.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "testing/Effects/AvatarTilesRecords.h"
#include "testing/Effects/EffectsPageTestApi.h"
#include "testing/Result.h"

class NSCollectionViewItem;
class NSEvent;
class VLAlertPanel;
class VLVEAvatarWindowMaskView;
class VLVirtualEffectsPage;
struct NSIndexPath;

namespace velt_testing {

// One avatar tile (a user's own or an animal's) the caller holds.
class AvatarTileTestApi {
 public:
  // Nullopt when the item is no avatar tile.
  static std::optional<AvatarTileTestApi> of(std::shared_ptr<NSCollectionViewItem> item);

  // The avatar's name; empty without a model.
  std::string name() const;
  AvatarTileLooks looks() const;
  // The pointer moves onto the tile (off the one it was on).
  AvatarTileLooks hover();
  // Hovers, then clicks the edit button; refused when the tile offers none.
  Result<std::vector<AvatarMenuEntry>> openMenu();
  // Clicks the edit button, shown or not, as a focused button's key does.
  void clickEdit();
  // The menu the edit button opened last; empty when none.
  std::vector<AvatarMenuEntry> menu() const;
  // The delete confirmation shown last; nil before one.
  std::shared_ptr<VLAlertPanel> deleteConfirmation() const;

 private:
  explicit AvatarTileTestApi(std::shared_ptr<NSCollectionViewItem> item) : item_(std::move(item)) {}
  std::shared_ptr<NSCollectionViewItem> item_;
};

// A tile's delete confirmation the caller keeps.
class AvatarConfirmationTestApi {
 public:
  explicit AvatarConfirmationTestApi(std::shared_ptr<VLAlertPanel> panel) : panel_(std::move(panel)) {}
  // Nullopt when it is not on screen.
  std::optional<AvatarConfirmation> state() const;
  // Refused when it is not on screen or has no button of that title.
  Result<> press(const std::string& button);

 private:
  std::shared_ptr<VLAlertPanel> panel_;
};

// The page's Avatars part.
class AvatarTilesTestApi {
 public:
  explicit AvatarTilesTestApi(EffectsPageTestApi page) : page_(std::move(page)) {}

  // The first avatar tile of that name, scrolled into view.
  Result<AvatarTileTestApi> tile(const std::string& name);
  Result<AvatarTileLooks> hover(const std::string& name);
  Result<std::vector<AvatarMenuEntry>> openMenu(const std::string& name);
  AvatarNotices notices();
  // Clicks the web-settings tile's link.
  Result<AvatarWebSettingsClick> clickWebSettings();
  // Clicks the signed-out card's Learn more; answers the addresses opened.
  Result<std::vector<std::string>> clickLearnMore();

 private:
  template <class Item, class Match>
  std::shared_ptr<Item> shown(Match match);

  EffectsPageTestApi page_;
};

// The mask the editor lays over a host page.
class AvatarWindowMaskTestApi {
 public:
  explicit AvatarWindowMaskTestApi(std::shared_ptr<VLVEAvatarWindowMaskView> mask) : mask_(std::move(mask)) {}

  AvatarWindowMask state() const;
  // Whether the event gets past the masks on screen.
  static bool reaches(const NSEvent& event);
  // The user, typing into the covered page, presses a key there; refused
  // when the mask is in no window.
  Result<bool> keyReaches(std::uint16_t code, std::uint64_t flags);

 private:
  std::shared_ptr<VLVEAvatarWindowMaskView> mask_;
};

// The avatars of a host page (the effects page a host embeds, scene 3).
class HostPageAvatarsTestApi {
 public:
  // Nullopt for none, or a page of the main process, which no host embeds.
  static std::optional<HostPageAvatarsTestApi> of(const std::shared_ptr<VLVirtualEffectsPage>& page);

  // The avatar editor opens over the page.
  void openEditor();
  bool editorOpen() const;
  // Nullopt while no mask covers the page.
  std::optional<AvatarWindowMaskTestApi> mask() const;

 private:
  explicit HostPageAvatarsTestApi(std::shared_ptr<VLVirtualEffectsPage> page) : page_(std::move(page)) {}
  std::shared_ptr<VLVirtualEffectsPage> page_;
};

}  // namespace velt_testing
