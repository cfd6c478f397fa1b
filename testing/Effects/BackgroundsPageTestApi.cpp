/*
 * Drives the Backgrounds part of the effects page through the page's own data source and selection
 * methods, and describes the whole page as plain records. Tiles are addressed by section and item
 * index, which tileNamed() finds from a name. The add menu and the alerts belong to the section's
 * view model, so those calls go through withBackgrounds(), which finds the model of either
 * process. describe() walks the sections in order and combines model values with what the tile on
 * screen shows.
 */
#include "testing/Effects/BackgroundsPageTestApi.h"

#include <nlohmann/json.hpp>

#include "Foundation/NSNotificationCenter.h"
#include "Starling/VLContentSupplementaryView.h"
#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionVideoHeadView.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"
#include "testing/Effects/EffectsPageTestApi.h"
#include "testing/Effects/EffectsTileTestApi.h"

namespace velt_testing {

namespace {

// Indexed by a tile's vbItemType(), so the order matters: type 2 prints as "image". kKindCount
// must match the number of entries, as it guards the lookup; type 6 or a negative one prints as
// "?".
constexpr const char* kKinds[] = {"none", "blur", "image", "video", "add", "create"};
constexpr std::int64_t kKindCount = 6;

// The Backgrounds section of the page, whichever process it serves.
template <class F>
bool withBackgrounds(VLVirtualEffectsPage& page, F&& call) {
  // Stops at the first Backgrounds section. The comma expression drops what call returns and
  // answers true, so the result says only that a section was found; callers carry their outcome
  // out through a captured variable.
  for (const auto& section : page.sections()) {
    if (auto meeting = std::dynamic_pointer_cast<VLVECollectionVBViewModel>(section)) return call(*meeting), true;
    if (auto main = std::dynamic_pointer_cast<VLSTVirtualEffectsCollectionVBViewModel>(section))
      return call(*main), true;
  }
  return false;
}

// The cast turns any other kind of footer, or none, into null, which callers read as a section
// without a switch.
std::shared_ptr<VLVirtualEffectsSwitchView> footerSwitch(VLVirtualEffectsPage& page, std::int64_t section) {
  return std::dynamic_pointer_cast<VLVirtualEffectsSwitchView>(
      page.viewForSupplementaryElementOfKind(NSCollectionElementKindSectionFooter, {section, 0}));
}

std::optional<BackgroundsSwitch> describeSwitch(const std::shared_ptr<VLVirtualEffectsSwitchView>& footer) {
  if (!footer) return std::nullopt;
  const auto& s = footer->roundSwitch();
  const auto& help = footer->helpButton()->helpAttributedString();
  // The help text is filled only when the footer wants a help icon, so text left on an unused
  // button does not show up in the record.
  return BackgroundsSwitch{footer->titleButton()->title(),
                           s->state() == NSControlStateValueOn,
                           s->enable(),
                           s->toolTip(),
                           footer->needHelpIcon(),
                           footer->needHelpIcon() && help ? help->string() : std::string()};
}

std::optional<BackgroundsVideoHeader> describeVideoHeader(const std::shared_ptr<NSView>& view) {
  auto header = std::dynamic_pointer_cast<VLVideoSectionHeadView>(view);
  if (!header) return std::nullopt;
  const auto& help = header->notSeeVideHelpButton()->helpAttributedString();
  std::string link;
  // Walks all runs of the help text, so with several links the last non-empty one is kept.
  if (help)
    for (const auto& run : help->runs())
      if (!run.attributes.link.empty()) link = run.attributes.link;
  return BackgroundsVideoHeader{header->titleLabel()->stringValue(), header->notSeeVideLabel()->stringValue(),
                                help ? help->string() : std::string(), link};
}

std::shared_ptr<VLVirtualEffectsCollectionViewItem> tileAt(VLVirtualEffectsPage& page, const NSIndexPath& at) {
  return std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewItem>(page.itemForRepresentedObjectAtIndexPath(at));
}

// What the tile on screen (else the one just made) shows beyond its model.
EffectsTileLooks looksOf(VLVirtualEffectsPage& page, const NSIndexPath& at,
                         std::shared_ptr<VLVirtualEffectsCollectionViewItem> tile) {
  // The tile on screen is preferred because it carries live state such as hover. It counts only if
  // it holds the same model as the given tile; otherwise the list may still show an older item at
  // that position, and the given tile is read instead.
  if (auto shown =
          std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewItem>(page.collectionView()->itemAtIndexPath(at));
      shown && shown->model() == tile->model())
    tile = shown;
  return EffectsTileTestApi(tile).looks();
}

}  // namespace

std::vector<std::string> BackgroundsPageTestApi::tileNames(std::int64_t section) const {
  std::vector<std::string> names;
  // Tiles without a model are skipped, so a position in this list can differ from the item index.
  // With items A, no model, B the result is A, B, while B's index is 2; use tileNamed() to get an
  // index for clicking.
  for (std::int64_t item = 0; item < page_->numberOfItemsInSection(section); ++item)
    if (auto tile = tileAt(*page_, {section, item}); tile && tile->model()) names.push_back(tile->model()->name());
  return names;
}

std::int64_t BackgroundsPageTestApi::tileNamed(std::int64_t section, const std::string& name) const {
  for (std::int64_t item = 0; item < page_->numberOfItemsInSection(section); ++item)
    if (auto tile = tileAt(*page_, {section, item}); tile && tile->model() && tile->model()->name() == name)
      return item;
  return -1;
}

bool BackgroundsPageTestApi::clickTile(std::int64_t section, std::int64_t item) {
  // Asks before it applies, in the list's own order: a refused selection leaves the page unchanged
  // and answers false.
  bool selected = page_->shouldChangeVLSelect(true, {section, item});
  if (selected) page_->changeVLSelected(true, {section, item});
  return selected;
}

Result<> BackgroundsPageTestApi::flipSwitch(std::int64_t section) {
  // A negative section is turned away before the page is asked for a footer.
  auto footer = section < 0 ? nullptr : footerSwitch(*page_, section);
  if (!footer) return Result<>::refused("no switch in that section");
  footer->roundSwitch()->toggleForTesting();
  return Result<>::done();
}

Result<> BackgroundsPageTestApi::chooseAddItem(const std::string& item) {
  // Stays false both when the page has no Backgrounds section and when the menu lacks the item, so
  // both end in the same refusal.
  bool chosen = false;
  withBackgrounds(*page_, [&](auto& section) { chosen = section.addMenu()->chooseItemForTesting(item); });
  return chosen ? Result<>::done() : Result<>::refused("no such menu item");
}

Result<> BackgroundsPageTestApi::answerAlert(const std::string& button) {
  bool clicked = false;
  withBackgrounds(*page_, [&](auto& section) {
    // The panels are tried in this order and pressing stops at the first success. A visible panel
    // without that button does not end the search.
    for (const auto& panel : {section.alertPanel(), section.alertPanelAlready(), section.deletedAlertPanel()})
      if (!clicked && panel->isVisible()) clicked = panel->pressButtonForTesting(button);
  });
  return clicked ? Result<>::done() : Result<>::refused("no alert with that button");
}

void BackgroundsPageTestApi::videoNote(BackgroundsVideoNote note, const std::string& path, long code) {
  // The note's kind is carried by the key, with the path as its value. A thumbnail error for path
  // p with code 5 posts {"kVLVBThumbError": p, "VideoError": 5}; a ready thumbnail posts its key
  // alone and ignores code.
  const char* key = note == BackgroundsVideoNote::ThumbReady   ? "kVLVBThumbReady"
                    : note == BackgroundsVideoNote::ThumbError ? "kVLVBThumbError"
                                                               : "kVLVBPlayError";
  nlohmann::json info{{key, path}};
  if (note != BackgroundsVideoNote::ThumbReady) info["VideoError"] = code;
  NSNotificationCenter::defaultCenter().postNotificationName("kVLVBVideoNote", nullptr, info);
}

BackgroundsPage BackgroundsPageTestApi::describe() const {
  auto& page = *page_;
  EffectsPageTestApi list(page);
  BackgroundsPage out;
  for (std::int64_t i = 0; i < page.numberOfSections(); ++i) {
    auto& section = *page.sections()[static_cast<std::size_t>(i)];
    auto headerView = list.supplementaryOrFresh(NSCollectionElementKindSectionHeader, i);
    auto header = std::dynamic_pointer_cast<VLContentSupplementaryView>(headerView);
    BackgroundsSection shown;
    for (std::int64_t item = 0; item < page.numberOfItemsInSection(i); ++item) {
      auto tile = tileAt(page, {i, item});
      // Items that are no effects tile or have no model are left out, so tile positions in the
      // record may not equal item indexes.
      if (!tile || !tile->model()) continue;
      const auto& model = *tile->model();
      auto* vb = dynamic_cast<const VLVirtualEffectsVBTile*>(&model);
      // A section made up of other tiles still gets an entry with its name, header and footer, but
      // an empty tile list.
      if (!vb) continue;  // the other sections' tiles print on their own
      auto kind = vb->vbItemType();
      // The tip follows the tile's state: the reason it is disabled when it shows as disabled, its
      // description otherwise.
      shown.tiles.push_back({model.name(), kind >= 0 && kind < kKindCount ? kKinds[kind] : "?", model.isSelected(),
                             model.showDisable(), model.showDisable() ? model.disableTip() : model.descriptionTip(),
                             tile->vlAccessibilityValue(), tile->vlAccessibilityPosition(),
                             looksOf(page, {i, item}, tile)});
    }
    shown.name = EffectsPageTestApi::sectionName(section);
    shown.header = header ? header->title() : std::string();
    shown.videoHeader = describeVideoHeader(headerView);
    // The footer's height is recorded separately from its switch, so a footer that takes up space
    // without a switch can still be told apart.
    shown.footer = page.referenceSizeForFooterInSection(i).height;
    shown.footerSwitch = describeSwitch(footerSwitch(page, i));
    out.sections.push_back(std::move(shown));
  }
  // needDownloadPinhole() takes prompt by reference, and its value is passed on only when the call
  // answers true. Otherwise componentPrompt is left unset, so the initial 0 is not mistaken for a
  // prompt type.
  VLDownloadDialogueType prompt = 0;
  bool offers = page.needDownloadPinhole(prompt);
  out.scene = page.scene();
  out.copy = page.className();
  out.createRequests = page.createBackgroundRequestCount();
  if (offers) out.componentPrompt = prompt;
  return out;
}

}  // namespace velt_testing
