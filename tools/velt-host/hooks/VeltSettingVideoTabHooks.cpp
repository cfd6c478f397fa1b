// The effects hook's operations on the Video tab's tiles, whichever process
// the page on screen serves. A tile reads its process's settings as it comes
// into view. {"op": "appearance-tile"} scrolls the list away from the
// Appearance tile and back to it, as a user does to see it afresh, and
// answers its rows, sliders, pop-up and heights; "appearance-toggle" (row),
// "appearance-slider" (row, value) and "appearance-mode" (mode auto|manual)
// act as the user and answer the tile as it then shows, without reading
// again. {"op": "video-tile"} answers the Video tile (scrolled away and back
// with "appear"); "video-camera" (name) and "video-check" (box
// hd|ratio|mirror) act as the user.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppKit/NSCollectionViewLayout.h"
#include "AppKit/NSWindow.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEffectsSectionOps.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsFrameTiles.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {

// A tile laid out at the collection view's width, or this when it has none yet.
constexpr double kFallbackWidth = 600;

void settle() {
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
}

// The section's one tile as the page's collection view shows it; afresh,
// after it left the view and came back.
template <class Tile>
std::shared_ptr<Tile> shownTile(VLVirtualEffectsMgrCore& m, const char* section, bool afresh = false) {
  auto page = VeltSettingShownEffectsPage(m);
  if (!page) return nullptr;
  auto at = VeltSettingEffectsSectionNamed(*page, section);
  if (at < 0) return nullptr;
  // Laid out as on screen, so the tile has the width the page gives it.
  auto window = page->view()->window();
  vl_layoutConstraints(window ? window->contentView() : page->view());
  auto item = afresh ? VeltSettingEffectsReachItemAfresh(*page, {at, 0}) : VeltSettingEffectsReachItem(*page, {at, 0});
  return std::dynamic_pointer_cast<Tile>(item);
}

// The width the page's layout gives the tile.
double widthOf(NSCollectionViewItem& tile) {
  auto list = tile.collectionView();
  auto layout = list ? list->collectionViewLayout() : nullptr;
  auto place = layout ? layout->layoutAttributesForItemAtIndexPath(tile.indexPath()) : std::nullopt;
  if (place && place->frame.size.width > 0) return place->frame.size.width;
  auto width = tile.view()->frame().size.width;
  return width > 0 ? width : kFallbackWidth;
}

void layOut(NSCollectionViewItem& tile, double height) {
  tile.view()->setFrame({tile.view()->frame().origin, {widthOf(tile), height}});
  vl_layoutConstraints(tile.view());
}

template <class Row>
nlohmann::json describeRow(Row& row) {
  return {{"title", row.titleLabel()->stringValue()},
          {"shown", !row.isHidden()},
          {"enabled", row.enabled()},
          {"on", row.toggleView()->boolValue()},
          {"help", row.helpButton()->isHidden() ? std::string() : row.helpButton()->helpString()}};
}

nlohmann::json describeSlider(PVLSliderView& slider) {
  return {{"shown", !slider.isHidden()}, {"enabled", slider.isEnabled()}, {"value", slider.intValue()}};
}

template <class Appearance>
nlohmann::json describeAppearance(VLVirtualEffectsMgrCore& m, Appearance& tile) {
  double wanted = m.calculateVideoSettingHeight();
  layOut(tile, wanted);
  auto& popUp = *tile.lightAdaptionPopUpButton();
  return {{"rows",
           {{"touch-up", describeRow(*tile.touchUpItem())},
            {"low-light", describeRow(*tile.lightAdaptionItem())},
            {"portrait-lighting", describeRow(*tile.portraitLightingItem())},
            {"auto-framing", describeRow(*tile.autoFrameItem())},
            {"pose-correction", describeRow(*tile.poseCorrectionItem())}}},
          {"sliders",
           {{"touch-up", describeSlider(*tile.touchUpSlider())},
            {"low-light", describeSlider(*tile.lightAdaptionSlider())},
            {"pose-correction", describeSlider(*tile.poseCorrectionSlider())}}},
          {"mode",
           {{"shown", !popUp.isHidden()},
            {"enabled", popUp.isEnabled()},
            {"selected", popUp.titleOfSelectedItem()},
            {"menuAppearance", popUp.cell().hMenu->config().appearance}}},
          {"stacked", tile.stackedHeight()},
          {"manager", wanted}};
}

template <class Appearance>
std::shared_ptr<VLVEVideoSettingItem> appearanceRow(Appearance& tile, const std::string& name) {
  if (name == "touch-up") return tile.touchUpItem();
  if (name == "low-light") return tile.lightAdaptionItem();
  if (name == "portrait-lighting") return tile.portraitLightingItem();
  if (name == "auto-framing") return tile.autoFrameItem();
  if (name == "pose-correction") return tile.poseCorrectionItem();
  return nullptr;
}

template <class Appearance>
std::shared_ptr<PVLSliderView> appearanceSlider(Appearance& tile, const std::string& name) {
  if (name == "touch-up") return tile.touchUpSlider();
  if (name == "low-light") return tile.lightAdaptionSlider();
  if (name == "pose-correction") return tile.poseCorrectionSlider();
  return nullptr;
}

// Runs the user's act on the tile on screen, then answers the tile.
template <class Appearance, class Act>
std::optional<nlohmann::json> withAppearanceOf(VLVirtualEffectsMgrCore& m, const std::shared_ptr<NSCollectionViewItem>& item,
                                               Act& act) {
  auto tile = std::dynamic_pointer_cast<Appearance>(item);
  if (!tile) return std::nullopt;
  if (auto refused = act(*tile); !refused.empty()) return nlohmann::json{{"error", refused}};
  settle();
  return describeAppearance(m, *tile);
}
// The main process's copy or the meeting's, whichever the page shows.
template <class Act>
nlohmann::json withAppearance(VLVirtualEffectsMgrCore& m, Act&& act, bool afresh = false) {
  auto item = shownTile<NSCollectionViewItem>(m, "Appearance", afresh);
  if (auto answer = withAppearanceOf<VLSTVirtualEffectsCollectionViewAppearanceItem>(m, item, act)) return *answer;
  if (auto answer = withAppearanceOf<VLVECollectionViewAppearanceItem>(m, item, act)) return *answer;
  return {{"error", "no Appearance tile on screen"}};
}

nlohmann::json appearanceTile(VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
  return withAppearance(m, [](auto&) { return std::string(); }, true);
}

nlohmann::json appearanceToggle(VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
  return withAppearance(m, [&](auto& tile) -> std::string {
    auto row = appearanceRow(tile, request.value("row", std::string()));
    if (!row) return "no such row";
    if (row->isHidden() || !row->toggleView()->isEnabled()) return "the row's toggle cannot be flipped";
    row->toggleView()->toggleForTesting();
    return {};
  });
}

nlohmann::json appearanceSlide(VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
  return withAppearance(m, [&](auto& tile) -> std::string {
    auto slider = appearanceSlider(tile, request.value("row", std::string()));
    if (!slider) return "no such slider";
    if (slider->isHidden() || !slider->isEnabled()) return "the slider cannot be moved";
    // The user lets go of it there.
    slider->moveForTesting(request.value("value", 0.0), true);
    return {};
  });
}

nlohmann::json appearanceMode(VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
  return withAppearance(m, [&](auto& tile) -> std::string {
    auto mode = request.value("mode", std::string());
    if (mode != "auto" && mode != "manual") return "the mode is auto or manual";
    auto& popUp = *tile.lightAdaptionPopUpButton();
    if (popUp.isHidden()) return "the low-light mode is not shown";
    if (!popUp.chooseItemForTesting(localizedString(mode == "auto" ? "LN_Auto_114898" : "Manual")))
      return "the low-light mode cannot be chosen";
    return {};
  });
}

using Video = VLVirtualEffectsVideoTile;

// What the Video tile tells the previews, heard since the last answer.
class PreviewEar : public NSObject, public VLVideoEventProtocol {
 public:
  void startPreview() override { heard.push_back("startPreview"); }
  void stopPreview() override { heard.push_back("stopPreview"); }
  void updatePreview() override { heard.push_back("updatePreview"); }
  void onChangeMirror() override { heard.push_back("onChangeMirror"); }
  std::vector<std::string> heard;
};

PreviewEar& previewEar() {
  static auto* ear = [] {
    auto* held = new std::shared_ptr<PreviewEar>(std::make_shared<PreviewEar>());
    VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(*held);
    return held;
  }();
  return **ear;
}

nlohmann::json describeBox(VLCheckButton& box) {
  return {{"title", box.title()}, {"on", box.state() == NSControlStateValueOn}, {"enabled", box.isEnabled()}};
}

nlohmann::json describeVideo(Video& tile) {
  const auto& popUp = *tile.cameraDevicesPopUpButton();
  nlohmann::json cameras = nlohmann::json::array();
  for (long i = 0; i < popUp.numberOfItems(); ++i) {
    const auto& item = *popUp.itemAtIndex(i);
    cameras.push_back({{"name", item.title()},
                       {"id", item.representedObject() ? nlohmann::json(*item.representedObject()) : nlohmann::json()},
                       {"selected", popUp.indexOfSelectedItem() == i}});
  }
  auto width = widthOf(tile);
  bool main = dynamic_cast<VLSTVirtualEffectsCollectionViewNewVideoItem*>(&tile) != nullptr;
  auto height = main ? VLSTVirtualEffectsCollectionViewNewVideoItem::calculateHeightForItemWidth(width)
                     : VLVECollectionViewNewVideoItem::calculateHeightForItemWidth(width);
  layOut(tile, height);
  return {{"cameras", cameras},
          {"popUpEnabled", popUp.isEnabled()},
          {"hd", describeBox(*tile.hdItem())},
          {"ratio", describeBox(*tile.originalRatioItem())},
          {"mirror", describeBox(*tile.mirrorItem())},
          {"width", width},
          {"height", height}};
}

template <class Act>
nlohmann::json withVideo(VLVirtualEffectsMgrCore& m, Act&& act, bool afresh = false) {
  auto tile = shownTile<Video>(m, "Video", afresh);
  if (!tile) return {{"error", "no Video tile on screen"}};
  previewEar().heard.clear();
  if (auto refused = act(*tile); !refused.empty()) return {{"error", refused}};
  settle();
  auto out = describeVideo(*tile);
  out["broadcasts"] = previewEar().heard;
  return out;
}

nlohmann::json videoTile(VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
  return withVideo(m, [](Video&) { return std::string(); }, request.value("appear", false));
}

nlohmann::json videoCamera(VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
  return withVideo(m, [&](Video& tile) -> std::string {
    auto& popUp = *tile.cameraDevicesPopUpButton();
    if (!popUp.pickItemWithTitle(request.value("name", std::string()))) return "no such camera to choose";
    return {};
  });
}

nlohmann::json videoCheck(VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
  return withVideo(m, [&](Video& tile) -> std::string {
    auto which = request.value("box", std::string());
    auto box = which == "hd" ? tile.hdItem() : which == "ratio" ? tile.originalRatioItem() : which == "mirror" ? tile.mirrorItem() : nullptr;
    if (!box) return "the box is hd, ratio or mirror";
    if (!box->isEnabled()) return "the box is greyed";
    box->performClick();
    return {};
  });
}

const bool kVideoTabOps = VeltSettingRegisterEffectsOp("video-tile", videoTile) &&
                          VeltSettingRegisterEffectsOp("video-camera", videoCamera) &&
                          VeltSettingRegisterEffectsOp("video-check", videoCheck) && VeltSettingRegisterEffectsOp("appearance-tile", appearanceTile) &&
                          VeltSettingRegisterEffectsOp("appearance-toggle", appearanceToggle) &&
                          VeltSettingRegisterEffectsOp("appearance-slider", appearanceSlide) &&
                          VeltSettingRegisterEffectsOp("appearance-mode", appearanceMode);

}  // namespace
