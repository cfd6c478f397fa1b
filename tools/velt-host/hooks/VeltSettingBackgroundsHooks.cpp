// The Background & Effects page's operations of the effects hook for the
// Backgrounds part: the page of a scene as the user sees and works it.
// {"op": "backgrounds-page", "scene": N} answers its sections;
// "backgrounds-click" (section, tile), "backgrounds-switch" (section),
// "backgrounds-menu" (item), "backgrounds-alert" (button) and
// "backgrounds-video-note" (kind thumb-ready|thumb-error|play-error, path,
// code) act and answer the page again.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/VLSettingHelper.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Starling/VLContentSupplementaryView.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVECollectionVideoHeadView.h"
#include "VirtualEffects/View/VLVirtualEffectsBackgroundTiles.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"

namespace {

constexpr std::int64_t kWindowScene = 2;
const char* const kKinds[] = {"none", "blur", "image", "video", "add", "create"};

std::shared_ptr<VLVirtualEffectsPage> pageOf(VLVirtualEffectsMgrCore& m, std::int64_t scene) {
  if (scene == kWindowScene) {
    if (!m.virtualEffectsWindow() || !m.virtualEffectsWindow()->isVisible()) m.showVirtualEffectsWindow();
    auto window = m.virtualEffectsWindow();
    return window ? window->virtualEffectsViewController() : nullptr;
  }
  if (auto page = m.pageForScene(scene)) return page;
  return m.newViewControllerWithScene(scene);
}

// The Backgrounds section of the page, whichever process it serves.
template <class F>
bool withBackgrounds(VLVirtualEffectsPage& page, F&& call) {
  for (const auto& section : page.sections()) {
    if (auto meeting = std::dynamic_pointer_cast<VLVECollectionVBViewModel>(section)) return call(*meeting), true;
    if (auto main = std::dynamic_pointer_cast<VLSTVirtualEffectsCollectionVBViewModel>(section)) return call(*main), true;
  }
  return false;
}

nlohmann::json describeSwitch(const std::shared_ptr<NSView>& view) {
  auto footer = std::dynamic_pointer_cast<VLVirtualEffectsSwitchView>(view);
  if (!footer) return nullptr;
  const auto& s = footer->roundSwitch();
  const auto& help = footer->helpButton()->helpAttributedString();
  return {{"title", footer->titleButton()->title()},
          {"on", s->state() == NSControlStateValueOn},
          {"enabled", s->enable()},
          {"toolTip", s->toolTip()},
          {"helpIcon", footer->needHelpIcon()},
          {"help", footer->needHelpIcon() && help ? help->string() : std::string()}};
}

// What the thumbnail container draws: the thumbnail's file and pixel size,
// or which placeholder, its gravity, the veils, spinner, icon and alpha.
nlohmann::json contentsOf(VLVECollectionViewContainerView& box) {
  if (box.needsDisplay()) box.display();
  const auto& layer = box.layer();
  std::string shown = "nothing";
  if (const auto& image = layer.contents) {
    if (image == box.placeholderImage())
      shown = "the diagonal placeholder";
    else if (image->name() == VLVECollectionViewContainerView::kErrorContents)
      shown = "the video placeholder";
    else
      shown = std::filesystem::path(image->name()).filename().string() + " " +
              std::to_string(static_cast<int>(image->size().width)) + "x" +
              std::to_string(static_cast<int>(image->size().height));
  }
  auto shownLayer = [](const std::shared_ptr<CALayer>& veil) { return veil && veil->superlayer && !veil->hidden; };
  bool spinner = box.hasProgressIndicator() && box.progressIndicator()->superview() && box.progressIndicator()->isAnimating();
  bool icon = box.showDownloadError() && box.errorImageView()->superview() && !box.errorImageView()->isHidden();
  return {{"contents", shown},
          {"gravity", layer.contentsGravity},
          {"veil", box.showDownload() && shownLayer(box.maskLayer())},
          {"errorVeil", box.showDownloadError() && shownLayer(box.errorMaskLayer())},
          {"spinner", spinner},
          {"errorIcon", icon},
          {"alpha", box.alphaValue()}};
}

// The Video header's help: its text and the address its link goes to.
nlohmann::json describeVideoHeader(const std::shared_ptr<NSView>& view) {
  auto header = std::dynamic_pointer_cast<VLVideoSectionHeadView>(view);
  if (!header) return nullptr;
  const auto& help = header->notSeeVideHelpButton()->helpAttributedString();
  std::string link;
  if (help)
    for (const auto& run : help->runs())
      if (!run.attributes.link.empty()) link = run.attributes.link;
  return {{"title", header->titleLabel()->stringValue()},
          {"line", header->notSeeVideLabel()->stringValue()},
          {"help", help ? help->string() : std::string()},
          {"link", link}};
}

// What the tile on screen (else the one just made) shows beyond its model.
nlohmann::json looksOf(VLVirtualEffectsPage& page, const NSIndexPath& at,
                       std::shared_ptr<VLVirtualEffectsCollectionViewItem> tile) {
  if (auto shown = std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewItem>(page.collectionView()->itemAtIndexPath(at));
      shown && shown->model() == tile->model())
    tile = shown;
  const auto& v = *tile->view();
  nlohmann::json looks = {{"role", v.accessibilityRole()},
                          {"label", v.accessibilityLabel()},
                          {"value", tile->accessibilityValueDescription()},
                          {"help", v.accessibilityHelp()}};
  if (auto vb = std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewVBItem>(tile)) {
    looks["badge"] = !vb->videoImageView()->isHidden();
    looks["remove"] = !vb->closeButton()->isHidden();
    looks["contents"] = contentsOf(*vb->imageContainerView());
  }
  if (auto action = std::dynamic_pointer_cast<VLVECollectionViewVBActionItem>(tile)) {
    const auto& gradient = *action->gradientView();
    if (gradient.needsDisplay()) action->gradientView()->display();
    looks["mask"] = !action->disableMaskView()->isHidden();
    looks["gradient"] = {{"fill", static_cast<bool>(gradient.fillLayer())}, {"border", static_cast<bool>(gradient.borderLayer())}};
  }
  return looks;
}

nlohmann::json describe(VLVirtualEffectsPage& page) {
  nlohmann::json sections = nlohmann::json::array();
  for (std::int64_t i = 0; i < page.numberOfSections(); ++i) {
    auto& section = *page.sections()[static_cast<std::size_t>(i)];
    auto headerView = page.collectionView()->supplementaryView(NSCollectionElementKindSectionHeader, i);
    if (!headerView) headerView = page.viewForSupplementaryElementOfKind(NSCollectionElementKindSectionHeader, {i, 0});
    auto header = std::dynamic_pointer_cast<VLContentSupplementaryView>(headerView);
    nlohmann::json tiles = nlohmann::json::array();
    for (std::int64_t item = 0; item < page.numberOfItemsInSection(i); ++item) {
      auto tile = std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewItem>(page.itemForRepresentedObjectAtIndexPath({i, item}));
      if (!tile || !tile->model()) continue;
      const auto& model = *tile->model();
      auto* vb = dynamic_cast<const VLVirtualEffectsVBTile*>(&model);
      if (!vb) continue;  // the other sections' tiles print on their own
      auto kind = vb->vbItemType();
      tiles.push_back({{"name", model.name()},
                       {"kind", kind >= 0 && kind < 6 ? kKinds[kind] : "?"},
                       {"selected", model.isSelected()},
                       {"disabled", model.showDisable()},
                       {"tip", model.showDisable() ? model.disableTip() : model.descriptionTip()},
                       {"accessibility", tile->vlAccessibilityValue()},
                       {"position", tile->vlAccessibilityPosition()},
                       {"looks", looksOf(page, {i, item}, tile)}});
    }
    sections.push_back(
        {{"section", VeltSettingEffectsSectionName(section)},
         {"header", header ? header->title() : std::string()},
         {"videoHeader", describeVideoHeader(headerView)},
         {"tiles", tiles},
         {"footer", page.referenceSizeForFooterInSection(i).height},
         {"switch", describeSwitch(page.viewForSupplementaryElementOfKind(NSCollectionElementKindSectionFooter, {i, 0}))}});
  }
  VLDownloadDialogueType prompt = 0;
  bool offers = page.needDownloadPinhole(prompt);
  return {{"scene", page.scene()},
          {"copy", page.className()},
          {"sections", sections},
          {"createRequests", page.createBackgroundRequestCount()},
          {"componentPrompt", offers ? nlohmann::json(prompt) : nlohmann::json()}};
}

void settle() {
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
}

// The section by its printed name, or its index.
std::int64_t sectionIndex(VLVirtualEffectsPage& page, const std::string& wanted) {
  if (auto named = VeltSettingEffectsSectionNamed(page, wanted); named >= 0) return named;
  for (std::int64_t i = 0; i < page.numberOfSections(); ++i)
    if (std::to_string(i) == wanted) return i;
  return -1;
}

nlohmann::json withPage(VLVirtualEffectsMgrCore& m, const nlohmann::json& request,
                        const std::function<nlohmann::json(VLVirtualEffectsPage&)>& act) {
  auto page = pageOf(m, request.value("scene", kWindowScene));
  if (!page) return {{"error", "no page"}};
  if (page->sections().empty()) page->reloadData();
  auto acted = act(*page);
  if (acted.contains("error")) return acted;
  settle();
  page->reloadData();
  auto answer = describe(*page);
  for (auto& [key, value] : acted.items()) answer[key] = value;
  return answer;
}

nlohmann::json click(VLVirtualEffectsPage& page, const nlohmann::json& request) {
  auto section = request.value("section", std::string());
  auto at = sectionIndex(page, section);
  // A miss lists what there is, as a menu's does.
  if (at < 0) {
    std::string names;
    for (const auto& shown : page.sections()) names += (names.empty() ? "" : ", ") + VeltSettingEffectsSectionName(*shown);
    return {{"error", "no section " + section + " on the page (sections: " + names + ")"}};
  }
  auto wanted = request.value("tile", std::string());
  std::string names;
  for (std::int64_t item = 0; item < page.numberOfItemsInSection(at); ++item) {
    auto tile = std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewItem>(page.itemForRepresentedObjectAtIndexPath({at, item}));
    if (!tile || !tile->model()) continue;
    if (tile->model()->name() != wanted) {
      names += (names.empty() ? "" : ", ") + tile->model()->name();
      continue;
    }
    bool selected = page.shouldChangeVLSelect(true, {at, item});
    if (selected) page.changeVLSelected(true, {at, item});
    return {{"clicked", selected}};
  }
  return {{"error", "no tile " + wanted + " in " + section + " (tiles: " + (names.empty() ? "none" : names) + ")"}};
}

nlohmann::json toggle(VLVirtualEffectsPage& page, const nlohmann::json& request) {
  auto at = sectionIndex(page, request.value("section", std::string()));
  auto footer = std::dynamic_pointer_cast<VLVirtualEffectsSwitchView>(
      page.viewForSupplementaryElementOfKind(NSCollectionElementKindSectionFooter, {at, 0}));
  if (at < 0 || !footer) return {{"error", "no switch in that section"}};
  footer->roundSwitch()->toggleForTesting();
  return nlohmann::json::object();
}

const bool kBackgroundsPageOps =
    VeltSettingRegisterEffectsOp("backgrounds-page",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
                                   return withPage(m, request, [](auto&) { return nlohmann::json::object(); });
                                 }) &&
    VeltSettingRegisterEffectsOp(
        "backgrounds-click",
        [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
          return withPage(m, request, [&](VLVirtualEffectsPage& page) { return click(page, request); });
        }) &&
    VeltSettingRegisterEffectsOp(
        "backgrounds-switch",
        [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
          return withPage(m, request, [&](VLVirtualEffectsPage& page) { return toggle(page, request); });
        }) &&
    VeltSettingRegisterEffectsOp(
        "backgrounds-menu",
        [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
          return withPage(m, request, [&](VLVirtualEffectsPage& page) {
            bool chosen = false;
            withBackgrounds(page, [&](auto& section) {
              chosen = section.addMenu()->chooseItemForTesting(request.value("item", std::string()));
            });
            return chosen ? nlohmann::json::object() : nlohmann::json{{"error", "no such menu item"}};
          });
        }) &&
    VeltSettingRegisterEffectsOp(
        "backgrounds-alert",
        [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) -> nlohmann::json {
          // Asked of every alert button the host presses: open no window for it.
          auto window = m.virtualEffectsWindow();
          if (request.value("scene", kWindowScene) == kWindowScene && (!window || !window->isVisible()))
            return {{"error", "no effects window shown"}};
          return withPage(m, request, [&](VLVirtualEffectsPage& page) {
            bool clicked = false;
            withBackgrounds(page, [&](auto& section) {
              for (const auto& panel : {section.alertPanel(), section.alertPanelAlready(), section.deletedAlertPanel()})
                if (!clicked && panel->isVisible()) clicked = panel->pressButtonForTesting(request.value("button", std::string()));
            });
            return clicked ? nlohmann::json::object() : nlohmann::json{{"error", "no alert with that button"}};
          });
        }) &&
    VeltSettingRegisterEffectsOp(
        "backgrounds-video-note",
        [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
          return withPage(m, request, [&](VLVirtualEffectsPage&) {
            auto kind = request.value("kind", std::string());
            const char* key = kind == "thumb-ready"   ? "kVLVBThumbReady"
                              : kind == "thumb-error" ? "kVLVBThumbError"
                              : kind == "play-error"  ? "kVLVBPlayError"
                                                      : nullptr;
            if (!key) return nlohmann::json{{"error", "no such note"}};
            nlohmann::json info{{key, request.value("path", std::string())}};
            if (kind != "thumb-ready") info["VideoError"] = request.value("code", 0);
            NSNotificationCenter::defaultCenter().postNotificationName("kVLVBVideoNote", nullptr, info);
            return nlohmann::json::object();
          });
        });

}  // namespace
