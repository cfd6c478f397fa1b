#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSSlider.h"
#include "AppKit/NSWindow.h"
#include "Base/VLDownloadPanelProtocol.h"
#include "Base/VLDownloadTypes.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/VLClassName.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLContentCollectionView.h"
#include "Starling/VLContentSupplementaryView.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLStudioEffectRecord.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"

// What the studio-effects rows share: the media-processing component and
// its prompt, the manager of the process, and text helpers.
namespace vl_studio {

inline constexpr VLDownloadType kPinholeType = 4;
inline constexpr std::int64_t kSceneEmbedded = 3;
inline constexpr const char* kNoteDataDownloaded = "kVLFaceMakeupDataDownloaded";
inline constexpr const char* kNoteThumbDownloaded = "kVLFaceMakeupThumbDownloaded";
inline constexpr const char* kCustomContext = "custom";

inline bool isPinholeInstalled() {
  auto ondemand = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  return ondemand && ondemand->isInstalledForType(kPinholeType);
}

// The studio-effects prompt over the row's window (none in a host's page);
// the block hears whether the component is installed afterwards.
inline void promptForPinhole(const std::shared_ptr<VLContentCollectionView>& view, std::int64_t scene,
                             std::function<void(bool installed)> completion) {
  auto prompts = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  auto prompt = prompts ? prompts->dialogueForType(VLDownloadDialogueTypeStudioEffects) : nullptr;
  if (!prompt) return;
  std::shared_ptr<NSWindow> window = scene == kSceneEmbedded || !view ? nullptr : view->window();
  prompt->downloadInWindow(window, nullptr, [completion = std::move(completion)](VLDownloadResult result, NSErrorPtr) {
    if (completion) completion(result == VLDownloadResultSucceeded);
  });
}

template <class Manager>
std::shared_ptr<Manager> manager() {
  return VLRouterCenter::shared().singletonForProtocol<Manager>();
}
template <class Manager>
void reloadPagesIfNeed() {
  if (auto m = manager<Manager>()) m->reloadDataIfNeed();
}
template <class Manager>
void track(std::int32_t name, const std::string& context) {
  if (auto m = manager<Manager>())
    m->trackVESettingInteractionWithName(name, context.empty() ? kCustomContext : context);
}
template <class Manager>
bool avatarOpened() {
  auto m = manager<Manager>();
  return m && m->is3DAvatarOpened();
}

inline bool isWindowVisible(const std::shared_ptr<VLContentCollectionView>& view) {
  auto window = view ? view->window() : nullptr;
  return window && window->isVisible();
}

// "%@, %@" and "%d of %lld" of the tiles, filled as text.
inline std::string accessibilityValue(const std::string& prefix, const std::string& name) {
  return prefix + ", " + name;
}
inline std::string accessibilityPosition(std::int64_t item, std::int64_t count) {
  return std::to_string(item + 1) + " of " + std::to_string(count);
}

}  // namespace vl_studio

namespace vl_studio {
// A note reaches its row on the main thread, at once when posted there.
template <class Row>
void onMainThread(const std::weak_ptr<Row>& weak, const NSNotification& note,
                  void (Row::*handler)(const NSNotification&)) {
  if (NSThread::isMainThread()) {
    if (auto row = weak.lock()) (row.get()->*handler)(note);
    return;
  }
  dispatch_async(dispatch_get_main_queue(), [weak, note, handler] {
    if (auto row = weak.lock()) (row.get()->*handler)(note);
  });
}
}  // namespace vl_studio

namespace vl_studio {
// A number of a note's user info, a boolean read as 0 or 1; 0 when missing.
inline std::int64_t noteNumber(const nlohmann::json& info, const char* key) {
  if (!info.is_object()) return 0;
  auto it = info.find(key);
  if (it == info.end()) return 0;
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_number()) return static_cast<std::int64_t>(it->get<double>());
  return 0;
}
}  // namespace vl_studio

namespace vl_studio {

// The row's stored record, or the backend's default when none can be read.
template <class Copy>
VLStudioEffectRecord currentRecord(VLStudioEffect effect) {
  auto& backend = Copy::backend();
  return backend.storedStudioRecord(backend.studioCategory(effect)).value_or(backend.defaultStudioRecord(effect));
}

// The slider's value as the effect's opacity, the rest kept; nothing
// without the video backend.
template <class Copy>
void saveOpacity(VLStudioEffect effect, const NSSlider& slider) {
  auto& backend = Copy::backend();
  if (!backend.hasVideoInterface()) return;
  auto record = currentRecord<Copy>(effect);
  record.opacity = static_cast<std::uint8_t>(slider.integerValue());
  backend.writeStudioRecord(backend.studioCategory(effect), record);
}

// The studio prompt; on success the row saves, and the pages reload either way.
template <class Manager, class Row>
void promptThenSave(const std::shared_ptr<VLContentCollectionView>& view, std::int64_t scene, std::weak_ptr<Row> row,
                    std::type_identity_t<std::function<void(Row&)>> save) {
  promptForPinhole(view, scene, [row = std::move(row), save = std::move(save)](bool installed) {
    auto self = row.lock();
    if (installed && self) save(*self);
    reloadPagesIfNeed<Manager>();
  });
}

template <class Item>
std::shared_ptr<Item> itemAt(const std::vector<std::shared_ptr<Item>>& items, const NSIndexPath& indexPath) {
  if (indexPath.item < 0 || indexPath.item >= static_cast<std::int64_t>(items.size())) return nullptr;
  return items[static_cast<std::size_t>(indexPath.item)];
}

// A row's tile at the path (registered under its class name) with its model
// and the row's "%@, %@" and "%d of %lld".
template <class Tile, class Item>
std::shared_ptr<Tile> makeTile(NSCollectionView& view, const NSIndexPath& indexPath,
                               const std::vector<std::shared_ptr<Item>>& items, const std::string& prefix) {
  auto tile = view.makeItemWithIdentifier<Tile>(VLClassName<Tile>, indexPath);
  auto item = itemAt(items, indexPath);
  tile->setModel(item);
  tile->setAccessibilityValue(accessibilityValue(prefix, item ? item->name() : ""));
  tile->setAccessibilityPosition(accessibilityPosition(indexPath.item, static_cast<std::int64_t>(items.size())));
  return tile;
}

// A row's title header: primary text in typograph 5, no accessibility element.
inline std::shared_ptr<VLContentSupplementaryView> makeTitleHeader(const std::string& title) {
  constexpr int kTitleTypograph = 5;
  auto header = VLContentSupplementaryView::make();
  header->setIdentifier(VLClassName<VLContentSupplementaryView>);
  header->setAccessibilityElement(false);
  header->titleLabel()->setTextColor(StarlingColor::vlPriTextColor());
  header->titleLabel()->setFont(fontWithTypograph(kTitleTypograph, false));
  header->showTitle(title);
  return header;
}

// The opacity footer (registered under its class name) at the record's
// opacity; every move reaches the row.
template <class OpacityView, class Row>
std::shared_ptr<OpacityView> makeOpacityFooter(NSCollectionView& view, const std::string& kind, std::uint8_t opacity,
                                               std::weak_ptr<Row> row, const std::string& label) {
  auto footer = view.makeSupplementaryViewOfKind<OpacityView>(kind, VLClassName<OpacityView>);
  auto& slider = footer->opacitySlider();
  slider->setIntegerValue(opacity);
  slider->setTarget(row);
  slider->setAction([row](NSControl& sender) {
    if (auto self = row.lock()) self->onOpacitySlider(static_cast<NSSlider&>(sender));
  });
  slider->setAccessibilityLabel(label);
  return footer;
}

}  // namespace vl_studio

namespace vl_studio {

// The own-colour swatch: selected, with the applied colour, while that colour is custom.
template <class ColorItem>
std::shared_ptr<ColorItem> ownColorSwatch(const std::optional<NSColor>& applied, bool isCustom) {
  auto own = std::make_shared<ColorItem>();
  own->setIsCustomized(true);
  own->setName(localizedString("LN_Select_Own_Color_189569"));
  if (isCustom) {
    own->setIsSelected(true);
    own->setColor(applied);
  }
  return own;
}

// The swatch's colour and custom flag into the effect's record, the rest
// kept (the lip row also writes the swatch's style); nothing without the
// video backend.
template <class Copy, class ColorItem>
void saveSwatch(VLStudioEffect effect, const std::shared_ptr<ColorItem>& item, bool withStyle) {
  auto& backend = Copy::backend();
  if (!item || !backend.hasVideoInterface()) return;
  auto record = currentRecord<Copy>(effect);
  record.color = VLStudioEffectStoredColor(item->color());
  record.isCustom = item->isCustomized() ? 1 : 0;
  if (withStyle) {
    record.index = item->index();
    record.type = item->type();
  }
  backend.writeStudioRecord(backend.studioCategory(effect), record);
}

}  // namespace vl_studio
