#pragma once

// The Background & Effects page as its user works it: opened in a shown
// window, its sections by the names a user reads on them ("Backgrounds",
// "Studio effects", a category's title), its tab strip clicked, its list
// scrolled, and its tiles, headers and footers reached as they come into
// view. The list makes only what shows: a tile is reached by scrolling to it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSWindow.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "testing/Effects/EffectsRecords.h"
#include "testing/Result.h"
#include "testing/WindowLayout.h"

class IVLVirtualEffectsMgrBase;
class VLVirtualEffectsMgrCore;
class VLVirtualEffectsSection;

namespace velt_testing {

class EffectsPageTestApi {
 public:
  using Page = VLVirtualEffectsPage;

  explicit EffectsPageTestApi(std::shared_ptr<Page> page) : page_(std::move(page)) {}
  // Over a page the caller keeps.
  explicit EffectsPageTestApi(Page& page) : page_(std::shared_ptr<Page>(), &page) {}

  // The manager's page of that scene; without one, the stand-alone window's,
  // else the first live page. nullopt when there is none.
  static std::optional<EffectsPageTestApi> of(const VLVirtualEffectsMgrCore& manager,
                                              std::optional<std::int64_t> scene = std::nullopt);
  // A new page of the scene as the content of the window, which is then
  // shown: the page hears its appearance as the kit's windows tell a view
  // they take in (VLPlainPanel::setContentView).
  static EffectsPageTestApi open(IVLVirtualEffectsMgrBase& manager, std::int64_t scene,
                                 const std::shared_ptr<NSWindow>& window);
  // The same for a page the caller made.
  static EffectsPageTestApi openIn(std::shared_ptr<Page> page, const std::shared_ptr<NSWindow>& window);

  Page& page() const { return *page_; }
  // Owning only when the API was made over a shared page.
  const std::shared_ptr<Page>& shared() const { return page_; }

  // A section by the name a user reads on it.
  static std::string sectionName(VLVirtualEffectsSection& section);
  // -1 when the page has no section of that name.
  std::int64_t sectionNamed(const std::string& name) const;

  // A tile, header or footer as a user reaches it: the page laid out while
  // its list has no size yet, then the list scrolled until the element
  // shows whole; nil when the list has none there.
  std::shared_ptr<NSCollectionViewItem> reachItem(const NSIndexPath& at) const;
  // The same after scrolling the list as far from the tile as it goes, so
  // that a tile on screen leaves the view and comes back, reading afresh
  // (when the list is long enough for it to leave).
  std::shared_ptr<NSCollectionViewItem> reachItemAfresh(const NSIndexPath& at) const;
  std::shared_ptr<NSView> reachSupplementary(const std::string& kind, std::int64_t section) const;
  // For reading without moving the list: the element made there, else a
  // fresh one from the page's data source (what the list would show there).
  std::shared_ptr<NSCollectionViewItem> itemOrFresh(const NSIndexPath& at) const;
  std::shared_ptr<NSView> supplementaryOrFresh(const std::string& kind, std::int64_t section) const;

  EffectsStrip tabs() const;
  // The tab of each listed section that stands for one.
  std::vector<std::int32_t> sectionTabs() const;
  // A click on the tab of that title or tag, the page laid out first as the
  // platform does before it delivers the click.
  Result<> clickTab(const std::string& titleOrTag);

  // The page's window laid out as the platform does before it draws (the
  // page itself when it is in none).
  LayoutReport layOut() const;
  // Lays the page out, then reads its frames.
  EffectsFrames frames() const;
  double scrolled() const;
  // -1 when the section has no header.
  double headerTop(std::int64_t section) const;
  double maxScroll() const;
  // The user scrolls the list to y.
  void scrollTo(double y) const;

 private:
  void layOutIfUnsized() const;

  std::shared_ptr<Page> page_;
};

}  // namespace velt_testing
