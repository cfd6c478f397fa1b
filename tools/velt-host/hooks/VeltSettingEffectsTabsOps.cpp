// Developer-hook operations on the Background & Effects page's tab strip and
// list: "tabs" answers the strip, "tab-click" (tab: a title or a tag) clicks
// a tab as the user does, "scroll" (y) scrolls the list as the user does,
// "frames" lays the page out (as the platform would before drawing) and
// answers the preview, strip, list and section frames and the scroll
// position, "embed" makes the host's scene-3 page in a window of its own.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSWindow.h"
#include "Starling/VLConstraintMaker.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {
constexpr std::int64_t kWindowScene = 2, kHostScene = 3;

// An integer "scene" decides alone: when the manager has no page for it, no other page is tried.
// Without one, or with a value of another type such as the string "3", the window's page is taken,
// else the first in the manager's map, else null.
std::shared_ptr<VLVirtualEffectsPage> pageFor(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  if (request.contains("scene") && request["scene"].is_number_integer())
    return manager.pageForScene(request["scene"].get<std::int64_t>());
  if (auto page = manager.pageForScene(kWindowScene)) return page;
  auto pages = manager.pages();
  return pages.empty() ? nullptr : pages.begin()->second;
}

// Four plain numbers in a JSON array, in the order x, y, width, height.
nlohmann::json rect(NSRect r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }

// The page's frames are the constraints' once laid out from its window's content.
void layOut(VLVirtualEffectsPage& page) {
  // A page whose view is in no window yet is laid out from its own view instead.
  auto window = page.view()->window();
  vl_layoutConstraints(window ? window->contentView() : page.view());
}

// "selected" goes by the strip's index while "selectedTag" comes from the page, so the answer
// shows both sides of the selection.
nlohmann::json describeTabs(VLVirtualEffectsPage& page) {
  nlohmann::json tabs = nlohmann::json::array();
  const auto& strip = page.tabView();
  const auto& items = strip->items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    nlohmann::json t = {{"title", item->title()}, {"tag", item->tag()},
                        {"selected", static_cast<std::int64_t>(i) == strip->selectedIndex()}};
    // The key is left out for other tabs, so its presence alone marks a disabled notice.
    if (item->isDisabledNotice())
      t["notice"] = {{"content", item->content()}, {"linkText", item->textOnLink()}, {"link", item->linkURL()}};
    tabs.push_back(t);
  }
  return {{"scene", page.scene()}, {"tabs", tabs}, {"selectedTag", page.selectedTabTag()}};
}

nlohmann::json tabs(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  auto page = pageFor(manager, request);
  if (!page) return {{"error", "no page"}};
  return describeTabs(*page);
}

nlohmann::json clickTab(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  auto page = pageFor(manager, request);
  if (!page) return {{"error", "no page"}};
  auto wanted = request.value("tab", std::string());
  // The click comes after a layout, so it lands on a strip that has its frames.
  layOut(*page);
  const auto& items = page->tabView()->items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    // An empty title can't match, so a request without "tab" finds nothing rather than the first
    // untitled tab. The number of a tag works too: "2" clicks the tab whose tag is 2. The first
    // tab that fits either way wins.
    bool byTitle = !item->title().empty() && item->title() == wanted;
    if (byTitle || std::to_string(item->tag()) == wanted) {
      page->tabView()->clickTabAtIndex(static_cast<std::int64_t>(i));
      return describeTabs(*page);
    }
  }
  return {{"error", "no such tab: " + wanted}};
}

// Lays the page out itself, so the frames are current even right after a scroll or a new embed.
nlohmann::json frames(VLVirtualEffectsPage& page) {
  layOut(page);
  const auto& scroll = page.imageScrollView();
  auto layout = page.collectionView()->collectionViewLayout();
  nlohmann::json sections = nlohmann::json::array();
  for (std::int64_t s = 0; s < page.numberOfSections(); ++s) {
    // A section's header is asked for at item 0 of that section. Without a layout or attributes
    // the answer is a JSON null, which can't be mistaken for a header with an empty frame.
    auto header = layout ? layout->layoutAttributesForSupplementaryViewOfKind(NSCollectionElementKindSectionHeader, {s, 0})
                         : std::nullopt;
    sections.push_back({{"name", VeltSettingEffectsSectionName(*page.sections()[static_cast<std::size_t>(s)])},
                        {"header", header ? rect(header->frame) : nlohmann::json()}});
  }
  // "content" is the height of the whole collection and "scrolled" the clip view's top edge; with
  // the height in "list" they tell how much is left to scroll.
  return {{"scene", page.scene()},
          {"preview", rect(page.videoPreviewController()->view()->frame())},
          {"strip", rect(page.tabView()->frame())},
          {"list", rect(scroll->frame())},
          {"content", page.collectionView()->frame().size.height},
          {"scrolled", scroll->contentView()->bounds().origin.y},
          {"sections", sections},
          {"selectedTag", page.selectedTabTag()}};
}

nlohmann::json pageFrames(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  auto page = pageFor(manager, request);
  if (!page) return {{"error", "no page"}};
  return frames(*page);
}

nlohmann::json scroll(VLVirtualEffectsMgrCore& manager, const nlohmann::json& request) {
  auto page = pageFor(manager, request);
  if (!page) return {{"error", "no page"}};
  // Checked before the layout, so a refused request leaves the page as it was.
  if (!request.contains("y") || !request["y"].is_number()) return {{"error", "a position is needed"}};
  layOut(*page);
  const auto& list = page->imageScrollView();
  // The point goes to the clip view as given; the position actually reached is the "scrolled"
  // value in the answer.
  list->scrollClipViewToPoint(list->contentView(), {0, request["y"].get<double>()});
  return frames(*page);
}

// The pair is allocated once and not deleted, so no destructor runs on it at exit. The page and
// window it holds live until the next "embed" puts new ones in their place.
nlohmann::json embed(VLVirtualEffectsMgrCore& manager, const nlohmann::json&) {
  // The host keeps its page and window, as a host embedding the page would.
  static auto* hosted = new std::pair<std::shared_ptr<VLVirtualEffectsPage>, std::shared_ptr<NSWindow>>();
  auto page = manager.newViewControllerWithScene(kHostScene);
  auto window = NSWindow::make(VLVirtualEffectsWindowBase::kContentRect, NSWindowStyleMaskTitled);
  window->setTitle("Host page");
  // The earlier page goes away, with its window, before the new one appears; on the first call
  // there is none. The callbacks here capture by reference, so they are good only while this
  // function runs.
  if (hosted->first) hosted->first->viewDisappear([&] { hosted->second->close(); });
  page->viewAppear([&] { window->setContentView(page->view()); });
  window->makeKeyAndOrderFront();
  *hosted = {page, window};
  // Answers for the new page directly. A later "frames" request needs "scene" 3 to be sure of this
  // page, as without it the window's page comes first.
  return frames(*page);
}

// Runs while the program's statics are set up. The chain stops at the first registration that
// answers false, and the operations after it are then not registered.
const bool kRegistered = VeltSettingRegisterEffectsOp("tabs", tabs) && VeltSettingRegisterEffectsOp("tab-click", clickTab) &&
                         VeltSettingRegisterEffectsOp("scroll", scroll) &&
                         VeltSettingRegisterEffectsOp("frames", pageFrames) &&
                         VeltSettingRegisterEffectsOp("embed", embed);
}  // namespace
