/*
 * Finds or opens an effects page and works it through its own views: tabs are clicked, the list is
 * scrolled, and tiles, headers and footers are fetched once they are in view. Sections are
 * addressed by index, which sectionNamed derives from the name a user reads. Geometry is only
 * meaningful after a layout, so the reach methods lay out a list that has no height yet, while
 * clickTab and frames lay out every time. The scrolling getters and scrollTo use the geometry as
 * it stands.
 */
#include "testing/Effects/EffectsPageTestApi.h"

#include <algorithm>
#include <utility>

#include "Foundation/NSObject.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLConstraintMaker.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/Model/VLVirtualEffectsSection.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBCategorySectionViewModel.h"

namespace velt_testing {

namespace {

Frame frameOf(NSRect r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }

// Works for both category view models, which share these two getters but are cast to separately;
// the category's identifier stands in when it has no display name.
template <class Category>
std::string categoryName(const Category& category) {
  return category.categoryName().empty() ? category.category() : category.categoryName();
}

}  // namespace

std::optional<EffectsPageTestApi> EffectsPageTestApi::of(const VLVirtualEffectsMgrCore& manager,
                                                         std::optional<std::int64_t> scene) {
  std::shared_ptr<Page> page;
  // An explicit scene has no fallback: if it has no page the answer is nullopt, not some other
  // scene's page.
  if (scene) {
    page = manager.pageForScene(*scene);
  } else if (!(page = manager.pageForScene(VLVirtualEffectsMgrCore::kSceneWindow))) {
    auto pages = manager.pages();
    if (!pages.empty()) page = pages.begin()->second;
  }
  if (!page) return std::nullopt;
  return EffectsPageTestApi(std::move(page));
}

EffectsPageTestApi EffectsPageTestApi::open(IVLVirtualEffectsMgrBase& manager, std::int64_t scene,
                                            const std::shared_ptr<NSWindow>& window) {
  return openIn(manager.newViewControllerWithScene(scene), window);
}

EffectsPageTestApi EffectsPageTestApi::openIn(std::shared_ptr<Page> page, const std::shared_ptr<NSWindow>& window) {
  auto view = page->view();
  // The content view is replaced inside swapViews, which is given both the outgoing and the
  // incoming view. The window is ordered front only afterwards, so it comes up with the page
  // already in it.
  VLBaseViewController::swapViews(window->contentView(), view, [&] { window->setContentView(view); });
  window->makeKeyAndOrderFront();
  return EffectsPageTestApi(std::move(page));
}

std::string EffectsPageTestApi::sectionName(VLVirtualEffectsSection& section) {
  // The section's own name wins, then a category's name, and only then the class name is turned
  // into a title.
  if (auto named = section.sectionName(); !named.empty()) return named;
  if (const auto* meeting = dynamic_cast<const VLVECollectionVBCategorySectionViewModel*>(&section))
    return categoryName(*meeting);
  if (const auto* main = dynamic_cast<const VLSTVirtualEffectsCollectionVBCategorySectionViewModel*>(&section))
    return categoryName(*main);
  // The two processes' classes differ only by their prefix.
  auto name = dynamic_cast<NSObject&>(section).className();
  // Stripping the prefix lets one table serve both processes: VLVECollectionVBViewModel becomes
  // VBViewModel, which is shown as "Backgrounds".
  for (const char* prefix : {"VLSTVirtualEffectsCollection", "VLVECollection"})
    if (name.rfind(prefix, 0) == 0) name = name.substr(std::string(prefix).size());
  static const std::pair<const char*, const char*> kNames[] = {
      {"VideoSettingViewModel", "Video"},
      {"AppearanceViewModel", "Appearance"},
      {"VBViewModel", "Backgrounds"},
      {"VBWebSettingViewModel", "Backgrounds"},
      {"VideoFilterViewModel", "Filters"},
      {"AvatarWebSettingViewModel", "Avatars"},
      {"StudioEffectsHeadViewModel", "Studio effects"},
      {"StudioEffectsFooterViewModel", "Studio effects footer"},
  };
  for (const auto& [cls, shown] : kNames)
    if (name == cls) return shown;
  // A class missing from the table is named by its stripped class name, so sectionNamed can still
  // find it by that.
  return name;
}

std::int64_t EffectsPageTestApi::sectionNamed(const std::string& name) const {
  const auto& sections = page_->sections();
  // The first match wins when two sections read the same, as two classes both named "Backgrounds"
  // would.
  for (std::size_t i = 0; i < sections.size(); ++i)
    if (sectionName(*sections[i]) == name) return static_cast<std::int64_t>(i);
  return -1;
}

// The module does not lay this page out; a list without a size shows nothing.
void EffectsPageTestApi::layOutIfUnsized() const {
  if (page_->imageScrollView()->contentView()->bounds().size.height <= 0) layOut();
}

std::shared_ptr<NSCollectionViewItem> EffectsPageTestApi::reachItem(const NSIndexPath& at) const {
  layOutIfUnsized();
  const auto& list = page_->collectionView();
  // Scrolling comes before the lookup because the list holds items only for what shows; asked
  // earlier, it could answer nil for a tile that exists.
  list->scrollToItemsAtIndexPaths({at}, NSCollectionViewScrollPositionNearestHorizontalEdge);
  return list->itemAtIndexPath(at);
}

std::shared_ptr<NSCollectionViewItem> EffectsPageTestApi::reachItemAfresh(const NSIndexPath& at) const {
  layOutIfUnsized();
  const auto& list = page_->collectionView();
  auto layout = list->collectionViewLayout();
  auto place = layout ? layout->layoutAttributesForItemAtIndexPath(at) : std::nullopt;
  const auto& scroll = page_->imageScrollView();
  const double shown = scroll->contentView()->bounds().size.height;
  // The furthest the list scrolls, held at zero for a list shorter than its view.
  const double end = std::max(0.0, list->frame().size.height - shown);
  // Takes the end of the list that leaves the tile wholly out of view. With 1000 of content and
  // 400 shown, end is 600: a tile ending at 300 is left behind by scrolling to 600, and one
  // starting at 700 by scrolling to 0. A tile from 350 to 650 would show at either end, so the
  // list is not moved and the tile is not made to leave.
  if (place && place->frame.maxY() <= end)
    scroll->scrollClipViewToPoint(scroll->contentView(), {0, end});
  else if (place && place->frame.minY() >= shown)
    scroll->scrollClipViewToPoint(scroll->contentView(), {0, 0});
  return reachItem(at);
}

std::shared_ptr<NSView> EffectsPageTestApi::reachSupplementary(const std::string& kind, std::int64_t section) const {
  layOutIfUnsized();
  const auto& list = page_->collectionView();
  auto layout = list->collectionViewLayout();
  auto place = layout ? layout->layoutAttributesForSupplementaryViewOfKind(kind, {section, 0}) : std::nullopt;
  // The layout has no such header or footer, so there is nothing to scroll to.
  if (!place) return nullptr;
  list->scrollRectToVisible(place->frame);
  // Made even when the list did not move (its clip tells it only of a movement).
  list->prepareContentInRect(list->visibleRect());
  return list->supplementaryView(kind, section);
}

std::shared_ptr<NSCollectionViewItem> EffectsPageTestApi::itemOrFresh(const NSIndexPath& at) const {
  if (auto made = page_->collectionView()->itemAtIndexPath(at)) return made;
  return page_->itemForRepresentedObjectAtIndexPath(at);
}

std::shared_ptr<NSView> EffectsPageTestApi::supplementaryOrFresh(const std::string& kind, std::int64_t section) const {
  if (auto made = page_->collectionView()->supplementaryView(kind, section)) return made;
  return page_->viewForSupplementaryElementOfKind(kind, {section, 0});
}

EffectsStrip EffectsPageTestApi::tabs() const {
  EffectsStrip strip;
  strip.scene = page_->scene();
  const auto& view = page_->tabView();
  const auto& items = view->items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& item = *items[i];
    // The index is cast to signed so that a negative selectedIndex matches no tab instead of
    // wrapping to a large number.
    EffectsTab tab{item.title(), item.tag(), static_cast<std::int64_t>(i) == view->selectedIndex(), std::nullopt};
    if (item.isDisabledNotice()) tab.notice = EffectsTabNotice{item.content(), item.textOnLink(), item.linkURL()};
    strip.tabs.push_back(std::move(tab));
  }
  strip.selectedTag = page_->selectedTabTag();
  return strip;
}

std::vector<std::int32_t> EffectsPageTestApi::sectionTabs() const {
  std::vector<std::int32_t> out;
  // A tab type of zero means the section stands for no tab and is skipped, so positions in the
  // result are not section indexes.
  for (const auto& s : page_->sections())
    if (auto tab = page_->tabTypeOfSection(s.get())) out.push_back(tab);
  return out;
}

Result<> EffectsPageTestApi::clickTab(const std::string& titleOrTag) {
  layOut();
  const auto& items = page_->tabView()->items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& item = *items[i];
    // An untitled tab never matches by title, so an empty argument finds nothing. Tags are
    // compared as decimal text, tag 2 matching "2", and the first tab in strip order that fits
    // either way is clicked.
    bool byTitle = !item.title().empty() && item.title() == titleOrTag;
    if (byTitle || std::to_string(item.tag()) == titleOrTag) {
      page_->tabView()->clickTabAtIndex(static_cast<std::int64_t>(i));
      return Result<>::done();
    }
  }
  return Result<>::refused("no such tab: " + titleOrTag);
}

LayoutReport EffectsPageTestApi::layOut() const {
  // A page in a window is laid out with the whole window, since its size depends on what surrounds
  // it; a detached page solves only its own constraints.
  if (auto window = page_->view()->window()) return layOutWindow(*window);
  LayoutReport report;
  report.result = vl_layoutConstraints(page_->view(), &report.unevaluated);
  report.unsolved = vl_viewsLeftUnsolved(page_->view());
  return report;
}

EffectsFrames EffectsPageTestApi::frames() const {
  // Must precede the reads below, which would otherwise return frames from before the last change.
  layOut();
  const auto& scroll = page_->imageScrollView();
  auto layout = page_->collectionView()->collectionViewLayout();
  EffectsFrames out;
  out.scene = page_->scene();
  out.preview = frameOf(page_->videoPreviewController()->view()->frame());
  out.strip = frameOf(page_->tabView()->frame());
  out.list = frameOf(scroll->frame());
  out.content = page_->collectionView()->frame().size.height;
  out.scrolled = scrolled();
  // A section without a header is still listed, with no frame, so that positions here match the
  // page's section indexes.
  for (std::int64_t s = 0; s < page_->numberOfSections(); ++s) {
    auto header = layout
                      ? layout->layoutAttributesForSupplementaryViewOfKind(NSCollectionElementKindSectionHeader, {s, 0})
                      : std::nullopt;
    out.sections.push_back({sectionName(*page_->sections()[static_cast<std::size_t>(s)]),
                            header ? std::optional<Frame>(frameOf(header->frame)) : std::nullopt});
  }
  out.selectedTag = page_->selectedTabTag();
  return out;
}

// The clip view's bounds origin is the scroll offset: it moves as the list scrolls, while the
// list's own frame stays put.
double EffectsPageTestApi::scrolled() const { return page_->imageScrollView()->contentView()->bounds().origin.y; }

double EffectsPageTestApi::headerTop(std::int64_t section) const {
  auto layout = page_->collectionView()->collectionViewLayout();
  auto a = layout
               ? layout->layoutAttributesForSupplementaryViewOfKind(NSCollectionElementKindSectionHeader, {section, 0})
               : std::nullopt;
  return a ? a->frame.origin.y : -1;
}

// Not held at zero, unlike the end used in reachItemAfresh: content of 300 in a view of 400 gives
// -100.
double EffectsPageTestApi::maxScroll() const {
  return page_->collectionView()->frame().size.height - page_->imageScrollView()->contentView()->bounds().size.height;
}

// Passes y on as given, without a layout or a range check here; maxScroll gives the lower end of
// the range for a list that has been laid out.
void EffectsPageTestApi::scrollTo(double y) const {
  const auto& scroll = page_->imageScrollView();
  scroll->scrollClipViewToPoint(scroll->contentView(), {0, y});
}

}  // namespace velt_testing
