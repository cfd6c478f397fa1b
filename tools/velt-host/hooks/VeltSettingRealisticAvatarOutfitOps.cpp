// The realistic-avatar wizard's tip and outfit strip of this process's copy,
// as operations of the effects hook, until the wizard's steps come to hold
// them: "ra-tip" (action show with text and icon, update with icon, hide,
// or none) works one tip placed as a step places it over a 600 x 400 box;
// "ra-outfits" (action list, download, refresh or select, entry from 1)
// makes the strip's entries ("Use Photo", then each garment through the
// facade) and a 70 x 70 tile for each on list, as the step does on every
// reload. Both answer the state. Files are shown by name alone.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Avatar/Realistic/VLRAImageLabelView.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Base/VLSettingHelper.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLSpeecher.h"
#include "VeltSettingEffectsHook.h"

namespace {

// The element count and the lookup by index in reload both take this category, so the indexes
// walked there run over the same list that was counted.
constexpr std::int32_t kGarmentCategory = 2;
constexpr NSRect kBox{{0, 0}, {600, 400}};
// Tiles stand in no collection view here, so reload gives each one this frame by hand before it is
// laid out.
constexpr NSRect kCell{{0, 0}, {70, 70}};
constexpr double kTipInset = 16;

// Both copies are compiled in, and this answer picks between them at run time.
bool isMeeting() { return VLSettingHelper::isConfProcess(); }
// No path gives an empty string, and so does a path that ends in a slash. "/a/b/coat.png" gives
// "coat.png".
std::string fileName(const std::optional<std::string>& path) {
  return path ? std::filesystem::path(*path).filename().string() : std::string();
}

// The tip over its box, one per process, at the box's top left: the layout
// evaluator sizes a container from its content off a fixed corner.
struct TipPlace {
  // The box is held beside the tip because the tip's constraints are measured from it and
  // describeTip lays out from it.
  std::shared_ptr<NSView> box;
  std::shared_ptr<VLRAImageLabelView> tip;
};
// Builds the box and tip on the first call and hands back the same pair afterwards; a set tip is
// the mark that building is done. The pair outlives a request, so an update or hide works on what
// an earlier show left.
TipPlace& tipPlace() {
  static TipPlace place;
  if (place.tip) return place;
  place.box = std::make_shared<NSView>(kBox);
  // Both arms of the conditional need one type. The cast brings the main copy's tip to the pointer
  // type the struct stores, so the code after this line is written once for both copies.
  place.tip = isMeeting() ? VLRAImageLabelView::initWithFrame()
                          : std::static_pointer_cast<VLRAImageLabelView>(VLSTRealisticAvatarImageLabelView::initWithFrame());
  place.box->addSubview(place.tip);
  // Only left and top are pinned, each 16 from the box. Width and height are left to the tip's
  // text and icon, so a right or bottom constraint here would change the size describeTip reports.
  vl_makeConstraints(place.tip, [&](VLConstraintMaker& make) {
    make.left().equalTo(place.box).offset(kTipInset);
    make.top().equalTo(place.box).offset(kTipInset);
  });
  return place;
}

// Reads the tip back from its views rather than from the request, so the answer shows what the
// action really did.
nlohmann::json describeTip() {
  auto& place = tipPlace();
  // Layout has to run before the frame is read below, or the answer would carry the size that
  // fitted the previous text or icon.
  vl_layoutConstraints(place.box);
  auto& tip = *place.tip;
  const auto& icon = tip.imageView();
  NSRect f = tip.frame();
  // Starting from an empty array makes the answer [] and not null when nothing was asked for. Both
  // lists belong to VLSpeecher and not to the tip, so they need not stem from the last action
  // alone.
  nlohmann::json asked = nlohmann::json::array(), spoken = VLSpeecher::spokenStringsForTesting();
  // Each request becomes a two-element array of text and delay, such as ["Saved", 0.5].
  for (const auto& r : VLSpeecher::delayedRequestsForTesting()) asked.push_back({r.text, r.delay});
  return {{"class", isMeeting() ? "VLRAImageLabelView" : "VLSTRealisticAvatarImageLabelView"},
          {"hidden", tip.isHidden()},
          {"form", icon->isHidden() ? "text only" : "icon"},
          {"icon", icon->image() ? icon->image()->name() : ""},
          {"text", tip.label()->stringValue()},
          {"frame", {f.origin.x, f.origin.y, f.size.width, f.size.height}},
          {"asked", asked},
          {"spoken", spoken}};
}

// Applies one action to the shared tip and answers its state. An empty action changes nothing and
// only describes.
nlohmann::json tipOp(const nlohmann::json& request) {
  auto action = request.value("action", std::string());
  auto& tip = *tipPlace().tip;
  auto name = request.value("icon", std::string());
  auto icon = [&] { return name.empty() ? nullptr : resourceSvgImage(name); };
  // Checked before any action runs, so a name without an image leaves the tip as it was. An empty
  // name is no error: it stands for no icon and passes a null image on.
  if (!name.empty() && !icon()) return {{"error", "no image " + name}};
  if (action == "show") {
    // A missing or non-string text stays nullopt, which showWithTipString can tell apart from an
    // empty string.
    std::optional<std::string> text;
    if (request.contains("text") && request["text"].is_string()) text = request["text"].get<std::string>();
    tip.showWithTipString(text, icon());
  } else if (action == "update") {
    tip.updateWithImage(icon());
  } else if (action == "hide") {
    tip.hideWithAnimation();
  } else if (!action.empty()) {
    return {{"error", "unknown action " + action}};
  }
  return describeTip();
}

// The strip of one copy: its entries and their tiles.
template <class Model, class Tile>
struct Strip {
  // The two vectors run in parallel: tiles[i] shows models[i]. reload fills both, and
  // describeStrip indexes one by the size of the other, so they must be changed together.
  std::vector<std::shared_ptr<Model>> models;
  std::vector<std::shared_ptr<Tile>> tiles;
};

// Each pair of template arguments has its own static strip, which keeps its models between
// requests.
template <class Model, class Tile>
Strip<Model, Tile>& strip() {
  static Strip<Model, Tile> s;
  return s;
}

// Rebuilds the strip from nothing, with the photo entry first and then one entry per garment that
// make accepts. An entry number is therefore not a garment index: if make returns null for garment
// 1 of 0, 1 and 2, entry 2 is garment 0 and entry 3 is garment 2.
template <class Model, class Tile, class Helper, class Make>
void reload(Make make) {
  auto& s = strip<Model, Tile>();
  s.models = {Model::usePhotoModel()};
  auto& facade = *Helper::shared();
  for (std::int64_t i = 0, n = facade.getElementsCountOfCategory(kGarmentCategory); i < n; ++i)
    if (auto model = make(facade.getElementByCategoryAndIndex(kGarmentCategory, i))) s.models.push_back(model);
  s.tiles.clear();
  for (const auto& model : s.models) {
    auto tile = std::make_shared<Tile>();
    tile->setModel(model);
    // The frame comes before the layout pass, since the tile's inner views are placed within these
    // 70 x 70.
    tile->view()->setFrame(kCell);
    vl_layoutConstraints(tile->view());
    s.tiles.push_back(tile);
  }
}

template <class Model, class Tile>
nlohmann::json describeStrip() {
  auto& s = strip<Model, Tile>();
  nlohmann::json entries = nlohmann::json::array();
  long total = static_cast<long>(s.models.size());
  for (long i = 0; i < total; ++i) {
    const auto& model = *s.models[i];
    auto& tile = *s.tiles[i];
    const auto& element = model.element();
    // An entry without an element has no name, which is passed on as nullopt and not as an empty
    // string.
    auto name = element ? element->name() : std::nullopt;
    // Positions count from 1 and include the photo entry: with three garments the last is 4 of 4.
    // This has to come before the accessibility value and position are read for "voiceOver".
    tile.applyAccessibilityName(name, i + 1, total, model.isSelected());
    auto& container = *tile.imageContainerView();
    // Brings the layer's contents up to date before "shown" compares them with the placeholder.
    container.display();
    // A downloaded preview is "ready" even if a download is also reported, because that test comes
    // first.
    const char* preview = model.isPreviewDownloaded() ? "ready" : model.isPreviewDownloading() ? "downloading" : "absent";
    // The photo entry is settled first, and the element is dereferenced only once a thumbnail
    // image is known to be there.
    std::string thumbnail = model.outfitType() == Model::kUsePhoto ? "plate"
                            : model.thumbnailImage()              ? fileName(element->thumbnailPath())
                                                                  : "placeholder";
    // "frame" is a border width, not a rectangle. "shown" is decided by whether the layer holds
    // the very placeholder image. The veil and spinner count as on only while they are also
    // attached to a parent.
    entries.push_back({{"name", model.outfitType() == Model::kUsePhoto ? "Use Photo" : name.value_or("")},
                       {"thumbnail", thumbnail},
                       {"shown", container.layer().contents == container.placeholderImage() ? "placeholder" : "image"},
                       {"preview", preview},
                       {"path", fileName(model.previewImagePath())},
                       {"selected", tile.isVLSelected()},
                       {"frame", tile.backgroundView()->borderWidth()},
                       {"caption", !tile.usePhotoLabel()->isHidden()},
                       {"veil", !tile.previewMaskLayer()->hidden && tile.previewMaskLayer()->superlayer},
                       {"spinner", static_cast<bool>(tile.previewSpinner()->superview()) &&
                                       tile.previewSpinner()->isAnimating()},
                       {"voiceOver", tile.vlAccessibilityValue() + ", " + tile.vlAccessibilityPosition()}});
  }
  return {{"copy", isMeeting() ? "meeting" : "main"}, {"entries", entries}};
}

template <class Model, class Tile, class Helper, class Make>
nlohmann::json outfitsOp(const nlohmann::json& request, Make make) {
  auto action = request.value("action", std::string("list"));
  auto& s = strip<Model, Tile>();
  // Other actions reload only an empty strip, so they work as a first request and otherwise keep
  // the models whose state earlier requests changed. After a reload there is at least the photo
  // entry.
  if (action == "list" || s.models.empty()) reload<Model, Tile, Helper>(make);
  if (action == "list") return describeStrip<Model, Tile>();
  // A missing entry reads as 0, which the range check refuses with "no entry 0". With three
  // garments, 1 to 4 are accepted. The check also keeps entry - 1 from going below zero as an
  // index.
  auto entry = request.value("entry", 0L);
  if (entry < 1 || entry > static_cast<long>(s.models.size())) return {{"error", "no entry " + std::to_string(entry)}};
  auto& model = *s.models[entry - 1];
  // Download and refresh touch the one model. Select writes the flag on every model, so choosing
  // entry 2 sets index 1 and clears the rest.
  if (action == "download")
    model.downloadPreviewIfNeeded();
  else if (action == "refresh")
    model.refreshPreviewStatus();
  else if (action == "select")
    for (std::size_t i = 0; i < s.models.size(); ++i) s.models[i]->setIsSelected(static_cast<long>(i) == entry - 1);
  else
    return {{"error", "unknown action " + action}};
  // The tiles are kept and given their models again, so that they take up the changed state before
  // it is described.
  for (std::size_t i = 0; i < s.models.size(); ++i) s.tiles[i]->setModel(s.models[i]);
  return describeStrip<Model, Tile>();
}

// Binds the strip code to this process's classes. The lambdas take const auto* because each helper
// hands out its own record type, and they hide the differently named initialisers.
nlohmann::json outfits(const nlohmann::json& request) {
  if (isMeeting())
    return outfitsOp<VLRAOutfitModel, VLRAOutfitCollectionViewItem, VLRealisticAvatarHelper>(
        request, [](const auto* record) { return VLRAOutfitModel::initWithCppElement(record); });
  return outfitsOp<VLSTRealisticAvatarOutfitModel, VLSTRealisticAvatarOutfitCollectionViewItem,
                   VLSTRealisticAvatarHelper>(
      request, [](const auto* record) { return VLSTRealisticAvatarOutfitModel::initWithServiceElement(record); });
}

// Registration happens as this constant is initialised, with no call from elsewhere in the file.
// The second operation is registered only if the first registration returned true.
const bool kOutfitOps =
    VeltSettingRegisterEffectsOp("ra-tip", [](VLVirtualEffectsMgrCore&, const nlohmann::json& r) { return tipOp(r); }) &&
    VeltSettingRegisterEffectsOp("ra-outfits",
                                 [](VLVirtualEffectsMgrCore&, const nlohmann::json& r) { return outfits(r); });

}  // namespace
